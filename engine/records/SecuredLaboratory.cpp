/*
 * Supplies the sealed laboratory panel's five records as a static table built on the first call
 * and returned by const reference. The second record links by item number to the two personnel
 * files at the end, items 4 and 5. Only item 5 carries a filing entry, which pairs the address of
 * a ModText flag with the number 2; that use of ModText is why its header is included here. The
 * personnel files mark their Died lines with singleBreakBefore, and item 5 also marks its cause
 * line, while every other paragraph is a plain string.
 */
#include "engine/records/BaseRecord.h"

#include "engine/ModText.h"

namespace records {

// The sealed laboratory's panel: the accident that closed it, Zavaz's note, and two personnel files, one of
// them filed only when it is first opened.
const std::vector<Record>& SecuredLaboratoryRecords()
{
    // Fields left out of a record take their defaults: links are omitted on items 1, 3, 4 and 5,
    // and filing on items 1 to 4. The designated names must still appear in declaration order. The
    // links in item 2 list item 5 before item 4, so link order follows the labels, not item order.
    // In item 5, two paragraphs in a row set singleBreakBefore, while item 4 sets it on one. The
    // filing is written as Filing{...} rather than bare braces, and it stores the result of taking
    // the flag's address, not the flag's value.
    static const std::vector<Record> table = {
        {
            .item = 1,
            .title = u"Laboratory Closed",
            .paragraphs = {
                {u"Following a serious accident, this laboratory has been declared extremely hazardous and placed under quarantine. Do not raise the door under any circumstances."},
                {u"All further experiments will take place in the labs of the lower level; see Dr. Braxton for a new assignment. The panel inside this laboratory has been taken off the network, and its data is considered lost."},
                {u"Posted by Dr. Ziredo Zedo on April 22, 2814"},
            },
        },
        {
            .item = 2,
            .title = u"Accident Report",
            .links = {{u"Zavaz Virozi", 5}, {u"Daviv Arorud", 4}},
            .paragraphs = {
                {u"On April 21, 2814 the team of Dr. Daviv Arorud tested the creation of small-scale stable wormholes in this laboratory."},
                {u"Shortly after the test began, the transporter started to behave oddly. A soft yellow light filled the room, although it came from no source that anyone could find, and materials near the transporter began to mutate."},
                {u"The scientists evacuated at once, and the laboratory was sealed behind them. No one was hurt."},
                {u"A further report on the accident is available from Charlie."},
                {u"Posted by Zavaz Virozi on April 22, 2814"},
            },
        },
        {
            .item = 3,
            .title = u"Zavaz - Personal Note",
            .paragraphs = {
                {u"Everyone in the base seems to walk around with a gray cloud over their head these days. I understand why. We have been told that our world will end next March, and most of the people I work with believe that the end of the world is the end of everything."},
                {u"I do not believe that, and I have stopped pretending that I do. I am a Christian, and I have been one since I was a little girl. My faith is not something I keep in a drawer for quiet days. It is the reason I get out of bed in the morning."},
                {u"People ask me how I can be cheerful when the sky is about to fall. The honest answer is that I am not cheerful because of the sky. I am cheerful because I know whose hands hold it, and those hands have never let me down."},
                {u"I still work hard on the transporter. If it can save even a few people, every hour I spend on Charlie's matrix is worth it. Trusting God has never been an excuse for lazy hands, and I do not intend to make it one now."},
                {u"But I have made my peace with the chance that we will fail. If the shockwave comes and the transporter is not ready, I will not be lost. I will be going home."},
                {u"Some of my colleagues think this is a kind of madness. One of them told me over lunch that I was hiding from the facts. I told him that I have read the same reports he has, and that I believe every word of them. I simply believe something more as well."},
                {u"My friends and I meet in the evenings in the small storeroom behind the cafeteria. We pray together, we sing badly, and we talk about what matters. It has become the best hour of my day."},
                {u"We pray for the people of this base, for the scientists, for Dr. Zedo and Dr. Braxton, and even for the ones who laugh at us. Especially for them, in fact. They carry a heavier load than we do."},
                {u"I have noticed that the others come to us more often now. They ask us to check their calculations, to take an extra shift, or simply to sit with them for a while. I think they want to be near someone who is not afraid."},
                {u"That is not because we are better than anyone else. I have been short-tempered and proud more times than I can count. Whatever peace I have is a gift. I did not earn it, and I cannot take the credit for it."},
                {u"When I look at the night sky now, I try to find the faint smudge where the star exploded. It is a terrible thing, and it is also strangely beautiful. I find that I can feel both at once."},
                {u"I have started writing letters to the people I love who are not on this base. I am not writing goodbyes. I am writing down what they have meant to me, while there is still time to say it."},
                {u"If anyone ever reads this note after we are gone, I want you to know that we were not all despairing at the end. Some of us were singing."},
                {u"Whatever happens next March, I know where I am going. The thought of it no longer frightens me. It fills me with something closer to wonder."},
                {u"I am excited."},
                {u"Posted by Zavaz Virozi on July 2, 2814"},
            },
        },
        {
            .item = 4,
            .title = u"File: Dr. Daviv Arorud",
            .paragraphs = {
                {u"Dr. Daviv Arorud"},
                {u"Born: December 28, 2759"},
                {.text = u"Died: -----", .singleBreakBefore = true},
                {u"Discipline: spatial mechanics, with a specialty in high energy theory."},
                {u"Occupation: division leader, in charge of the experiments with wormhole transporters."},
                {u"Security clearance: Beta Prime"},
                {u"Last updated: January 1, 2815"},
            },
        },
        {
            .item = 5,
            .title = u"File: Zavaz Virozi",
            .paragraphs = {
                {u"Zavaz Virozi"},
                {u"Born: January 19, 2762"},
                {.text = u"Died: December 29, 2814", .singleBreakBefore = true},
                {.text = u"Cause of death: Food poisoning", .singleBreakBefore = true},
                {u"Discipline: artilect mechanics, with a minor in chaos theory and matrix stability."},
                {u"Occupation: was the system administrator of Charlie, the laboratory's artilect. Now dead."},
                {u"Security clearance: Beta Prime"},
                {u"Last updated: January 1, 2815"},
            },
            .filing = Filing{&ModText::blnFoundZavazFile, 2},
        },
    };
    // Returns the one static table by const reference. Item 5, the only record with a filing
    // entry, sits at index 4.
    return table;
}

}  // namespace records
