#pragma once

#include "platform/widgets/Controls.h"
#include "platform/widgets/VbForm.h"

#include <QPushButton>
#include <QString>

#include <cstdint>

// The question at the ship whether to leave the base: the caller puts the question and shows the form; the
// answer is modGlobal.blnDecideYes.
class FrmDecide : public vb::VbForm {
    Q_OBJECT
public:
    FrmDecide();

    vb::VbLabel* lblQuestion;
    QPushButton* cmdYes;  // "&Return Home"
    QPushButton* cmdNo;   // "&Continue to Probe"

    void Form_Load() override;
    void cmdYes_Click();
    void cmdNo_Click();
    // Esc answers No: the player stays.
    void Form_KeyDown(int16_t keyCode, int16_t shift);

    // The question the next showing asks.
    void SetQuestion(const QString& question) { lblQuestion->SetCaption(question); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

inline vb::DefaultInstance<FrmDecide> frmDecide;

namespace mainwindow {

// The ending the ship offers, from the hidden records found and the security door, with its question.
struct ShipEnding {
    int16_t ending;  // modText.intEnding, 0 to 4
    QString question;
};

ShipEnding ChooseShipEnding();

}  // namespace mainwindow
