/*
 * Renders the kControls table as Markdown or as aligned plain text, both in table order.
 */
#include "host/desktop/Controls.h"

namespace host::desktop {

std::string ControlsMarkdown() {
    std::string out = "| keys | action |\n|---|---|\n";
    for (const Control& c : kControls) {
        out += "| " + std::string(c.keys) + " | " + std::string(c.action) + " |\n";
    }
    return out;
}

std::string ControlsText() {
    size_t width = 0;
    for (const Control& c : kControls) {
        // Longest key text in bytes; the padding below adds two, so lengths 1 and 5 get 6 and 2
        // spaces.
        width = std::max(width, c.keys.size());
    }
    std::string out;
    for (const Control& c : kControls) {
        out += "  " + std::string(c.keys) + std::string(width - c.keys.size() + 2, ' ') +
               std::string(c.action) + "\n";
    }
    return out;
}

}  // namespace host::desktop
