#include "engine/ModCamera.h"
#include "engine/wormhole/WormholeRules.h"
#include "platform/Fonts.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "windows/artilect/FrmLPCharlie.h"
#include "windows/communications/FrmCommunications.h"
#include "windows/gallery/FrmDeadPanel.h"
#include "windows/plant/FrmHeater.h"
#include "windows/plant/FrmLPPlant.h"
#include "windows/wormhole/FrmWormhole.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

// The consoles drawn with the game's own fonts, as the player sees them.
class ConsoleLayout : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        vb::InstallGameFonts(Folder().file(QStringLiteral("fonts")));
        vb::SubstituteFreeFonts();
    }
    void TearDown() override
    {
        GameFixture::TearDown();
        vb::RemoveGameFonts();
    }

    // Every text of the console, shown or not, fits its label, and no label lies over the round buttons (a label
    // over a button takes its clicks).
    static void ExpectTextsClearAndWhole(const power::DeskConsole& console)
    {
        const QRect buttons(688, 368, 3 * 57, 53);
        const QRect window(0, 0, console.width(), console.height());
        for (const QWidget* control : console.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const bool roundButton =
                control == console.imgBlue || control == console.imgGreen || control == console.imgRed;
            EXPECT_TRUE(roundButton || !control->geometry().intersects(buttons))
                << console.objectName().toStdString() << " " << control->metaObject()->className() << " at "
                << control->x() << "," << control->y() << " " << control->width() << "x" << control->height();
        }
        for (const vb::VbLabel* label : console.findChildren<vb::VbLabel*>()) {
            EXPECT_FALSE(label->geometry().intersects(buttons)) << Where(*label);
            EXPECT_TRUE(window.contains(label->geometry())) << Where(*label);
            ExpectWhole(*label);
            if (!label->wordWrap())
                ExpectLinesUnwrapped(*label);
        }
        for (QPlainTextEdit* box : console.findChildren<QPlainTextEdit*>())
            ExpectWholeLinesShown(*box);
    }

    // Each line of the label's text fits its width as one line: a line that runs on is cut off, or wrapped out
    // of place where the text is a log of one line a step.
    static void ExpectLinesUnwrapped(const vb::VbLabel& label)
    {
        const QFontMetrics metrics(label.font());
        const QString text = QString(label.Caption()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        for (const QString& line : text.split(QLatin1Char('\n')))
            EXPECT_LE(metrics.horizontalAdvance(line), label.contentsRect().width())
                << Where(label) << " line \"" << line.toStdString() << "\"";
    }

    // A text box holds more lines than it shows: it shows whole lines from its top, none cut through at its
    // bottom edge.
    static void ExpectWholeLinesShown(QPlainTextEdit& box)
    {
        const LinesShown shown = LinesShownBy(box);
        EXPECT_LE(shown.cutPixels, kUnseenPixels)
            << box.parentWidget()->objectName().toStdString() << " text box at " << box.x() << "," << box.y() << " "
            << box.width() << "x" << box.height() << " shows " << shown.whole << " lines and " << shown.cutPixels
            << " pixels of the next";
    }
    struct LinesShown {
        int whole;
        int cutPixels;
    };
    static LinesShown LinesShownBy(QPlainTextEdit& box)
    {
        box.ensurePolished();
        QTextLayout layout(QStringLiteral("X"), box.font());
        layout.beginLayout();
        const QTextLine firstLine = layout.createLine();
        layout.endLayout();
        const double line = firstLine.height();
        const double room = box.contentsRect().height() - box.document()->documentMargin();
        const int whole = static_cast<int>(room / line);
        return {whole, static_cast<int>(room - whole * line)};
    }
    // The first row of a line stands above its tallest letters: so much of a line can show at a box's bottom unseen.
    static constexpr int kUnseenPixels = 1;

    static std::string Where(const vb::VbLabel& label)
    {
        const QRect at = label.geometry();
        return QStringLiteral("%1 label at %2,%3 %4x%5: \"%6\"")
            .arg(label.parentWidget()->objectName())
            .arg(at.x())
            .arg(at.y())
            .arg(at.width())
            .arg(at.height())
            .arg(label.Caption().left(40))
            .toStdString();
    }

    // The lines of a word-wrapped label's text fit whole: a line cut off at the bottom is a lost line.
    static void ExpectWhole(const vb::VbLabel& label)
    {
        if (!label.wordWrap() || label.Caption().isEmpty())
            return;
        const QRect at = label.geometry();
        const QFontMetrics metrics(label.font());
        // Empty lines at the end lose nothing.
        const QString text = label.Caption().remove(QRegularExpression(QStringLiteral("\\s+$")));
        const QRect needed = metrics.boundingRect(QRect(0, 0, at.width(), 100000), Qt::TextWordWrap, text);
        const int lines = needed.height() / metrics.lineSpacing();
        EXPECT_LE(lines * metrics.lineSpacing() - metrics.leading(), at.height() + metrics.descent())
            << Where(label) << " needs " << needed.height();
    }
};

TEST_F(ConsoleLayout, EveryDeskConsolesTextsStayWholeAndClearOfTheRoundButtons)
{
    ExpectTextsClearAndWhole(*frmLPPlant);
    ExpectTextsClearAndWhole(*frmHeater);
    ExpectTextsClearAndWhole(*frmWormhole);
    ExpectTextsClearAndWhole(*frmLPCharlie);
    ExpectTextsClearAndWhole(*frmDeadPanel);
}

// Every text the plant console shows at run time, in the label that shows it: the menus, each value's captions and
// messages, the codes and excerpts, the production messages, the fixed pages and the notices.
TEST_F(ConsoleLayout, EveryTextThePlantConsoleShowsFitsItsLabel)
{
    FrmLPPlant& plant = *frmLPPlant;
    const auto show = [](vb::VbLabel& label, const QString& text) {
        label.SetCaption(text);
        ExpectWhole(label);
        if (!label.wordWrap())
            ExpectLinesUnwrapped(label);
    };
    for (int16_t menu = 0; menu < power::kPlantMenuCount; ++menu) {
        const std::optional<power::PlantMenu> column = power::PlantMenuFor(menu);
        ASSERT_TRUE(column);
        show(*plant.lblMenu(7), column->name);
        for (size_t item = 0; item < column->items.size(); ++item) {
            show(*plant.lblMenu(static_cast<int>(item + 1)), column->items[item].caption);
            if (!column->items[item].distributionText.isEmpty())
                show(*plant.lblPowerDist(2), column->items[item].distributionText);
        }
    }
    const auto cycle = [&](vb::VbLabel& value, const power::CaptionCycle& captions, vb::VbLabel* message) {
        for (const power::CaptionState& state : captions.states) {
            show(value, state.caption);
            if (message)
                show(*message, state.message);
        }
    };
    for (int check = 0; check <= 7; ++check)
        cycle(*plant.lblStartupChecks(check), power::StartupCheckCycle(check), plant.lblStartupMessage);
    cycle(*plant.lblRuptureCheck, power::RuptureCycle(), nullptr);
    cycle(*plant.lblConfineCheck(0), power::ConfinementCycle(), plant.lblConfine(5));
    cycle(*plant.lblLargeScaleCheck(0), power::ScalarProductionCycle(), nullptr);
    cycle(*plant.lblStabilizeCheck, power::StabilizeCycle(), nullptr);
    cycle(*plant.lblGridCheck(0), power::GridUploadCycle(), plant.lblGrid(4));
    cycle(*plant.lblGridCheck(1), power::GridTypeCycle(), plant.lblGrid(4));
    cycle(*plant.lblReactionCheck, power::ReactionSchemaCycle(), nullptr);
    for (int setting = 0; setting <= 3; ++setting)
        cycle(*plant.lblEmergencyCheck(setting), power::EmergencyCycle(setting), nullptr);
    for (const int16_t schema : {int16_t{1}, int16_t{2}}) {
        const std::array<QString, 6> values = power::AdvancedReactionValues(schema);
        for (int row = 0; row < 6; ++row)
            show(*plant.lblReaction(11 + row), values[static_cast<size_t>(row)]);
    }
    for (const char* production : {"ENABLED", "DISABLED"})
        show(*plant.lblLargeScale(3), power::ScalarProductionMessage(QString::fromLatin1(production)));
    for (int level = 1; level <= power::kConfineLevels; ++level) {
        show(*plant.lblLargeScaleCheck(1), QString::number(level));
        show(*plant.lblLargeScale(3), power::TeracycleMessage(level, QLocale(QLocale::English)));
        for (int16_t frequency = 1; frequency <= 3; ++frequency) {
            show(*plant.lblConfineCheck(1), power::ConfineCode(static_cast<int16_t>(level), frequency));
            show(*plant.lblConfine(5), power::ConfineExcerpt(static_cast<int16_t>(level), frequency));
        }
    }
    for (const QString& notice :
         {power::PlantHelpText(), power::SafetyOverrideText(false), power::SafetyOverrideText(true)})
        show(*plant.lblHelp, notice);
}

// The power log's box was laid out for three lines of the face it was designed in; the door log's box grows when
// its log starts.
TEST_F(ConsoleLayout, TheArtilectsLogsShowWholeLinesThePowerLogThree)
{
    FrmLPCharlie& panel = *frmLPCharlie;
    const LinesShown power = LinesShownBy(*panel.txtIniMsgBox);
    EXPECT_EQ(power.whole, 3);
    EXPECT_LE(power.cutPixels, kUnseenPixels);

    panel.lblDoorCheck->SetCaption(QStringLiteral("LOCKED"));
    panel.lblDoorCheck_Click();
    ASSERT_TRUE(vb::IsVisible(*panel.txtUnlockDoor));
    ExpectWholeLinesShown(*panel.txtUnlockDoor);
}

// One line a step: each step's text, dots and result stand on one line.
TEST_F(ConsoleLayout, TheWormholeLogsFitTheirLabelAboveTheRoundButtonsOneStepALine)
{
    QString boot;
    for (int16_t step = 1; step <= power::kBootCancelLastStep; ++step)
        boot += power::WormholeStep(step).text;
    QString creation;
    for (int16_t step = power::kCreationStartStep + 1; step <= power::kCreationLastStep; ++step)
        creation += power::WormholeStep(step).text;
    for (const QString& log : {boot + power::BootCancelledText(), creation}) {
        frmWormhole->lblBootStatus->SetCaption(log);
        ExpectTextsClearAndWhole(*frmWormhole);
        ExpectLinesUnwrapped(*frmWormhole->lblBootStatus);
    }
}

TEST_F(ConsoleLayout, TheCommunicationsCentresLogsAndMessagesFitTheirScreen)
{
    FrmCommunications& view = *frmCommunications;
    struct Screen {
        const char* what;
        bool coordinateEntered;
        bool planetFound;
        int16_t menuItem;  // of the Communications Menu: 0 Destination, 1 Logs
    };
    const Screen screens[] = {
        {"no coordinate, Destination", false, false, 0},
        {"no coordinate, Logs", false, false, 1},
        {"the old coordinate, Destination", true, false, 0},
        {"the old coordinate, Logs: eight dated lines", true, false, 1},
        {"the planet found, Destination", true, true, 0},
        {"the planet found, Logs: its report", true, true, 1},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.what);
        modCamera.blnCoordEntered = screen.coordinateEntered;
        modCamera.blnPlanetFound = screen.planetFound;
        view.imgBlue_Click();
        view.lblMenu_Click(screen.menuItem);
        ASSERT_FALSE(view.lblDestination->Caption().isEmpty());
        ExpectWhole(*view.lblDestination);
    }
}

}  // namespace
