#pragma once

#include "platform/widgets/Controls.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <optional>

class QWidget;

namespace vb {

// How a form's rectangles are measured: pixels, or twips (15 to the pixel) as some forms were drawn.
enum class Units { Pixels, Twips };

// One label of a form, as a row of the form's table: everything a form sets on a label when it loads. A form lays
// its labels out from such rows and keeps only the wiring in its constructor. Tables that hold a font are built
// once the application runs (in the form's constructor, or a function's static), never at program start.
struct LabelDescription {
    QString name{};  // the control's name; "lblMenu(3)" for an element of a control array
    QRect at{};      // left, top, width and height, in `units`
    Units units = Units::Pixels;
    QString caption{};
    uint32_t fore = 0x000000;        // &HBBGGRR
    std::optional<uint32_t> back{};  // none: the form shows through the label
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    QFont font{};
    bool wordWrap = false;
    bool visible = true;
    // The label takes its caption's size once made: a word-wrapping label keeps its width and is as tall as its
    // lines, any other is as wide and as tall as its caption.
    bool autoSize = false;
    std::optional<Qt::CursorShape> cursor{};  // none: the pointer the form shows; a label button takes a hand
};

// Makes the label a row describes, on `parent`.
VbLabel* MakeLabel(QWidget* parent, const LabelDescription& row);

// A row of a form's table of labels: the member the label is made for, and the label.
struct LabelRow {
    VbLabel*& label;
    LabelDescription description;
};
// Makes the labels of a table in its order: of two overlapping controls, the one made later lies on top.
void MakeLabels(QWidget* parent, std::initializer_list<LabelRow> rows);

}  // namespace vb
