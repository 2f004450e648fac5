#include "windows/frontend/CursorPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace frontend {

namespace {

constexpr int kSize = 32;

// An arrow pointing up, in the middle of the picture.
QPainterPath UpArrow()
{
    QPainterPath arrow;
    arrow.moveTo(16, 3);
    arrow.lineTo(28, 16);
    arrow.lineTo(21, 16);
    arrow.lineTo(21, 29);
    arrow.lineTo(11, 29);
    arrow.lineTo(11, 16);
    arrow.lineTo(4, 16);
    arrow.closeSubpath();
    return arrow;
}

// A quarter turn: a bent shaft from the bottom with its head pointing left.
QPainterPath LeftTurnArrow()
{
    QPainterPath arrow;
    arrow.moveTo(3, 12);
    arrow.lineTo(13, 3);
    arrow.lineTo(13, 8);
    arrow.lineTo(26, 8);
    arrow.lineTo(26, 29);
    arrow.lineTo(19, 29);
    arrow.lineTo(19, 16);
    arrow.lineTo(13, 16);
    arrow.lineTo(13, 21);
    arrow.closeSubpath();
    return arrow;
}

}  // namespace

QPixmap DrawCursorPicture(CursorPicture which)
{
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::white);
    switch (which) {
    case CursorPicture::WalkAhead:
        painter.drawPath(UpArrow());
        break;
    case CursorPicture::TurnLeft:
        painter.drawPath(LeftTurnArrow());
        break;
    case CursorPicture::TurnRight:
        // The left turn seen in a mirror.
        painter.drawPath(QTransform(-1, 0, 0, 1, kSize, 0).map(LeftTurnArrow()));
        break;
    case CursorPicture::ZoomIn:
        // A magnifying glass with a plus in its lens.
        painter.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(20, 20, 28, 28);
        painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(20, 20, 28, 28);
        painter.setPen(QPen(Qt::black, 1.5));
        painter.drawEllipse(QPointF(13, 13), 10, 10);
        painter.setPen(QPen(Qt::black, 2.5));
        painter.drawLine(QPointF(8, 13), QPointF(18, 13));
        painter.drawLine(QPointF(13, 8), QPointF(13, 18));
        break;
    }
    return picture;
}

}  // namespace frontend
