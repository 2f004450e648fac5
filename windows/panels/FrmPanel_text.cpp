// What the data panel shows of modText: its status sequences' starts, its header, its list of records and a record.
#include "windows/panels/FrmPanel.h"

#include "engine/ModGlobal.h"
#include "engine/ModText.h"
#include "engine/records/Catalogue.h"
#include "platform/widgets/Controls.h"

namespace {

const ModText& Flags()
{
    return modText;
}

QString Text(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// One row of a panel's list, written when its condition holds. A row number may have several captions, each
// with its own condition: the first that holds is shown, and when none does the list ends there.
struct ListRow {
    int16_t panel;
    int16_t row;
    const char* caption;
    bool (*shown)();
};

bool Always()
{
    return true;
}
bool DataLinkFound()
{
    return Flags().blnFoundWormholeUpdate || Flags().blnFoundBaseEvacuation;
}
bool EvacuationFound()
{
    return Flags().blnFoundBaseEvacuation;
}
bool ZavazNoteUnlocked()
{
    const ModText& f = Flags();
    return f.blnFoundZavazFile || f.blnFoundDezadiFile || f.blnFoundDiraduNote || f.blnFoundWormholeFailure ||
           f.blnFoundBaseEvacuation;
}
bool RodidivNoteUnlocked()
{
    const ModText& f = Flags();
    return f.blnFoundDezadiFile || f.blnFoundDiraduNote || f.blnFoundWormholeFailure || f.blnFoundBaseEvacuation;
}
bool RodidivTamperingUnlocked()
{
    const ModText& f = Flags();
    return f.blnFoundDiraduNote || f.blnFoundWormholeFailure || f.blnFoundBaseEvacuation;
}
bool TimeToLeaveUnlocked()
{
    return Flags().blnFoundWormholeFailure || Flags().blnFoundBaseEvacuation;
}
bool PlantRunsOrEmergencyLights()
{
    return modGlobal.blnPowerPlantOn || modGlobal.blnEmergencyLights;
}
bool PlantOff()
{
    return !modGlobal.blnPowerPlantOn;
}
bool PlantOn()
{
    return modGlobal.blnPowerPlantOn;
}

constexpr ListRow kListRows[] = {
    {1, 1, "#1) Planetary Status Update (March 28, 2815)", Always},
    {1, 2, "#2) Base Suspension Notice (March 19, 2815)", Always},
    {1, 3, "#3) New Research Directive (March 16, 2814)", Always},
    {1, 4, "#4) Response to Critics (July 3, 2814)", Always},
    {1, 5, "#5) Data Link Created (December 28, 2814)", DataLinkFound},
    {1, 6, "#6) Data Link Lost (March 28, 2815)", DataLinkFound},
    {1, 7, "#7) Research Base Data (March 28, 2815)", DataLinkFound},
    {1, 8, "#8) Secret Research Base Update (no date)", EvacuationFound},
    {2, 1, "#1) Laboratory Closed (April 22, 2814)", Always},
    {2, 2, "#2) Accident Report (April 22, 2814)", Always},
    {2, 3, "#3) Zavaz - Personal Note (July 2, 2814)", ZavazNoteUnlocked},
    {4, 1, "#1) Cafeteria Closed (March 19, 2815)", Always},
    {4, 2, "#2) Rodidiv - Personal Note (March 25, 2814)", RodidivNoteUnlocked},
    {4, 3, "#3) Rodidiv - Tampering (December 27, 2814)", RodidivTamperingUnlocked},
    {4, 4, "#4) Rodidiv - Action (December 28, 2814)", RodidivTamperingUnlocked},
    {4, 5, "#5) Rodidiv - Time to Leave (March 15, 2815)", TimeToLeaveUnlocked},
    {4, 6, "#6) Rodidiv - Nightmare (March 17, 2815)", EvacuationFound},
    {5, 1, "#1) Power Plant Status Update (January 1, 3094)", Always},
    {5, 2, "#2) Power Plant Closing (September 20, 2814)", Always},
    {5, 3, "#3) Power Plant Restored (October 5, 2814)", Always},
    {5, 4, "#4) New Safety Settings (October 6, 2814)", Always},
    {5, 5, "#5) System Scan Results (January 1, 3094)", Always},
    {5, 6, "#6) Emergency System (October 6, 2814)", Always},
    {5, 7, "#7) Power Plant Status Update (August 12, 3094)", PlantRunsOrEmergencyLights},
    {7, 1, "#1) Artilect Status Update (January 1, 3094)", PlantOff},
    {7, 1, "#1) Artilect Status Update (August 12, 3094)", PlantOn},
    {7, 2, "#2) Crager - Personal Note (September 13, 2814)", Always},
    {7, 3, "#3) Security Installation (September 19, 2814)", Always},
    {7, 4, "#4) Translation Table (September 22, 2814)", Always},
    {7, 5, "#5) System Scan Results (January 1, 3094)", Always},
    {9, 1, "#1) Comm. Status Update (January 1, 3094)", Always},
    {9, 2, "#2) Diradu - Personal Note (April 28, 2814)", Always},
    {9, 3, "#3) If Only (April 24, 2814)", Always},
    {9, 4, "#4) Important Notes (January 1, 3094)", Always},
    {11, 1, "#1) Energy Storage Update (January 1, 3094)", Always},
    {11, 2, "#2) Cooling Problem Notice (February 8, 2815)", Always},
    {11, 3, "#3) Wormhole Status (February 19, 2815)", Always},
    {11, 4, "#4) Wormhole Failure (February 28, 2815)", Always},
    {11, 5, "#5) System Upgrade (December 5, 2814)", Always},
    {14, 1, "#1) Base Evacuation (March 26, 2815)", Always},
    {14, 2, "#2) Parting Thoughts (March 26, 2928)", Always},
    {20, 1, "#1) RE: Deep Space (June 8, 2796)", Always},
    {20, 2, "#2) RE: Deep Space (June 10, 2796)", Always},
    {20, 3, "#3) RE: Spaceflight (April 6, 2801)", Always},
    {20, 4, "#4) RE: Research (December 16, 2814)", Always},
    {20, 5, "#5) Zavaz's End (December 31, 2814)", Always},
};

// The caption of `row` on `panel` under the current flags; null when the row stays empty.
const char* RowCaption(int16_t panel, int16_t row)
{
    for (const ListRow& entry : kListRows)
        if (entry.panel == panel && entry.row == row && entry.shown())
            return entry.caption;
    return nullptr;
}

void StartSequence(FrmPanel& form, int16_t firstStep)
{
    vb::SetVisible(*form.lblNewRecord(1), false);
    form.SetStatusText(QString());
    vb::SetVisible(*form.lblNewRecord(0), true);
    modText.intPanelStep = firstStep;
    form.tmrNewRecord->SetInterval(100);
    form.tmrNewRecord->SetEnabled(true);
}

}  // namespace

void FrmPanel::StartBootSequence()
{
    StartSequence(*this, 0);
}

void FrmPanel::StartNewRecordSequence()
{
    for (vb::VbLabel* label : lblLinks)
        vb::SetVisible(*label, false);
    for (vb::VbLabel* label : lblRelated)
        vb::SetVisible(*label, false);
    vb::SetVisible(*lblBody(0), false);
    vb::SetVisible(*txtBox, false);
    StartSequence(*this, 100);
}

void FrmPanel::LoadText_SmallPanelHeader()
{
    lblHeader(0)->SetCaption(QStringLiteral("Kessenmoor Spatial Mechanics Laboratory"));
    lblHeader(3)->SetCaption(QStringLiteral("Your security clearance is: non-existent"));
    lblHeader(4)->SetCaption(QStringLiteral("System health: extremely poor"));
    lblHeader(2)->SetCaption(QStringLiteral("August 12, 3094 A.D."));
    // An id with no panel of its own leaves the place line as it was.
    if (HasPanel(modText.intPanel))
        lblHeader(1)->SetCaption(PlaceName(modText.intPanel));
}

void FrmPanel::LoadText_SmallPanelList()
{
    lblLinks(0)->SetCaption(QStringLiteral("Available Data Items"));
    for (int16_t row = 1; row <= 10; ++row)
        lblLinks(row)->SetCaption(QString());
    for (int16_t row = 1; row <= 10; ++row) {
        const char* caption = RowCaption(modText.intPanel, row);
        if (!caption)
            break;
        lblLinks(row)->SetCaption(QString::fromLatin1(caption));
    }
}

void FrmPanel::LoadText_SmallPanelItems(int16_t& item)
{
    txtBox->SetText(QString());
    const records::Selection chosen =
        records::SelectRecord(modText.intPanel, item,
                              records::RecordState{modGlobal.intDifficulty, modGlobal.blnEmergencyLights,
                                                   modGlobal.blnPowerPlantOn, &modText});

    QString body;
    switch (chosen.kind) {
    case records::Selection::Kind::File: {
        // The first opening files the record: the filing sequence names its place, and its continue link
        // opens the record itself, which then shows like any other.
        const records::Filing& filing = *chosen.record->filing;
        modText.*filing.foundFlag = true;
        modText.intFileLocation = filing.fileLocation;
        modText.intFileItem = chosen.record->item;
        StartNewRecordSequence();
        return;
    }
    case records::Selection::Kind::Show: {
        const records::Record& record = *chosen.record;
        lblBody(0)->SetCaption(Text(record.title));
        // A record without links leaves the related labels as the caller left them.
        if (!record.links.empty()) {
            for (size_t link = 0; link < record.links.size(); ++link)
                lblRelated(static_cast<int32_t>(link + 1))->SetCaption(Text(record.links[link].caption));
            vb::SetVisible(*lblRelated(0), true);
            for (size_t link = 0; link < record.links.size(); ++link)
                vb::SetVisible(*lblRelated(static_cast<int32_t>(link + 1)), true);
        }
        body = Text(chosen.body);
        break;
    }
    case records::Selection::Kind::Nothing:
        // An item without a record, or a record with nothing to say in this state: the title and the related
        // labels keep what they showed, and the text box stays empty.
        break;
    }
    // The whole body in one assignment, after the title and the links.
    txtBox->SetText(body);
    modText.intPanelItem = item;
}
