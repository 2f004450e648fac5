/*
 * Holds panel 9's records as one table of four items in ascending order, built on the first call
 * and kept for the rest of the run, so PanelRecords can hand out its address. No record here has a
 * state rule, so these bodies depend only on difficulty. Item 2 carries a filing with file
 * location 4 and its found flag: while that flag is false, SelectRecord files the record instead
 * of showing it. Item 4 alone sets trailingBreak, so its body ends with two CR LF.
 */
#include "engine/records/BaseRecord.h"

namespace records {

// The Tachyon Communications Center: the silent comm lab, the heater's pipe sequences and the energy storage
// controls.
const std::vector<Record>& CommunicationsCenterRecords()
{
    // A paragraph given only its text keeps the default mask kEveryVariant and stands in every
    // difficulty. In item 1 the two tracking paragraphs split the difficulties, kEasy | kMedium
    // against kHard | kOtherDifficulty, so each difficulty shows exactly one of them. In item 4,
    // Hard shows the five unmasked paragraphs. Medium and any other value add the two marked kEasy
    // | kMedium | kOtherDifficulty, and Easy shows all of them. Each pipe sequence is its own
    // paragraph, so BuildBody puts an empty line between it and the sentence that introduces it.
    static const std::vector<Record> table{
        {.item = 1,
         .title = u"Comm. Status Update",
         .links = {},
         .paragraphs = {
             {u"The tachyon communications lab no longer works: its receiving and sending equipment has been "
              u"destroyed. The communications functions of this panel are disabled."},
             {u"Some of the wiring has become unstable. A wiring map and additional controls are available. A wiring "
              u"fault caused a leak that let water into the wormhole transporter room."},
             {u"The planetary tracking system is broken and its historical data has been lost. Transporter "
              u"coordinates must be entered by hand, and historical coordinates must be updated for planetary and "
              u"stellar motion over time. No transporter coordinates were found in memory.",
              kEasy | kMedium},
             {u"The planetary tracking system is broken and its historical data has been lost. No transporter "
              u"coordinates were found in memory.",
              kHard | kOtherDifficulty},
             {u"The airlock still works, and the doorway to the communications and transporter areas holds an "
              u"atmosphere field. No preset temperature was found, so this room and the wormhole transporter room are "
              u"held at a steady 0 degrees F."},
             {u"Posted by AI unit Charlie on January 1, 3094"},
         },
         .filing = {}},
        {.item = 2,
         .title = u"Diradu - Personal Note",
         .links = {},
         .paragraphs = {
             {u"The receiver has been dead since the war. Two weeks ago the transmitter failed as well, and I could "
              u"not bring it back. This room used to hear the whole sky. Now it hears nothing and says nothing."},
             {u"Not that it matters much. Even if a message got out today, the nearest inhabited system is so far "
              u"away that a rescue would take ten years to reach us. We have eleven months."},
             {u"When I was a student, tachyon transport was going to change everything. The first devices could throw "
              u"a package across a star system in an instant, and for a few years the whole galaxy seemed to be next "
              u"door."},
             {u"Then came the trials with living things. Nothing that lived ever arrived alive. Cargo, instruments and "
              u"dried seeds all came through perfectly; anything with a heartbeat came through dead. Nobody ever "
              u"found out why."},
             {u"So the tachyon lines carried our words and our goods, but never our people. And when the civil war "
              u"came, the words turned into orders and the goods into weapons, and in the end the lines themselves "
              u"were cut."},
             {u"The war left us alone out here, with no ships and no friends. Whatever we do now, we have to do "
              u"ourselves."},
             {u"All our hopes rest on Didori's machine. Since the accident upstairs last week the team talks about "
              u"nothing else, and I want to believe them. But a machine that nobody understands yet is a thin thread "
              u"to hang a whole planet on."},
             {u"Rodidiv came by the comm lab yesterday. He says there is another way to escape, and that a few of them "
              u"are already working on it quietly. He would not tell me more, only that they will need people who "
              u"know communications."},
             {u"I told him I am with him. If Didori's machine works, good. If it does not, I would rather be with the "
              u"other way than wait here for the sky to fall."},
             {u"Posted by Matthew Diradu on April 28, 2814"},
         },
         .filing = Filing{&ModText::blnFoundDiraduNote, 4}},
        {.item = 3,
         .title = u"If Only",
         .links = {},
         .paragraphs = {
             {u"Our civilization is like a computer that someone has smashed with a hammer. All the knowledge is still "
              u"in there, somewhere in the pieces, but nothing connects to anything else any more."},
             {u"Before the war we had engineers on a hundred worlds. Every part had its maker, and every maker had a "
              u"supplier somewhere under another sun. We forgot how much we leaned on each other."},
             {u"Now we are about 6,000 people on one planet, and nearly all of us were brought here to do one thing: "
              u"zero-point energy. We can build a power plant that will run for a thousand years. We cannot build "
              u"much else."},
             {u"We cannot build a ship that would carry us away in time. We cannot build a transporter; we only know "
              u"how to feed one. The people who knew how to do such things lived elsewhere, and elsewhere has gone "
              u"silent."},
             {u"I walk through the base and see brilliant people doing the one thing they know, because it is the only "
              u"thing left to do."},
             {u"If only the tachyon devices could carry living beings. The comm lab could send every one of us across "
              u"the sky before lunch. Instead it carries our messages perfectly to nobody."},
             {u"If only we had kept a few ships. If only we had kept a few friends."},
             {u"I know, wishing does not build anything. Tomorrow I will go back to my station and do my part. Tonight "
              u"I am allowed to wish."},
             {u"Posted by Jay Stringfellow on April 24, 2814"},
         },
         .filing = {}},
        // Easy keeps every note, Medium (and any unknown difficulty) a few, Hard only the pipe rules.
        {.item = 4,
         .title = u"Important Notes",
         .links = {},
         .paragraphs = {
             {u"A few imãÉ°å§ÇºÈ“óøÌÑÚ÷*Ãž_²›È–ÚÏÀºä¥çÊ@ºë›=ÐS·ìˆ¸‘=’È†éôÝßÇéÖ§=“~~Ýð¥½ªœžH|¼Ë5þ´4Æ˜W"},
             {u"The normal flow of the pipe settings is reversed: a sequence is read from right to left. Its first "
              u"item must be [OUT] and its last item must be [END]."},
             {u"The safety override cannot be controlled manually. It is normally disabled, which prevents a reactor "
              u"meltdown, and it is enabled only when the acceptable variance is greater than the surge peak.",
              kEasy | kMedium | kOtherDifficulty},
             {u"The energy storage room controls some of the power settings: H1 is the power drain level, H2 the surge "
              u"peak and H3 the acceptable variance. After one of them is chosen, C1 doubles its base value, C2 "
              u"multiplies it by 5 and C3 halves it.",
              kEasy},
             {u"“Ä²·ðŽ[Ê‚äßÿù¹ØÌÉ&ñthe power settings on the energy storage room panel must always match those on the wormhole "
              u"transporter panel, or there will be errors du¸”ÐÉ^¦¤º»#½ÀòÆàæµÇïþ¥Æ}ò¥%²~ó",
              kEasy},
             {u"The flooded wormhole transporter room can be drained with this atmosphere pipe sequence: ", kEasy},
             {u"[End]-[46]-[72]-[17]-[Out]", kEasy},
             {u"Ice in the wormhole transporter room can be melted with this sequence: ", kEasy},
             {u"Cooling pipe sequence: [End]-[End]-[87]-[34]-[Out]", kEasy},
             {u"Atmosphere pipe sequence: [End]-[72]-[87]-[34]-[Out]", kEasy},
             {u"Heat is piped from item to item until an [END] item is reached. Empty places in the control strings "
              u"are filled with [END]."},
             {u"Any drain must start with [17] after the [OUT], since 17 is the drainage code, and it must end with the "
              u"sewer system and then [END]."},
             {u"The wormhole panel may fail to load from backup. In that case its boot sequence may be aborted while "
              u"it is loading from backup.",
              kEasy},
             {u"The power settings of the wormhole transporter must exactly match those of the energy storage panel, "
              u"or the creation of the wormhole fails.",
              kEasy},
             {u"The panel inside the transporter room holds a transporter coordinate, which was left intact. It gives "
              u"the position of the planet several hundred years ago and cannot be used as it is. The scanning "
              u"system, although corrupt, may use it as a base and scan through the quadrants until the new "
              u"coordinate is found.",
              kEasy},
             {u"A system purge removed all wormhole security codes from the messaging system, except in the panel of "
              u"the secured laboratory, which did not respond.",
              kEasy | kMedium | kOtherDifficulty},
             {u"Posted by AI unit Charlie on January 1, 3094"},
         },
         .filing = {},
         .trailingBreak = true},
    };
    // Returns the same table on every call: C++ constructs the static local once, on first use,
    // even when the first calls come from several threads.
    return table;
}

}  // namespace records
