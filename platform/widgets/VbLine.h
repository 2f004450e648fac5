#pragma once

#include <QWidget>

#include <cstdint>

namespace vb {

// A line drawn on its parent from (X1, Y1) to (X2, Y2), in twips of the parent. Only drawing: mouse events
// pass through it. Colour &HBBGGRR, black by default; width in pixels.
class VbLine : public QWidget {
    Q_OBJECT
public:
    VbLine(QWidget* parent, int x1, int y1, int x2, int y2);

    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void SetCoordinates(int x1, int y1, int x2, int y2);
    uint32_t BorderColor() const { return borderColor_; }
    void SetBorderColor(uint32_t bbggrr);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The widget covers the line's bounding box, widened by the pen so that thick lines are not clipped.
    void Place();

    int x1_;
    int y1_;
    int x2_;
    int y2_;
    uint32_t borderColor_ = 0;
    int borderWidth_ = 1;
};

}  // namespace vb
