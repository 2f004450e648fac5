#pragma once

#include "windows/frontend/FrontEndDialog.h"

#include <QCheckBox>
#include <QPushButton>

// The settings dialog: one check box for each of the twelve settings of settings.ini.
class FrmSettings : public frontend::FrontEndDialog {
    Q_OBJECT
public:
    FrmSettings();

    void Form_Load() override;
    void Form_KeyDown(int16_t keyCode, int16_t shift) override;

    // Called right before the dialog is shown: the boxes show the settings as they are, so whatever a cancelled
    // visit left in them is gone.
    void InitializeFormSettings();
    // The boxes become the settings, settings.ini is written and the dialog closes.
    void cmdSave_Click();
    // The settings stay as they were.
    void cmdCancel_Click();

    vb::VbLabel* lblText = nullptr;
    QCheckBox* chkPlayTeaser = nullptr;
    QCheckBox* chkPlaySounds = nullptr;
    QCheckBox* chkPlayMusic = nullptr;
    QCheckBox* chkUseTransitions = nullptr;
    QCheckBox* chkChangeResolution = nullptr;
    QCheckBox* chkConfirmExit = nullptr;
    QCheckBox* chkPlayIntro = nullptr;  // "Always start new game without intro": ticked stores False
    QCheckBox* chkShowCompass = nullptr;  // shown only when cheat mode was on as the dialog first loaded
    QCheckBox* chkShowRecaps = nullptr;
    QCheckBox* chkPinZipMenu = nullptr;
    QCheckBox* chkNeverAsk = nullptr;
    QCheckBox* chkFullScreen = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void FitCaptions();
};

inline vb::DefaultInstance<FrmSettings> frmSettings;
