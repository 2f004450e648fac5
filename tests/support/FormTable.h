#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

class QWidget;

// A form's controls checked against the table that describes the form: one row per control, each the control's
// rectangle and, for a label, what the table says of its look. Whatever a row leaves out is not checked.
namespace tst {

enum class Units { Pixels, Twips };

// A label's typeface: family, size in points (0: not tabled), weight and underline.
struct Face {
    QString family;
    double points = 11.25;
    bool bold = false;
    bool underline = false;
};

// The back of a label that has no colour of its own: the form shows through it.
inline const QColor kTransparent{};

struct ControlRow {
    QString name;  // as the table names it: "lblMenu(3)"
    const QWidget* control = nullptr;
    // Left, top, width and height in `units`; none where the table places nothing. A width or height of 0: the
    // table gives only the control's corner; a negative left: it gives only the top.
    std::optional<QRect> at{};
    Units units = Units::Pixels;
    // How much taller or shorter than the table's the control may be: a text box fitted to whole lines, or a text
    // grown to hold its lines, in a face that stands taller than the designed one.
    int heightSlack = 0;
    std::optional<QString> caption{};
    std::optional<QColor> fore{};
    std::optional<QColor> back{};  // kTransparent: no back colour of its own
    std::optional<Qt::Alignment> alignment{};  // horizontal
    std::optional<Face> face{};
    std::optional<bool> wordWrap{};
    std::optional<bool> visible{};  // the control's own Visible flag
};

// A member of a control array as the tables name it: "lblMenu(3)".
inline QString Indexed(const char* array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

// A colour as the tables write it: red, green, blue.
inline QColor Rgb(int red, int green, int blue)
{
    return QColor(red, green, blue);
}

// Each row against its control, every difference reported under the row's name.
void ExpectControlsAsTabled(const std::vector<ControlRow>& rows);

// No two of the controls (those of one page of a form) overlap: one over another hides its text or takes its
// clicks.
void ExpectNoneOverlap(const std::vector<const QWidget*>& controls);

}  // namespace tst
