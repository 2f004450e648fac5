#pragma once

#include <QPixmap>

// The four pictures of the mouse pointer that the instructions explain, drawn by the program itself (32 x 32,
// white with a black outline on a transparent ground).
namespace frontend {

enum class CursorPicture { WalkAhead, TurnLeft, TurnRight, ZoomIn };

QPixmap DrawCursorPicture(CursorPicture which);

}  // namespace frontend
