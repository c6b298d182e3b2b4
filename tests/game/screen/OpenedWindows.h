#pragma once
// The windows the shop screen opened, read off the game's form manager: each
// keeps the kind it was opened as and the text it was made from. A mark
// remembers what was seen, so a test asks for what opened since.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/boot/FormManager.h"
#include "game/state/AppData.h"
#include "game/windows/SubForm.h"

namespace sweetshop::test {

struct OpenedWindow {
    int32_t kind;
    std::string text;
    core::Ref<game::windows::SubForm> form;
    // "window kind text", as the screen tests log it.
    std::string Line() const { return "window " + std::to_string(kind) + " " + text; }
};

// The shop screen's windows on the stack, top first; closed ones still
// waiting for their finish included.
inline std::vector<OpenedWindow> StackWindows(
    const tovel::vanta::form::FormManagerBase* manager = game::boot::FormManager::GetInstance()) {
    std::vector<OpenedWindow> out;
    if (!manager)
        return out;
    for (int32_t i = manager->GetFormsNum(); i-- > 0;) {
        auto w = core::As<game::windows::SubForm>(manager->GetForm(i));
        if (w && w->openedKind_ >= 0)
            out.push_back({w->openedKind_, w->openedText_.ToUtf8(), w});
    }
    return out;
}

class WindowMark {
  public:
    // The windows opened since the mark, first opened first; they are marked.
    // Each goes directly above the screen, so with the screen on the stack
    // the first opened is the highest; with it off, the lowest.
    std::vector<OpenedWindow> Since() {
        std::vector<OpenedWindow> fresh;
        for (auto& w : StackWindows())
            if (std::find(seen_.begin(), seen_.end(), w.form) == seen_.end())
                fresh.push_back(std::move(w));
        if (!ScreenOnStack())
            std::reverse(fresh.begin(), fresh.end());
        for (const auto& w : fresh)
            seen_.push_back(w.form);  // held, so no new window takes its address
        return fresh;
    }
    void Mark() { Since(); }
    // The kinds opened since the mark.
    std::vector<int32_t> Kinds() {
        std::vector<int32_t> kinds;
        for (const auto& w : Since())
            kinds.push_back(w.kind);
        return kinds;
    }

  private:
    static bool ScreenOnStack() {
        const auto* manager = game::boot::FormManager::GetInstance();
        for (int32_t i = 0; manager && i < manager->GetFormsNum(); ++i)
            if (manager->GetForm(i)->GetId() == game::state::AppData::FORMID_GAME)
                return true;
        return false;
    }
    std::vector<core::Ref<game::windows::SubForm>> seen_;
};

}  // namespace sweetshop::test
