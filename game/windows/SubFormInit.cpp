// The one-time set-up of a window: the common steps around its kind's own
// step, the menus' rows, and the set-up cases of the window class's kinds.

#include "framework/app/MyConfig.h"
#include "framework/render/Canvas.h"
#include "framework/text/TextLayout.h"
#include "game/boot/FormManager.h"
#include "game/making/OwnedItems.h"
#include "game/promotion/NewsBanner.h"
#include "game/state/AppData.h"
#include "game/state/MakingState.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/KindSteps.h"

namespace game::windows {

namespace {

using windows::KindConfig;
using namespace windows;

// Sets a window up once before use. Init fetches the singletons, picks the soft-key labels from
// configData_, applies the flags resultNow_ and recipeNow_, then runs the kind's registered step.
// The steps namespace holds such steps; those for menus fill menus_ through Rows and AddMenu, in
// the order in which FrameMenu later indexes it with select_. Labels are written in sequence, so a
// later rule replaces an earlier one.
core::String Label(int32_t index) {
    const std::u16string_view label = state::tables::kSoftLabels[size_t(index)];
    return core::String::Static(label.data(), int32_t(label.size()));
}

// Appends to whatever rows the window already has, so a step that must start afresh sets menus_ to
// null first.
void Rows(SubForm& w, std::initializer_list<int32_t> ids) {
    for (int32_t id : ids)
        w.AddMenu(id, 1);
}

}  // namespace

core::JArray<core::String> SubForm::ManualPages() {
    const state::AppData* app = state::AppData::GetInstance();
    return app ? app->manualTexts_ : core::JArray<core::String>();
}

bool SubForm::Init() {
    boot::MyFormBase::Init();
    apdat_ = state::AppData::GetInstance();
    canvas_ = tovel::vanta::ui::Canvas::GetInstance();
    formMan_ = boot::FormManager::GetInstance();
    canvas_->DecideKeyState();
    drawRankNewRecord_ = false;
    auto& core = Shared().core;
    // A dialog asked on behalf of a pending question leaves its flags set.
    if (type_ != TYPE_DIALOG) {
        core.nowHealMakePointDialog_ = false;
        core.nowHealMakePointDialogGoToShop_ = false;
        core.nowKakunin_ = false;
    }
    setLogLatest_ = false;
    frame_ = 0;
    frame2_ = 0;

    // A type out of range takes the labels of entry 0 instead of reading past the table.
    const KindConfig& config = configData_[size_t(InRange(type_) ? type_ : 0)];
    const int32_t third =
        type_ == TYPE_SYSTEM_MENU_WINDOW && ::cfg::MyConfig::TAPJOY_ENABLE ? SOFT_BONUS : SOFT_NONE;
    SetSoftLabel(Label(config.left), Label(config.right), Label(third), core::String());

    state::MakingState& making = state::MakingState::Get();
    // Works once: the next window to be set up has its labels blanked, and the flag is cleared.
    if (making.resultNow_) {
        SetSoftLabel(Label(SOFT_NONE), Label(SOFT_NONE), core::String(), core::String());
        making.resultNow_ = false;
    }
    if (core.recipeNow_) {
        // This branch leaves recipeNow_ set for the list underneath, and because it returns early
        // it repeats the two closing lines of Init.
        if (type_ == TYPE_MOVE_SUCRET_INFO) {
            // Opened over a recipe list: it keeps the list's state and sets
            // itself up no further.
            menus_ = nullptr;
            select_ = 0;
            core.scrollPageNow_ = 0;
            state::WorldState::Get().SetUpdateNewFlag();
            return true;
        }
        // These three kinds keep the labels chosen so far, yet the flag is cleared for them as
        // well.
        if (type_ != TYPE_SUCRET_MOVESALE_INFO_SET && type_ != TYPE_SUCRET_INFO_RECIPE_LABO &&
            type_ != TYPE_SELECT_OSUSUME_MYSHOP_DETAIL)
            SetSoftLabel(Label(SOFT_ERASE), Label(SOFT_MODORU), core::String(), core::String());
        core.recipeNow_ = false;
    }

    // The shared reset comes first, so a kind's own step may choose another
    // row.
    const KindOps& ops = KindRegistry::Get().Of(type_);
    if (ops.sortSetup)
        steps::SetupSort(*this);
    if (ops.init)
        ops.init(*this);

    // Runs after the kind's step, so a scroll page chosen there would not last.
    core.scrollPageNow_ = 0;
    state::WorldState::Get().SetUpdateNewFlag();
    return true;
}

// Builds a new outer array one longer and puts it in place, so an array that someone already holds
// does not change. With two rows present the new {id, state} pair goes to index 2. A null menus_
// counts as empty.
void SubForm::AddMenu(int32_t menuId, int32_t state) {
    if (menus_.IsNull())
        menus_ = JArray<JArray<int32_t>>(0);
    JArray<JArray<int32_t>> rows(menus_.Length() + 1);
    for (int32_t i = 0; i < menus_.Length(); ++i)
        rows[i] = menus_[i];
    rows[menus_.Length()] = JArray<int32_t>{menuId, state};
    menus_ = rows;
}

namespace steps {

bool SetupMainMenu(SubForm& w) {
    // Without this a second set-up would double the rows.
    w.menus_ = nullptr;
    Rows(w, {MENU_SUCRET, MENU_ACT, MENU_MAILORDER, MENU_CLERK, MENU_INFO, MENU_SYSTEM});
    return true;
}

bool SetupSystemMenu(SubForm& w) {
    Rows(w, {MENU_FRIEND, MENU_MATCHING, MENU_SAVE, MENU_CONFIG, MENU_TUTORIAL, MENU_RANKING,
             MENU_EXIT});
    return true;
}

bool SetupManual(SubForm& w) {
    w.textLay_ = std::make_unique<tovel::vanta::ui::TextLayout>();
    w.textLay_->SetSize(boot::MyFormBase::Jp() ? 146 : 186, 124);
    w.textLay_->SetLineSpace(6);
    w.textLay_->SetColor(state::tables::ColorOfRGB(30, 30, 30));
    // Without a manual, or past its end, the page is empty rather than a
    // crash.
    const core::JArray<core::String> pages = SubForm::ManualPages();
    // Pages count from 0, so page_ 3 of a manual with three pages is already past the end.
    const bool shown = w.page_ >= 0 && w.page_ < pages.size();
    w.textLay_->SetText(shown ? pages[w.page_] : core::String(u""));
    w.textLay_->Flush();
    return true;
}

bool SetupSave(SubForm& w) {
    // The empty button text becomes InitDialog's default, so the save window has one button.
    w.InitDialog(core::String(u"ゲームセーブ中"), core::String(u""));
    return true;
}

bool SetupNews(SubForm& w) {
    if (w.textLay_)
        w.textLay_->Flush();
    // The announcement goes above the paper, so the player reads it first.
    w.Push(SubForm::MakeDialog(core::String(u"業界新聞｢ｽｲｰﾂ通信｣が<br>発行されました。")));
    return true;
}

bool SetupMakingMenu(SubForm& w) {
    w.menus_ = nullptr;
    w.select_ = 0;
    Rows(w, {MENU_FINISH, MENU_RESET, MENU_TOSHOP});
    return true;
}

// Init also calls this ahead of the kind's own step when sortSetup is set.
bool SetupSort(SubForm& w) {
    w.menus_ = nullptr;
    w.select_ = 0;
    return true;
}

bool SetupSucretMenu(SubForm& w) {
    Rows(w, {MENU_SUCRET_MAKE, MENU_MATERIAL_INFO, MENU_DEVELOP});
    if (making::CheckHaveItem(40))
        w.AddMenu(MENU_RECOMMEND, 1);
    // No row is chosen at first: FrameMenu returns a null row for -1, and the down key moves to
    // (-1 + 1) % n = 0.
    w.select_ = -1;
    return true;
}

bool SetupActMenu(SubForm& w) {
    w.AddMenu(MENU_INVEST, 1);
    if (state::WorldState::Get().GetFlag(state::Flag::FLAG_CONCOUR_AVAILABLE))
        w.AddMenu(MENU_CONCOURS, 1);
    w.AddMenu(MENU_NORA_CONCOURS, 1);
    state::AppData* app = state::AppData::GetInstance();
    // The tests stand in this order so that the save value is read only with an app and save data
    // present. UpdateActMenu goes by row id, so a row left out here shifts nothing there.
    if (app && app->HasSaveData() && app->GetSaveInt(state::SAVEI_TARROW_COME) == 1)
        w.AddMenu(MENU_SHOP, 1);
    w.AddMenu(MENU_DENDOU, 1);
    w.select_ = -1;
    return true;
}

bool SetupEquipMenu(SubForm& w) {
    w.AddMenu(MENU_SHELF_INFO, 1);
    return true;
}

bool SetupInfo(SubForm& w) {
    Rows(w, {MENU_SUCRET_RECIPE, MENU_CUSTOMER_DATA, MENU_SHOP_INFO});
    w.select_ = -1;
    return true;
}

bool SetupClerkMenu(SubForm& w) {
    Rows(w, {MENU_CLERK_TRAINING, MENU_ITEM_TO_CLERK, MENU_CLERK_DATA});
    w.select_ = -1;
    return true;
}

bool SetupCommandMenu(SubForm& w) {
    Rows(w, {MENU_RENAME, MENU_ERASE});
    return true;
}

bool SetupHomeMenu(SubForm& w) {
    Rows(w, {MENU_MOVE_ORDER, MENU_MOVE_SALES_LOG, MENU_PAST_LOG, MENU_ITEM_COMPOSITION});
    w.select_ = -1;
    return true;
}

bool SetupHomeMakeMenu(SubForm& w) {
    w.menus_ = nullptr;
    Rows(w, {MENU_DESIGN, MENU_MENU_HOME, MENU_SERVICE, MENU_BBS, MENU_PRESENT});
    return true;
}

bool SetupSystemMenuWindow(SubForm& w) {
    // A close request left over from before would otherwise shut this window at its first update.
    SubForm::Shared().core.closeMainSystem_ = false;
    w.newsBanner_ = core::New<promotion::NewsBanner>(promotion::NewsBanner::KeyConfig::Default, 80,
                                                     promotion::NewsBanner::None);
    return true;
}

bool SetupGetServerTime(SubForm& w) {
    w.InitGetServerTime();
    return true;
}

}  // namespace steps

}  // namespace game::windows
