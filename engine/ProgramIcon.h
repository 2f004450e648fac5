#pragma once

#include <QIcon>

// The game's own icon: a small drawing of a ringed planet under a star, kept in the program's resources in four
// sizes. The program makes it the application's icon at start, so the title bar of every window of the game and
// the desktop's task list show it.
QIcon ProgramIcon();
