#pragma once

#include <QWidget>

#include <cstdint>

namespace vb {

// The original's shape kinds, with its numbers.
enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

// A shape drawn on a form. Square and circle kinds use the shorter side and stand centred in the rectangle.
// A shape is only drawing: mouse events pass through it to whatever lies under it. Colours are &HBBGGRR;
// like the original, a new shape is an unfilled black outline one pixel wide.
class VbShape : public QWidget {
    Q_OBJECT
public:
    explicit VbShape(QWidget* parent = nullptr, ShapeKind kind = ShapeKind::Rectangle);

    ShapeKind Shape() const { return kind_; }
    void SetShape(ShapeKind kind);
    uint32_t FillColor() const { return fillColor_; }
    void SetFillColor(uint32_t bbggrr);
    uint32_t BorderColor() const { return borderColor_; }
    void SetBorderColor(uint32_t bbggrr);
    bool Filled() const { return filled_; }
    void SetFilled(bool filled);
    // In pixels, as the original counts it.
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShapeKind kind_;
    uint32_t fillColor_ = 0;
    uint32_t borderColor_ = 0;
    bool filled_ = false;
    int borderWidth_ = 1;
};

}  // namespace vb
