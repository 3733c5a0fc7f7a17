// A window description: the fixed data from which the run time builds a window and its controls.
// Places and sizes are twips from the container's inner top-left corner; colours are 0x00BBGGRR;
// pictures name held files in the program's resources. A property left unset keeps the control
// kind's default.
#pragma once

#include "color.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace forms {

enum class Kind { PictureBox, Image, Label, CommandButton, HScrollBar, VScrollBar, Shape };

struct FontDesc {
    std::string_view Face; // as the description names it; a stand-in is found where it is missing
    double Size;           // points, 20 twips to the point
    int Weight;            // 400 normal, 700 bold
    int Charset;           // 128: Shift-JIS; kept as stored, Qt fonts have no character sets
};

// MousePointer 99: the pointer over the control is its MouseIcon picture.
inline constexpr int MousePointerCustom = 99;

struct ControlDesc {
    std::string_view Name;
    Kind Type;
    std::string_view Container; // the form's name, or a picture box's
    int Left, Top, Width, Height;
    std::optional<int> TabIndex = {};
    std::string_view Caption = {}; // UTF-8
    std::optional<OleColor> BackColor = {};
    std::optional<OleColor> ForeColor = {};
    std::optional<OleColor> FillColor = {};
    std::optional<int> FillStyle = {}; // 0: solid
    const FontDesc *Font = nullptr;
    std::string_view Picture = {};
    bool Visible = true;
    int MousePointer = 0;
    std::string_view MouseIcon = {};
};

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

struct FormDesc {
    std::string_view Name;
    std::string_view Caption;
    WindowState State;
    int Left, Top, Width, Height; // the place and size when not maximised
    OleColor BackColor;
    int MousePointer;           // 99 with no MouseIcon: the platform's default pointer
    std::string_view Icon;
    std::string_view LinkTopic; // stored with the window; nothing reads it
    std::span<const ControlDesc> Controls; // in the order of the description
};

} // namespace forms
