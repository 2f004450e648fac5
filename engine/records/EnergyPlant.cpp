/*
 * Holds panel 5's seven records, items 1 to 7 in ascending order, in one table built on the first
 * call. No record here is filed, has links or ends with a trailing break. Items 4 and 5 vary by
 * difficulty. Item 7 alone follows StateRule::PlantStatus: both of its status paragraphs carry
 * kAnyDifficulty, so only the state bit chooses between them. With the emergency lights on the
 * first shows, with only the plant running the second shows, and with neither SelectRecord returns
 * Nothing. Its signature names no state bit and follows either status.
 */
#include "engine/records/BaseRecord.h"

namespace records {

namespace {

// Lost in the damage to "New Safety Settings"; the Hard text keeps nothing else but the signature.
constexpr std::u16string_view kSafetySettingsNoise =
    u"Œ’üÌŸ³ÙˆÖ“¶¿ÂÂ¯~¨ø³ÕÆ‹ä=þ‰á˜]@Œ¢ã´Ç€ìç@$ÎØÈ<õàÇÛ¾€ë@Ô@ñÙ_ÂžÜï~*ù$â½Š}öâäÓ¢•‚ŠÛ³·‹ÀäÑ|¯¤ùÑ#Íì‰ÿÑ$¹[Ëèõ&™Ç|²·Œ_¼~Æ€ô›^ù€î*%=¼ßÍº·[>êÇš£·Á[ôó+=†–“Æµ*ÃƒŽ¯žö¦Þ‘ëðÜõ|±“ÖáìµÖ[šä³ÆŒ¶²´²ç¬<…ÂÏª²¨©[¤ÃËüôïÎˆõýì]»àë©Ž[*Ü¬•¿íŽ+•ì•%Å=*‚±²ú½ÀÐÕÖ+>ÞÔ§+âŒ¼³³ðø_~Î›î¸ÛÔÎÈÐðÚ—Ì*Œ¦©šíúâÇç¤žÀÈÖ@«šË¦†Ô>»§³ãßˆÐÐœÁ¤¾˜´ø²à¾àõ=Ô—ÌãŸ_ßÆ<ÄÌ¹ÞòÑ&²ØÂÃ´«ÃæÓ‹Ùˆ’àß^ÔÑíè¬<^‚«‰©–ªÞ~ÛØ=¥·<ðýý¡“îœ+~µ¾²ž*Ù¯ûØ˜õó”¢À¯Ùè|ø=^Â{³ÁÊ”ÐæšŒñ<«ô¼*%§¨¸ë$_œ’=¡ØöåÙ»Ú°ìó‘ºÂÒ„~§ÌÍ|áý{µŒ¥è*£±ËË¡ÀìÉüÚøœ¾Á•ÔýÚÚ¡ÓÓµ±æ{$´ž¾ÇÔ½£„°ã%°$´ªÊèÓëˆ°^=…¸ŠÝ†|çâ±÷…Ãò·{Š¹[Ø—ÔÚÍ»ð¡º¹>Â¹³Ö±™úÐùè»&óã¦¦À×ÌÒ†çŽû“Í@ŽÌ—×¬³Ë^";

}  // namespace

// The Zero-Point Energy Plant: how to start the reactor, how it fails, and the emergency systems.
const std::vector<Record>& EnergyPlantRecords()
{
    // In item 4 every paragraph except kSafetySettingsNoise and the signature is marked kEasy |
    // kMedium. Easy and Medium therefore show the constant between the second and fourth
    // paragraphs. In item 5 the second paragraph's extraBreaksBefore of 1 gives it three CR LF,
    // two empty lines, before it. Easy gets the issues list, whose heading and rule are separate
    // paragraphs joined by an empty line. Medium, Hard and any other difficulty get the single
    // error line instead, so each difficulty shows exactly one of the two endings.
    static const std::vector<Record> table{
        {.item = 1,
         .title = u"Power Plant Status Update",
         .links = {},
         .paragraphs = {
             {u"The #4 Zero-Point Energy Plant is powered down and held in standby mode. Standard lighting and the wall "
              u"panels remain in service; every other system of the base, the lift included, stays without power until "
              u"the plant is reactivated."},
             {u"Several relays in the ignition chain have failed, and ignition may prove difficult. Full power is still "
              u"available from the reactor, and its startup sequence can be altered to skip the sequences that return "
              u"errors."},
             {u"Posted by AI unit Charlie on January 1, 3094"},
         },
         .filing = {}},
        {.item = 2,
         .title = u"Power Plant Closing",
         .links = {},
         .paragraphs = {
             {u"Starting tomorrow morning the power plant goes offline for a complete overhaul. The wormhole research "
              u"downstairs needs far more energy than the plant was ever built to deliver, and we mean to give it that "
              u"energy."},
             {u"While the reactor is down the base runs on its batteries. Expect dim corridors and slow panels for a "
              u"while, and please keep personal equipment unplugged unless you really need it."},
             {u"My crew is also strengthening the superconducting cables that run down to the research station. They "
              u"were laid for gigawatts; when we are done they will carry terawatts without complaint."},
             {u"For those who have not been downstairs lately: Didori's transporter already moves five-pound objects "
              u"more than a mile. Nobody thought that possible in the spring, and it is the best reason I know to put "
              u"up with a few weeks of batteries."},
             {u"The shockwave is six months away. Every day the plant spends in pieces is a day the transporter team "
              u"cannot test, so we will work in shifts around the clock until it is running again."},
             {u"Posted by Gregory Sardis on September 20, 2814"},
         },
         .filing = {}},
        {.item = 3,
         .title = u"Power Plant Restored",
         .links = {},
         .paragraphs = {
             {u"The overhaul is finished. It took two weeks, just as Charlie predicted, and the plant now delivers "
              u"exactly the power he forecast, not a kilowatt more or less. My thanks to the crew, who slept in the "
              u"control room more nights than they will admit."},
             {u"There is better news still. The astronomers report a habitable world around a star about a light-year "
              u"away. If the transporter can reach that far, we have somewhere to go."},
             {u"Posted by Gregory Sardis on October 5, 2814"},
         },
         .filing = {}},
        {.item = 4,
         .title = u"New Safety Settings",
         .links = {},
         .paragraphs = {
             {u"After the overhaul I have strengthened the failure routines of the plant. The reactor now runs harder "
              u"than it ever did, and when it fails I want it to fail safely.",
              kEasy | kMedium},
             // Two passages that the damage ran together, with nothing between them.
             {u"The initial diagnostic sequence can be altered after a failure, but some of its systems are required "
              u"for a clean start. "
              u"Of parüÙº~‰ü_æÃèµ^Œ‘Š^~Öþ†‚Îë@öenergy confinement, which is still prone to failure, most of all the confinement phase "
              u"indicator. "
              u"That indicator can be set to three different settings, e›nÂ&dÄ=·unique]r´z^t§uÑÙrrent production level."
              u"The emergency sensitivity must never be set to low: the cascading failures that follow may be "
              u"impossible to recover from. "
              u"It is impor[¸ñsync°Éd²ãÀ®Àt]ëÃÀ<¸€¢x’ere could be problems. "
              u"A safety override switch has been fitted as well, and while it is enabled the plant cannot melt down. "
              u"The saf²•£Û˜µ<ŒÂdiagnostic checks are essential to a successful startup.",
              kEasy | kMedium},
             {kSafetySettingsNoise},
             {u"Charlie now manages the power distribution of the whole base. Any area linked to the grid whose power "
              u"he lowers below what it needs stops working until he restores it, so do not be alarmed when a "
              u"laboratory goes dark for a moment. "
              u"Unºù¼âÂºÆ×‹+{þóÜ“ß&[†ëÔ%@{",
              kEasy | kMedium},
             {u"Without the diagnostic checks there is a danger that t“~î¯Á²>Ó¨—“öˆ|rise to strange errors, although these are "
              u"less likely to be fatal at lower production levels. To help with this, a reaction stabilization "
              u"routine has been crea{Ã´þÿÚó.",
              kEasy | kMedium},
             {u"After a failure the self-diagnostic settings may be displayed wrongly, or even as the inverse of their "
              u"true setting. This comes from a buffer overflow error that c#[–]«äüÌàÒÓ¦—âÉcheck.",
              kEasy | kMedium},
             {u"Posted by Gregory Sardis on October 6, 2814"},
         },
         .filing = {}},
        {.item = 5,
         .title = u"System Scan Results",
         .links = {},
         .paragraphs = {
             {u"The yearly system scan of the zero-point energy plant has found the following issues. The list is "
              u"incomplete because the scan was aborted."},
             {u"Because of a hardware failure the plant cannot be ignited while the safety override switch is disabled. "
              u"Therefore, when the safety override in the energy storage room is disabled, a successful reaction is "
              u"not shut down unless a new successful reaction is ignited.",
              kEveryVariant, 1},
             {u"The data core is missing. Design plans and specifications cannot be displayed."},
             {u"The only working electrical grid is downstairs in the communications laboratory. Its items are held in "
              u"volatile memory: when that grid loses power, every item on it loses its power and its connection to "
              u"the grid."},
             {u"ISSUES LIST", kEasy},
             {u"-----------", kEasy},
             {u"Items do not work without power. Start the power plant before using the lift or the panels. Turning off "
              u"the power to an item removes its function.",
              kEasy},
             {u"The systems Artilect, Data Core and Grid Safety do not respond. Checking them at startup may lead to a "
              u"reaction failure.",
              kEasy},
             {u"The energy confinement module is corrupted and must not be used. Using it will lead to a meltdown.",
              kEasy},
             {u"The spatial rupture is required. Disabling it may lead to a meltdown.", kEasy},
             {u"Large scale production is required to run the remaining equipment.", kEasy},
             {u"Any production level beyond 3 may lead to reaction problems and, at the present reactor integrity, to "
              u"a meltdown.",
              kEasy},
             {u"Reaction stabilization must be enabled to compensate for the failed control mechanism. Otherwise a "
              u"meltdown will follow.",
              kEasy},
             {u"Power must be uploaded to the grid. Power that is not uploaded is not available.", kEasy},
             {u"The static pre-programmed grid does not work. Another option must be selected.", kEasy},
             {u"A target schema is required.", kEasy},
             {u"The reactor will not start without an electronics check.", kEasy},
             {u"Disabling all checks may lead to a meltdown.", kEasy},
             {u"Emergency sensitivity must not be set to low. The damaged reactor throws many non-critical errors.",
              kEasy},
             {u"After a meltdown the emergency lighting comes on, and minimal systems are powered for the evacuation "
              u"of the base.",
              kEasy},
             {u"***ERROR 313 ABNORMAL TERMINATION OF LIST***", kMedium | kHard | kOtherDifficulty},
             {u"Posted by AI unit Charlie on January 1, 3094"},
         },
         .filing = {}},
        {.item = 6,
         .title = u"Emergency Settings",
         .links = {},
         .paragraphs = {
             {u"Now that the plant runs at these levels it can melt down, and the following measures have been taken:"},
             {u"1) On a meltdown the emergency lights throughout the base come on automatically."},
             {u"2) A backup power system then powers every device in the base, the lift included."},
             {u"3) The wormhole transporter facility draws its power from the energy storage room, not from the plant. "
              u"It does not work while nothing is stored there."},
             {u"4) A safety override switch has been installed. While it is enabled the reactor cannot melt down: an "
              u"unstable reaction is shut down safely instead. The switch can be reached only through the energy "
              u"storage panel, and it is disabled automatically when the settings on that panel meet certain "
              u"criteria."},
             {u"Keep in mind that a meltdown is nothing more than a failure to generate energy. After a meltdown, or "
              u"after a cascading error sequence, the plant enters emergency mode, turns itself off and refuses any "
              u"further tampering until a system administrator restores access."},
             {u"We tested the emergency system by making the reactor believe it was in a cascading error sequence. All "
              u"diagnostics were turned off except the electronics check; then "
              u"%CCCCCCCCCCCCCCCC"
              u" ramp up the power, alter the grid settings and start the reactor. Reaction stabilization alone "
              u"prevented a meltdown."},
             {u"Posted by Gregory Sardis on October 6, 2814"},
         },
         .filing = {}},
        // Shown only while the plant runs or the emergency lights are on.
        {.item = 7,
         .title = u"Power Plant Status Update",
         .links = {},
         .paragraphs = {
             {u"The #4 Zero-Point Energy Plant has suffered a catastrophic failure and only emergency power is "
              u"available. All personnel must evacuate the base. The reactor may act unusually until it is serviced.",
              kAnyDifficulty | kFirstState},
             {u"The #4 Zero-Point Energy Plant has been restarted and is fully functional. Some of its parts have "
              u"failed, but none of them is critical.",
              kAnyDifficulty | kSecondState},
             {u"Posted by AI unit Charlie on August 12, 3094"},
         },
         .stateRule = StateRule::PlantStatus,
         .filing = {}},
    };
    // Returns the same table each call, so the record pointers that FindRecord and Selection hold
    // stay valid while the program runs.
    return table;
}

}  // namespace records
