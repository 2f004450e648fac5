/*
 * Compares a form's controls with the rows of a table. Each optional field of a row turns on a
 * check, so place, visibility and look are each checked only where the row gives them. Places in
 * twips are converted to pixels before comparing. Look checks require the control to be a label,
 * and fonts are compared in points. Failures carry the row's name through a scoped trace, and the
 * overlap check names both controls by kind, place and caption.
 */
#include "tests/support/FormTable.h"

#include "platform/Twips.h"
#include "platform/widgets/Controls.h"

#include <QFont>
#include <QWidget>

#include <gtest/gtest.h>

namespace tst {

namespace {

std::string Text(const QColor& colour)
{
    // kTransparent is a default-constructed, invalid QColor, so a transparent back and an actual
    // colour are compared as text.
    return colour.isValid() ? colour.name().toStdString() : std::string("transparent");
}

QRect InPixels(const QRect& at, Units units)
{
    if (units == Units::Pixels)
        return at;
    // Each of the four values is converted on its own.
    return {vb::TwipsToPixels(at.x()), vb::TwipsToPixels(at.y()), vb::TwipsToPixels(at.width()),
            vb::TwipsToPixels(at.height())};
}

void ExpectPlace(const ControlRow& row)
{
    const QRect expected = InPixels(*row.at, row.units);
    const QRect at = row.control->geometry();
    // The row's own left is tested, so a negative left means that only the top is given.
    if (row.at->x() >= 0)
        EXPECT_EQ(at.x(), expected.x()) << "left";
    EXPECT_EQ(at.y(), expected.y()) << "top";
    // A width or height of 0 means the table gives only the corner.
    if (expected.width() > 0)
        EXPECT_EQ(at.width(), expected.width()) << "width";
    if (expected.height() > 0)
        EXPECT_NEAR(at.height(), expected.height(), row.heightSlack) << "height";
}

// A font sized in pixels is sized at 96 pixels to the inch.
double Points(const QFont& font)
{
    // pointSizeF is -1 for a font set in pixels; 15 pixels then come to 11.25 points.
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
}

void ExpectLook(const ControlRow& row, const vb::VbLabel& label)
{
    if (row.caption)
        EXPECT_EQ(label.Caption(), *row.caption);
    if (row.fore)
        EXPECT_EQ(Text(label.palette().color(QPalette::WindowText)), Text(*row.fore)) << "text colour";
    if (row.back) {
        // A label that does not fill its background shows the form through it, so it counts as
        // transparent whatever its palette holds.
        const QColor back = label.autoFillBackground() ? label.palette().color(QPalette::Window) : kTransparent;
        EXPECT_EQ(Text(back), Text(*row.back)) << "back colour";
    }
    if (row.alignment)
        EXPECT_EQ(label.alignment() & Qt::AlignHorizontal_Mask, *row.alignment & Qt::AlignHorizontal_Mask)
            << "alignment";
    if (row.face) {
        const QFont font = label.font();
        EXPECT_EQ(font.family(), row.face->family);
        // A face sized in whole pixels comes within three eighths of a point of the size the table gives.
        if (row.face->points > 0)
            EXPECT_NEAR(Points(font), row.face->points, 0.4) << "font size";
        EXPECT_EQ(font.bold(), row.face->bold) << "bold";
        EXPECT_EQ(font.underline(), row.face->underline) << "underline";
    }
    if (row.wordWrap)
        EXPECT_EQ(label.wordWrap(), *row.wordWrap) << "word wrap";
}

// A control as a failure names it: its kind, its place and, for a label, the start of its caption.
std::string Described(const QWidget& control)
{
    const QRect at = control.geometry();
    QString described = QStringLiteral("%1 at %2,%3 %4x%5")
                            .arg(QLatin1String(control.metaObject()->className()))
                            .arg(at.x())
                            .arg(at.y())
                            .arg(at.width())
                            .arg(at.height());
    if (const auto* label = qobject_cast<const vb::VbLabel*>(&control))
        described += QStringLiteral(" \"%1\"").arg(label->Caption().left(30));
    return described.toStdString();
}

}  // namespace

void ExpectNoneOverlap(const std::vector<const QWidget*>& controls)
{
    // Each pair is tested once, the later control against the earlier.
    for (size_t one = 0; one < controls.size(); ++one)
        for (size_t other = one + 1; other < controls.size(); ++other)
            EXPECT_FALSE(controls[one]->geometry().intersects(controls[other]->geometry()))
                << Described(*controls[one]) << " and " << Described(*controls[other]);
}

void ExpectControlsAsTabled(const std::vector<ControlRow>& rows)
{
    for (const ControlRow& row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        // An ASSERT returns from this function, so a null control also leaves the rows after it
        // unchecked.
        ASSERT_NE(row.control, nullptr);
        if (row.at)
            ExpectPlace(row);
        if (row.visible)
            EXPECT_EQ(vb::IsVisible(*row.control), *row.visible) << "visible";
        // Any look field calls for a label; the row is done if none is set.
        const bool look = row.caption || row.fore || row.back || row.alignment || row.face || row.wordWrap;
        if (!look)
            continue;
        const auto* label = qobject_cast<const vb::VbLabel*>(row.control);
        // A look tabled for a control that is not a label ends the check here.
        ASSERT_NE(label, nullptr) << "a look is tabled for a control that is no label";
        ExpectLook(row, *label);
    }
}

}  // namespace tst
