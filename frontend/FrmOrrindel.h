#pragma once

#include "platform/Controls.h"
#include "platform/VbArray.h"
#include "platform/VbForm.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

// The bonus book reader: a title page, and the chapter reader its Open button leads to.
class FrmOrrindel : public vb::VbForm {
    Q_OBJECT
public:
    FrmOrrindel();

    // From the title page to the chapter reader.
    void cmdOpen_Click();

    // The chapter reader.
    vb::VbLabel* lblChapter = nullptr;
    QComboBox* cboChapter = nullptr;
    QPlainTextEdit* txtBox = nullptr;
    // The title page.
    vb::VbArray<vb::VbLabel*> lblText{0, 1};
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdClose = nullptr;
};

inline vb::DefaultInstance<FrmOrrindel> frmOrrindel;
