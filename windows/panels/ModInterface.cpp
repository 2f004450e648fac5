#include "windows/panels/ModInterface.h"

#include "platform/widgets/Controls.h"
#include "windows/panels/FrmPanel.h"

#include <QWidget>

#include <functional>

namespace {

// One row of the layout: which control, and its left, top, width and height in pixels of the panel.
struct Placement {
    std::function<QWidget&(FrmPanel&)> control;
    QRect rect;
};

template <class Array>
void SetAllVisible(Array& controls, bool visible)
{
    for (int32_t index = controls.LBound(); index <= controls.UBound(); ++index)
        vb::SetVisible(*controls(index), visible);
}

std::vector<Placement> Layout()
{
    std::vector<Placement> rows;
    const auto header = [](int index) { return [index](FrmPanel& f) -> QWidget& { return *f.lblHeader(index); }; };
    const auto related = [](int index) { return [index](FrmPanel& f) -> QWidget& { return *f.lblRelated(index); }; };
    const auto links = [](int index) { return [index](FrmPanel& f) -> QWidget& { return *f.lblLinks(index); }; };
    // The header: title, place, clearance, health, and after a gap the date.
    rows.push_back({header(0), {48, 96, 433, 17}});
    rows.push_back({header(1), {48, 116, 433, 17}});
    rows.push_back({header(3), {48, 144, 433, 17}});
    rows.push_back({header(4), {48, 164, 433, 17}});
    rows.push_back({header(2), {48, 216, 433, 17}});
    // The record lies over the list: its title on the list heading's line, its body over the rows.
    rows.push_back({[](FrmPanel& f) -> QWidget& { return *f.lblBody(0); }, {44, 296, 441, 17}});
    rows.push_back({[](FrmPanel& f) -> QWidget& { return *f.txtBox; }, {44, 312, 441, 277}});
    // The related links fill three columns of two, column by column.
    rows.push_back({related(0), {48, 592, 145, 17}});
    const int columns[] = {48, 192, 340};
    for (int link = 1; link <= 6; ++link)
        rows.push_back({related(link), {columns[(link - 1) / 2], link % 2 == 1 ? 612 : 628, 145, 17}});
    rows.push_back({[](FrmPanel& f) -> QWidget& { return *f.imgRed; }, {176, 664, 73, 65}});
    rows.push_back({[](FrmPanel& f) -> QWidget& { return *f.imgGreen; }, {280, 664, 73, 65}});
    rows.push_back({links(0), {44, 296, 429, 17}});
    for (int row = 1; row <= 10; ++row)
        rows.push_back({links(row), {44, 332 + 24 * (row - 1), 429, 17}});
    return rows;
}

}  // namespace

void ModInterface::PositionPanelControls()
{
    static const std::vector<Placement> layout = Layout();
    FrmPanel& form = *frmPanel;
    for (const Placement& placement : layout)
        placement.control(form).setGeometry(placement.rect);
}

void ModInterface::ShowLinks()
{
    SetAllVisible(frmPanel->lblLinks, true);
}

void ModInterface::HideLinks()
{
    SetAllVisible(frmPanel->lblLinks, false);
}

void ModInterface::ShowHeader()
{
    SetAllVisible(frmPanel->lblHeader, true);
}

void ModInterface::ShowRecord()
{
    vb::SetVisible(*frmPanel->lblBody(0), true);
    vb::SetVisible(*frmPanel->txtBox, true);
}

void ModInterface::HideRecord()
{
    vb::SetVisible(*frmPanel->lblBody(0), false);
    vb::SetVisible(*frmPanel->txtBox, false);
    SetAllVisible(frmPanel->lblRelated, false);
}

void ModInterface::HideHeader()
{
    HideRecord();
    SetAllVisible(frmPanel->lblHeader, false);
}
