/*
 * Gathers the four resource PNG sizes into one icon, each registered at its pixel size.
 */
#include "engine/ProgramIcon.h"

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 256})
        icon.addFile(QStringLiteral(":/icons/tessarine-%1.png").arg(size), QSize(size, size));
    return icon;
}
