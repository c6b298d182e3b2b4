#pragma once
// The desktop controls, as the framework's key groups read them. `--help` prints this
// table and the README shows it; a test keeps the two in step.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace host::desktop {

struct Control {
    std::string_view keys;
    std::string_view action;
};

inline constexpr std::array<Control, 15> kControls = {{
    {"Arrows or W A S D", "directions"},
    {"Enter, Space, keypad Enter or Z", "select"},
    {"0 to 9 on either row", "digits"},
    {"Keypad * and /", "asterisk and pound"},
    {"Escape", "back; at the top, the quit question"},
    {"Backspace", "back button"},
    {"M", "menu"},
    {"Left Shift or F1", "soft key 1"},
    {"Right Shift or F2", "soft key 2"},
    {"F11 or F3", "soft key 3"},
    {"F12 or F4", "soft key 4"},
    {"Left mouse button", "touch"},
    {"Wheel", "pinch"},
    {"Print Screen or F10", "screenshot"},
    {"Alt+Enter", "full screen"},
}};

// The table as Markdown rows ("| keys | action |"), one a line, with its header.
std::string ControlsMarkdown();
// The table as aligned plain text for --help.
std::string ControlsText();

}  // namespace host::desktop
