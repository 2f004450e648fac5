// A step ahead with the repaint that shows it, against one decode of the same picture file and one opaque paint of
// a window of the same size.
#include "bench/BenchSupport.h"

#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "windows/mainwindow/FrmMain.h"

#include <QApplication>

#include <cstdio>

namespace bench {

namespace {

// The hall, position 5 facing north, plant and lights off, reached by a turn with its slide as in play.
void ArriveByATurn()
{
    modGlobal.blnUseTransitions = true;
    PlaceAt(3, 5, 4);
    modTransition.intTransition = 0;
    modTransition.LoadImage();
    frmMain->imgRight_Click();
    while (frmMain->tmrSlide->Enabled())
        frmMain->tmrSlide->Tick();
    QApplication::processEvents();
}

// The step goes on to position 8; the window shows it at once.
void StepAndRepaint()
{
    frmMain->imgAhead_Click();
    frmMain->repaint();
}

PictureWindow* yardstickWindow = nullptr;
QString yardstickPicture;

void DecodeAndPaint()
{
    yardstickWindow->SetPicture(DecodePicture(yardstickPicture));
    yardstickWindow->repaint();
}

}  // namespace

Side NodeStepSide()
{
    return {ArriveByATurn, StepAndRepaint};
}

bool NodeStepWithRepaint()
{
    FreshProcess();
    frmMain->show();

    const Side step = NodeStepSide();
    // The step must show the picture the yardstick decodes.
    step.prepare();
    step.run();
    if (modTransition.strCurrentImage != modGlobal.strAppPath + QString::fromLatin1(kStepPicture)) {
        std::printf("node step with its repaint: the step showed %s FAIL\n",
                    qPrintable(modTransition.strCurrentImage));
        frmMain->hide();
        return false;
    }

    PictureWindow window;
    window.show();
    yardstickWindow = &window;
    yardstickPicture = RepairedPictureCopy(QString::fromLatin1(kStepPicture));
    const Side decodeAndPaint{[] { QApplication::processEvents(); }, DecodeAndPaint};
    const bool met = Compare("node step with its repaint", 1.1, 300, step, decodeAndPaint);
    yardstickWindow = nullptr;
    frmMain->hide();
    return met;
}

}  // namespace bench
