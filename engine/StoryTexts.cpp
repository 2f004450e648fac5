// The words of the story pages: the text introduction, the text good ending and the endings of a departure by
// ship. The main window's labels are made with them; the continuation after a movie puts a ship ending's text up.
#include "engine/StoryTexts.h"

namespace story {

namespace {

// The text of the introduction's title page, held apart from its paragraphs.
const QString kIntroTitle = QStringLiteral(
    "On January 16, 3118 you set out for a planet known as Kessenmoor...and discovered rubble where a planet once "
    "had been. It was the ultimate disaster.");

// The introduction's six paragraphs: three on the first page, three on the second.
const std::array<QString, 6> kIntroParagraphs = {
    QStringLiteral(
        "     In 2818 a fierce civil war erupted in the galaxy, and for three centuries the worlds of the ancient "
        "alliance were cut off from each other. Records were lost, routes forgotten, and many far colonies faded "
        "into legend."),
    QStringLiteral(
        "     On January 16, 3118 you set out for a planet known as Kessenmoor. Before the war it had been the home "
        "of a small but brilliant research colony, famous for its work on the nature of space itself. Its last "
        "messages spoke of a laboratory built to outlast any disaster. Then the messages stopped, and in the chaos "
        "of the war nobody ever went to find out why. For most, Kessenmoor became little more than a name on old "
        "charts."),
    QStringLiteral(
        "     Five years ago, however, a breakthrough was made in the old archives of the capital. A team of "
        "historians recovered a damaged data crystal that held the final reports of the Kessenmoor colony. Most of "
        "the files were corrupt beyond repair, but a few fragments could still be read. They told of a star close "
        "to the planet that had grown unstable, of frantic research into means to move people across great "
        "distances at once, and of a secret base hidden deep beneath the surface. The fragments ended in the middle "
        "of a sentence. The find caused a sensation, and the Council decided that one scout ship should be sent to "
        "learn what had become of the colonists."),
    QStringLiteral(
        "     Your mission was to visit Kessenmoor and discover if anyone was still alive. You were chosen because "
        "you had flown alone into the old frontier regions more than once and had always come back. Your orders "
        "were quite simple: find the colony, record all you could, and bring home safely any survivors or, failing "
        "that, the truth about what had happened to them."),
    QStringLiteral(
        "     Some time over the past 300 years a nearby star had erupted, and when you reached the system there was "
        "no planet left to land on. Where Kessenmoor should have been, you found only a wide ring of drifting "
        "rocks, ice and dust circling a dying sun."),
    QStringLiteral(
        "     After a long search, however, you made a discovery. On one of the largest fragments, a slab of rock "
        "hundreds of miles across, your scanners picked up the faint outline of buildings and a trickle of power. "
        "The secret base had survived. You set your ship down in a crater beside it, sealed your suit, and stepped "
        "out onto what was left of Kessenmoor."),
};

// The text good ending's ten paragraphs (lblTheEnd 4 to 13): seven on its first page, three on its second.
const std::array<QString, 10> kGoodEndingParagraphs = {
    QStringLiteral(
        "    After stepping through the wormhole transporter on Kessenmoor you found yourself on another world, "
        "standing in a quiet hall under a pale green sky. The air was warm and smelled of rain. For a time you "
        "could not move: the transporter had worked, and you were still alive."),
    QStringLiteral(
        "    The hall around you was old but well kept. Its walls bore the same markings you had seen everywhere in "
        "the base on Kessenmoor, and a row of dusty consoles stood beside the platform you had arrived on. Through "
        "a wide window you saw fields, low white houses and a river winding towards distant hills. Smoke rose from "
        "a few chimneys. Somebody lived here, and from the look of the consoles, somebody had been waiting a long "
        "time for that platform to come to life again."),
    QStringLiteral(
        "    Before long the doors at the end of the hall opened and a small group of people walked in. They "
        "stopped when they saw you, and then an elderly woman stepped forward and spoke to you in an accent you had "
        "never heard, though the words were clear enough. She asked whether you had come from Kessenmoor. When you "
        "said that you had, and that the planet was gone, she closed her eyes and nodded slowly, as if she had "
        "known it all her life and had only needed someone to say it aloud."),
    QStringLiteral(
        "    Over the next days you learned the whole story. In the last months before the shockwave struck, the "
        "colonists of Kessenmoor had been evacuated by a rescue ship to this quiet world, far from the dying star. "
        "They took only what they could carry, but they had never forgotten where they came from. The transporter "
        "hall had been built by the first settlers in the hope that one day the link to the old laboratory could "
        "be opened again."),
    QStringLiteral(
        "    Their descendants had kept the hall ready for nearly three hundred years. Each generation had trained a "
        "keeper to watch over the consoles, and every generation had been told that the day might come when "
        "someone would step through from the other side."),
    QStringLiteral(
        "    You spent weeks among them. You told them about the ruined base, the frozen tunnels, the faithful "
        "artilect that had guarded its halls alone for so long, and the long silence of the galaxy after the civil "
        "war. They listened to every word, and the oldest of them wept openly."),
    QStringLiteral(
        "    In return, they showed you their records, their farms and their schools, and the museum where the few "
        "things saved from Kessenmoor lay behind glass. There you found the names of people whose notes you had "
        "read on the dusty panels of the base, and you learned what had become of a few of them. Not every story "
        "had a happy ending, but many of them had lived long lives here."),
    QStringLiteral(
        "    In time, it became clear that you could not stay. Your own people were waiting for news, and the "
        "keepers of the hall were eager to send a message back with you. They had never had the means to cross the "
        "distance between the stars on their own: the rescue ship that had brought their ancestors had been too "
        "badly worn to fly again, and the knowledge to build another had been lost. With the wormhole link open "
        "once more, however, the old laboratory on Kessenmoor could become a bridge between the two worlds. A young "
        "keeper named Tavin asked to come with you, to be the first of his people to see the home of his ancestors "
        "and to carry their greetings to the rest of the galaxy. You agreed gladly, and the elders gave their "
        "blessing."),
    QStringLiteral(
        "    On your last evening the whole settlement gathered in the transporter hall. There were speeches and "
        "songs, and the children brought flowers from the meadow and laid them on the platform. The old woman who "
        "had first greeted you gave you a small silver pendant that had belonged to her great-grandmother, one of "
        "the last colonists to leave Kessenmoor before the shockwave came. She asked you to leave it in the base, "
        "so that a piece of their family would return to the place where it had all begun. Then Tavin took his "
        "place beside you, the consoles hummed to life, and the air above the platform began to shimmer and fold."),
    QStringLiteral(
        "    After taking a last look around the two of you returned home, carrying the news that the people of "
        "Kessenmoor had survived, and the promise that the long silence between their world and the rest of the "
        "galaxy was ending."),
};

// The ship endings' paragraphs, by intEnding 0 to 3.
const std::array<QStringList, 4> kShipEndingParagraphs = {{
    {
        QStringLiteral(
            "    After spending a few minutes looking around, you decided that further research was pointless. The "
            "crater was silent, the rubble was cold, gray, and the dark buildings at its rim looked as though nobody "
            "had entered them for centuries. Whatever had happened on Kessenmoor had happened long ago, and you saw "
            "no reason to risk your life in ruins that could tell you nothing more than the empty sky above the "
            "crater already had."),
        QStringLiteral(
            "    You climbed back into your ship, sealed the hatch and lifted off from the shattered planet without "
            "one single backward glance. Within an hour the last fragments of Kessenmoor had faded from your "
            "screens, and you set a course for home at last."),
        QStringLiteral(
            "    The journey back was long and uneventful. When you finally reached the capital you gave your report "
            "to the Council: the planet was destroyed, the colony long gone, and the secret base nothing but a few "
            "lifeless buildings on a drifting slab of rock. The historians who had found the data crystal were "
            "bitterly disappointed by it, and some of them asked why you had not gone inside. You told them that "
            "there had been nothing to find. The Council thanked you for your service, closed the file on "
            "Kessenmoor, and turned all its attention to matters closer to home. Within a year the expedition was "
            "forgotten by nearly everyone."),
        QStringLiteral(
            "    Years later you still often wonder, what might have waited behind those dark doors. But the "
            "shockwave has scattered the last fragments of the planet across the system, and nobody will ever go "
            "back to find out. The secret of Kessenmoor remains a secret, and you will never learn the truth."),
    },
    {
        QStringLiteral(
            "    After spending some time exploring the damaged base you realized that there was simply nothing more "
            "you could do. Most of its old systems were dead, its doors sealed, and the few records you had found "
            "told only of a colony struggling against a disaster it could not stop. Alone, with no real tools and no "
            "help at hand, you could not hope to bring the old laboratory back to life."),
        QStringLiteral(
            "    You walked back through the silent halls to the crater, climbed into your ship and lifted away. As "
            "the broken planet fell away beneath you, you looked back at the tiny lights of the base and wondered, "
            "not for the last time, who had last switched them on."),
        QStringLiteral(
            "    When you reached home you gave your report to the Council. You described the ruined planet, the "
            "hidden base and its silent machines, and the records that spoke of the colonists' last desperate "
            "months. The historians listened closely and asked you many hard questions, but your answers could not "
            "tell them what they most wanted to know: whether anyone had survived. The Council agreed that "
            "Kessenmoor was destroyed with all its people, and that a second expedition would be a waste of precious "
            "time and money. The file was then closed, and the old colony's name was added to the long list of "
            "worlds lost in the dark years."),
        QStringLiteral(
            "    Still, you cannot forget the base. Sometimes you dream of its empty halls and the cold glow of its "
            "panels, and you wake wondering what secrets you left behind in the dark. Perhaps one day someone will "
            "go back and finish what you began."),
    },
    {
        QStringLiteral(
            "    After spending some time exploring the damaged base you realized that there was simply no use in "
            "staying any longer. You had forced your way deeper into the laboratory than anyone since the disaster, "
            "but every record you found spoke of failure and fear, and every door you opened led only to more "
            "silence. Whatever the colonists had tried to build here had failed them and you were now sure that they "
            "had died with their world."),
        QStringLiteral(
            "    Heavy-hearted, you made your way back through the melted door, and the dark halls to your ship. You "
            "lifted off from the crater and watched the last of Kessenmoor shrink to a speck of dust on your main "
            "screens before you set a course for home and tried, without success, to sleep."),
        QStringLiteral(
            "    Back at the capital you gave your full report to the Council. You told them about the base, of the "
            "security door you had melted to reach its lower levels, and of the records that described a colony "
            "slowly running out of time. The historians were grateful for every single detail, and they spent long "
            "months studying the data you had brought back. In the end they all agreed with you: the people of "
            "Kessenmoor had perished when their star erupted. A memorial was raised in the great square of the "
            "capital, and the names of every colonist on record were read aloud, before the assembled Council."),
        QStringLiteral(
            "    You attended the ceremony, and afterwards you stood for a long while before the memorial. You had "
            "done all that could be asked of you, and yet you could not lose the feeling that the base still held "
            "one final secret, waiting for someone with more patience to find it."),
    },
    {
        QStringLiteral(
            "     You did your very best: by amazing effort you coaxed damaged systems back to life, restored power "
            "to the long-dead machines and read files that no one had seen in three centuries. Deep in the base you "
            "found the final reports of the scientists who worked on the wormhole transporter, their last hope of "
            "escaping the dying star. The reports were clear and awful. The transporter had failed its tests again "
            "and again, and the last update spoke of a final attempt made in desperation as the shockwave "
            "approached. After that there was nothing at all."),
        QStringLiteral(
            "    You sat for a long time in the silent, empty laboratory, reading the reports over and over again. "
            "There was no mistake: all the evidence pointed to the fact that the citizens of Kessenmoor had died in "
            "the disaster, and that the machine they had built to save themselves had never worked."),
        QStringLiteral(
            "    With a heavy heart you gathered every record you had found, copied the logs onto a crystal, walked "
            "slowly back through the dark halls of the base for the last time, and climbed into your ship."),
        QStringLiteral(
            "    The long journey home gave you time to think. When you finally reached the capital you gave your "
            "report to the Council and handed over the files you had recovered. The news spread quickly from world "
            "to world, and for a time the whole galaxy mourned the lost colony and its brave people who had tried so "
            "hard. The historians studied the wormhole reports for years, and some of them came to believe that the "
            "transporter might have worked after all, if only it had been given a little more power or a little more "
            "time. But nobody could say for certain, and nobody was willing to make the long journey to find out."),
        QStringLiteral(
            "    Today a monument stands in the capital in honour of all the people of Kessenmoor. You visit it from "
            "time to time, and each time you wonder whether you gave up too soon. Perhaps, somewhere deep in that "
            "silent base, there was still a way to wake the machine. Perhaps the story of Kessenmoor is not over yet."),
    },
}};

// Ending 4 is one text, ended by a line break of its own.
const QString kUnwrittenEnding = QStringLiteral(
    "     This ending was never written. At one time we planned for Tessarine to have multiple endings, which you "
    "could reach simply by leaving the base in your ship instead of getting the wormhole transporter to work and "
    "stepping through it. We eventually decided that if we did this our players might leave, thinking they had "
    "solved the game, and never reactivate the wormhole transporter and see the real ending. With this in mind we "
    "disabled them, but left them in for the curious to find...\r");

}  // namespace

// Returns a reference to a constant of this file rather than a new string each call.
const QString& IntroTitlePage()
{
    return kIntroTitle;
}

// The array's size of six is fixed in the return type; the page split is up to the caller.
const std::array<QString, 6>& IntroParagraphs()
{
    return kIntroParagraphs;
}

// Ten paragraphs in a fixed-size array, returned by reference.
const std::array<QString, 10>& GoodEndingParagraphs()
{
    return kGoodEndingParagraphs;
}

// Four numbered endings are joined into one text; any other number gives an empty string, except
// the unwritten one.
QString ShipEndingText(int16_t ending)
{
    // Tested first, so this number returns the single text with its own final line break, whatever
    // range it falls in.
    if (ending == kUnwrittenEndingNumber)
        return kUnwrittenEnding;
    // Any number below 0 or above 3 returns an empty string. For example, ending 2 has four
    // paragraphs, joined with three separators and no trailing one.
    if (ending < 0 || ending >= static_cast<int16_t>(kShipEndingParagraphs.size()))
        return {};
    // Two carriage returns between paragraphs: a blank line on the label.
    return kShipEndingParagraphs.at(static_cast<size_t>(ending)).join(QStringLiteral("\r\r"));
}

}  // namespace story
