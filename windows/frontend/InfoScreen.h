#pragma once

#include "platform/VbArray.h"
#include "windows/frontend/FrontEndDialog.h"

#include <QPushButton>

#include <cstdint>

// What the about, contact, other-games and story windows share: a column of texts `lblText` over the
// starfield, link labels that open their fixed address, a Close button, and Esc to close.
namespace frontend {

class InfoScreen : public FrontEndDialog {
    Q_OBJECT
public:
    // `lastText` is the upper bound of the form's `lblText` array.
    InfoScreen(const QString& name, const QString& caption, int width, int16_t lastText);

    void Form_KeyDown(int16_t keyCode, int16_t shift) override;
    // A link label opens its address; every other text does nothing.
    void lblText_Click(int16_t index);
    void cmdClose_Click();

    vb::VbArray<vb::VbLabel*> lblText;
    QPushButton* cmdClose = nullptr;

protected:
    static constexpr int kMargin = 24;
    static constexpr int kButtonHeight = 30;

    // Places text `index` at the top of `column`, wrapped to its width, and moves the column on.
    vb::VbLabel* PlaceText(Column& column, int16_t index, const QString& caption, const QFont& font,
                           uint32_t colour = palette::kWhite, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
    // Places link label `index`, showing its link's caption, light orange with a pointing hand.
    vb::VbLabel* PlaceLink(Column& column, int16_t index);
    // The Close button in the lower right corner below `top`, and the window's height ending just below it.
    void PlaceCloseButton(int top);
};

// A paragraph's font: Century Gothic, 12 points.
QFont BodyFont();

}  // namespace frontend
