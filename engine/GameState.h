#pragma once

// The state changes that span every module of the game.

// The main menu's "Start a New Game": puts the game state to the start of a game. Every variable of
// play goes back to where a fresh process has it, and then gets its new-game value; the settings, the
// hidden modes and what the program itself keeps for the run (program folder, screen mode, music and
// playback state, the sub-view exit key) survive. The main menu then resets its window, asks for
// difficulty and introduction, and starts the game at the crater.
void ResetForNewGame();

// Every module back to the values of a process that has just started. The windows' part of a fresh process,
// every form unloaded, is ResetProcessState (windows/ProcessState.h).
void ResetModules();

// Stops for good every sequence that unfolds on a timer for the game it started in (the movie window and what
// follows a movie, a pending turn, a slide, and the panels' sequences), so that none of them acts on a game that
// has replaced it, and forgets any that were suspended. It stops timers and clears what the panels show of a
// sequence, and changes no value of a game, so it may follow a load as well as precede it. The new-game reset and
// every confirmed load of a saved game call it; it walks the panels that registered (engine/PanelLifeCycle.h).
void StopRunningSequences();

// While the load dialog previews saved games in its place, the running game's sequences wait: every running one
// stops where it is and is remembered, so that no tick acts on a previewed game. Suspending again adds any that
// run by then.
void SuspendRunningSequences();
// The running game is back as it was: the sequences suspended go on from the step each had reached (the wait
// for that step starts afresh, as an enabled timer's does).
void ResumeRunningSequences();
