/*
 * Builds the energy storage heater's desk panel with every page control created hidden: seven
 * power-page labels, three filled 17-pixel selector shapes and ten pipe lists. IncrementPowerLevel
 * derives the five power settings in modHeater from the stored level. UpdatePowerSettings copies
 * the level, those settings and the safety override flag into the labels. InitializeForm runs only
 * that update, so after a level change IncrementPowerLevel has to run before it for the labels to
 * show new values.
 */
#include "puzzles/power/FrmHeater.h"

#include "engine/ModGlobal.h"
#include "engine/ModHeater.h"
#include "platform/CheckedInt.h"

namespace {

// A page control: the pages start closed.
vb::VbLabel* PageLabel(QWidget* form)
{
    auto* label = new vb::VbLabel(form);
    vb::SetVisible(*label, false);
    return label;
}

vb::VbShape* PageShape(QWidget* form, int left, int top)
{
    auto* shape = new vb::VbShape(form);
    shape->setGeometry(left, top, 17, 17);
    // The fill colour stays at its default of 0, which is black, so each selector is a solid black
    // square until it is recoloured.
    shape->SetFilled(true);
    vb::SetVisible(*shape, false);
    return shape;
}

QComboBox* PagePipeList(QWidget* form, int left, int top)
{
    auto* list = new QComboBox(form);
    list->setGeometry(left, top, 90, 22);
    vb::SetVisible(*list, false);
    return list;
}

}  // namespace

FrmHeater::FrmHeater()
    : StandInForm(QStringLiteral("frmHeater"), DeskPanelTitle(), QSize(980, 439)),
      lblPowerCheck(PageLabel(this)),
      lblFrequency(PageLabel(this)),
      lblPort(PageLabel(this)),
      lblPowerDrainLevel(PageLabel(this)),
      lblSurgePeak(PageLabel(this)),
      lblVariance(PageLabel(this)),
      lblOverride(PageLabel(this)),
      shpPowerDrain(PageShape(this, 440, 208)),
      shpSurge(PageShape(this, 440, 232)),
      shpVariance(PageShape(this, 440, 256))
{
    SetStandInDetail(QStringLiteral("Energy Storage Room panel"));
    closeBoxUnloads = true;
    // Two rows of five lists, read right to left.
    for (int32_t index = 0; index <= 4; ++index) {
        // List 0 is the rightmost, at x 472, and list 4 the leftmost, at x 72, each list 100
        // pixels left of the one before it. Reading a row left to right therefore goes from list 4
        // down to list 0.
        cboCoolPipe(index) = PagePipeList(this, 472 - 100 * index, 200);
        cboAirPipe(index) = PagePipeList(this, 472 - 100 * index, 280);
    }
}

void FrmHeater::IncrementPowerLevel()
{
    // Worked out wide: a level read from a damaged saved game must overflow, not wrap.
    const int32_t steps = int32_t{modHeater.intHeaterPowerLevel} - 1;
    modHeater.intPowerFrequency = vb::CInt(1500 + 500 * steps);
    modHeater.intPowerPort = vb::CInt(1732 + 17 * steps);
    modHeater.intPowerDrainLevel = vb::CInt(1250 + 750 * steps);
    modHeater.intSurgePeak = vb::CInt(480 + 100 * steps);
    modHeater.intAcceptableVariance = vb::CInt(50 - 10 * steps);
}

void FrmHeater::UpdatePowerSettings()
{
    // For example "LEVEL 3"; every number is written in plain decimal with no padding.
    lblPowerCheck->SetCaption(QStringLiteral("LEVEL ") + QString::number(modHeater.intHeaterPowerLevel));
    lblFrequency->SetCaption(QString::number(modHeater.intPowerFrequency));
    lblPort->SetCaption(QString::number(modHeater.intPowerPort));
    lblPowerDrainLevel->SetCaption(QString::number(modHeater.intPowerDrainLevel));
    lblSurgePeak->SetCaption(QString::number(modHeater.intSurgePeak));
    lblVariance->SetCaption(QString::number(modHeater.intAcceptableVariance));
    lblOverride->SetCaption(modGlobal.blnSafetyOverrideDisabled ? QStringLiteral("DISABLED")
                                                                : QStringLiteral("ENABLED"));
}

void FrmHeater::InitializeForm()
{
    UpdatePowerSettings();
}
