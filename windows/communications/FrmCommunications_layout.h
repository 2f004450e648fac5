#pragma once

#include "platform/widgets/LabelDescription.h"

#include <QRect>
#include <QString>

#include <cstdint>

// The label presets of the communications view, shared by its layout and its grid list.
namespace comm::view {

// A control array element's name: "lblMenu(3)".
QString Name(const char* array, int index);

// A label of the panel in the console face on one line, named as the control it is: hidden until a menu shows
// it, unless it is a part of the panel that is always there.
vb::LabelDescription Text(const QString& name, const QRect& at, uint32_t fore, const QString& caption = {},
                          Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop, double points = 11.25);

}  // namespace comm::view
