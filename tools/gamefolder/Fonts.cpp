#include "tools/gamefolder/Fonts.h"

#include "platform/Fonts.h"
#include "tools/gamefolder/ExternalTool.h"
#include "tools/gamefolder/FolderFiles.h"

#include <QFileInfo>

#include <chrono>

namespace gamefolder {

namespace {

const QString kDejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");

// The consoles' labels were measured for a face whose lines lie closer than the 1.16 em of the console face's
// source: at 1.1 em the longest of their texts fits.
constexpr double kConsoleLineHeight = 1.1;

// Debian's own interpreter: the python3 found first on the PATH may be another build, without Debian's fontTools.
const QString kPython = QStringLiteral("/usr/bin/python3");

// Renames each (source, target, family, bold, line height) group given on the command line. Every name that could
// carry the old family goes, and the style reads Regular (or Bold for a bold face), so that the family holds these
// faces and a plain request for it finds the regular one. A line height other than 0 sets the face's ascent and
// descent to fill that many ems together, with no gap between lines. The file's time stamp is kept, so that two
// generations give the same bytes.
const char* const kRenameScript = R"(
import sys
from fontTools.ttLib import TTFont
args = sys.argv[1:]
for source, target, family, bold, line_height in zip(*(args[i::5] for i in range(5))):
    bold = bold == '1'
    font = TTFont(source, recalcTimestamp=False)
    names = font['name']
    names.names = [n for n in names.names if n.nameID < 16]
    for record in names.names:
        if record.nameID == 1:
            record.string = family
        elif record.nameID in (3, 4):
            record.string = family + ' Bold' if bold else family
        elif record.nameID == 2:
            record.string = 'Bold' if bold else 'Regular'
        elif record.nameID == 6:
            record.string = family.replace(' ', '') + ('-Bold' if bold else '')
    os2 = font['OS/2']
    os2.fsSelection = (os2.fsSelection & ~0x61) | (0x20 if bold else 0x40)
    os2.usWeightClass = 700 if bold else 400
    font['head'].macStyle = 1 if bold else 0
    font['post'].italicAngle = 0
    if float(line_height) > 0:
        em = font['head'].unitsPerEm
        hhea = font['hhea']
        line = round(em * float(line_height))
        # The source's own share of the line above the baseline.
        ascent = round(line * hhea.ascent / (hhea.ascent - hhea.descent))
        descent = line - ascent
        hhea.ascent, hhea.descent, hhea.lineGap = ascent, -descent, 0
        os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = ascent, -descent, 0
        os2.usWinAscent, os2.usWinDescent = ascent, descent
        os2.fsSelection |= 0x80  # the typographic metrics are the ones to use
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
        // The consoles' monospace face, with the symbols of the plant's confinement codes; their values are bold.
        {QString::fromLatin1(vb::kConsoleFontFamily), QStringLiteral("fonts\\console.ttf"),
         kDejaVu + QStringLiteral("DejaVuSansMono.ttf"), /*bold=*/false, kConsoleLineHeight},
        {QString::fromLatin1(vb::kConsoleFontFamily), QStringLiteral("fonts\\consolebold.ttf"),
         kDejaVu + QStringLiteral("DejaVuSansMono-Bold.ttf"), /*bold=*/true, kConsoleLineHeight},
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
        arguments << font.source << fonts.Add(path) << font.family << (font.bold ? QStringLiteral("1") : QStringLiteral("0"))
                  << QString::number(font.lineHeight);
    }
    if (fonts.IsEmpty())
        return;

    fonts.Run(kPython, arguments, std::chrono::seconds{60},
              QStringLiteral("cannot make %1 with fontTools (%2; scripts/install-deps installs python3-fonttools)")
                  .arg(fonts.FirstPath(), kPython));
    fonts.MoveIntoPlace();
}

}  // namespace gamefolder
