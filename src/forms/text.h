// Texts as a window description holds them (UTF-8) in the strings Qt draws.
#pragma once

#include <QString>

#include <string_view>

namespace forms {

inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace forms
