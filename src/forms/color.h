// Colours as a window description stores them: 0x00BBGGRR, red in the lowest byte.
#pragma once

#include <QColor>

#include <cstdint>

namespace forms {

using OleColor = std::uint32_t;

inline QColor ToQColor(OleColor c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>(c >> 8 & 0xFF), static_cast<int>(c >> 16 & 0xFF));
}

// The face colour of buttons and picture boxes in the classic scheme, for a control whose
// description sets no BackColor.
inline constexpr OleColor ButtonFace = 0x00C0C0C0;

} // namespace forms
