/*
 * Installs the game folder's font files for this process and keeps their ids, so that
 * RemoveGameFonts uninstalls exactly those. It also maps three named faces to free substitutes.
 */
#include "platform/Fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

#include <vector>

namespace vb {

namespace {

std::vector<int>& InstalledIds()
{
    static std::vector<int> ids;
    return ids;
}

}  // namespace

QStringList InstallGameFonts(const QString& folder)
{
    QStringList families;
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")},
                                                     QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const int id = QFontDatabase::addApplicationFont(QDir(folder).filePath(file));
        // A file Qt cannot load is skipped, and no family is reported for it.
        if (id < 0)
            continue;
        InstalledIds().push_back(id);
        families << QFontDatabase::applicationFontFamilies(id);
    }
    return families;
}

void RemoveGameFonts()
{
    for (const int id : InstalledIds())
        QFontDatabase::removeApplicationFont(id);
    // Cleared, so a second call removes nothing twice.
    InstalledIds().clear();
}

void SubstituteFreeFonts()
{
    QFont::insertSubstitution(QStringLiteral("Century Gothic"), QStringLiteral("DejaVu Sans"));
    // Substitutes are tried in order: the game folder's console face, then DejaVu Sans Mono.
    QFont::insertSubstitutions(QStringLiteral("Lucida Console"),
                               {QString::fromLatin1(kConsoleFontFamily), QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
}

}  // namespace vb
