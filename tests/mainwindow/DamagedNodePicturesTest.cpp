#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "platform/MessageBoxes.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"
#include "windows/mainwindow/FrmMain.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using vb::MsgStyle;

enum class Fault {
    Damaged,     // random bytes where the picture was
    Unreadable,  // a file that opens but cannot be read, even by the superuser (whom no permission stops)
};

// A picture of the game folder that fails to load; the original comes back at the end of the test.
class FailingPicture {
public:
    FailingPicture(const QString& nativePath, Fault fault) : path_(nativePath)
    {
        QFile file(path_);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path_.toStdString();
        original_ = file.readAll();
        file.close();
        EXPECT_TRUE(QFile::remove(path_));
        if (fault == Fault::Damaged) {
            QByteArray noise(4000, '\0');
            QRandomGenerator random(1234);
            for (char& byte : noise)
                byte = static_cast<char>(random.bounded(256));
            QFile damaged(path_);
            EXPECT_TRUE(damaged.open(QIODevice::WriteOnly));
            damaged.write(noise);
        } else {
            EXPECT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path_));
        }
    }
    ~FailingPicture()
    {
        QFile::remove(path_);
        QFile file(path_);
        if (file.open(QIODevice::WriteOnly))
            file.write(original_);
    }
    FailingPicture(const FailingPicture&) = delete;
    FailingPicture& operator=(const FailingPicture&) = delete;

private:
    QString path_;
    QByteArray original_;
};

QString CraterPicture(const char* name)
{
    return QStringLiteral("crater\\%1.CRJ").arg(QLatin1String(name));
}

// At the crater's first node, with transitions off and on, and pictures that are damaged or unreadable.
class DamagedNodePictures : public GameFixture, public ::testing::WithParamInterface<std::tuple<Fault, bool>> {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        modGlobal.blnUseTransitions = false;
    }

    static Fault TheFault() { return std::get<0>(GetParam()); }
    static bool Transitions() { return std::get<1>(GetParam()); }

    // A click on an arrow, and the slide it starts run to its end, as the player waits for it.
    static void Click(void (FrmMain::*arrow)())
    {
        (frmMain.Get().*arrow)();
        while (frmMain->tmrSlide->Enabled())
            frmMain->tmrSlide->Tick();
    }

    static bool ArrowsShown()
    {
        return vb::IsVisible(*frmMain->imgLeft) && vb::IsVisible(*frmMain->imgRight) &&
               vb::IsVisible(*frmMain->imgAhead);
    }

    static std::size_t Boxes() { return tst::Seams().boxes.Shown().size(); }

    // What the player sees: the picture on the window, the heading it was taken at and the arrows to go on.
    static void ExpectStandingAt(int16_t heading, const char* picture, const char* what)
    {
        EXPECT_EQ(modGlobal.intFacing, heading) << what;
        EXPECT_EQ(modTransition.strCurrentImage, modGlobal.strAppPath + CraterPicture(picture)) << what;
        EXPECT_EQ(frmMain->Picture().toImage().convertToFormat(QImage::Format_RGB32),
                  RepairedPicture(Folder().file(CraterPicture(picture))).convertToFormat(QImage::Format_RGB32))
            << what;
        EXPECT_TRUE(ArrowsShown()) << what;
        EXPECT_FALSE(frmMain->tmrTurn->Enabled()) << what;
        EXPECT_EQ(modTransition.intTransition, 0) << what;
        EXPECT_TRUE(vb::IsVisible(*frmMain->sLocation(heading - 1))) << what;
    }

    // The next box is the report of `picture`, which names its file.
    static void ExpectReportOf(const char* picture)
    {
        const QString path = QDir::toNativeSeparators(Folder().file(CraterPicture(picture)));
        const QString number = TheFault() == Fault::Damaged ? QStringLiteral("481: Invalid picture")
                                                            : QStringLiteral("75: Path/File access error");
        tst::Seams().boxes.ExpectStartingWith(
            QStringLiteral("modTransition.LoadImage: Error %1 (%2)").arg(number, path), MsgStyle::Critical);
    }
};

// Every heading of the node but north (where the player stands) and north-east fails. A turn that meets a failing
// picture reports it once in the run and stops on the picture the window shows, arrows and all; the automatic second
// half of a turn through a diagonal stops the same way; turning back works.
TEST_P(DamagedNodePictures, ATurnStopsAtAFailingPictureWhichIsReportedOnceNamingIt)
{
    std::vector<std::unique_ptr<FailingPicture>> failing;
    for (const char* name : {"crater1b", "crater1c", "crater1d", "crater1f", "crater1g", "crater1h"})
        failing.push_back(std::make_unique<FailingPicture>(Folder().file(CraterPicture(name)), TheFault()));
    modGlobal.StartTheGame();
    modGlobal.blnUseTransitions = Transitions();
    ASSERT_EQ(Boxes(), 0u);

    ExpectReportOf("crater1h");
    Click(&FrmMain::imgLeft_Click);
    EXPECT_EQ(Boxes(), 1u) << "north-west alone is reported";
    ExpectStandingAt(1, "crater1a", "a left turn into a failing north-west");

    Click(&FrmMain::imgLeft_Click);
    EXPECT_EQ(Boxes(), 1u) << "once in a run";
    ExpectStandingAt(1, "crater1a", "the same turn again");

    Click(&FrmMain::imgRight_Click);
    EXPECT_EQ(modGlobal.intFacing, 5) << "north-east shows";
    EXPECT_TRUE(frmMain->tmrTurn->Enabled()) << "on its way east";
    ExpectReportOf("crater1c");
    frmMain->tmrTurn_Timer();
    EXPECT_EQ(Boxes(), 2u) << "east, met by the second half of the turn";
    ExpectStandingAt(5, "crater1e", "the second half of the turn stops on the diagonal");

    Click(&FrmMain::imgRight_Click);
    Click(&FrmMain::imgLeft_Click);
    EXPECT_EQ(Boxes(), 2u);
    ExpectStandingAt(1, "crater1a", "turning back");
}

INSTANTIATE_TEST_SUITE_P(TransitionsOffAndOn, DamagedNodePictures,
                         ::testing::Combine(::testing::Values(Fault::Damaged, Fault::Unreadable), ::testing::Bool()),
                         [](const auto& testCase) {
                             return std::string(std::get<0>(testCase.param) == Fault::Damaged ? "Damaged" : "Unreadable") +
                                    (std::get<1>(testCase.param) ? "WithTransitions" : "WithoutTransitions");
                         });

using MissingAreaFolder = GameFixture;

// Without its folder an area shows nothing: the player hears which folder is missing, once.
TEST_F(MissingAreaFolder, IsNamedOnceWhenTheGameStartsThere)
{
    const QString folder = Folder().file(QStringLiteral("crater"));
    ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral(".away")));
    struct PutBack {
        QString folder;
        ~PutBack() { QDir().rename(folder + QStringLiteral(".away"), folder); }
    } putBack{folder};
    modGlobal.blnUseTransitions = false;

    tst::Seams().boxes.ExpectStartingWith(
        QStringLiteral("modTransition.LoadImage: Error 76: Path not found (%1)").arg(QDir::toNativeSeparators(folder)),
        MsgStyle::Critical);
    modGlobal.StartTheGame();
    frmMain->imgLeft_Click();
    frmMain->imgRight_Click();
    frmMain->imgAhead_Click();
    EXPECT_EQ(tst::Seams().boxes.Shown().size(), 1u);
}

}  // namespace
