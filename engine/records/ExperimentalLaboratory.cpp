/*
 * Holds the laboratory panel's five posts in a table that is built once and returned by const
 * reference. Every record spells out .links = {} and .filing = {}, so no post leads to another
 * record and none carries a filing entry. Items 1 to 5 sit in order at indices 0 to 4. Items 1 and
 * 2 share the same title, so a caller has to tell them apart by item number, not by title.
 */
#include "engine/records/BaseRecord.h"

namespace records {

// The Experimental Research Laboratory: eighteen years of one man's posts, from deep space to murder.
const std::vector<Record>& ExperimentalLaboratoryRecords()
{
    // Brace initialisation without an equals sign builds the vector the same way as the = form.
    // Adjacent u"" literals inside one paragraph brace are joined by the compiler into a single
    // string, so each long paragraph stays one entry even though it is wrapped across source
    // lines. A wrapped piece that did not end in a space would run two words together. Each
    // paragraph brace holds only a string, so no paragraph here sets singleBreakBefore. The
    // signature line of each post is always its own paragraph and always the last in its list.
    static const std::vector<Record> table{
        {.item = 1,
         .title = u"RE: Deep Space",
         .links = {},
         .paragraphs = {
             {u"Since the civil war nobody wants to hear about exploring space. Every proposal I send comes back with "
              u"the same note: we have enough trouble at home."},
             {u"Yet the observatory has recorded activity on a planet a little over 10 light-years away. Regular "
              u"signals, changes in the atmosphere, heat where there should be none. Somebody is there."},
             {u"And we sit next to the greatest source of energy there is. Stars can be mined for energy; a scientist "
              u"proved it five hundred years ago, and nobody has bothered to try since."},
             {u"I am asking for a small team and a small budget. I am not asking anyone to believe me, only to let me "
              u"look."},
             {u"Posted by Alfred Rodidiv on June 8, 2796"},
         },
         .filing = {}},
        {.item = 2,
         .title = u"RE: Deep Space",
         .links = {},
         .paragraphs = {
             {u"The public has made up its mind: the cause is lost, at least for now. Nobody wants a new frontier while "
              u"they are still rebuilding the old one."},
             {u"Not everyone agrees. Zavaz and some of her crowd wrote to me after the hearing, and they think I am "
              u"right. A few of us have started a movement to do this on our own, without waiting for permission."},
             {u"Posted by Alfred Rodidiv on June 10, 2796"},
         },
         .filing = {}},
        {.item = 3,
         .title = u"RE: Spaceflight",
         .links = {},
         .paragraphs = {
             {u"Laser propulsion can push a small probe to about 1/3 the speed of light. That is fine for instruments "
              u"and useless for people."},
             {u"A crewed ship running on zero-point energy would need about 10 years for every light-year. Nobody will "
              u"sign up for a trip that outlasts them."},
             {u"Wormhole travel is the only real answer, and it needs a staggering amount of energy, more than any "
              u"plant we could ever build."},
             {u"The stars could supply it. I have said so for years, and I will keep saying it."},
             {u"Posted by Alfred Rodidiv on April 6, 2801"},
         },
         .filing = {}},
        {.item = 4,
         .title = u"RE: Research",
         .links = {},
         .paragraphs = {
             {u"No ship we could build would outrun the shockwave. And the transporter here at the base does not have "
              u"the range to reach anywhere worth going, whatever its team says."},
             {u"What we need is a spaceship with a wormhole drive, and I know where to find the energy to power it. "
              u"The fewer people who know about it, the better the odds for those who do."},
             {u"Every man for himself, I say."},
             // The signature runs straight into what is left of a message about the old security code.
             {u"Posted by Alfred Rodidiv on December 16, 2814È“ØThe security codes will soon change from numeric to colored blocks.ìÜ„ÂThÁÎÎold security code is: ½¡-4030-4030-1010-¼à×+ƒŠ¸ôýcenter–³q%&ˆûb£|Æ¬rÁ•ºÿmû‰…öz´’Ú[l·Ž–"},
         },
         .filing = {}},
        {.item = 5,
         .title = u"Zavaz's End",
         .links = {},
         .paragraphs = {
             {u"It is done. I am writing this down because I cannot say it to anyone, and because I want to see it in "
              u"words."},
             {u"On the night of the twenty-eighth she stayed late in the cafeteria, as she always did, going over her "
              u"notes on Charlie. A little after 10:30pm the room was empty except for the two of us."},
             {u"She asked me to fetch her a drink from the machine. I did, and on the way back I emptied the vial into "
              u"it. She thanked me."},
             {u"She talked about the matrix for a while, and about March, and about how she was not afraid of it. Then "
              u"she said she felt tired and went to her quarters."},
             {u"She died the next day. The doctors called it food poisoning. Nobody asked me anything."},
             {u"The first one, years ago, was different. He fought, and cursed, and begged at the end. I understood "
              u"him. Nothing he did surprised me."},
             {u"She did not fight. When she knew, she sent for her friends, and she told them not to be angry with "
              u"anyone."},
             {u"They cremated her yesterday. I stood at the back and watched the smoke go up and told myself it was "
              u"finished."},
             {u"It is not finished. I keep seeing her at her table in the cafeteria. I hear her laughing in the "
              u"corridor outside the lab."},
             {u"The others say it was necessary, and I know that it was. Her calculations would have shown everyone "
              u"where the safe places are, and then there would have been no safe places left."},
             {u"But I cannot shake the feeling that she is still alive, somewhere I cannot reach, and that she is not "
              u"angry with me at all. That is the worst part."},
             {u"Posted by Alfred Rodidiv on December 31, 2814"},
         },
         .filing = {}},
    };
    // Returns the same static table on every call, and the reference stays valid for the whole
    // run. The records cannot be changed through this reference. A caller that looks up item 3
    // reads index 2, and item numbers above 5 have no record here.
    return table;
}

}  // namespace records
