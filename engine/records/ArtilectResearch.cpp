/*
 * Supplies one location's records as a constant table built on first use: five records, each
 * giving an item number, a title, an empty link list, tagged paragraphs and layout options. Each
 * paragraph pairs its text with a bitwise OR of difficulty and state masks, so different wordings
 * of the same record sit side by side. For instance, record 4 holds one table for kEasy | kMedium
 * and another for kHard | kOtherDifficulty. Record 1 alone names a state rule and splits its
 * paragraphs between kFirstState and kSecondState. Several paragraphs hold strings that are not
 * readable prose, and they are kept exactly as written.
 */
#include "engine/records/BaseRecord.h"

namespace records {

// The Artilect Research Center: Charlie himself, the security door and its colour code, and the power grid.
const std::vector<Record>& ArtilectResearchRecords()
{
    // A function-local static is constructed once, on the first call, and C++ makes that first
    // construction thread-safe; later calls go straight to the return. Designated initializers
    // must name members in their declared order (item, title, links, paragraphs, stateRule,
    // filing, trailingBreak), and any member left unnamed keeps its default. So records 1 and 2
    // keep the default trailingBreak, while records 3 to 5 set it true. A paragraph written as a
    // lone string takes the default flags. In record 5, every paragraph but the first has a third
    // positional value, 1, which fills the member after the flags.
    static const std::vector<Record> table{
        // The first state is the plant switched off, the second the plant running.
        {.item = 1,
         .title = u"Artilect Status Update",
         .links = {},
         .paragraphs = {
             {u"The artilect 'Charlie' is in standby mode: the power plant supplies too little power to run him. He "
              u"monitors vital functions only. Supply power to the artilect to use it.",
              kAnyDifficulty | kFirstState},
             {u"Posted by AI unit Charlie on January 1, 3094", kAnyDifficulty | kFirstState},
             {u"Charlie is online. His datacore has been removed to a remote location, so not all of his functions "
              u"are available: he may not be able to control every part of the base, and his conversation libraries "
              u"are damaged. He may not behave rationally.",
              kAnyDifficulty | kSecondState},
             {u"To restore Charlie fully, return the datacore to him and have a trained system administrator "
              u"reinstall it.",
              kAnyDifficulty | kSecondState},
             {u"Posted by AI unit Charlie on August 12, 3094", kAnyDifficulty | kSecondState},
         },
         .stateRule = StateRule::ArtilectStatus,
         .filing = {}},
        {.item = 2,
         .title = u"Crager - Personal Note",
         .links = {},
         .paragraphs = {
             {u"Zavaz did it. She has overclocked Charlie by nearly an order of magnitude, and the matrix is holding "
              u"steady. I watched the load figures climb all afternoon and waited for the whole thing to fold, and it "
              u"never did. Nobody else here could have done that."},
             {u"With the extra speed Charlie can finally run the field calculations for Didori's transporter in hours "
              u"instead of weeks. Didori came up to thank her in person, which for Didori is a grand gesture."},
             {u"I went down to watch a test this morning. People expect a wormhole to look like a tunnel or a "
              u"whirlpool. It does not. It is a flat shimmer in the air about the size of a door, like heat over a road "
              u"in summer, and whatever goes through it simply stops being here."},
             {u"Gregory Sardis tells me he will take the power plant apart next week and overhaul it. Dr. Braxton "
              u"needs far more energy than the plant can give, and he thinks he can nearly double its output if the "
              u"cables hold."},
             {u"I keep busy, because when I stop I think about March. A little more than six months. I lie awake and "
              u"count the weeks. I am afraid to die, and I am even more afraid of the days before it."},
             {u"I said as much to Gregory over lunch. He did not laugh and he did not tell me it would be fine. He said "
              u"he used to be afraid too, until he trusted Jesus with the part he could not fix himself, and that "
              u"since then March has not frightened him."},
             {u"I do not know what to make of that. But he was calm when he said it, and I envied him. Maybe I will "
              u"ask him more about it."},
             {u"Posted by Enid Crager on September 13, 2814"},
         },
         .filing = {}},
        {.item = 3,
         .title = u"Security Installation",
         .links = {},
         .paragraphs = {
             {u"A secured door is being placed on the lower level to restrict access to the tunnel system and to the "
              u"wormhole research area."},
             {u"Construction starts today. The door will be in place by September 22 and will be tied into the base "
              u"power grid."},
             {u"Access will be through a security panel near the door, monitored and administered by Charlie. At the "
              u"same time all numeric combination codes are being switched to color blocks, so the code of the new "
              u"door will be a series of colors. A translation table that converts two-digit number combinations "
              u"into individual colors will be posted.",
              kEasy | kMedium},
             {u"We apologize for any inconvenience this may cause."},
             {u"Posted by Enid Crager on September 19, 2814"},
         },
         .filing = {},
         .trailingBreak = true},
        {.item = 4,
         .title = u"Color Translation Table",
         .links = {},
         .paragraphs = {
             {u"By the end of the month all numeric security codes will switch to the new color scheme. Each two-digit numeric code is now represented by a color. The transla‡‘çÅÆëÒœ‘–µ±…=ýîµÇÄµà‘Ç_>ðÞ]~§³ê|È]«ØØ",
              kEasy | kMedium},
             // The table as the damage left it.
             {u"¤¦¨ª®°±³´¶·¸¸¸¸¸¸·¶µ³±°®ª¨¦£Ÿœ™—”’Ž‹‰‡…„10€€€€€‚‚ƒ„†‡‰‹Œ‘“•—™šœž¡¢£¤¤¤¥¥¤¤£¢¡žœš˜–”’Ž‹‰‡…ƒ€~|{{{{20{{{{|~€ƒ…‡ŠŒ’”—šœ¡£¦¨ª¬¯°²³´´´´´´³²±°®¬ª¨¦¤¢Ÿœš˜–”“’ŽŒŒ‹‹‹‹‹30‘’“•–˜šœŸ¡£¥§©ª¬®¯°°±±±°°¯®«ª¨¦¤¢ž›˜–“‘‹‰†„‚~|{{{{{{{{{{{{40~‚„†ˆ‹Ž’”—™›žŸ¢£¤¥¦§§§§¦¦¥¤£¡Ÿœš™—•“’Ž‹Š‰‡††……………†‡ˆ‰‹Œ‘“•˜šœ¡50¨ª¬°±³µ¶·¸¹¹¹¹¸¸·µ´²±¯«©§¤¢ž›˜–”’Œ‹‰‡†…„„ƒƒƒ„„…†‡‰ŠŒ‘’”–˜™›žŸ¢£¤¥¥¦¦¦¦orangeœš˜–”‘ŒŠˆ†„‚~|{{{{{{{{{{{{|}€ƒ†ˆŠŽ’•˜šž¡¤¦¨ª¬®¯°±²²²²±±°¯¬«60filler˜—•“’‘ŽŒ‹‹‹‹‹ŒŽ‘’“•–˜šœŸ¢¤¦¨©«®¯°±²³³³³³²±°¯¬ª¨¦¤¡žš˜•’ŽŠˆ†ƒredyellowbluegreenorangegrey00000000000000000000000000000000",
              kEasy | kMedium},
             // The Hard table: nothing of it can be read.
             {u".h;F-+)_r1:t5~41;90q[$w_2!w,L9^#35s5{p5';n4@2)g9{P8595B2)H$k88>M5d9k0N9}])0{W74c0t84N474^-813)28k+w1))-x$<13M698_`q",
              kHard | kOtherDifficulty},
             {u"Posted by Enid Crager on September 22, 2814"},
         },
         .filing = {},
         .trailingBreak = true},
        {.item = 5,
         .title = u"System Scan Results",
         .links = {},
         .paragraphs = {
             {u"The yearly system scan of the Artilect Charlie has found the following issues. The list is incomplete and may not be reliable, because the system scan wa¡™¨žÒªòÒÚß¬<Ú>ª_ô·Àá¶<+Æç~ñöÝ¡Äµëø[Œø^ôÜ¬À¶ÙÞ‰‡àÙ~Ëˆò¤¬‹³]&+¾"},
             {u"ýþ¤äÓõÿïŸæš›Ë¯ÝûÆ™Æ‰Ù¼•øšžáš¥+‘+…ÎôƒåÝ¶¹å‘&á=Ë§*+áÕöÄöÞ¿ï‰Ê_*Æ§ÐÌß–Æ+_ïÙ—+¯¬À¢þ&Ôþé½¿*¤¥î‘°îì¼¿ŠÎ¥êÀÔ®}™&", kEveryVariant, 1},
             {u"Take care when adjusting the power of devices through Charlie. A wrong power setting can overheat an "
              u"item until it melts.",
              kEasy, 1},
             {u"ò¨¦ÉÀõ£¢˜’Æ·ý¥è‡ÕÙÞ¡ÞÍ¨³ÞÌ˜×ø<²”+^¸¦@Êƒú“ðì¯ÀÆÂ}¡]=¼˜{¾+•íöµ–æÐ¯»@||åÝ³ž©<†èì†éö¯ã“{²¤©~§½¾îóÚŽ¸¨É‹éÌÊÆ$™áœ•îÇ—Œ%ØÑ¬ÀÀ¡@È›<ñ×ÇÉ‰”ž°ë•ºú¦ºº¾©]Ñ…Áº{ÐÀ$ë*=$€È<Š‡«>æî³º>Í€ö›ßáÿ¹Á”®üœ÷´¹¡‡‰Œ…ú_˜|îå¨©Â´ˆ³ÎÔÏ¿õð²ØÑ¦Û¥Ù#üá€âú‘âôÈ‡ö¹åŠ<ÂÔ»=[Î¬Çä†", kEasy, 1},
             {u"The corridor between the communications lab and the energy storage center is sealed by a holographic "
              u"door. The door can be enabled only through the communications control system.",
              kEasy, 1},
             {u"Items connected to the central power grid are affected by a loss of central power. Other items are "
              u"not.",
              kEasy, 1},
             {u"For Charlie to add power to an area or remove it, the area must be on the power grid.", kEasy, 1},
             {u"Items are added to the electrical grid with the electrical item of the control system menu in the "
              u"communications room.",
              kEasy, 1},
             {u"Posted by AI unit Charlie on January 1, 3094", kEveryVariant, 1},
         },
         .filing = {},
         .trailingBreak = true},
    };
    // Hands back a reference to the one static vector rather than a copy, so every caller reads
    // the same records, and the reference stays valid until the program ends. The vector is const,
    // so changing a record means editing the initializer above and rebuilding. Item numbers run 1
    // to 5 in table order, and no record here links to another, so adding or renumbering one
    // touches no link in this table.
    return table;
}

}  // namespace records
