/*
 * Shows the question of whether to leave the base, and picks which ship ending that question
 * offers. The constructor builds the question label and two buttons, and connects each button's
 * click through a guard. Either click stores the answer in modGlobal.blnDecideYes and hides the
 * form, so the caller reads that flag once the form is gone. Esc follows the No path.
 * ChooseShipEnding reads modText's found-record flags and modGlobal.blnDoorMelted to return an
 * ending number from 0 to 4 with the question to ask.
 */
#include "windows/mainwindow/FrmDecide.h"

#include "engine/ModGlobal.h"
#include "engine/ModText.h"
#include "engine/ModTransition.h"
#include "engine/Palette.h"
#include "platform/ErrorModes.h"
#include "platform/KeyCodes.h"
#include "platform/widgets/LabelDescription.h"

#include <QFont>
#include <QKeyEvent>

namespace {

// The two buttons share top 1680 and size 1995 x 375 twips and differ only in left, so they sit
// side by side on one row.
QPushButton* Button(FrmDecide& form, const QString& name, const QString& caption, int left)
{
    auto* button = new QPushButton(caption, &form);
    button->setObjectName(name);
    vb::SetTwipsGeometry(*button, left, 1680, 1995, 375);
    button->setFont(QFont(QStringLiteral("Century Gothic")));
    return button;
}

}  // namespace

FrmDecide::FrmDecide()
    : lblQuestion(vb::MakeLabel(this, {.at = {120, 240, 6660, 1140},
                                       .units = vb::Units::Twips,
                                       .fore = palette::kLightOrange,
                                       .font = QFont(QStringLiteral("Arial"), 10),
                                       .wordWrap = true})),
      cmdYes(Button(*this, QStringLiteral("cmdYes"), QStringLiteral("&Return Home"), 1140)),
      cmdNo(Button(*this, QStringLiteral("cmdNo"), QStringLiteral("&Continue to Probe"), 3780))
{
    setObjectName(QStringLiteral("frmDecide"));
    setWindowTitle(QStringLiteral("Decision"));
    // The form is fixed at 6900 x 2400 twips, which holds the 6660-wide question label and the
    // button row below it.
    setFixedSize(vb::TwipsToPixels(6900), vb::TwipsToPixels(2400));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    // Without auto-fill the black Window colour set just above would not be painted behind the
    // controls.
    setAutoFillBackground(true);

    // The buttons have no error report of their own; the barrier only keeps an error out of the event loop.
    connect(cmdYes, &QPushButton::clicked, this,
            vb::Guarded(QStringLiteral("frmDecide.cmdYes_Click"), [this](bool) { cmdYes_Click(); }));
    connect(cmdNo, &QPushButton::clicked, this,
            vb::Guarded(QStringLiteral("frmDecide.cmdNo_Click"), [this](bool) { cmdNo_Click(); }));
}

void FrmDecide::Form_Load()
{
    vb::Trap(QStringLiteral("frmDecide.Load"),
             [this] { modTransition.ShowDecoration(*this, QStringLiteral("starfield.CRJ")); });
}

void FrmDecide::cmdYes_Click()
{
    // The flag is set before Hide, so it is already in place when the caller resumes.
    modGlobal.blnDecideYes = true;
    Hide();
}

void FrmDecide::cmdNo_Click()
{
    modGlobal.blnDecideYes = false;
    Hide();
}

void FrmDecide::Form_KeyDown(int16_t keyCode, int16_t /*shift*/)
{
    // Esc goes through cmdNo_Click, so the flag and the hide match a click on "Continue to Probe".
    if (keyCode == vb::kKeyEscape)
        cmdNo_Click();
}

void FrmDecide::keyPressEvent(QKeyEvent* event)
{
    vb::RunHandler(QStringLiteral("frmDecide.Form_KeyDown"),
                   [&] { Form_KeyDown(vb::VirtualKeyCode(*event), vb::ShiftState(*event)); });
    // Escape is handled fully here and never reaches VbForm::keyPressEvent; other keys still do.
    if (event->key() != Qt::Key_Escape)
        VbForm::keyPressEvent(event);
}

namespace mainwindow {

// The checks run from the most telling record down. For example, finding the Zavaz file together
// with the wormhole update gives 3, and the base evacuation gives 4 whatever else was found.
ShipEnding ChooseShipEnding()
{
    const ModText& found = modText;
    const bool anyRecordFound = found.blnFoundZavazFile || found.blnFoundDezadiFile || found.blnFoundDiraduNote ||
                                found.blnFoundWormholeUpdate || found.blnFoundWormholeFailure ||
                                found.blnFoundBaseEvacuation;
    if (!anyRecordFound)
        return {0, QStringLiteral("Your exploration of the base has only just begun! Are you sure you wish to get "
                                  "back in your ship, abandon your mission, and return home with only a cursory "
                                  "examination of the base?")};
    if (found.blnFoundBaseEvacuation)
        return {4, QStringLiteral("Much to your amazement, you discovered that the people of Kessenmoor survived! "
                                  "Would you now like to abandon your quest to uncover the secrets of the base and "
                                  "return home with the good news?")};
    if (found.blnFoundWormholeFailure || found.blnFoundWormholeUpdate)
        return {3, QStringLiteral("You have probed the base and confirmed your worst fears: all evidence points to "
                                  "the fact that the citizens of Kessenmoor died in the disaster. Would you now like "
                                  "to abandon any further examination of the base and return home with the news?")};
    // The records of the Zavaz, Dezadi and Diradu files alone: the security door decides.
    const QString suspicions = QStringLiteral(
        "Your brief examination of the base has only deepened your suspicions that all died on Kessenmoor. Would "
        "you now like to return home with the news, or do you wish to stay and probe deeper?");
    // Only the Zavaz, Dezadi or Diradu records were found here: a melted door gives ending 2,
    // otherwise 1, with the same question for both.
    return {static_cast<int16_t>(modGlobal.blnDoorMelted ? 2 : 1), suspicions};
}

}  // namespace mainwindow
