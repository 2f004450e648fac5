/*
 * Builds a form's labels from its table rows. MakeLabel turns one row into a new VbLabel on the
 * parent, and MakeLabels stores each label through its row's reference into the form's member, in
 * table order.
 */
#include "platform/widgets/LabelDescription.h"

#include <QWidget>

namespace vb {

VbLabel* MakeLabel(QWidget* parent, const LabelDescription& row)
{
    auto* label = new VbLabel(parent, row.caption);
    label->setObjectName(row.name);
    label->setFont(row.font);
    label->SetForeColor(row.fore);
    if (row.back)
        label->SetBackColor(*row.back);
    label->setAlignment(row.alignment);
    label->setWordWrap(row.wordWrap);
    if (row.units == Units::Twips)
        SetTwipsGeometry(*label, row.at.left(), row.at.top(), row.at.width(), row.at.height());
    else
        label->setGeometry(row.at);
    // Comes after the font, wrap and geometry are set, because the fitted size is measured from
    // them; a wrapping label keeps the width just placed.
    if (row.autoSize) {
        if (row.wordWrap)
            label->resize(label->width(), label->heightForWidth(label->width()));
        else
            label->adjustSize();
    }
    if (row.cursor)
        label->setCursor(*row.cursor);
    SetVisible(*label, row.visible);
    return label;
}

void MakeLabels(QWidget* parent, std::initializer_list<LabelRow> rows)
{
    for (const LabelRow& row : rows)
        row.label = MakeLabel(parent, row.description);
}

}  // namespace vb
