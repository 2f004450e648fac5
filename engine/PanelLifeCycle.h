#pragma once

#include "platform/VbTimer.h"

#include <QPointer>

#include <vector>

// A window that holds part of a game owns its life cycle, the way each of the game's panels opens, runs and closes
// itself: it prepares itself for a visit, stops, suspends and resumes the sequences that unfold on its own timers,
// and resets itself for a new game. It joins the list of the game's panels when its form loads and leaves it when
// the form unloads, so the game walks the panels that are there instead of naming each of them. The main window (a
// pending turn, a slide, what follows a movie) and the movie window take part as well.
class PanelLifeCycle {
public:
    PanelLifeCycle(const PanelLifeCycle&) = delete;
    PanelLifeCycle& operator=(const PanelLifeCycle&) = delete;

    // Sets the panel up from the game's state before it is shown for a visit.
    virtual void PrepareForVisit() {}
    // A new game starts while the panel is loaded: it lets go of what it shows of the previous game.
    virtual void ResetPanelForNewGame() {}

    // Stops for good every sequence of the panel, and forgets any it had suspended.
    void StopSequences();
    // Stops the running sequences where they are and remembers them; suspending again adds any that run by then.
    void SuspendSequences();
    // The sequences suspended go on from the step each had reached (the wait for that step starts afresh).
    void ResumeSequences();

protected:
    PanelLifeCycle();
    virtual ~PanelLifeCycle();

    // The timers on which the panel's sequences unfold.
    virtual std::vector<vb::VbTimer*> SequenceTimers() = 0;
    // What the panel clears of a sequence that will not go on, once its timers have stopped for good.
    virtual void SequencesStopped() {}

private:
    std::vector<QPointer<vb::VbTimer>> suspended_;
};

// The panels of the loaded forms, in the order they loaded.
std::vector<PanelLifeCycle*> RegisteredPanels();
