// The business-command window's slide and its first-time talk, whether the
// bottom strip must give way to a window, and the weekday banner's texts.

#include <string_view>

#include "framework/app/FormManagerBase.h"
#include "game/boot/SubFormBase.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/windows/SubForm.h"
#include "game/windows/WindowKinds.h"

namespace game::screen {

namespace {

// Opening from 0 takes four calls to reach 20; the fifth goes to 25, is set back to 20 and gets as
// far as the talk.
constexpr int32_t kSlideStep = 5, kSlideShown = 20;
constexpr int32_t kMedalShown = 45;
constexpr char16_t kFirstCommandTalk[] =
    u"右上に表示されている満足メダルを使って、営業活動が行えますよ。";
// Sunday comes first, in the order of kWeekly in FrameTexts.h.
constexpr std::u16string_view kYoubiInfo[] = {
    u"殿堂ﾚｱｱｲﾃﾑ率UP",  u"食材強化経験値UP", u"ｺﾝｸｰﾙ費用半額",   u"ﾚｼﾋﾟﾗﾎﾞ3周目ｽﾀｰﾄ",
    u"営業ｺﾏﾝﾄﾞ効果UP", u"行商ﾚｱｱｲﾃﾑ率UP",   u"創作経験値1.5倍",
};

}  // namespace

void GameForm::UpdateCommandWindow() {
    state::WorldState& w = state::WorldState::Get();
    if (!w.bottom_command_show) {
        w.command_off_y = std::max(0, w.command_off_y - kSlideStep);
        return;
    }
    state::AppData& app = *state::AppData::GetInstance();
    // Set again on every call while the window is wanted, so the medal display's count starts over
    // each time.
    app.SetSaveInt(state::AppData::SAVEI_SHOW_MEDAL_FRAME, kMedalShown);
    w.command_off_y += kSlideStep;
    if (w.command_off_y <= kSlideShown)
        return;
    w.command_off_y = kSlideShown;
    // The flag is set along with opening the talk; without it the talk would open again on each
    // later call.
    if (!w.GetFlag(state::Flag::FLAG_FIRST_COMMAND)) {
        const String talk(kFirstCommandTalk);
        OpenWindow(windows::SubForm::MakeTalkForm(talk), windows::WindowKinds::TYPE_TALK, talk);
        w.SetFlag(state::Flag::FLAG_FIRST_COMMAND);
    }
}

bool GameForm::HideBottomInfo() {
    auto* manager = tovel::vanta::form::FormManagerBase::GetInstance();
    if (!manager)
        return false;
    // Mostly the screen itself is on top: answered without a reference taken.
    if (const GameForm* screen = sceneOwner_;
        screen && manager->IsTop(screen) && screen->GetId() != state::AppData::FORMID_SUB)
        return false;
    const auto top = manager->GetTopForm();
    if (!top || top->GetId() != state::AppData::FORMID_SUB)
        return false;
    // A menu leaves the strip usable. Any other sub-form hides it, and so does one that is not a
    // SubFormBase, where the cast gives null.
    auto* window = dynamic_cast<boot::SubFormBase*>(top.get());
    return !window || !window->IsMenu();
}

core::String GameForm::GetYoubiInfo(int32_t youbi) {
    if (youbi < 0 || youbi >= int32_t(std::size(kYoubiInfo)))
        return String(u"");
    // The String can point straight at the table's literals, since they live as long as the
    // program.
    return String::Static(kYoubiInfo[youbi].data(), int32_t(kYoubiInfo[youbi].size()));
}

}  // namespace game::screen
