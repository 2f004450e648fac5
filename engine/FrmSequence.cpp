#include "engine/FrmSequence.h"

FrmSequence::FrmSequence() : tmrPlay(new vb::VbTimer(this, QStringLiteral("frmSequence.tmrPlay"), 50))
{
    setObjectName(QStringLiteral("frmSequence"));
    setStyleSheet(QStringLiteral("background: black"));
    tmrPlay->SetHandler([this] { tmrPlay_Timer(); });
}

void FrmSequence::tmrPlay_Timer()
{
    tmrPlay->SetEnabled(false);
    // No movie is played yet: the window closes as soon as it would start one.
    Hide();
}
