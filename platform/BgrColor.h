#pragma once

#include <QColor>

#include <cstdint>

namespace vb {

// Colours are written &HBBGGRR: blue in the high byte, red in the low one.
QColor ColorFromBgr(uint32_t bbggrr);
uint32_t BgrFromColor(const QColor& color);

}  // namespace vb
