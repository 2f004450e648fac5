#include "platform/Cursor.h"

#include <QCursor>

namespace vb {

QPoint CursorPosition()
{
    return Cursors::Get().Position();
}

QPoint QtCursor::Position()
{
    return QCursor::pos();
}

}  // namespace vb
