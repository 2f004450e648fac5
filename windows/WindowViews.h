#pragma once

// Installs the windows' side of the views the game's modules show through (engine/Views.h): the main window, the
// load dialog's preview and the movie window. Once at the start of every program that runs the game's modules,
// before the first of them shows anything.
void InstallWindowViews();
