/*
 * Builds a VbLabel on the parent from a LabelSpec. MakeLabels fills each LabelRow's referenced
 * member with the label made from its spec, in the rows' order.
 */
#include "platform/widgets/LabelSpec.h"

#include <QWidget>

namespace vb {

VbLabel* MakeLabel(QWidget* parent, const LabelSpec& spec)
{
    auto* label = new VbLabel(parent, spec.caption);
    label->setObjectName(spec.name);
    label->setFont(spec.font);
    label->SetForeColor(spec.fore);
    if (spec.back)
        label->SetBackColor(*spec.back);
    label->setAlignment(spec.alignment);
    label->setWordWrap(spec.wordWrap);
    if (spec.units == Units::Twips)
        SetTwipsGeometry(*label, spec.at.left(), spec.at.top(), spec.at.width(), spec.at.height());
    else
        label->setGeometry(spec.at);
    // Sizing to the caption must follow the font, wrap and geometry it is measured from; a
    // wrapping label keeps its placed width, and only its height follows its lines.
    if (spec.autoSize) {
        if (spec.wordWrap)
            label->resize(label->width(), label->heightForWidth(label->width()));
        else
            label->adjustSize();
    }
    if (spec.cursor)
        label->setCursor(*spec.cursor);
    SetVisible(*label, spec.visible);
    return label;
}

void MakeLabels(QWidget* parent, std::initializer_list<LabelRow> rows)
{
    for (const LabelRow& row : rows)
        row.label = MakeLabel(parent, row.spec);
}

}  // namespace vb
