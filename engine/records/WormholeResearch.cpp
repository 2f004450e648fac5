/*
 * Provides the wormhole research panel's six records through a table built on the first call and
 * returned by const reference. Item 2 links to item 6, the personnel file at the end, and no other
 * record has links. Items 3 and 4 each carry a filing entry that pairs the address of a different
 * ModText flag with a number, 1 and 4 respectively; the other records spell out an empty filing.
 * Item 5 sets out pipe sequences as separate text paragraphs, and nothing in this table reads or
 * checks them.
 */
#include "engine/records/BaseRecord.h"

namespace records {

// The Wormhole Transporter Research Center: the capacitor room, the end of the transporter research and the
// heater's pipe rules.
const std::vector<Record>& WormholeResearchRecords()
{
    // Each record names every field explicitly and uses {} for the empty ones. Long paragraphs are
    // wrapped as adjacent u"" literals that the compiler joins into one string, so each wrapped
    // piece has to end in a space. The filing numbers do not follow the item numbers: item 4
    // carries 4, but item 3 carries 1, so neither can be worked out from the other. The Died line
    // in item 6 sets its paragraph members by position as {text, kEveryVariant, 0, true}, not by
    // name, so reordering the paragraph type's members would change what those three values mean.
    static const std::vector<Record> table{
        {.item = 1,
         .title = u"Energy Storage Update",
         .links = {},
         .paragraphs = {
             {u"The wormhole transporter capacitor room is fully charged and in standby. It is filled to capacity, "
              u"estimated at 175,000 terawatts, but the wormhole transporter is turned off and is not ready to receive "
              u"the energy."},
             {u"A coolant system has failed, and the internal temperature of the room exceeds specifications. Routine "
              u"maintenance and repair of the coolant system are needed."},
             {u"Posted by AI unit Charlie on January 1, 3094"},
         },
         .filing = {}},
        {.item = 2,
         .title = u"Cooling Problem Notice",
         .links = {{u"Charles Rodidiv", 6}},
         .paragraphs = {
             {u"The energy stored in the capacitor room is overheating it again, and the cooling keeps failing. Every "
              u"repair holds for a day or two, and then something else gives out."},
             {u"Until we have a real fix I am pumping the excess heat into the ventilation system. It is a stopgap and "
              u"nothing more. The door fields keep most of the heat inside the room, so do not stand in the doorway "
              u"longer than you have to."},
             {u"Part of the trouble is Charlie. He has been erratic ever since his overclocked matrix became unstable, "
              u"and the cooling schedules he sets can no longer be trusted. We tried to drop him back to a 1x matrix, "
              u"and even that will not stay stable."},
             {u"The only person who could have fixed him was Zavaz, and Zavaz is dead."},
             {u"I know that her friends blame Dezadi Rodidiv for the food poisoning that killed her. I have heard the "
              u"talk in the corridors, and I will say only that an accusation is not evidence."},
             {u"To those who have asked what happens if the transporter is not ready in time: there is a backup plan. "
              u"An underground base for about 50 people has been prepared at a place that was calculated to survive "
              u"the breakup of the planet."},
             {u"From there the plan is to build a spaceship with a wormhole drive. It is a long chance, but it is a "
              u"chance."},
             {u"Posted by Charles Rodidiv on February 8, 2815"},
         },
         .filing = {}},
        {.item = 3,
         .title = u"Wormhole Status Update",
         .links = {},
         .paragraphs = {
             {u"The wormhole research is stuck. Without a stable matrix Charlie cannot run the field calculations, and "
              u"without the calculations we cannot hold a wormhole open for more than a blink. His matrix is ruined."},
             {u"Only Zavaz could have restabilised it; she built that matrix, and only she understood how it held together. I guess }õ@‡íç{µ@êªú÷@Øå‘<¸}ôó[¢¥»Ëô»ƒâ=Þ<ry least we owe her the truth about how she died, and I mean to find it before the end comes for us."},
             {u"There are rumors of a backup plan among some of the others. I have asked, and nobody will give me a "
              u"straight answer. Whatever it is, it is not meant for people like me."},
             {u"I am convinced that Zavaz was murdered, and that it was for her faith. She never hid it, and she never "
              u"stopped telling people that they did not have to be afraid. Some people could not stand that."},
             {u"I have no proof. I only know that she was healthy, that she ate what we all ate, and that she was the "
              u"one person who stood between Charlie and collapse."},
             {u"The deadline is less than two months away. We will keep trying, because there is nothing else to do."},
             {u"Posted by Morton West on February 19, 2815"},
         },
         .filing = Filing{&ModText::blnFoundWormholeUpdate, 1}},
        {.item = 4,
         .title = u"Wormhole Failure",
         .links = {},
         .paragraphs = {
             {u"I am giving up the transporter research. I have put this off for weeks, but there is no point in "
              u"pretending any longer."},
             {u"The breakthrough came on April 22, 2814, the day after the accident in the laboratory upstairs. What "
              u"went wrong there showed us what we had been doing wrong all along."},
             {u"Within four months we had a working model. By mid-September it was moving objects a few hundred "
              u"miles, and the numbers said the range would keep growing as fast as we could feed it power."},
             {u"Then Zavaz died. Charlie's matrix collapsed within days, and all progress stopped with it. The model "
              u"still exists, but without Charlie's calculations it cannot find its way to anywhere we would want to "
              u"go."},
             {u"We have tried everything we know, and nothing holds long enough to send a human being through."},
             {u"The research laboratory at the end of this hallway will be shut down. Take home anything personal you "
              u"have left there."},
             {u"I am sorry. I wanted very much to be the one who got everyone out."},
             {u"Today is February 28, 2815; the blast will hit the planet on March 28, exactly a month from now."},
             {u"Astronomy cannot tell us how the planet will fragment, or whether any of it will hold together. Spend "
              u"the month with the people you love."},
             {u"Posted by Dr. Daviv Arorud on February 28, 2815"},
         },
         .filing = Filing{&ModText::blnFoundWormholeFailure, 4}},
        {.item = 5,
         .title = u"System Upgrade",
         .links = {},
         .paragraphs = {
             {u"Last month the base received a new atmosphere control system that reaches every room. It was meant "
              u"for comfort. It has already done a good deal more than that."},
             {u"During a transporter test last week the wormhole linked to a point deep in the ocean. Before we could "
              u"shut it down, the sea came through and flooded the transporter room."},
             {u"Nobody was hurt and the equipment was sealed, but we had a room full of salt water and no pump big "
              u"enough to move it."},
             {u"We drained the water through the atmosphere pipes. The sequence starts with the drainage code, then "
              u"names the transporter room, then the sewer system, and closes with a terminator. "
              u"The atmosphere pipe sequence looked like this:"},
             {u"[out]=[drainage code]=[transporter]=[sewer system]=[end]"},
             {u"Two days later a short caused a temperature spike in the zero-point energy plant. We cooled it with the "
              u"standard cooling pipe sequence:"},
             {u"[out]=[heat exchanger]=[zero-point energy plant]=[end]=[end]"},
             {u"Putting the heat exchanger code first takes the heat from the next item in the sequence, here the "
              u"plant, and pipes it down the line. Since the line ends in a terminator, the heat is simply vented."},
             {u"Since then the cooling pipes have had a breach, and we found that heat can be transferred from the "
              u"cooling system to the atmosphere system, provided the two sequences match exactly up to the point "
              u"where the heat is taken. Heat from the plant could then be sent to the research laboratory with this "
              u"atmosphere sequence:"},
             {u"[out]=[heat exchanger]=[zero-point-energy-plant]=[research laboratory]=[end]"},
             {u"so long as we were using the standard cooling sequence."},
             {u"Posted by Dr. Daviv Arorud on December 5, 2814"},
         },
         .filing = {}},
        {.item = 6,
         .title = u"File: Charles Rodidiv",
         .links = {},
         .paragraphs = {
             {u"Charles Rodidiv"},
             {u"Born: July 18, 2776"},
             {u"Died: -----", kEveryVariant, 0, true},
             {u"Discipline: Cooling systems and theoretical chemistry."},
             {u"Occupation: Maintains the capacitors of the Kessenmoor Spatial Mechanics laboratory. Chief chemical "
              u"engineer."},
             {u"Security clearance: Gamma Prime."},
             {u"Last updated: January 1, 2815"},
         },
         .filing = {}},
    };
    // Returns the same static table on every call, and the reference stays valid for the rest of
    // the program. Items 1 to 6 lie at indices 0 to 5, so item 2's link to item 6 resolves to
    // index 5.
    return table;
}

}  // namespace records
