/*
 * Builds the airlock panel's twelve records once and returns that same table to every caller by
 * const reference. Each record pairs an item number and a title with cross-links and paragraphs. A
 * link is a label plus the item number of another record in this same table, so items 9 to 12, the
 * link targets, act as reference files for the notices before them. Item numbers run from 1 upward
 * with no gaps, so a record's index is its item number minus one. No record here sets a filing
 * entry.
 */
#include "engine/records/BaseRecord.h"

namespace records {

// The airlock's panel: the planet's end, the base's suspension, the research that was meant to save everyone,
// the secret station, and the reference files its links open.
const std::vector<Record>& EntranceAirlockRecords()
{
    // The function-local static is built on the first call only. C++ runs that initialisation
    // exactly once, even when two threads call at the same moment, and later calls go straight to
    // the return. Designated initialisers must name the fields in their declared order (.item,
    // .title, .links, .paragraphs, .filing), and any field left out takes its default, which is
    // how records 7 to 12 have no links. Every link number here resolves inside this table:
    // {u"Artilect", 11} leads to item 11, whose title names the same term. A bare string paragraph
    // sets only its text, while the two-field form also sets singleBreakBefore on the Died line.
    static const std::vector<Record> table = {
        {
            .item = 1,
            .title = u"Planetary Status Update",
            .links = {{u"Charlie", 12}, {u"Artilect", 11}, {u"Kessenmoor", 10}},
            .paragraphs = {
                {u"At 7:14am on March 28, 2815 A.D. the planet Kessenmoor was struck by the stellar shockwave that had been expected for a year. The planet broke apart within minutes, and all life on its surface has been lost."},
                {u"This laboratory stood on the far side of the planet and has survived almost intact, although part of the lower floor was destroyed. The base now floats free on a fragment of the planet about 500 miles in diameter."},
                {u"Posted by AI unit Charlie on March 28, 2815"},
            },
        },
        {
            .item = 2,
            .title = u"Base Suspension Notice",
            .links = {{u"Ziredo Zedo", 9}, {u"Charlie", 12}, {u"Artilect", 11}},
            .paragraphs = {
                {u"On March 19, 2815 the Kessenmoor Spatial Mechanics laboratory was placed in suspended mode by order of base commander Ziredo Zedo. The power plant has been put in standby and supplies only the lighting and the panel interfaces. All personnel have been evacuated. The lower level has been secured by altering the reactor's current setting to one that gives too little power to run the lift, and all lower security doors have been engaged."},
                {u"All critical data has been removed off-site, and every message more than a year old has been purged from the system."},
                {u"This base is no longer in contact with any other system. Any restoration of its functions must be carried out manually."},
                {u"Posted by AI unit Charlie on March 19, 2815"},
            },
        },
        {
            .item = 3,
            .title = u"New Research Directive",
            .links = {{u"Ziredo Zedo", 9}},
            .paragraphs = {
                {u"Effective immediately, all research at this laboratory is to be turned toward Dr. Anna Braxton's work on spatial displacement. Every current project is suspended, and every division head will report to Dr. Braxton for a new assignment."},
                {u"Many of you have heard the rumors, and I will not insult you by denying them. A star one light-year from here has exploded. Our observatory confirmed it three days ago."},
                {u"The shockwave from that explosion is traveling toward us, and it will reach Kessenmoor in a year. Nothing on the surface of this planet is expected to survive it."},
                {u"Our senior astronomer predicts that the shockwave will arrive between 7am and 8am on March 28 of next year. Since the civil war there is no other planet we could call on for help. We are alone, and we must save ourselves."},
                {u"Dr. Braxton's techniques for displacing matter across space are the only hope we have. If they can be made to carry people, the people of this planet can be moved to safety before the shockwave arrives."},
                {u"Dr. Braxton and her team cannot do this alone. Their work is our only hope, and I ask every one of you to give it your full effort. Long hours lie ahead, and fear will make them feel longer. Work together, look after one another, and do not give up."},
                {u"Posted by Dr. Ziredo Zedo on March 16, 2814"},
            },
        },
        {
            .item = 4,
            .title = u"Response to Critics",
            .links = {{u"Ziredo Zedo", 9}},
            .paragraphs = {
                {u"Several members of staff have asked why we are building a wormhole transporter rather than a spaceship with a wormhole drive. I will answer the question once, here, for everyone."},
                {u"A transporter needs two gates, one here and one at a safe place two light-years away, and the wormhole between them does the rest. A ship would have to carry its own drive, its own power and every person aboard it across the same distance."},
                {u"We have no way to build such a ship within a year, and no way to launch it if we did. This planet has no yard that could build a hull of that size, and no launch facility that could lift it."},
                {u"The transporter is our best and only chance. This topic is now closed, and I ask everyone to return to the work at hand."},
                {u"Posted by Dr. Anna Braxton on July 3, 2814"},
            },
        },
        {
            .item = 5,
            .title = u"High Speed Data Link Created",
            .links = {{u"Charlie", 12}, {u"Artilect", 11}},
            .paragraphs = {
                {u"A high speed data link has been created between this laboratory and the newly created FTL Research Station. All traffic on the link is encrypted, and access is restricted to staff with Alpha-Double-Prime clearance and to members of the station."},
                {u"The link runs at 4.6 terabytes per second and is available at all hours."},
                {u"Posted by AI unit Charlie on December 28, 2814"},
            },
        },
        {
            .item = 6,
            .title = u"High Speed Data Link Lost",
            .links = {{u"Charlie", 12}, {u"Artilect", 11}},
            .paragraphs = {
                {u"The high speed data link to the FTL Research Station was severed when the planet broke up. No signal from the station has been received since."},
                {u"Posted by AI unit Charlie on March 28, 2815"},
            },
        },
        {
            .item = 7,
            .title = u"Secret Research Base - Information",
            .paragraphs = {
                {u"The FTL Research Station was founded on December 1, 2814 by Dr. Anna Braxton. Its purpose was to build a faster-than-light ship with a wormhole drive, in a base designed to survive the destruction of the planet."},
                {u"The station was classified because it could hold only 50 people. That number was chosen on the advice of Dezadi Rodidiv, and the rest of the population was deemed expendable."},
                {u"Dr. Braxton led the group of 50 to the station on March 15, 2815. Four days later, on March 19, 2815, Dr. Ziredo Zedo closed this laboratory."},
                {u"The last communication from the station was received on March 18, 2815, as downloads from Charlie's matrix. It shows that all 50 members of the group had arrived."},
                {u"The existence of the station was never disclosed to the remaining staff of this laboratory or to the people of Kessenmoor."},
            },
        },
        {
            .item = 8,
            .title = u"Fate of the Secret Research Base",
            .paragraphs = {
                {u"Faster-than-light research station"},
                {u"Created by Dr. Anna Braxton on December 1, 2814 AD."},
                {u"Purpose: to build a faster-than-light ship with a wormhole drive."},
                {u"Status: tectonic readings show that the station was pulverised in the breakup of the planet on March 28, 2815 AD. The station is classified as closed."},
            },
        },
        {
            .item = 9,
            .title = u"File: Dr. Ziredo Zedo",
            .paragraphs = {
                {u"Dr. Ziredo Zedo"},
                {u"Born: October 9, 2761"},
                {.text = u"Died: -----", .singleBreakBefore = true},
                {u"Discipline: higher mathematics, with a specialty in relativity theory."},
                {u"Occupation: base administrator of the Kessenmoor Spatial Mechanics laboratory; also assists in its spatial mechanics research."},
                {u"Security clearance: Alpha Prime"},
                {u"Last updated: January 1, 2815"},
            },
        },
        {
            .item = 10,
            .title = u"File: Kessenmoor",
            .paragraphs = {
                {u"Kessenmoor is a planet near the heart of the galaxy. It was named after a planet in a series of adventure books written early in the 21st century."},
                {u"The name was given by the Planetary Engineering Core (PEC) on July 16, 2574 A.D., at the request of an engineer who admired that ancient series."},
                {u"Last updated: January 1, 2815"},
            },
        },
        {
            .item = 11,
            .title = u"File: Artilect",
            .paragraphs = {
                {u"Artilect is short for 'Artificial Intellect': a machine with advanced artificial intelligence. Frustrated users have been known to call them 'artificial idiots'."},
                {u"Last updated: January 1, 2815"},
            },
        },
        {
            .item = 12,
            .title = u"Charlie",
            .paragraphs = {
                {u"Charlie is the artificial intellect of the Kessenmoor Spatial Mechanics laboratory. He is housed in the laboratory's computer center and is the most advanced AI unit on the planet."},
                {u"Last updated: January 1, 2815"},
            },
        },
    };
    // Returns a reference rather than a copy, and every call returns the same object. Because the
    // table has static storage, the reference stays valid for the rest of the program. The table
    // is const, so callers can read records but cannot reorder or edit them. With items numbered 1
    // to 12 in order, a link to item 11 is found at index 10, and an item number above 12 or below
    // 1 has no record here.
    return table;
}

}  // namespace records
