#pragma once

#include "platform/VbForm.h"

#include <QCheckBox>
#include <QPushButton>

// The settings dialog: one check box for each of the twelve settings, saved to settings.ini.
class FrmSettings : public vb::VbForm {
    Q_OBJECT
public:
    FrmSettings();

    // Called right before the dialog is shown: the boxes show the settings.
    void InitializeFormSettings();
    // The boxes become the settings, the settings file is written and the dialog closes.
    void cmdSave_Click();

    QCheckBox* chkPlayTeaser = nullptr;
    QCheckBox* chkPlaySounds = nullptr;
    QCheckBox* chkPlayMusic = nullptr;
    QCheckBox* chkUseTransitions = nullptr;
    QCheckBox* chkChangeResolution = nullptr;
    QCheckBox* chkConfirmExit = nullptr;
    QCheckBox* chkPlayIntro = nullptr;  // ticked: a new game starts without the introduction dialog
    QCheckBox* chkShowCompass = nullptr;
    QCheckBox* chkShowRecaps = nullptr;
    QCheckBox* chkPinZipMenu = nullptr;
    QCheckBox* chkNeverAsk = nullptr;
    QCheckBox* chkFullScreen = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
};

inline vb::DefaultInstance<FrmSettings> frmSettings;
