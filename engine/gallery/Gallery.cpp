/*
 * Holds the gallery's eleven paintings as a table of picture stems and critic's texts, and builds
 * the dead panel's damaged message. Every painting lookup passes through PaintingAt, which raises
 * subscript out of range for an index outside 0 to kLastPainting, so a bad value in the shared
 * counters fails before a path, text or position is produced. NextPainting and PaintingLeftEdge
 * call it only for that check.
 */
#include "engine/gallery/Gallery.h"

#include "platform/VbError.h"

#include <array>

namespace artilect {

namespace {

// One table row: the stem becomes the file name in PaintingPicture, and the description is read as
// Latin-1 by PaintingDescription.
struct Painting {
    const char* stem;
    const char* description;
};

// In gallery order. Descriptions are plain text: no "&", which a caption would take for an access key.
constexpr std::array<Painting, kLastPainting + 1> kPaintings = {{
    {"castlerm",
     "A triumph of the master's \"viking period\": rounded hats crowned with pointy white horns, gathered around "
     "green marble tables. Scholars still argue whether the horns speak of conquest or merely of hats."},
    {"dartbrd2",
     "Here Pellam captures the feelings of the working man, feelings understood only by people who throw darts. "
     "Note the careful rings of red and green, and at the very centre, the symbolic white Q.U.I.L."},
    {"dungeon",
     "Painted in one night for a deadline nobody would move, this work celebrates the creative freedom of working "
     "under tight deadlines. The chains on the wall are said to be the artist's own."},
    {"fusb3",
     "Few who stand before this canvas can resist thinking of table football. Pellam always denied any such "
     "intent, yet he kept the little rods and the painted players in his studio until the end."},
    {"homescne",
     "Home sweet home: a blue lamp hangs above an empty red cardboard box. The lamp is lit, the box is empty, and "
     "the viewer is left to wonder who has moved out, and who is about to move in."},
    {"jailcell",
     "The sun rises inside a walled, barred compound. Is the light the prisoner, or are the walls? The master "
     "left no notes, only the bill for a great deal of yellow paint."},
    {"nifty",
     "An early work, painted before the master had learned to draw fingers and toes: hands and feet appear as "
     "oblong white spheres. Critics now call it his bold rejection of anatomy."},
    {"orismeno",
     "A wooden airplane collides with the hourglass of history. The sand spills, the propeller keeps turning, "
     "and time, as so often in Pellam's work, does not seem to mind."},
    {"ruinsx2",
     "From the abstract period: swaths of grey among swaths of red. Some see ruins after a long war, others a "
     "plate of pasta left out overnight. Both, the catalogue assures us, are correct."},
    {"scenexz",
     "Light in the darkness, and nothing else. The curators insist that the work does not depict the plains of "
     "Outer Mongolia, a claim no visitor has ever asked them to make."},
    {"authors",
     "Long held to be a genuine Pellam masterpiece, this canvas is now known to be a forgery. It shows four "
     "people, of whom only one had anything to do with the game; the other three were standing nearby."},
}};

// Shared by every public lookup here; the reference points into the constexpr table, which lasts
// for the whole program.
const Painting& PaintingAt(int16_t index)
{
    // The index is signed, so a negative counter is caught here as well as one above 10.
    if (index < 0 || index > kLastPainting)
        vb::Raise(vb::kSubscriptOutOfRange);
    return kPaintings[static_cast<size_t>(index)];
}

}  // namespace

int16_t NextPainting(int16_t index)
{
    // Called for its range check alone; the row it returns is unused.
    PaintingAt(index);
    // Example: 9 gives 10, and 10 wraps to 0.
    return index == kLastPainting ? int16_t{0} : static_cast<int16_t>(index + 1);
}

int16_t PaintingLeftEdge(int16_t index)
{
    PaintingAt(index);
    // The last painting is wider than the others and stands further left.
    return index == kLastPainting ? kWidePaintingLeft : kPaintingLeft;
}

QString PaintingPicture(int16_t index)
{
    // Example: index 10 gives camera\authors.CRJ, the wide painting placed at kWidePaintingLeft.
    return QStringLiteral("camera\\") + QLatin1String(PaintingAt(index).stem) + QStringLiteral(".CRJ");
}

QString PaintingDescription(int16_t index)
{
    // A new QString is made on each call; the table holds only character pointers.
    return QString::fromLatin1(PaintingAt(index).description);
}

QString DeadSystemText()
{
    // The damaged stretches are the upper-half bytes and stray characters the panel's memory was left with.
    const char* const kFirstDamage = "\xa7\xfe" "e3" "\xb1\xd8" "rg~" "\xe6\xa9" "nc" "\xbc\xf7" "y a" "\xdf";
    // fromLatin1 turns each byte of both pieces into exactly one character, so the bytes above
    // 0x7F show as single symbols instead of being read as multi-byte sequences.
    const char* const kLastDamage = "\xd7" "f" "\xb6\xa4" "9;" "\xf0" "r" "\xae\xe6" "t" "\xbf" "_" "\xd8";
    // The pieces are spliced mid-word: the first stands between "an" and "cess", the second after
    // the closing "I", so the message breaks off.
    return QStringLiteral("The realtime tachyon communication system has been destroyed. Its equipment was melted "
                          "or fried by an electromagnetic pulse and is beyond repair; even the sending apparatus "
                          "has ceased to function. This panel, an") +
           QString::fromLatin1(kFirstDamage) +
           QStringLiteral("cess point, confirms that the holographic door in this room has been hidden and sealed "
                          "to prepare the base for evacuation. The door has been removed from the communications "
                          "electrical grid to prevent unauthorized access to the secure portion of this "
                          "laboratory. I") +
           QString::fromLatin1(kLastDamage);
}

}  // namespace artilect
