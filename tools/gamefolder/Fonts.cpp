#include "tools/gamefolder/Fonts.h"

#include "platform/Fonts.h"
#include "tools/gamefolder/ExternalTool.h"
#include "tools/gamefolder/FolderFiles.h"

#include <QFileInfo>

#include <chrono>

namespace gamefolder {

namespace {

const QString kDejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");

// Debian's own interpreter: the python3 found first on the PATH may be another build, without Debian's fontTools.
const QString kPython = QStringLiteral("/usr/bin/python3");

// Renames each (source, target, family) triple given on the command line. Every name that could carry the
// old family goes, and the style reads Regular, so that the family holds this one face and a plain request
// for it finds it. The file's time stamp is kept, so that two generations give the same bytes.
const char* const kRenameScript = R"(
import sys
from fontTools.ttLib import TTFont
args = sys.argv[1:]
for source, target, family in zip(args[0::3], args[1::3], args[2::3]):
    font = TTFont(source, recalcTimestamp=False)
    names = font['name']
    names.names = [n for n in names.names if n.nameID < 16]
    for record in names.names:
        if record.nameID in (1, 3, 4):
            record.string = family
        elif record.nameID == 2:
            record.string = 'Regular'
        elif record.nameID == 6:
            record.string = family.replace(' ', '')
    os2 = font['OS/2']
    os2.fsSelection = (os2.fsSelection & ~0x21) | 0x40
    os2.usWeightClass = 400
    font['head'].macStyle = 0
    font['post'].italicAngle = 0
    font.save(target)
)";

}  // namespace

const std::vector<FontStandIn>& FontStandIns()
{
    // Look-alikes in spirit: an informal slant for the story pages, a calligraphic serif for the menu, a heavy
    // geometric sans for the titles; and a plain monospace face the game draws its consoles in.
    static const std::vector<FontStandIn> fonts = {
        {QStringLiteral("Tempus Sans ITC"), QStringLiteral("fonts\\tempussans.ttf"),
         kDejaVu + QStringLiteral("DejaVuSansCondensed-Oblique.ttf")},
        {QStringLiteral("Bard"), QStringLiteral("fonts\\bard.ttf"), kDejaVu + QStringLiteral("DejaVuSerif-Italic.ttf")},
        {QStringLiteral("Bauhaus"), QStringLiteral("fonts\\bauhaus.ttf"),
         kDejaVu + QStringLiteral("DejaVuSansCondensed-Bold.ttf")},
        // The consoles' monospace face, with the symbols of the plant's confinement codes.
        {QString::fromLatin1(vb::kConsoleFontFamily), QStringLiteral("fonts\\console.ttf"),
         kDejaVu + QStringLiteral("DejaVuSansMono.ttf")},
    };
    return fonts;
}

void WriteFonts(const QString& gameFolder)
{
    ToolOutputs fonts;
    // One interpreter run renames every missing font: starting it is most of the cost.
    QStringList arguments = {QStringLiteral("-c"), QString::fromLatin1(kRenameScript)};
    for (const FontStandIn& font : FontStandIns()) {
        const QString path = PathInside(gameFolder, font.file);
        if (QFileInfo::exists(path))
            continue;
        if (!QFileInfo::exists(font.source))
            throw GenerateError(QStringLiteral("cannot make the font %1: %2 is not installed "
                                               "(scripts/install-deps installs fonts-dejavu-core)")
                                    .arg(font.family, font.source));
        arguments << font.source << fonts.Add(path) << font.family;
    }
    if (fonts.IsEmpty())
        return;

    fonts.Run(kPython, arguments, std::chrono::seconds{60},
              QStringLiteral("cannot make %1 with fontTools (%2; scripts/install-deps installs python3-fonttools)")
                  .arg(fonts.FirstPath(), kPython));
    fonts.MoveIntoPlace();
}

}  // namespace gamefolder
