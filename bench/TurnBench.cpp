// A turn with the slide on: the click decodes the incoming picture and prepares the slide, against one decode of
// that same picture file.
#include "bench/BenchSupport.h"

#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "windows/mainwindow/FrmMain.h"

#include <QApplication>

namespace bench {

namespace {

// In the lab every heading has its picture and a diagonal is a heading of its own, so each click is one turn.
void FacingNorthInTheLab()
{
    // The slide of the round before runs to its end, as it does in play.
    while (frmMain->tmrSlide->Enabled())
        frmMain->tmrSlide->Tick();
    PlaceAt(7, 5, 1);
    modTransition.intTransition = 0;
    modTransition.LoadImage();
    QApplication::processEvents();
}

}  // namespace

bool TurnClick()
{
    FreshProcess();
    modGlobal.blnUseTransitions = true;
    frmMain->show();

    const Side click{FacingNorthInTheLab, [] { frmMain->imgRight_Click(); }};
    // The picture the click brings in.
    click.prepare();
    click.run();
    const QString incoming = RepairedPictureCopy(modTransition.strNewImage.mid(modGlobal.strAppPath.size()));
    const Side decode{{}, [&] { DecodePicture(incoming); }};

    const bool met = Compare("turn click, transitions on", 1.5, 300, click, decode);
    FacingNorthInTheLab();
    frmMain->hide();
    return met;
}

}  // namespace bench
