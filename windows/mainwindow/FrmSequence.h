#pragma once

#include "engine/PanelLifeCycle.h"
#include "platform/VbTimer.h"
#include "platform/widgets/VbForm.h"
#include "platform/widgets/VbPictureBox.h"

#include <cstdint>

// The modal movie window: borderless, black, maximised. Its caller has the movie repaired and the picture box
// sized (modMovies.RestoreMovie), enables tmrPlay and shows it; tmrPlay starts the movie, tmrStop polls for
// its end, and Esc, Space or a click end it early. At the end the hall music comes back and the window hides.
class FrmSequence : public vb::VbForm, public PanelLifeCycle {
    Q_OBJECT
public:
    FrmSequence();

    vb::VbPictureBox* pctTheater;  // the movie is shown inside it
    vb::VbTimer* tmrPlay;          // 50 ms; enabled by the caller, starts the movie once
    vb::VbTimer* tmrStop;          // 50 ms; polls for the end while the movie plays

    void tmrPlay_Timer();
    void tmrStop_Timer();
    void Form_KeyDown(int16_t keyCode, int16_t shift);
    void Form_Click();
    void pctTheater_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EndSequence();

    bool formPressed_ = false;
    bool theaterPressed_ = false;

private:
    std::vector<vb::VbTimer*> SequenceTimers() override { return {tmrPlay, tmrStop}; }
};

inline vb::DefaultInstance<FrmSequence> frmSequence;
