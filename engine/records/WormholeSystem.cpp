/*
 * Builds the wormhole system's two record entries once and gives every caller the same table. Each
 * Record is filled with designated initializers, so its fields must be written in the order Record
 * declares them: item, title, links, paragraphs, filing, then trailingBreak where it is set. The
 * first entry is the evacuation post that ends with the transporter's coordinates, and it carries
 * a Filing on ModText::blnFoundBaseEvacuation with the value 1. The second entry is the later
 * parting post, which has an empty filing and sets trailingBreak. Paragraphs are u"" literals, so
 * the text is stored as UTF-16 exactly as written.
 */
#include "engine/records/BaseRecord.h"

namespace records {

// The Wormhole Transporter System: how the planet was evacuated, and the way across to the evacuees.
const std::vector<Record>& WormholeSystemRecords()
{
    // This is a function-local static, so it is built on the first call and destroyed only at
    // program exit. The language guarantees a single initialization even if two threads make that
    // first call together. There is no way to rebuild the table at run time, so an edited
    // paragraph reaches every later reader only through the source.
    static const std::vector<Record> table{
        {.item = 1,
         .title = u"Base Evacuation",
         .links = {},
         .paragraphs = {
             {u"Our ship, the Dolly May, arrived here on March 22, 2815, six days before the blast. We came as soon as "
              u"we could, and it was barely soon enough."},
             {u"In those six days we took off all of the planet's inhabitants, fewer than 6,000 people, and as much of "
              u"their equipment as our holds would carry. Charlie and the power plant had to stay behind."},
             {u"We left the wormhole transporter in place, in case anyone ever comes back this way."},
             {u"About fifty people were never found. We searched for as long as the blast allowed. If you are one of "
              u"them and you are reading this, we are sorry."},
             {u"Our own ship has a wormhole drive. It brought us 40 light-years in about ten months. Before leaving we "
              u"spent two days tuning your transporter until it worked: Didori's equations were only slightly off."},
             {u"We are taking everyone to a planet two light-years from here, a trip of two or three weeks. The people "
              u"have already named their new home Didori's Planet."},
             {u"Its coordinates are attached below. Use them with the transporter if you ever need to follow us."},
             {u"Posted by Captain John Newcomb on March 26, 2815 at 3:16pm"},
             {u"Coordinates (SYSCODE Encoding Protococol): 0466-8729-5749-4386"},
         },
         .filing = Filing{&ModText::blnFoundBaseEvacuation, 1}},
        {.item = 2,
         .title = u"Parting Thoughts",
         .links = {},
         .paragraphs = {
             {u"I have come back to this place more than a century after we left it. I wanted to see it once more."},
             {u"Didori's Planet has done well. Our zero-point energy plants turned out to be worth a great deal to "
              u"Captain Newcomb's people, and we trade them for their wormhole technology; between the two worlds we "
              u"want for very little."},
             {u"In all these years no other inhabited world has been found. As far as anyone can tell, our two worlds "
              u"are all that is left."},
             {u"This station survived the blast, as you can see. Charlie is still here, still running, and his mind has "
              u"not improved. I spoke with him for an hour, and he asked me three times who I was."},
             {u"Enough of that.", kEveryVariant, 1},
             {u"I know now that Rodidiv murdered Zavaz to save himself and his group. She had seen what they were "
              u"doing to Charlie, and they could not let her tell anyone."},
             {u"In the end he only killed them. The base they fled to was crushed when the planet broke apart, while "
              u"the people they left behind to die were carried away to a new home."},
             {u"I have thought a great deal about death since then. Every one of us comes to it, in a blast or in a "
              u"bed, and none of us chooses the hour."},
             {u"What matters is what we meet afterwards. Zavaz believed she would stand before a judge who was also "
              u"her friend, and she went without fear. I hope I go the same way."},
             {u"The transporter in the wormhole lab still works. It can no longer track our planet; too much has moved "
              u"in a hundred years."},
             {u"But once the coordinate is entered, anyone standing here can step across to us. The door is open."},
             {u"Posted by Dr. Daviv Arorud on March 26, 2928"},
         },
         .filing = {},
         .trailingBreak = true},
    };
    // Returned by const reference, so callers read the one shared table without copying it, and
    // the reference stays valid for as long as the program runs.
    return table;
}

}  // namespace records
