#pragma once

#include <QString>

#include <vector>

namespace gamefolder {

// A free font renamed to a family the game uses: the game checks the three it demands by family name at start
// and draws its menu, titles and story pages in them; the console face stands in for the consoles' font.
struct FontStandIn {
    QString family;  // the name the game asks for: "Bard"
    QString file;    // game path in the game folder: "fonts\bard.ttf"
    QString source;  // the free font it is made from
    bool bold = false;      // the family's bold face
    double lineHeight = 0;  // ems from one line to the next; 0 keeps the source's own
};

const std::vector<FontStandIn>& FontStandIns();

// Writes every stand-in that is missing from the game folder's fonts folder: a copy of its free source font
// whose name table carries the demanded family, made by fontTools under Debian's own Python. Stand-ins already
// there are left alone. Throws GenerateError when a source font is not installed or the renaming fails; no
// half-written font is left behind.
void WriteFonts(const QString& gameFolder);

}  // namespace gamefolder
