/*
 * Converts between &HBBGGRR integers and QColor by shifting bytes.
 */
#include "platform/BgrColor.h"

namespace vb {

// For example, 0x0000FF gives pure red, because the low byte is red.
QColor ColorFromBgr(uint32_t bbggrr)
{
    return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                  static_cast<int>((bbggrr >> 16) & 0xFF));
}

// The colour's alpha is not kept.
uint32_t BgrFromColor(const QColor& color)
{
    return static_cast<uint32_t>(color.red()) | static_cast<uint32_t>(color.green()) << 8 |
           static_cast<uint32_t>(color.blue()) << 16;
}

}  // namespace vb
