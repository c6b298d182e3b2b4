#pragma once
// The body of the desktop host's text fuzz target, shared with the test that
// replays its committed seeds in every build.
//
// Input: one byte choosing the field's mode and maximum, then text split at
// NUL bytes. The first part is read as a user-dirs.dirs file; each further
// part is typed into the field (insert, then a cursor key chosen by its first
// byte) and wrapped as dialog text. The field must hold valid UTF-8 within its
// maximum, with the cursor on a code point boundary; the pictures folder must
// be absolute; every wrapped line must come from the text. A crash, a hang or
// an exception is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/desktop/DialogModel.h"
#include "host/desktop/Folders.h"

namespace fuzz {

inline bool ValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        const size_t n = c < 0x80         ? 1
                         : (c >> 5) == 6  ? 2
                         : (c >> 4) == 14 ? 3
                         : (c >> 3) == 30 ? 4
                                          : 0;
        if (n == 0 || i + n > s.size())
            return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xc0) != 0x80)
                return false;
        i += n;
    }
    return true;
}

inline void RunDesktopText(const uint8_t* data, size_t size) {
    using host::desktop::InputMode;
    if (size < 1)
        return;
    const InputMode mode = InputMode(data[0] % 3);
    const int maxLength = 1 + (data[0] >> 2) % 40;
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    size_t nul = rest.find('\0');
    const std::string_view dirs = rest.substr(0, nul);
    if (auto pics = host::desktop::PicturesDirFromUserDirs(dirs, "/home/fuzz"))
        if (pics->empty() || (*pics)[0] != '/')
            std::abort();

    host::desktop::TextField field("", maxLength, mode);
    auto width = [](std::string_view s) { return float(s.size()); };
    while (nul != std::string_view::npos) {
        rest = rest.substr(nul + 1);
        nul = rest.find('\0');
        const std::string_view part = rest.substr(0, nul);
        field.Insert(part);
        switch (part.empty() ? 0 : static_cast<unsigned char>(part[0]) % 7) {
            case 1:
                field.Backspace();
                break;
            case 2:
                field.Delete();
                break;
            case 3:
                field.Left();
                break;
            case 4:
                field.Right();
                break;
            case 5:
                field.Home();
                break;
            case 6:
                field.End();
                break;
            default:
                break;
        }
        const std::string& text = field.Text();
        if (!ValidUtf8(text) || field.Length() > maxLength || field.Cursor() > text.size() ||
            !ValidUtf8(std::string_view(text).substr(0, field.Cursor())))
            std::abort();
        for (const std::string& line : host::desktop::WrapText(part, 12.0f, width))
            if (line.size() > part.size())
                std::abort();
    }
}

}  // namespace fuzz
