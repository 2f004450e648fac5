#include "engine/GameState.h"
#include "engine/ModCamera.h"
#include "engine/ModCharlie.h"
#include "engine/ModGlobal.h"
#include "engine/ModHeater.h"
#include "engine/ModText.h"
#include "engine/ModTransition.h"
#include "engine/ModWormhole.h"
#include "engine/SavedGame.h"
#include "platform/GamePaths.h"
#include "platform/Tvx.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SavedGameFiles.h"
#include "tests/support/TestSeams.h"
#include "windows/communications/FrmCommunications.h"
#include "windows/mainwindow/FrmMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <variant>
#include <vector>

namespace {

using vb::MsgResult;
using vb::MsgStyle;

using Target = std::variant<bool*, int16_t*, int32_t*, QString*>;

// One file line: its 1-based number, the name as the table spells it, and a pointer to the live
// variable typed as the file form needs it.
struct HandWrittenLine {
    int number;
    QString name;
    Target target;
};

// The saved game's lines 2 to 227, each with the variable it holds, written out here by hand rather than taken from
// the game's own field list: the tests below check that the writer puts each variable on its line in its form and
// that the reader takes it back from there.
std::vector<HandWrittenLine> HandWrittenLines()
{
    std::vector<HandWrittenLine> lines;
    int next = 2;
    const auto add = [&](const QString& name, Target target) { lines.push_back({next++, name, target}); };
    const auto each = [&](const char* name, int from, int to, const std::function<Target(int)>& element) {
        for (int i = from; i <= to; ++i)
            add(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i), element(i));
    };
    // Short aliases keep the table readable; they refer to the module objects themselves, so every
    // pointer taken here is only good until those objects are replaced.
    ModGlobal& g = modGlobal;
    add("blnFoundZavazFile", &modText.blnFoundZavazFile);
    add("blnFoundDezadiFile", &modText.blnFoundDezadiFile);
    add("blnFoundDiraduNote", &modText.blnFoundDiraduNote);
    add("blnFoundWormholeUpdate", &modText.blnFoundWormholeUpdate);
    add("blnFoundWormholeFailure", &modText.blnFoundWormholeFailure);
    add("blnFoundBaseEvacuation", &modText.blnFoundBaseEvacuation);
    add("intPanelItem", &modText.intPanelItem);
    add("intPanelStep", &modText.intPanelStep);
    add("blnPanelBooted", &modText.blnPanelBooted);
    add("intFileLocation", &modText.intFileLocation);
    add("intFileItem", &modText.intFileItem);
    add("intWorld", &g.intWorld);
    add("intPosition", &g.intPosition);
    add("intFacing", &g.intFacing);
    add("intElevatorPanel", &g.intElevatorPanel);
    add("intElevatorTrip", &g.intElevatorTrip);
    add("blnEmergencyLights", &g.blnEmergencyLights);
    add("blnPowerPlantOn", &g.blnPowerPlantOn);
    add("intWaterState", &g.intWaterState);
    add("blnTransporterOn", &g.blnTransporterOn);
    add("blnDoorMelted", &g.blnDoorMelted);
    add("blnHoloDoorVisible", &g.blnHoloDoorVisible);
    add("blnBadMeltdown", &g.blnBadMeltdown);
    add("blnTransportDoorOpen", &g.blnTransportDoorOpen);
    add("blnDisplayMoves", &g.blnDisplayMoves);
    // From here on the arrays shift every later line by their length, which the landmark test
    // checks at each array's first element.
    each("blnStartupChecks", 0, 7, [&](int i) { return Target(&g.blnStartupChecks(i)); });
    each("intEmergencySettings", 0, 3, [&](int i) { return Target(&g.intEmergencySettings(i)); });
    add("intReactionSchema", &g.intReactionSchema);
    add("blnSpatialRupture", &g.blnSpatialRupture);
    add("blnConfinementOn", &g.blnConfinementOn);
    // This array starts at index 1, not 0, so it takes seven lines, 42 to 48.
    each("intConfineFrequency", 1, 7, [&](int i) { return Target(&g.intConfineFrequency(i)); });
    add("blnScalarProduction", &g.blnScalarProduction);
    add("intScalarLevel", &g.intScalarLevel);
    add("blnStabilize", &g.blnStabilize);
    add("blnGridUpload", &g.blnGridUpload);
    add("blnGridDynamic", &g.blnGridDynamic);
    add("strReactorStatus", &g.strReactorStatus);
    add("intReactorStep", &g.intReactorStep);
    add("intPowerState", &g.intPowerState);
    add("blnSafetyOverrideDisabled", &g.blnSafetyOverrideDisabled);
    add("blnPlantMeltdown", &g.blnPlantMeltdown);
    add("intPlantMenuMode", &g.intPlantMenuMode);
    add("intPlantMenu", &g.intPlantMenu);
    add("intTurnPending", &g.intTurnPending);
    ModCharlie& c = modCharlie;
    add("intCharlieComment", &c.intCharlieComment);
    add("blnCharlieAdminLocked", &c.blnCharlieAdminLocked);
    add("blnDoorLocked", &c.blnDoorLocked);
    add("intAvailablePower", &c.intAvailablePower);
    add("intCharlieSetting8000", &c.intCharlieSetting8000);
    add("intCharlieSetting100", &c.intCharlieSetting100);
    add("blnOverpower", &c.blnOverpower);
    add("intCharlieSetting20", &c.intCharlieSetting20);
    add("intDoorUnlockStep", &c.intDoorUnlockStep);
    add("blnDoorOverride", &c.blnDoorOverride);
    each("blnAreaOnGrid", 0, 5, [&](int i) { return Target(&c.blnAreaOnGrid(i)); });
    each("blnAreaFlag", 0, 5, [&](int i) { return Target(&c.blnAreaFlag(i)); });
    each("intAreaTemp", 0, 5, [&](int i) { return Target(&c.intAreaTemp(i)); });
    each("intAreaPower", 0, 5, [&](int i) { return Target(&c.intAreaPower(i)); });
    each("strAreaName", 0, 5, [&](int i) { return Target(&c.strAreaName(i)); });
    each("intAreaActivePower", 0, 5, [&](int i) { return Target(&c.intAreaActivePower(i)); });
    ModHeater& h = modHeater;
    add("intHeaterPowerLevel", &h.intHeaterPowerLevel);
    add("intPowerFrequency", &h.intPowerFrequency);
    add("intPowerPort", &h.intPowerPort);
    add("intPowerDrainLevel", &h.intPowerDrainLevel);
    add("intSurgePeak", &h.intSurgePeak);
    add("intAcceptableVariance", &h.intAcceptableVariance);
    each("strCoolPipe", 0, 4, [&](int i) { return Target(&h.strCoolPipe(i)); });
    each("strAirPipe", 0, 4, [&](int i) { return Target(&h.strAirPipe(i)); });
    add("blnDrainSelected", &h.blnDrainSelected);
    add("blnSurgeSelected", &h.blnSurgeSelected);
    add("blnVarianceSelected", &h.blnVarianceSelected);
    add("intPipeIndex", &h.intPipeIndex);
    add("intPipeCode", &h.intPipeCode);
    ModWormhole& w = modWormhole;
    each("lngSecureBlock", 0, 8, [&](int i) { return Target(&w.lngSecureBlock(i)); });
    add("blnBootPanelLoaded", &w.blnBootPanelLoaded);
    add("blnWormholeFlag", &w.blnWormholeFlag);
    add("blnSecurityLocked", &w.blnSecurityLocked);
    add("intSecureCursor", &w.intSecureCursor);
    add("intWormBootStep", &w.intWormBootStep);
    add("blnWormholeLock", &w.blnWormholeLock);
    ModCamera& m = modCamera;
    add("intSelectedPowerItem", &m.intSelectedPowerItem);
    each("lngCommSecureBlock", 0, 8, [&](int i) { return Target(&m.lngCommSecureBlock(i)); });
    add("lngTargetTicks", &m.lngTargetTicks);
    add("intShiftMode", &m.intShiftMode);
    add("intCameraTicks", &m.intCameraTicks);
    add("intCameraIndex", &m.intCameraIndex);
    add("intGridDevice", &m.intGridDevice);
    add("intGridDeviceCount", &m.intGridDeviceCount);
    each("strGridDevice", 0, 8, [&](int i) { return Target(&m.strGridDevice(i)); });
    add("blnGridMode", &m.blnGridMode);
    add("blnPlanetFound", &m.blnPlanetFound);
    add("blnCoordEntered", &m.blnCoordEntered);
    add("intCommBootStep", &m.intCommBootStep);
    add("intQuadrant", &m.intQuadrant);
    each("blnPowerItemShown", 0, 9, [&](int i) { return Target(&m.blnPowerItemShown(i)); });
    each("blnDeviceOnGrid", 0, 8, [&](int i) { return Target(&m.blnDeviceOnGrid(i)); });
    // The grid entries of the communications centre, as its window shows them.
    each("lblPowerItem.Caption", 0, 9, [&](int i) { return Target(&m.strPowerItemCaption(i)); });
    each("lblPowerItem.Visible", 0, 9, [&](int i) { return Target(&m.blnPowerItemVisible(i)); });
    add("intDifficulty", &g.intDifficulty);
    each("blnAnimationSeen", 0, 13, [&](int i) { return Target(&g.blnAnimationSeen(i)); });
    return lines;
}

// A linear search by exact name; a missing name gives 0, which no table line carries since
// numbering starts at 2, so a misspelt landmark fails its check.
int LineOf(const std::vector<HandWrittenLine>& lines, const QString& name)
{
    for (const HandWrittenLine& line : lines)
        if (line.name == name)
            return line.number;
    return 0;
}

// A non-negative number gets a leading blank where a sign would stand: 5 gives " 5 " and -7 gives
// "-7 ", both with one trailing blank.
QString NumberLine(qint64 value)
{
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value) + QStringLiteral(" ");
}

// The line the file holds for the variable as it stands: a flag as "1" or "0", a number with a blank before it
// unless negative and one after it, a text as it is.
QString FileLine(const Target& target)
{
    // Both integer widths widen to qint64 through NumberLine, so an int16_t and an int32_t with
    // the same value give the same line.
    struct Visitor {
        QString operator()(bool* v) const { return *v ? QStringLiteral("1") : QStringLiteral("0"); }
        QString operator()(int16_t* v) const { return NumberLine(*v); }
        QString operator()(int32_t* v) const { return NumberLine(*v); }
        QString operator()(QString* v) const { return *v; }
    };
    return std::visit(Visitor{}, target);
}

// Entry k holds line k + 2, which the round-trip test relies on when it indexes by number - 2.
QStringList FileLines(const std::vector<HandWrittenLine>& lines)
{
    QStringList texts;
    for (const HandWrittenLine& line : lines)
        texts << FileLine(line.target);
    return texts;
}

// Every line, the last included, ends in CR LF, and the result is Latin-1 bytes. With 227 lines,
// splitting on '\n' therefore gives 228 pieces, the last one empty.
QByteArray ExpectedFile(const QString& firstLine, const QStringList& values)
{
    return ((QStringList{firstLine} + values).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// A value for every line that tells the lines apart: numbers from the line number, flags from one of its bits,
// texts with blanks and punctuation. The indices the game uses stay inside their arrays.
void AssignDistinctValues(const std::vector<HandWrittenLine>& lines, int bit)
{
    // Numbers are derived from the line number, so two lines of one type never share a value and a
    // value read from the wrong line shows up.
    for (const HandWrittenLine& line : lines) {
        const int n = line.number;
        // Bit 0 alternates the flags line by line, bit 1 in pairs and bit 2 in fours, so the three
        // runs together catch flags that are swapped with a neighbour.
        const bool flag = ((n >> bit) & 1) != 0;
        // The text carries n + bit, so it differs between lines and between runs. Its leading and
        // trailing blanks check that neither side trims.
        const QString text = QStringLiteral("  line %1: blanks, \"quotes\", 50% & more!?  ").arg(n + bit);
        struct Visitor {
            int n;
            bool flag;
            QString text;
            void operator()(bool* v) const { *v = flag; }
            void operator()(int16_t* v) const { *v = static_cast<int16_t>(n * 3 - 300); }
            void operator()(int32_t* v) const { *v = (n % 2 ? -1 : 1) * (n * 100003); }
            void operator()(QString* v) const { *v = text; }
        };
        std::visit(Visitor{n, flag, text}, line.target);
    }
    // The fill above would leave fields that the load checks against their ranges out of range, so
    // they are set back inside them: world 3 of 1 to 12, position 2 of 1 to 16, facing 4 of 1 to
    // 8, and cursor and device 8 of 0 to 8.
    modGlobal.intWorld = 3;
    modGlobal.intPosition = 2;
    modGlobal.intFacing = 4;
    modWormhole.intSecureCursor = 8;
    // This is -1, 0 or 1 for bits 0, 1 and 2, so each run stores a different value here.
    modCamera.intSelectedPowerItem = static_cast<int16_t>(bit - 1);
    modCamera.intGridDevice = 8;
    modCamera.intGridDeviceCount = 9;
}

// Every line's variable moved off the value it has.
void ChangeEveryValue(const std::vector<HandWrittenLine>& lines)
{
    // Each new value differs from the old one: a number becomes 2 if it was 1 and 1 otherwise, a
    // flag flips and a text gains an 'x'. A line the reader skipped therefore keeps a value that
    // fails the comparison.
    for (const HandWrittenLine& line : lines) {
        struct Visitor {
            void operator()(bool* v) const { *v = !*v; }
            void operator()(int16_t* v) const { *v = static_cast<int16_t>(*v == 1 ? 2 : 1); }
            void operator()(int32_t* v) const { *v = *v == 1 ? 2 : 1; }
            void operator()(QString* v) const { *v += QLatin1Char('x'); }
        };
        std::visit(Visitor{}, line.target);
    }
}

// Calls the tvx repair on the path in the local 8-bit encoding; the tests take 0 as success and
// expect a nonzero result for a link or a folder.
double Fix(const QString& path)
{
    return tvx::blnFixSGame(path.toLocal8Bit().constData());
}

// The reverse of Fix: it turns a plain save back into the damaged form that the writer leaves,
// again with 0 taken as success.
double Corrupt(const QString& path)
{
    return tvx::blnCorruptSGame(path.toLocal8Bit().constData());
}

// The opening of the plain box shown when a damaged file cannot be repaired; tests match it as a
// prefix only.
const QString kLoadAdvice = QStringLiteral(
    "There has been an error loading your saved game. If this problem persists, please reinstall Tessarine or "
    "contact technical support at ");
// The full text of the critical box for a missing path or one that is not a regular file.
const QString kNotFound = QStringLiteral(
    "There has been an error: the saved game could not be found. The saved game was not loaded.");

// Each test starts with no saved games left in the folder.
class SavedGame : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        tst::RemoveSavedGames(Folder().path());
    }

    // Save builds the path the way the game does, from strAppPath, and Native builds it from the
    // fixture folder for the test's own file access. The tests rely on the two naming the same
    // file.
    static QString Save(const char* name) { return modGlobal.strAppPath + QString::fromLatin1(name); }
    static QString Native(const char* name) { return QDir(Folder().path()).filePath(QString::fromLatin1(name)); }

    // The whole running game as the file would hold it, the ahead table and the picture on screen.
    static QString RunningGame()
    {
        // Holds the snapshot of the running game: every table value joined by '|', the 16 by 8
        // ahead table, then the current picture. Comparing two snapshots shows whether a failed
        // load touched anything.
        QString ahead;
        for (int16_t position = 1; position <= 16; ++position)
            for (int16_t heading = 1; heading <= 8; ++heading)
                ahead += QString::number(modGlobal.intAhead(position, heading)) + QLatin1Char(',');
        return FileLines(HandWrittenLines()).join(QLatin1Char('|')) + ahead + modTransition.strCurrentImage;
    }
};

// Checks the table against the landmark lines, which also pins the spots the other tests index
// directly.
TEST_F(SavedGame, TheHandWrittenLinesStandWhereTheirNumbersSayAndAre227)
{
    // A check on the transcription above: the table's own line numbers.
    const std::vector<HandWrittenLine> lines = HandWrittenLines();
    // 227 is the description line plus 226 value lines.
    EXPECT_EQ(lines.back().number, 227);
    const std::pair<const char*, int> landmarks[] = {
        {"intFileItem", 12},          {"intWorld", 13},
        {"blnDisplayMoves", 26},      {"blnStartupChecks(0)", 27},
        {"intConfineFrequency(1)", 42}, {"strReactorStatus", 54},
        {"intTurnPending", 61},       {"blnAreaOnGrid(0)", 72},
        {"strAreaName(0)", 96},       {"intHeaterPowerLevel", 108},
        {"strCoolPipe(0)", 114},      {"intPipeCode", 128},
        {"lngSecureBlock(0)", 129},   {"blnWormholeLock", 143},
        {"intSelectedPowerItem", 144}, {"lngTargetTicks", 154},
        {"strGridDevice(0)", 160},    {"blnPowerItemShown(0)", 174},
        {"blnDeviceOnGrid(0)", 184},  {"lblPowerItem.Caption(0)", 193},
        {"lblPowerItem.Visible(0)", 203}, {"intDifficulty", 213},
        {"blnAnimationSeen(0)", 214},
    };
    for (const auto& [name, number] : landmarks)
        EXPECT_EQ(LineOf(lines, QString::fromLatin1(name)), number) << name;
    // The engine's own count must agree with the hand-written table.
    EXPECT_EQ(engine::SavedGameLineCount(), 227);
}

// Each case writes, checks the bytes in plain form, then scrambles the state and loads, expecting
// every line back.
TEST_F(SavedGame, EveryValueIsWrittenOnItsLineInItsFormAndComesBack)
{
    struct Case {
        const char* what;
        QString description;
        std::function<void()> setUp;
    };
    // The table points into the modules, so it is taken after each reset.
    const Case cases[] = {
        {"a new game", QStringLiteral("@#"),
         [] {
             // A fresh start gives the values a new game holds.
             ResetForNewGame();
             modGlobal.StartTheGame();
         }},
        {"mid-game, flags from bit 0", QStringLiteral("@#Mid-game: plant, heater & wormhole!"),
         [] {
             // Only this case resets first; the bit 1 and bit 2 cases overwrite the state left by
             // the one before, so their order matters.
             ResetForNewGame();
             AssignDistinctValues(HandWrittenLines(), 0);
         }},
        {"mid-game, flags from bit 1", QStringLiteral("@#  blanks kept by the writer  "),
         [] { AssignDistinctValues(HandWrittenLines(), 1); }},
        {"mid-game, flags from bit 2", QString(), [] { AssignDistinctValues(HandWrittenLines(), 2); }},
    };
    // All cases share save1.tq; each write replaces the previous case's file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp();
        const std::vector<HandWrittenLine> lines = HandWrittenLines();
        const QStringList values = FileLines(lines);
        const QByteArray expected = ExpectedFile(c.description, values);

        // The writer takes the game's path form and returns true on success.
        ASSERT_TRUE(modGlobal.WriteSavedGame(Save("save1.tq"), c.description));
        const QByteArray stored = tst::ReadBytes(Native("save1.tq"));
        // The file on disk is the damaged form, so it must differ from the plain bytes and show no
        // plain number line such as " 1 ".
        EXPECT_NE(stored, expected) << "the file lies damaged between uses";
        EXPECT_FALSE(stored.contains("\r\n 1 \r\n")) << "no plain line shows";
        // Repairing in place must give exactly the expected plain bytes, with description, values
        // and CR LF endings.
        ASSERT_EQ(Fix(Save("save1.tq")), 0);
        EXPECT_EQ(tst::ReadBytes(Native("save1.tq")), expected);
        // The file is damaged again so the load reads it as the game leaves it, and its state is
        // recorded to show the load writes nothing.
        ASSERT_EQ(Corrupt(Save("save1.tq")), 0);
        const tst::FileState lying = tst::StateOf(Native("save1.tq"));

        ChangeEveryValue(lines);
        // The video timer is started so the test can see the load stop it.
        frmMain->tmrVideo->SetEnabled(true);
        ASSERT_TRUE(modGlobal.LoadSavedGame(Save("save1.tq")));
        // The same pointers now read the loaded values, which must match the rendered values line
        // by line.
        const QStringList loaded = FileLines(lines);
        for (const HandWrittenLine& line : lines)
            EXPECT_EQ(loaded.at(line.number - 2), values.at(line.number - 2)) << line.name.toStdString();
        EXPECT_EQ(tst::StateOf(Native("save1.tq")), lying) << "the reader repairs in memory and writes nothing";
        EXPECT_FALSE(frmMain->tmrVideo->Enabled()) << "a load stops the sequences of the game it replaces";
    }
}

// Reading never writes the saved game, so a save that cannot be written still loads: here no file may grow past
// 1 KB, too little for a saved game, enough for the repair of a node picture's opening.
TEST_F(SavedGame, ASaveThatCannotBeWrittenStillLoads)
{
    // Moving the player after the save and then loading must bring back world 2 from the file.
    ResetForNewGame();
    PlacePlayer(2, 1, 1);
    ASSERT_TRUE(modGlobal.WriteSavedGame(Save("save1.tq"), QStringLiteral("@#canyon")));
    const tst::FileState lying = tst::StateOf(Native("save1.tq"));
    PlacePlayer(3, 2, 4);
    {
        // The limit holds only for this block; it stops the reader from rewriting the save, while
        // the repair of a picture's opening still fits.
        const tst::FileSizeLimit noRoomForASave(1024);
        EXPECT_TRUE(modGlobal.LoadSavedGame(Save("save1.tq")));
    }
    EXPECT_EQ(modGlobal.intWorld, 2);
    // The file's state is unchanged, so the reader wrote nothing to it.
    EXPECT_EQ(tst::StateOf(Native("save1.tq")), lying);
}

// Reloading a new game shows the first crater picture and reads the crater's location file.
TEST_F(SavedGame, ANewGameReloadedShowsTheCratersFirstPicture)
{
    ResetForNewGame();
    modGlobal.StartTheGame();
    ASSERT_TRUE(modGlobal.WriteSavedGame(Save("save1.tq"), QStringLiteral("@#")));
    PlacePlayer(3, 2, 4);
    // The picture is cleared before the load, so only the load can set it.
    modTransition.strCurrentImage.clear();
    ASSERT_TRUE(modGlobal.LoadSavedGame(Save("save1.tq")));
    EXPECT_TRUE(modTransition.strCurrentImage.endsWith(QStringLiteral("crater1a.CRJ"), Qt::CaseInsensitive))
        << modTransition.strCurrentImage.toStdString();
    // The ahead table comes from the location file and not from the save, so this value shows that
    // file was read.
    EXPECT_EQ(modGlobal.intAhead(1, 1), 2) << "the crater's location file is read";
}

// The grid entries of the communications centre are game state: a save writes them and a load brings them back
// without the communications view, which draws them when it is next opened.
TEST_F(SavedGame, TheGridEntriesAreSavedAndLoadedWithoutTheCommunicationsView)
{
    // The view is unloaded first, so the checks that it is still not loaded after saving and after
    // loading are meaningful.
    ResetForNewGame();
    modGlobal.StartTheGame();
    frmCommunications.Unload();
    modCamera.strPowerItemCaption(0) = QStringLiteral("Nano Repair Lab");
    modCamera.blnPowerItemVisible(0) = true;
    modCamera.strPowerItemCaption(1) = QStringLiteral("Energy Storage");
    ASSERT_TRUE(modGlobal.WriteSavedGame(Save("save1.tq"), QStringLiteral("@#")));
    EXPECT_FALSE(frmCommunications.IsLoaded()) << "saving";
    ASSERT_EQ(Fix(Save("save1.tq")), 0);
    // Split on '\n', the list index is the line number minus one, and each line keeps its CR.
    const QList<QByteArray> lines = tst::ReadBytes(Native("save1.tq")).split('\n');
    EXPECT_EQ(lines.at(192), QByteArrayLiteral("Nano Repair Lab\r")) << "line 193";
    EXPECT_EQ(lines.at(193), QByteArrayLiteral("Energy Storage\r")) << "line 194";
    // Entry 2 was never set, so its caption line is empty apart from its CR.
    EXPECT_EQ(lines.at(194), QByteArrayLiteral("\r")) << "line 195";
    EXPECT_EQ(lines.at(202), QByteArrayLiteral("1\r")) << "line 203";
    EXPECT_EQ(lines.at(203), QByteArrayLiteral("0\r")) << "line 204";

    // After a reset the captions and visibility must come from the file.
    ResetForNewGame();
    ASSERT_TRUE(modGlobal.LoadSavedGame(Save("save1.tq")));
    EXPECT_FALSE(frmCommunications.IsLoaded()) << "loading";
    EXPECT_EQ(modCamera.strPowerItemCaption(0), QStringLiteral("Nano Repair Lab"));
    EXPECT_TRUE(modCamera.blnPowerItemVisible(0));
    EXPECT_EQ(modCamera.strPowerItemCaption(1), QStringLiteral("Energy Storage"));
    EXPECT_FALSE(modCamera.blnPowerItemVisible(1));

    // A view loaded before the load shows the loaded list at the next visit.
    ResetForNewGame();
    // Here the view exists before the load and shows no first entry; after the load, the next
    // visit must show the loaded list.
    frmCommunications->PrepareForVisit();
    EXPECT_FALSE(vb::IsVisible(*frmCommunications->lblPowerItem(0)));
    ASSERT_TRUE(modGlobal.LoadSavedGame(Save("save1.tq")));
    frmCommunications->PrepareForVisit();
    EXPECT_EQ(frmCommunications->lblPowerItem(0)->Caption(), QStringLiteral("Nano Repair Lab"));
    EXPECT_TRUE(vb::IsVisible(*frmCommunications->lblPowerItem(0)));
    EXPECT_EQ(frmCommunications->lblPowerItem(1)->Caption(), QStringLiteral("Energy Storage"));
    EXPECT_FALSE(vb::IsVisible(*frmCommunications->lblPowerItem(1)));
}

// The file keeps no line for the vending machines' power: a load takes it from their device on the grid, never
// from the game played before.
TEST_F(SavedGame, TheVendingMachinesArePoweredAfterALoadExactlyWhenTheirDeviceIsOnTheGrid)
{
    // Both cases start from a new game, so device 7 alone decides the expected power.
    for (const bool onGrid : {true, false}) {
        SCOPED_TRACE(onGrid);
        ResetForNewGame();
        modGlobal.StartTheGame();
        modCamera.blnDeviceOnGrid(7) = onGrid;
        ASSERT_TRUE(modGlobal.WriteSavedGame(Save("save1.tq"), QStringLiteral("@#")));
        // The power is set against the expected result, so only the load can make it match.
        modGlobal.blnVendingPowered = !onGrid;
        ASSERT_TRUE(modGlobal.LoadSavedGame(Save("save1.tq")));
        EXPECT_EQ(modGlobal.blnVendingPowered, onGrid);
    }
}

// Control characters in the description and in a text value are dropped, and characters outside
// Latin-1 become '?'.
TEST_F(SavedGame, TheDescriptionLineKeepsToOneLineInTheFilesCharacterSet)
{
    struct Case {
        QString given;
        QByteArray stored;
    };
    const Case cases[] = {
        {QStringLiteral("@#two\r\nlines\tand\x01 a bell"), QByteArrayLiteral("@#twolinesand a bell")},
        {QStringLiteral("@#Gr\u00FC\u00DFe \u2603"), QByteArrayLiteral("@#Gr\xFC\xDF" "e ?")},
    };
    modGlobal.strReactorStatus = QStringLiteral("status\rwith a break");
    for (const Case& c : cases) {
        ASSERT_TRUE(modGlobal.WriteSavedGame(Save("save1.tq"), c.given));
        ASSERT_EQ(Fix(Save("save1.tq")), 0);
        const QList<QByteArray> lines = tst::ReadBytes(Native("save1.tq")).split('\n');
        // 228 pieces means 227 lines, each ended by CR LF, with nothing after the last.
        EXPECT_EQ(lines.size(), 228) << "227 lines, each ended by CR LF";
        EXPECT_EQ(lines.at(0), c.stored + '\r');
        EXPECT_EQ(lines.at(53), QByteArrayLiteral("statuswith a break\r"));
    }
}

// Every bad file must leave the running game, its timers and the file itself as they were, and
// must show the expected boxes.
TEST_F(SavedGame, AFailedLoadLeavesTheRunningGameAndTheFileAsTheyWere)
{
    ResetForNewGame();
    const std::vector<HandWrittenLine> lines = HandWrittenLines();
    modGlobal.StartTheGame();
    ASSERT_TRUE(modGlobal.WriteSavedGame(Save("save1.tq"), QStringLiteral("@#old")));
    ASSERT_EQ(Fix(Save("save1.tq")), 0);
    // The test keeps both forms: the edited cases start from the plain text, which the reader also
    // accepts, and the spoilt case starts from the damaged one.
    const QByteArray plain = tst::ReadBytes(Native("save1.tq"));
    ASSERT_EQ(Corrupt(Save("save1.tq")), 0);
    const QByteArray stored = tst::ReadBytes(Native("save1.tq"));

    // The running game: another one altogether.
    AssignDistinctValues(lines, 0);
    PlacePlayer(3, 2, 4);
    modTransition.LoadImage();

    // Replaces file line number, counted from 1, with text plus CR, leaving the other lines of the
    // plain file as they were.
    const auto withLine = [&](int number, const QByteArray& text) {
        QList<QByteArray> split = plain.split('\n');
        split[number - 1] = text + '\r';
        return split.join('\n');
    };
    QByteArray spoilt = stored;
    // XOR with 0x21 changes a byte 40 from the end of the damaged form, so its repair fails.
    spoilt[spoilt.size() - 40] = static_cast<char>(spoilt.at(spoilt.size() - 40) ^ 0x21);

    // report is an optional box expected first, and reportStart is the error box expected after
    // it; both are matched as prefixes.
    struct Case {
        const char* what;
        QByteArray file;  // empty: no file at all
        QString report;   // the box expected before the standard report, if any
        QString reportStart;
    };
    const Case cases[] = {
        {"226 lines", plain.left(plain.lastIndexOf("\r\n", plain.size() - 3) + 2), {},
         QStringLiteral("modGlobal.LoadSavedGame: Error 62: ")},
        {"a letter in a number line", withLine(8, " 5x "), {}, QStringLiteral("modGlobal.LoadSavedGame: Error 13: ")},
        {"a number out of range", withLine(9, " 40000 "), {}, QStringLiteral("modGlobal.LoadSavedGame: Error 6: ")},
        {"an area outside 1 to 12", withLine(13, " 13 "), {}, QStringLiteral("modGlobal.LoadSavedGame: Error 9: ")},
        {"a position outside 1 to 16", withLine(14, " 17 "), {}, QStringLiteral("modGlobal.LoadSavedGame: Error 9: ")},
        {"a heading outside 1 to 8", withLine(15, " 0 "), {}, QStringLiteral("modGlobal.LoadSavedGame: Error 9: ")},
        {"a grid device outside 0 to 8", withLine(158, " 9 "), {}, QStringLiteral("modGlobal.LoadSavedGame: Error 9: ")},
        {"a code cursor outside 0 to 8", withLine(141, "-1 "), {}, QStringLiteral("modGlobal.LoadSavedGame: Error 9: ")},
        {"a damaged file whose repair fails", spoilt, kLoadAdvice, QStringLiteral("modGlobal.LoadSavedGame: Error ")},
        {"a missing file", QByteArray(), kNotFound, QString()},
    };
    // The timer is started once; every case must leave it running.
    frmMain->tmrVideo->SetEnabled(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's file is removed first, so an empty file field means no file exists
        // at all.
        QFile::remove(Native("save2.tq"));
        if (!c.file.isEmpty())
            tst::WriteBytes(Native("save2.tq"), c.file);
        const QString before = RunningGame();
        // The boxes are expected in this order, so a box shown in the other order or not at all
        // fails the case.
        if (!c.report.isEmpty())
            tst::Seams().boxes.ExpectStartingWith(c.report, c.report == kNotFound ? MsgStyle::Critical : MsgStyle::Plain);
        if (!c.reportStart.isEmpty())
            tst::Seams().boxes.ExpectStartingWith(c.reportStart, MsgStyle::Critical);

        EXPECT_FALSE(modGlobal.LoadSavedGame(Save("save2.tq")));

        // The snapshot compares the values, the ahead table and the current picture.
        EXPECT_EQ(RunningGame(), before);
        EXPECT_TRUE(frmMain->tmrVideo->Enabled()) << "the running game's sequences go on";
        // A bad file stays byte for byte as it was, and a missing file is not created.
        if (!c.file.isEmpty())
            EXPECT_EQ(tst::ReadBytes(Native("save2.tq")), c.file);
        else
            EXPECT_FALSE(QFileInfo::exists(Native("save2.tq"))) << "nothing is created";
    }
    // The first save, untouched by any of the failed loads, keeps its damaged bytes.
    EXPECT_EQ(tst::ReadBytes(Native("save1.tq")), stored);
}

// A symbolic link to a good save and a directory both fail the write with an error box and load as
// not found. The repair and damage calls refuse them too.
TEST_F(SavedGame, NothingButARegularFileIsReadOrWritten)
{
    ResetForNewGame();
    ASSERT_TRUE(modGlobal.WriteSavedGame(Save("save1.tq"), QStringLiteral("@#kept")));
    const QByteArray kept = tst::ReadBytes(Native("save1.tq"));
    // The link points at a real save, so a write or load that followed it would reach valid data.
    ASSERT_TRUE(QFile::link(Native("save1.tq"), Native("link.tq")));
    ASSERT_TRUE(QDir(Folder().path()).mkdir(QStringLiteral("folder.tq")));

    for (const char* name : {"link.tq", "folder.tq"}) {
        SCOPED_TRACE(name);
        tst::Seams().boxes.ExpectStartingWith(QStringLiteral("modGlobal.WriteSavedGame: Error 75: "), MsgStyle::Critical);
        EXPECT_FALSE(modGlobal.WriteSavedGame(Save(name), QStringLiteral("@#new")));
        tst::Seams().boxes.Expect(kNotFound, MsgStyle::Critical);
        EXPECT_FALSE(modGlobal.LoadSavedGame(Save(name)));
        EXPECT_NE(Fix(Save(name)), 0);
        EXPECT_NE(Corrupt(Save(name)), 0);
    }
    // The target behind the link keeps its bytes, and the link itself is not replaced by a file.
    EXPECT_EQ(tst::ReadBytes(Native("save1.tq")), kept);
    EXPECT_TRUE(QFileInfo(Native("link.tq")).isSymLink());
}

// A 5000-character value makes the save larger than the 2048-byte limit, so the write fails
// part-way.
TEST_F(SavedGame, AWriteThatFailsPartWayKeepsTheOldSave)
{
    ResetForNewGame();
    ASSERT_TRUE(modGlobal.WriteSavedGame(Save("save1.tq"), QStringLiteral("@#old")));
    const QByteArray old = tst::ReadBytes(Native("save1.tq"));
    modGlobal.strReactorStatus = QString(5000, QLatin1Char('n'));

    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("modGlobal.WriteSavedGame: Error "), MsgStyle::Critical);
    {
        const tst::FileSizeLimit limit(2048);
        EXPECT_FALSE(modGlobal.WriteSavedGame(Save("save1.tq"), QStringLiteral("@#new")));
    }
    // The old save keeps its bytes, and no other file named save1.tq plus a suffix, hidden or not,
    // remains.
    EXPECT_EQ(tst::ReadBytes(Native("save1.tq")), old);
    EXPECT_EQ(QDir(Folder().path()).entryList({QStringLiteral("save1.tq*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("save1.tq")})
        << "no temporary file is left";
}

// The limit leaves room for the plain text but not for the longer damaged form. The write counts
// as done, shows the writing box and leaves the plain file.
TEST_F(SavedGame, AFailedDamageAfterWritingIsReportedAndTheSaveStillCounts)
{
    ResetForNewGame();
    PlacePlayer(1, 1, 1);
    // The plain text of the current game with this description; it serves as the expected bytes
    // and later as a check that the load restored everything.
    const QByteArray plain = engine::SavedGameText(QStringLiteral("@#new"));
    tst::Seams().boxes.ExpectStartingWith(
        QStringLiteral("There has been an error writing your saved game. If this problem persists, please reinstall "
                       "Tessarine or contact technical support at "),
        MsgStyle::Plain);
    {
        // Room for the plain text, not for the damaged form, which is longer.
        const tst::FileSizeLimit limit(static_cast<rlim_t>(plain.size() + 8));
        EXPECT_TRUE(modGlobal.WriteSavedGame(Save("save1.tq"), QStringLiteral("@#new")));
    }
    EXPECT_EQ(tst::ReadBytes(Native("save1.tq")), plain);
    // The location is set back to the one placed above, so the load starts from the file's own
    // position.
    ChangeEveryValue(HandWrittenLines());
    modGlobal.intWorld = 1;
    modGlobal.intPosition = 1;
    modGlobal.intFacing = 1;
    EXPECT_TRUE(modGlobal.LoadSavedGame(Save("save1.tq"))) << "a plain file reads as well";
    // The text generated after the load equals the one before the scramble, so every value came
    // back from a plain file.
    EXPECT_EQ(engine::SavedGameText(QStringLiteral("@#new")), plain);
}

TEST_F(SavedGame, ANewGameAndALoadStopTheSequencesOfTheGameBefore)
{
    // Both a new game and the stop that a load uses must stop all three timers and clear the
    // pending transition.
    const std::function<void()> replacements[] = {
        [] { ResetForNewGame(); },
        [] { StopRunningSequences(); },
    };
    for (const auto& replace : replacements) {
        for (vb::VbTimer* timer : {frmMain->tmrVideo, frmMain->tmrTurn, frmMain->tmrSlide})
            timer->SetEnabled(true);
        // A nonzero transition stands for a slide in progress; it must return to 0.
        modTransition.intTransition = 2;
        replace();
        for (vb::VbTimer* timer : {frmMain->tmrVideo, frmMain->tmrTurn, frmMain->tmrSlide})
            EXPECT_FALSE(timer->Enabled()) << timer->Name().toStdString();
        EXPECT_EQ(modTransition.intTransition, 0) << "the arrows are not left waiting for a slide's end";
    }
}

// A writer killed at any moment leaves the old game or the new one, whole, never anything else.
TEST_F(SavedGame, AWriterKilledAtRandomMomentsLeavesAWholeGame)
{
    // run starts the writer helper named by the build macro with the folder and a mode, on the
    // offscreen platform so that no display is needed.
    const QString folder = Folder().path();
    const auto run = [&](const char* mode) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(environment);
        process->start(QStringLiteral(TESSARINE_SAVE_WRITER), {folder, QString::fromLatin1(mode)});
        return process;
    };
    {
        // "once" writes save1.tq as game A and save2.tq as game B, giving the two files that any
        // later state must equal.
        auto once = run("once");
        ASSERT_TRUE(once->waitForFinished(30000));
        ASSERT_EQ(once->exitCode(), 0) << once->readAllStandardError().toStdString();
    }
    ASSERT_EQ(Fix(Save("save1.tq")), 0);
    ASSERT_EQ(Fix(Save("save2.tq")), 0);
    const QByteArray gameA = tst::ReadBytes(Native("save1.tq"));
    const QByteArray gameB = tst::ReadBytes(Native("save2.tq"));
    ASSERT_TRUE(gameA.startsWith("@#Game A\r\n"));
    ASSERT_TRUE(gameB.startsWith("@#Game B\r\n"));
    // save2.tq is removed, so the final listing shows only what the killed writers left.
    ASSERT_TRUE(QFile::remove(Native("save2.tq")));

    // A fixed seed makes the kill times repeat from run to run, each 0 to 25 ms after the writer's
    // first output.
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> delay(0, 25);
    int sawA = 0;
    int sawB = 0;
    for (int kill = 0; kill < 40; ++kill) {
        SCOPED_TRACE(kill);
        auto writer = run("loop");
        // Waiting for the writer's first output means it is running before the delay starts
        // counting.
        ASSERT_TRUE(writer->waitForReadyRead(30000)) << writer->readAllStandardError().toStdString();
        QThread::msleep(static_cast<unsigned long>(delay(random)));
        writer->kill();
        ASSERT_TRUE(writer->waitForFinished(30000));

        // Whatever the kill interrupted, the repaired file must equal one of the two whole games.
        ASSERT_EQ(Fix(Save("save1.tq")), 0);
        const QByteArray left = tst::ReadBytes(Native("save1.tq"));
        ASSERT_TRUE(left == gameA || left == gameB) << "a save of " << left.size() << " bytes";
        (left == gameA ? sawA : sawB) += 1;
    }
    // Only save1.tq remains among the .tq files: the killed writers left no partial or extra save.
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.tq")}, QDir::Files), QStringList{QStringLiteral("save1.tq")});
    // At least one kill ended with a whole game on disk.
    EXPECT_GT(sawA + sawB, 0);
}

}  // namespace
