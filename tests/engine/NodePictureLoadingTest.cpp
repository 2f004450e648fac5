/*
 * Drives the module that loads node pictures and checks its effects against the game fixture, the
 * main window and the load-game form. Picture files on disk keep their first 13 bytes zeroed.
 * Loading repairs that opening in place, decodes the picture, and damages it again, so a file's
 * bytes are the same before and after a load. The tests also check which control receives the
 * picture under the preview, transition and hidden-move settings. They check that links and
 * missing or unwritable files are handled, and which error boxes are raised and in what order.
 */
#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "platform/ErrorModes.h"
#include "platform/PictureOpening.h"
#include "platform/Pictures.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"
#include "tools/gamefolder/Picture.h"
#include "windows/frontend/FrmLoadGame.h"
#include "windows/mainwindow/FrmMain.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using vb::MsgStyle;

// Uses EXPECT rather than ASSERT so a failed open is recorded and the test goes on with the empty
// array that readAll then returns.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// ASSERT_TRUE in a void helper leaves only this helper on failure; the calling test keeps running
// without the file written.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Wraps the stored opening bytes so they compare directly against the 13-byte prefix of a repaired
// file.
QByteArray Opening()
{
    return QByteArray(reinterpret_cast<const char*>(kPictureOpening.data()), kPictureOpening.size());
}

// Each test gets the loaded game from GameFixture plus a private scratch directory for files it
// creates.
class NodePictureLoading : public GameFixture {
protected:
    // The three fields are set before the location file is loaded, because a later LoadImage reads
    // them to choose the node picture.
    void Place(int16_t world, int16_t position, int16_t heading)
    {
        modGlobal.intWorld = world;
        modGlobal.intPosition = position;
        modGlobal.intFacing = heading;
        modGlobal.LoadLocationFile(modGlobal.LocationFilePath(world));
    }

    // Removed with its contents when the fixture is destroyed, so files written here never reach
    // the game folder.
    QTemporaryDir scratch_;
};

TEST_F(NodePictureLoading, RepairAndDamageTouchOnlyTheOpening)
{
    const QString path = scratch_.filePath(QStringLiteral("picture.CRJ"));
    QByteArray damaged(40, 'x');
    // The 40-byte file has a zeroed 13-byte opening followed by 27 'x' bytes, so repair and damage
    // can each be checked on the opening alone.
    damaged.replace(0, 13, QByteArray(13, '\0'));
    WriteAll(path, damaged);

    modTransition.RestoreImage(path);
    const QByteArray repaired = ReadAll(path);
    EXPECT_EQ(repaired.left(13), Opening());
    // Every byte past the opening must survive the repair unchanged.
    EXPECT_EQ(repaired.mid(13), damaged.mid(13));

    modTransition.CorruptImage(path);
    // Damaging again must give back exactly the bytes that were first written.
    EXPECT_EQ(ReadAll(path), damaged);

    WriteAll(path, QByteArray("abc"));
    modTransition.CorruptImage(path);
    // A 3-byte file has no complete opening; damaging it writes 13 zero bytes, replacing the three
    // it had.
    EXPECT_EQ(ReadAll(path), QByteArray(13, '\0')) << "a short file grows to 13 bytes";
}

TEST_F(NodePictureLoading, ShowsTheNodeAndKeepsThePictureDamagedOnDisk)
{
    Place(3, 5, 1);
    modTransition.intTransition = 3;
    // The bytes are read before the load so the comparison below shows that the load damages the
    // file again after repairing it.
    const QByteArray onDisk = ReadAll(Folder().file(QStringLiteral("hallo\\firsto5a.CRJ")));
    EXPECT_TRUE(modTransition.LoadImage());
    EXPECT_EQ(modTransition.strCurrentImage, modGlobal.strAppPath + QStringLiteral("hallo\\firsto5a.CRJ"));
    EXPECT_EQ(modTransition.strNewImage, modTransition.strCurrentImage);
    EXPECT_EQ(frmMain->Picture().size(), gamefolder::PixelSize(gamefolder::PictureSize::Small));
    EXPECT_EQ(ReadAll(Folder().file(QStringLiteral("hallo\\firsto5a.CRJ"))), onDisk);
    // Heading 1 lights compass dot 0 and leaves dots 1 to 7 hidden.
    for (int16_t index = 0; index <= 7; ++index)
        EXPECT_EQ(vb::IsVisible(*frmMain->sLocation(index)), index == 0) << "compass dot " << index;
}

// A picture shows exactly the pixels of the usual decode of its file, whatever kind of JPEG file it is.
TEST_F(NodePictureLoading, APictureShowsThePixelsOfItsFile)
{
    QImage drawn(203, 101, QImage::Format_RGB32);  // sides that are no multiple of a JPEG block
    QPainter painter(&drawn);
    QLinearGradient gradient(0, 0, 203, 101);
    gradient.setColorAt(0, QColor(250, 20, 30));
    gradient.setColorAt(0.5, QColor(20, 240, 90));
    gradient.setColorAt(1, QColor(40, 30, 230));
    painter.fillRect(drawn.rect(), gradient);
    painter.drawText(drawn.rect(), Qt::AlignCenter, QStringLiteral("crater 1a"));
    painter.end();

    struct Case {
        const char* what;
        bool grey;
        bool progressive;
    };
    // The grey and progressive cases exercise decoder paths other than the baseline colour one.
    for (const Case& kase : {Case{"colour", false, false}, Case{"progressive", false, true}, Case{"grey", true, false}}) {
        const QString path = scratch_.filePath(QStringLiteral("%1.CRJ").arg(QLatin1String(kase.what)));
        QImageWriter writer(path, QByteArrayLiteral("jpeg"));
        writer.setQuality(85);
        writer.setProgressiveScanWrite(kase.progressive);
        ASSERT_TRUE(writer.write(kase.grey ? drawn.convertToFormat(QImage::Format_Grayscale8) : drawn)) << kase.what;
        QImageReader reader(path, QByteArrayLiteral("jpeg"));
        // The expected pixels come from Qt's own JPEG reader, converted to the same format as the
        // loaded picture, so the comparison is pixel for pixel.
        const QImage expected = reader.read().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(expected.isNull()) << kase.what;

        EXPECT_EQ(vb::LoadPicture(path).toImage().convertToFormat(QImage::Format_RGB32), expected) << kase.what;
    }
}

// A failed load must leave the shown path, the shown pixmap and the compass exactly as the
// previous successful load left them.
TEST_F(NodePictureLoading, AMissingPictureChangesNothing)
{
    Place(3, 5, 1);
    ASSERT_TRUE(modTransition.LoadImage());
    const QString shown = modTransition.strCurrentImage;
    const qint64 picture = frmMain->Picture().cacheKey();
    modGlobal.intPosition = 16;  // no record, no picture
    EXPECT_FALSE(modTransition.LoadImage());
    EXPECT_EQ(modTransition.strCurrentImage, shown);
    // The cache key is the same only if the pixmap was not replaced.
    EXPECT_EQ(frmMain->Picture().cacheKey(), picture);
    EXPECT_TRUE(vb::IsVisible(*frmMain->sLocation(0)));
}

// In preview mode the picture goes to the load-game form's image whatever transition is set, and
// neither main-window control is touched.
TEST_F(NodePictureLoading, PreviewTakesThePictureWhateverTheTransition)
{
    Place(3, 5, 1);
    modGlobal.blnLoadPreview = true;
    for (const int16_t transition : {int16_t{0}, int16_t{1}, int16_t{2}, int16_t{3}}) {
        modTransition.intTransition = transition;
        // Clearing the preview image before each load shows that this pass, not the previous one,
        // filled it.
        frmLoadGame->imgGame->SetPicture({});
        EXPECT_TRUE(modTransition.LoadImage());
        EXPECT_FALSE(frmLoadGame->imgGame->Picture().isNull()) << transition;
        EXPECT_TRUE(frmMain->Picture().isNull()) << "the main window keeps its picture, " << transition;
        EXPECT_TRUE(frmMain->picHolder->Picture().isNull()) << transition;
    }
    EXPECT_EQ(modTransition.strCurrentImage, modGlobal.strAppPath + QStringLiteral("hallo\\firsto5a.CRJ"));
}

TEST_F(NodePictureLoading, ATurnWithTransitionsWaitsInTheHolder)
{
    Place(3, 5, 1);
    ASSERT_TRUE(modTransition.LoadImage());
    // The cache key of the picture shown before the turn is kept, to show it is not replaced while
    // the new one waits.
    const qint64 shown = frmMain->Picture().cacheKey();
    modGlobal.intFacing = 2;
    modTransition.intTransition = 1;
    // With transitions on and a transition chosen, the new picture is held in picHolder instead of
    // being shown.
    modGlobal.blnUseTransitions = true;
    EXPECT_TRUE(modTransition.LoadImage());
    EXPECT_FALSE(frmMain->picHolder->Picture().isNull());
    EXPECT_EQ(frmMain->Picture().cacheKey(), shown);

    // With transitions off, the same load puts the picture straight into the main window.
    modGlobal.blnUseTransitions = false;
    EXPECT_TRUE(modTransition.LoadImage());
    EXPECT_FALSE(frmMain->Picture().isNull());
}

TEST_F(NodePictureLoading, HiddenMovesFollowTheArrowAndCompassButShowNothing)
{
    Place(3, 5, 1);
    modGlobal.blnDisplayMoves = false;
    // Heading 3 maps to compass dot index 2; the dot moves even though no picture is loaded.
    modGlobal.intFacing = 3;
    EXPECT_TRUE(modTransition.LoadImage());
    EXPECT_TRUE(modTransition.strCurrentImage.isEmpty());
    EXPECT_TRUE(frmMain->Picture().isNull());
    EXPECT_TRUE(vb::IsVisible(*frmMain->sLocation(2)));
}

TEST_F(NodePictureLoading, AnUndecodablePictureIsReportedAndDamagedAgain)
{
    const QString picture = Folder().file(QStringLiteral("crater\\crater1a.CRJ"));
    const QByteArray original = ReadAll(picture);
    // The damaged 13-byte opening is kept and the body is replaced with junk, so the repair
    // succeeds but the decode fails.
    const QByteArray broken = original.left(13) + QByteArray(500, 'x');
    WriteAll(picture, broken);

    Place(1, 1, 1);
    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("modTransition.LoadImage: Error 481: Invalid picture"),
                                          MsgStyle::Critical);
    EXPECT_FALSE(modTransition.LoadImage());
    // The damage must be written back before the error box appears.
    EXPECT_EQ(ReadAll(picture), broken) << "the picture is damaged again before the report";
    // The game folder is shared with later tests, so its picture is put back.
    WriteAll(picture, original);
}

TEST_F(NodePictureLoading, APictureThatIsALinkIsShownButTheFileItLeadsToIsNeverWritten)
{
    const QString picture = Folder().file(QStringLiteral("crater\\crater1a.CRJ"));
    const QByteArray original = ReadAll(picture);
    // The copy made from the folder must have the damaged opening for the checks below to mean
    // anything.
    ASSERT_EQ(original.left(13), QByteArray(13, '\0')) << "the picture lies damaged";
    // Runs on every exit path, removing the link and writing the original file back in its place.
    const auto restore = qScopeGuard([&] {
        QFile::remove(picture);
        WriteAll(picture, original);
    });
    const QString elsewhere = scratch_.filePath(QStringLiteral("shared.CRJ"));
    WriteAll(elsewhere, original);
    ASSERT_TRUE(QFile::remove(picture));
    // The picture in the game folder becomes a symbolic link to a copy in the scratch directory.
    ASSERT_TRUE(QFile::link(elsewhere, picture));

    Place(1, 1, 1);
    EXPECT_TRUE(modTransition.LoadImage());
    EXPECT_EQ(frmMain->Picture().size(), gamefolder::PixelSize(gamefolder::PictureSize::Small)) << "shown";
    // The load shows the picture but neither repairs nor damages the file the link leads to.
    EXPECT_EQ(ReadAll(elsewhere), original) << "neither repaired nor damaged through the link";

    // A link to a document of the player's: it does not decode, and the document is left as it was.
    const QByteArray letter = "Dear diary, today I found a crater.\r\n";
    WriteAll(elsewhere, letter);
    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("modTransition.LoadImage: Error 481: Invalid picture"),
                                          MsgStyle::Critical);
    EXPECT_FALSE(modTransition.LoadImage());
    // Direct calls on the link must also leave the linked file's bytes unchanged, and the picture
    // must stay a link.
    modTransition.RestoreImage(picture);
    modTransition.CorruptImage(picture);
    EXPECT_EQ(ReadAll(elsewhere), letter);
    EXPECT_TRUE(QFileInfo(picture).isSymLink());
}

TEST_F(NodePictureLoading, RepairAndDamageLeaveAMissingPictureAloneWithoutAWord)
{
    const QString missing = scratch_.filePath(QStringLiteral("missing.CRJ"));
    modTransition.RestoreImage(missing);
    modTransition.CorruptImage(missing);
    EXPECT_FALSE(QFile::exists(missing)) << "a picture is never created";
    // No message box may appear for either call.
    EXPECT_TRUE(tst::Seams().boxes.Shown().empty());
}

TEST_F(NodePictureLoading, AMissingPictureIsReportedOnceByItsLoad)
{
    const QString missing = scratch_.filePath(QStringLiteral("missing.CRJ"));
    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("frmTest.Form_Load: Error 53: File not found"),
                                          MsgStyle::Critical);
    // The error is raised inside LoadRepairedPicture and reported once under the trap's name.
    vb::Trap(QStringLiteral("frmTest.Form_Load"), [&] { modTransition.LoadRepairedPicture(missing); });
    // Exactly one box shows that repairing and damaging the missing file added no box of their
    // own.
    EXPECT_EQ(tst::Seams().boxes.Shown().size(), 1u);
}

TEST_F(NodePictureLoading, APictureThatCannotBeWrittenIsReportedAfterItsLoadHasFailed)
{
    // A file that opens for writing but takes no write, even for the superuser.
    const QString unwritable = QStringLiteral("/proc/version");
    ASSERT_TRUE(QFile::exists(unwritable));
    auto& boxes = tst::Seams().boxes;
    // Three boxes are expected: the failed repair, the failed damage, and the load's own error 481
    // under the trap's name.
    boxes.ExpectStartingWith(QStringLiteral("modTransition.RestoreImage: Error 75: Path/File access error"),
                             MsgStyle::Critical);
    boxes.ExpectStartingWith(QStringLiteral("modTransition.CorruptImage: Error 75: Path/File access error"),
                             MsgStyle::Critical);
    boxes.ExpectStartingWith(QStringLiteral("frmTest.Form_Load: Error 481: Invalid picture"), MsgStyle::Critical);
    // The message-box double also fails any box that comes up while the load's error is still unwinding.
    vb::Trap(QStringLiteral("frmTest.Form_Load"), [&] { modTransition.LoadRepairedPicture(unwritable); });
}

}  // namespace
