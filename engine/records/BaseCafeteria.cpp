/*
 * Supplies the cafeteria location's records as a constant table of eight entries, built on first
 * use. Records 1 to 6 each carry a link labelled with a name and the number 7, and record 2
 * carries a second link numbered 8. Those numbers equal the .item values of the last two records,
 * which themselves link nowhere. None of the paragraphs sets difficulty or state flags, so each
 * takes the default. ModText is used only for the flag that record 7's filing names.
 */
#include "engine/records/BaseRecord.h"

#include "engine/ModText.h"

namespace records {

// The cafeteria's panel: its closing, Rodidiv's notes from the first scorn to the escape and the dream, and the
// two files its links open, one of them filed only when it is first opened.
const std::vector<Record>& BaseCafeteriaRecords()
{
    // The table is built once on the first call and then reused, and C++ makes the first
    // initialization of a function-local static thread-safe. Records name only the members they
    // need, using designated initializers in declared order. Records 7 and 8 omit .links, and
    // records 1 to 6 and 8 omit .filing, leaving those members at their defaults. Record 7
    // switches its third paragraph to named fields so that it can set singleBreakBefore. Its
    // Filing pairs &ModText::blnFoundDezadiFile with the number 4.
    static const std::vector<Record> table = {
        {
            .item = 1,
            .title = u"Cafeteria Closed",
            .links = {{u"Dezadi Rodidiv", 7}},
            .paragraphs = {
                {u"The base cafeteria, known to the staff as 'Ulcer Alley', has been shut down. Its machines, its food and its furniture have been removed."},
                {u"The cafeteria was shut down on March 19, 2815 by order of Dezadi Rodidiv. The chief cook has been relieved of duty and evacuated with the rest of the personnel."},
                {u"Posted by AI unit Charlie on March 19, 2815"},
            },
        },
        {
            .item = 2,
            .title = u"Rodidiv - Personal Note",
            .links = {{u"Dezadi Rodidiv", 7}, {u"Creation Science", 8}},
            .paragraphs = {
                {u"Another week of meetings about the transporter. The scientists talk about it as if it were already built, and as if it would carry everyone to safety. I have seen their numbers. It will not."},
                {u"Now they are planning an evacuation to the bunkers on March 19, 2815, nine days before the shockwave arrives. Bunkers. As if a few meters of rock will matter when the planet itself comes apart."},
                {u"I have decided to spend the time I have left sensibly. Eat, drink and be merry, I say, for next year we die. There is no point in anything else."},
                {u"Then there is Zavaz. She walks about the base smiling, as though the end of the world were a holiday she has been looking forward to. She talks about heaven as if she had already been there."},
                {u"Her little group of friends meets every evening to pray and sing. I can hear them through the storeroom wall. It is enough to put anyone off their dinner."},
                {u"She even believes that the world was made in six days, like the people who write about creation science. How anyone with a degree can swallow that is beyond me."},
                {u"The irritating thing is that Zavaz and her friends are the best workers on this base. They are the first in the labs and the last to leave, and the others lean on them more every week."},
                {u"Posted by Dezadi Rodidiv on March 25, 2814"},
            },
        },
        {
            .item = 3,
            .title = u"Rodidiv - Tampering by Zavaz",
            .links = {{u"Dezadi Rodidiv", 7}},
            .paragraphs = {
                {u"Zavaz has noticed that someone has been tampering with Charlie. If she keeps digging, she may discover our calculations of how the planet will break up and which parts of it will remain intact. We cannot allow that. A meeting is needed, tonight."},
                {u"Posted by Dezadi Rodidiv on December 27, 2814"},
            },
        },
        {
            .item = 4,
            .title = u"Rodidiv - Course of Action",
            .links = {{u"Dezadi Rodidiv", 7}},
            .paragraphs = {
                {u"The meeting went well. We have decided on a course of action, and the powers that be have given it their full backing. Nothing may endanger the plan of our escape to the new FTL research station."},
                {u"As for Zavaz, she is going to die soon anyway, like everyone who stays behind. We are only changing the date, and it will be taken care of quietly."},
                {u"Posted by Dezadi Rodidiv on December 28, 2814"},
            },
        },
        {
            .item = 5,
            .title = u"Rodidiv - Time to Leave",
            .links = {{u"Dezadi Rodidiv", 7}},
            .paragraphs = {
                {u"Today the fifty of us leave for the new base. It has been strengthened to survive the breakup, and it stands at the safest place on the planet."},
                {u"We learned where that place is from Charlie, before his matrix collapsed. His calculations showed which parts of the planet will hold together when the shockwave strikes, and the base was built there."},
                {u"At the new base we will build a spaceship with a wormhole drive, the ship that Dr. Braxton once said could never be built in time. Out there we will have all the time we need."},
                {u"The others will go to their bunkers on the nineteenth and wait. I do not intend to think about them."},
                {u"Posted by Dezadi Rodidiv on March 15, 2815"},
            },
        },
        {
            .item = 6,
            .title = u"Rodidiv - The Nightmare",
            .links = {{u"Dezadi Rodidiv", 7}},
            .paragraphs = {
                {u"I had the dream again last night. It is the same every time, and it is getting worse."},
                {u"I stand before a great white throne, so bright that I cannot look at it. Everything around me has fled away, the base, the planet and the sky, and there is nowhere left to hide."},
                {u"Books are opened, and I know that everything I have done is written in them. I try to speak, to explain, to tell about the calculations and the fifty, but no words come."},
                {u"Then I wake up screaming, soaked through, and I cannot get back to sleep. I am afraid to close my eyes."},
                {u"Posted by Dezadi Rodidiv on March 17, 2815"},
            },
        },
        {
            .item = 7,
            .title = u"File: Dezadi Rodidiv",
            .paragraphs = {
                {u"Dezadi Rodidiv"},
                {u"Born: September 27, 2774"},
                {.text = u"Died: -----", .singleBreakBefore = true},
                {u"Discipline: culinary arts, with a specialty in vitamin theory. The university that grants this degree also grants degrees by mail, to anyone who sends in three recipes and a fee."},
                {u"Occupation: formerly chief cook of the base cafeteria. Out of work since the cafeteria was shut down."},
                {u"Security clearance: None."},
                {u"Last updated: March 19, 2815"},
            },
            .filing = Filing{&ModText::blnFoundDezadiFile, 4},
        },
        {
            .item = 8,
            .title = u"Creation Science",
            .paragraphs = {
                {u"Creation science: the view that the universe and every kind of living thing were made by God, as the opening chapters of Genesis describe, and that this view is supported by scientific evidence. Its adherents give these arguments among others."},
                {u"1. The account of creation in Genesis is meant to be read plainly, as history. Read that way, it describes the making of the world in six ordinary days."},
                {u"2. Death entered the world through sin. Before the fall of the first people there was no death, so the long ages of death and struggle that other theories require cannot have come before them."},
                {u"3. Nature shows design. The complexity of living things, and the fine balance of the laws that allow life at all, point to a designer rather than to chance."},
            },
        },
    };
    // Returns a reference to the single static table, which stays valid until program exit and is
    // never copied per call. The link numbers 7 and 8 match both the .item values and the table
    // positions of the last two records. Keep them in step when inserting or renumbering records:
    // six links name 7 and one names 8.
    return table;
}

}  // namespace records
