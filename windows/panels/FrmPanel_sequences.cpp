// The data panel's two stories told in its status text, one fragment a tick of tmrNewRecord: the boot, the first
// time the power button is pressed in a game, and the filing of a hidden record found for the first time.
#include "engine/ModSounds.h"
#include "engine/ModText.h"
#include "platform/widgets/Controls.h"
#include "windows/panels/FrmPanel.h"

#include <array>

namespace {

// What a step does besides appending its text.
enum class Effect {
    None,
    HideButtons,   // the buttons go for the whole sequence, with a whirr
    StartFiling,   // as HideButtons, and the text starts afresh
    FilingPlace,   // the text ends with where the record was filed
    FinishBoot,    // buttons and continue link back; the panel counts as booted
    FinishFiling,  // buttons and continue link back
};

// Steps `first` to `last` append `text`, then wait `nextMs` before the next tick (0: the timer stops).
struct Step {
    int16_t first;
    int16_t last;
    const char* text;
    int nextMs;
    Effect effect = Effect::None;
};

constexpr Step kBootSteps[] = {
    {0, 0, "", 100},
    {1, 1, "Panel Runtime v1.203.495.23\r", 1700, Effect::HideButtons},
    {2, 2, "Last build date: October 17, 2154 A.D.\r\r", 1700},
    {3, 3, "Attempting to connect to the datacore", 400},
    {4, 8, ". ", 400},
    {9, 9, "\rERROR: datacore not found!", 2000},
    {10, 10, "\rAttempting to connect to backup library", 600},
    {11, 13, ". ", 600},
    {14, 14, "Data found!", 2000},
    {15, 15, "\rRunning data integrity check", 700},
    {16, 20, ". ", 700},
    {21, 21, "\rERROR: data integrity check failed! The data is badly corrupted.", 2000},
    {22, 22, "\rAttempting to find valid data", 700},
    {23, 28, ". ", 700},
    {29, 29, "\rData found! Establishing links to records", 400},
    {30, 50, ". ", 400},
    {51, 51,
     "\rLinks created. WARNING: It was not possible to create links to all the valid data. Some records may be "
     "unavailable until a valid link is found. The system will attempt to repair itself as the opportunity arises.",
     2600},
    {52, 52, "\rBoot sequence complete. The system is ready for operation.", 0, Effect::FinishBoot},
};

constexpr Step kFilingSteps[] = {
    {100, 100, "Attempting to locate record in datacore", 400, Effect::StartFiling},
    {101, 115, ". ", 400},
    {116, 116, "\r\rNew link matrix found!", 1600},
    {117, 117, "\rProbing matrix", 400},
    {118, 126, ". ", 400},
    {127, 127, "\rRequested message located!", 800},
    {128, 128, "\r\rPreviously unlinked data located!", 800},
    {129, 129, "\rFiling new data", 300},
    {130, 139, ". ", 300},
    {140, 140, "\rNew data filed under: ", 1400, Effect::FilingPlace},
    {141, 141, "\r\rPlease press the link below to continue to the original message.", 0, Effect::FinishFiling},
};

template <class Table>
const Step* FindIn(const Table& table, int16_t step)
{
    for (const Step& row : table)
        if (step >= row.first && step <= row.last)
            return &row;
    return nullptr;
}

const Step* FindStep(int16_t step)
{
    if (const Step* row = FindIn(kBootSteps, step))
        return row;
    return FindIn(kFilingSteps, step);
}

// Where the found record was filed: the filing place, then the places the panel it was found on adds.
QString FilingPlace()
{
    QString place = FrmPanel::PlaceName(modText.intFileLocation);
    if (modText.intPanel == 14)
        place += QStringLiteral(", Base Cafeteria");
    if ((modText.intPanel == 14 || modText.intPanel == 9 || modText.intPanel == 4) && !modText.blnFoundZavazFile)
        place += QStringLiteral(", Secured Laboratory");
    return place;
}

void ShowButtons(FrmPanel& form, bool visible)
{
    vb::SetVisible(*form.imgGreen, visible);
    vb::SetVisible(*form.imgRed, visible);
}

}  // namespace

void FrmPanel::tmrNewRecord_Timer()
{
    QString text = lblNewRecord(0)->Caption();
    if (const Step* step = FindStep(modText.intPanelStep)) {
        switch (step->effect) {
        case Effect::HideButtons: ShowButtons(*this, false); break;
        case Effect::StartFiling:
            ShowButtons(*this, false);
            text.clear();
            break;
        case Effect::FinishBoot:
        case Effect::FinishFiling: ShowButtons(*this, true); break;
        default: break;
        }
        text += QString::fromLatin1(step->text);
        if (step->effect == Effect::FilingPlace)
            text += FilingPlace();
        if (step->nextMs > 0)
            tmrNewRecord->SetInterval(step->nextMs);
        if (step->effect == Effect::HideButtons || step->effect == Effect::StartFiling)
            modSounds.Play_Whirr1();
        if (step->effect == Effect::FinishBoot || step->effect == Effect::FinishFiling) {
            tmrNewRecord->SetEnabled(false);
            vb::SetVisible(*lblNewRecord(1), true);
        }
        if (step->effect == Effect::FinishBoot)
            modText.blnPanelBooted = true;
    }
    SetStatusText(text);
    // Steps with no entry are counted all the same; a counter at its end stays there rather than overflow.
    if (modText.intPanelStep < INT16_MAX)
        ++modText.intPanelStep;
}
