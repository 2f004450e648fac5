#pragma once

#include "platform/VbArray.h"
#include "windows/frontend/FrontEndDialog.h"

#include <QComboBox>
#include <QPushButton>

// The bonus book reader: an introduction page, then the reading page with a chapter list and one chapter at a
// time from chapters\chapter<N>.txt.
class FrmOrrindel : public frontend::FrontEndDialog {
    Q_OBJECT
public:
    FrmOrrindel();

    void Form_Load() override;
    void Form_KeyDown(int16_t keyCode, int16_t shift) override;

    // From the introduction page to the reading page, with chapter 1 shown.
    void cmdOpen_Click();
    // Loads the chosen chapter; a missing file leaves the box empty.
    void cboChapter_Click();
    // The series' link (index 5) opens the series' address; the other titles do nothing.
    void lblTitle_Click(int16_t index);
    void cmdClose_Click();

    // ---- Opening ----
    // The reader as the main menu opens it: on its introduction page, with the Open button and no chapter.
    void ShowIntroductionPage();
    // The introduction's texts over a hidden chapter list; the text box and the Open button stay as they are.
    void ShowIntroductionTexts();

    vb::VbArray<vb::VbLabel*> lblTitle{0, 5};  // 0 title, 4 author, 5 the series' link; 1 to 3 none
    vb::VbArray<vb::VbLabel*> lblText{0, 3};   // the introduction page
    QPushButton* cmdOpen = nullptr;
    vb::VbLabel* lblChapter = nullptr;
    QComboBox* cboChapter = nullptr;
    frontend::TextBox* txtBox = nullptr;
    QPushButton* cmdClose = nullptr;
};

inline vb::DefaultInstance<FrmOrrindel> frmOrrindel;
