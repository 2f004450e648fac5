#pragma once

#include "engine/PanelLifeCycle.h"
#include "platform/VbArray.h"
#include "platform/VbTimer.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/VbForm.h"
#include "platform/widgets/VbImage.h"
#include "windows/frontend/FrontEndDialog.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>

#include <cstdint>

namespace panels {

// The data panel's picture and the painted buttons on it, in its pixels.
inline constexpr QSize kDataPanelSize{529, 729};
inline constexpr QRect kDataPanelPowerButton{176, 664, 73, 65};
inline constexpr QRect kDataPanelBackButton{280, 664, 73, 65};

}  // namespace panels

// The small wall-mounted computer of a base location, where the player reads the base's surviving records. The
// main window hands it the place's panel id (modText.intPanel once prepared for the visit) and shows it. It
// starts dark; the red power button boots it once a game and then switches it on and off; switched on it shows a
// header and the list of records, or one record with its related links; the green button goes back to the list;
// Esc closes it. The form is made once a run and only ever hidden, so what it shows survives closing and
// reopening.
class FrmPanel : public vb::VbForm, public PanelLifeCycle {
    Q_OBJECT
public:
    FrmPanel();

    // The place a panel id names ("Entrance Airlock"); empty for an id that names no place. Id 10 names a place
    // records are filed under but has no panel of its own.
    static QString PlaceName(int16_t panel);
    static bool HasPanel(int16_t panel);

    vb::VbArray<vb::VbLabel*> lblHeader{0, 4};     // title, place, date, clearance, health
    vb::VbArray<vb::VbLabel*> lblLinks{0, 10};     // the list heading and its rows
    vb::VbArray<vb::VbLabel*> lblBody{0, 0};       // the record's title
    frontend::TextBox* txtBox;                     // the record's body
    vb::VbArray<vb::VbLabel*> lblRelated{0, 6};    // the related-links heading and the links
    vb::VbArray<vb::VbLabel*> lblNewRecord{0, 1};  // the boot and filing status text, and the continue link
    vb::VbImage* imgRed;                           // over the painted power button
    vb::VbImage* imgGreen;                         // over the painted back button
    vb::VbTimer* tmrNewRecord;                     // one step of the boot or filing sequence a tick

    bool blnPanelOn = false;  // header and list or record showing

    void Form_Load() override;
    void Form_KeyDown(int16_t keyCode, int16_t shift);
    void Form_MouseMove();
    void imgRed_Click();
    void imgGreen_Click();
    void lblLinks_Click(int16_t index);
    void lblLinks_MouseMove(int16_t index);
    void lblRelated_Click(int16_t index);
    void lblRelated_MouseMove(int16_t index);
    void lblNewRecord_Click(int16_t index);
    void tmrNewRecord_Timer();

    // Not reached from the game: start a filing under the energy plant, or a boot, by hand.
    void FileNewRecord();
    void BootPanel();

    // The pause after the power button's click, before the panel switches: while it runs the panel takes no
    // clicks, and an Esc waits for its end. FinishPowerPause ends it at once (its timer calls it too).
    bool IsPowerPausing() const { return powerPausing_; }
    void FinishPowerPause();

    // A new game or a loaded one: the sequence of the old game stops and the panel goes dark, both buttons up.
    void ReturnToDark();

    // The status text shown in lblNewRecord(0); its lines end with a lone CR.
    void SetStatusText(const QString& text);

    // What the panel shows of modText (FrmPanel_text.cpp): the starts of its boot and filing sequences, its
    // header, its list of records under the current progress, and record `item` of the panel modText.intPanel (a
    // hidden record's first opening files it instead).
    void StartBootSequence();
    void StartNewRecordSequence();
    void LoadText_SmallPanelHeader();
    void LoadText_SmallPanelList();
    void LoadText_SmallPanelItems(int16_t& item);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StartPowerPause(bool switchOn);
    void SwitchOff();
    void SwitchOn();
    // Rows and related links in their colours at rest. A page shows them so: a row or link the pointer left by
    // a click would otherwise keep its hover colour on the next page or opening, until the pointer crossed the
    // bare form with that list showing.
    void ListRowsAtRest();
    void RelatedLinksAtRest();
    void HoverColoursAtRest();

    QTimer powerPause_;
    bool powerPausing_ = false;
    bool switchingOn_ = false;
    bool escPending_ = false;

    // ---- Life cycle ----
public:
    // The id of the place's panel the next visit is at.
    void SetVisitedPanel(int16_t panel) { visitedPanel_ = panel; }
    void PrepareForVisit() override;

private:
    int16_t visitedPanel_ = 0;
    std::vector<vb::VbTimer*> SequenceTimers() override { return {tmrNewRecord}; }
    void SequencesStopped() override;
};

inline vb::DefaultInstance<FrmPanel> frmPanel;
