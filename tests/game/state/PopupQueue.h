#pragma once
// The game state's pop-up queue as "text/frames" lines, oldest first.

#include <string>
#include <vector>

#include "game/state/AppData.h"

namespace sweetshop::test {

inline std::vector<std::string> QueuedPopups() {
    std::vector<std::string> out;
    if (game::state::AppData* app = game::state::AppData::GetInstance())
        for (int32_t i = 0; i < app->popupBuffer_.Size(); ++i) {
            const auto* p = app->popupBuffer_.ElementAt(i);
            out.push_back(p->text_.ToUtf8() + "/" + std::to_string(p->frameEnd_));
        }
    return out;
}

// The queued lines, the queue emptied: an identical pop-up is queued again.
inline std::vector<std::string> TakePopups() {
    std::vector<std::string> out = QueuedPopups();
    if (game::state::AppData* app = game::state::AppData::GetInstance())
        app->popupBuffer_.Clear();
    return out;
}

}  // namespace sweetshop::test
