#include "game/windows/WaitingWindow.h"

#include <string>
#include <string_view>

#include "framework/app/FormManagerBase.h"
#include "framework/render/Canvas.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/state/AppData.h"
#include "game/windows/SubForm.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/WindowTables.h"

namespace game::main {

namespace {

using tovel::vanta::form::FormBase;
using tovel::vanta::form::FormManagerBase;
using tovel::vanta::ui::Canvas;

// The kind's constant name; empty for numbers no kind uses.
constexpr std::string_view KindName(int32_t kind) {
// The name serves both as the case label and, through #name, as the returned text, so the two
// can't drift apart: KIND(TYPE_TALK) gives case WindowKinds::TYPE_TALK returning "TYPE_TALK". Each
// entry returns, so none falls into the next. A literal lives as long as the program, which keeps
// the returned view valid.
#define KIND(name)          \
    case WindowKinds::name: \
        return #name;
    // A constant added to WindowKinds needs a line here as well, or its notice shows no name.
    // Listing one twice does not compile, since the case values would clash.
    switch (kind) {
        KIND(TYPE_TALK)
        KIND(TYPE_DIALOG)
        KIND(TYPE_MAIN_MENU)
        KIND(TYPE_SYSTEM_MENU)
        KIND(TYPE_CONFIG)
        KIND(TYPE_MANUAL)
        KIND(TYPE_SAVE)
        KIND(TYPE_WAIT)
        KIND(TYPE_NEWS)
        KIND(TYPE_EVENT)
        KIND(TYPE_MAKING_MENU)
        KIND(TYPE_SORT)
        KIND(TYPE_CONCOURS)
        KIND(TYPE_CLERK)
        KIND(TYPE_BUY)
        KIND(TYPE_BUY_MENU)
        KIND(TYPE_RECIPE)
        KIND(TYPE_EXAM)
        KIND(TYPE_MAILORDER_RESULT)
        KIND(TYPE_MOVEORDER_SELECT)
        KIND(TYPE_CHANGE_ROLE)
        KIND(TYPE_SET_DISH)
        KIND(TYPE_SUCRET_INFO)
        KIND(TYPE_TALK_AND_GO_SHOP)
        KIND(TYPE_SUCRET_MENU)
        KIND(TYPE_TALK_AND_CLERK)
        KIND(TYPE_MATERIAL_INFO)
        KIND(TYPE_ITEM)
        KIND(TYPE_ITEM_USE)
        KIND(TYPE_ACT_MENU)
        KIND(TYPE_SHELF_INFO)
        KIND(TYPE_CUSTOMER_DATA)
        KIND(TYPE_SELECT_CONCOURS_SUCRET)
        KIND(TYPE_DEVELOP)
        KIND(TYPE_MATERIAL_DETAIL)
        KIND(TYPE_SUCRET_INFO_GAMEFORM)
        KIND(TYPE_RECIPE_SET)
        KIND(TYPE_SUCRET_DETAIL_SET)
        KIND(TYPE_EVENT_HOLD)
        KIND(TYPE_TALK_AND_SAMPLING)
        KIND(TYPE_SAMPLING)
        KIND(TYPE_SUCRET_INFO_SET)
        KIND(TYPE_SHELF_CHANGE)
        KIND(TYPE_CONCOUR_SAMPLING)
        KIND(TYPE_EQUIP_MENU)
        KIND(TYPE_INVEST)
        KIND(TYPE_SUCRET_INFO_CONCOUR)
        KIND(TYPE_INFO)
        KIND(TYPE_SHOP_INFO)
        KIND(TYPE_CLERK_TRAINING)
        KIND(TYPE_CLERK_MENU)
        KIND(TYPE_EDUCATE)
        KIND(TYPE_EDUCATE_RESULT)
        KIND(TYPE_COMMAND_MENU)
        KIND(TYPE_GET_NEW_MATERIAL)
        KIND(TYPE_NEW_CUSTOMER)
        KIND(TYPE_MAKING_CLERK)
        KIND(TYPE_CLEARPOINT)
        KIND(TYPE_HOME_MENU)
        KIND(TYPE_HOMEMAKE_MENU)
        KIND(TYPE_SHOP_RANKING)
        KIND(TYPE_SHOP_RANKING_INVITATION)
        KIND(TYPE_SELECT_EQUIP)
        KIND(TYPE_SELECT_PLAN)
        KIND(TYPE_MOVE_SALES_LOG)
        KIND(TYPE_RECIPE_MOVESALE_SET)
        KIND(TYPE_SUCRET_MOVESALE_INFO_SET)
        KIND(TYPE_SELECT_PLACE)
        KIND(TYPE_SELECT_TIME)
        KIND(TYPE_MOVE_SUCRET_INFO)
        KIND(TYPE_MOVE_SALES_RESULT)
        KIND(TYPE_MOVE_SALES_PAST_LOG)
        KIND(TYPE_MOVE_SALES_TRESURE_RESULT)
        KIND(TYPE_DENDOU)
        KIND(TYPE_ITEM_COMPOTISION_LIST)
        KIND(TYPE_ITEM_COMPOTISION_INFO)
        KIND(TYPE_ITEM_USE_CLERK)
        KIND(TYPE_INTERIOR_SELECT_YANE)
        KIND(TYPE_INTERIOR_SELECT_HISASHI)
        KIND(TYPE_INTERIOR_SELECT_GENKAN)
        KIND(TYPE_INTERIOR_SELECT_KADAN)
        KIND(TYPE_INTERIOR_SELECT_HASHIRA)
        KIND(TYPE_INTERIOR_SELECT_SHUTTER)
        KIND(TYPE_INTERIOR_SELECT_TABLE)
        KIND(TYPE_INTERIOR_SELECT_INNER_SHOP)
        KIND(TYPE_SPECIAL_MINI_MAKE_LIMIT_UP)
        KIND(TYPE_SPECIAL_MINI_MAKE_HEAL)
        KIND(TYPE_SYSTEM_MENU_WINDOW)
        KIND(TYPE_SPECIAL_MINI_USE_ITEM_BONUS)
        KIND(TYPE_MATERIAL_USE_ITEM_LIST)
        KIND(TYPE_CLERK_USE_ITEM_LIST)
        KIND(TYPE_PRODUCTION_GET_EXP)
        KIND(TYPE_SPECIAL_MINI_WINDOW)
        KIND(TYPE_GET_CONCOUR_TRESURE_RESULT)
        KIND(TYPE_KYOUKA_RECIPE)
        KIND(TYPE_RECIPE_LABO)
        KIND(TYPE_SUCRET_INFO_RECIPE_LABO)
        KIND(TYPE_SELECT_KYOUKA_COURSE)
        KIND(TYPE_LABO_EVENT_NG)
        KIND(TYPE_LABO_EVENT_OK)
        KIND(TYPE_LABO_EVENT_CHALLENGE)
        KIND(TYPE_GET_DENDOU_TRESURE_RESULT)
        KIND(TYPE_GATYA)
        KIND(TYPE_SPECIAL_WEEKLY_BONUS)
        KIND(TYPE_GATYA_MENU)
        KIND(TYPE_SELECT_OSUSUME_MENU)
        KIND(TYPE_SELECT_OSUSUME_MYSHOP)
        KIND(TYPE_SELECT_OSUSUME_MYSHOP_DETAIL)
        KIND(TYPE_CHARA_MAKE_UPPER)
        KIND(TYPE_CHARA_MAKE_LOWER)
        KIND(TYPE_CHARA_MAKE_HEAD)
        KIND(TYPE_CHARA_MAKE_MENU)
        KIND(TYPE_GET_SERVER_TIME)
        KIND(TYPE_SUCRET_OSUSUME_INFO)
        KIND(TYPE_SPECIAL_MINI_WINDOW_GET_TICKET)
        KIND(TYPE_TALK_INSTALL_BONUS)
        KIND(TYPE_TAP_JOY)
        KIND(TYPE_CHECK_VERSION)
        KIND(TYPE_SCREEN_SHOT_BONUS_GET)
        default:
            // Reached by the gaps in the numbering, such as 2 or 82, and by numbers outside the
            // range.
            return {};
    }
#undef KIND
}

// Changes the window's texts and labels but not type_, so the window still counts as the kind it
// stands in for.
bool SetupWaiting(SubForm& w) {
    // The length is given in UTF-16 units, ten for this text, and the characters belong to a
    // literal that outlives every window.
    w.header_ = core::String::Static(kWaitingText.data(), int32_t(kWaitingText.size()));
    const std::string_view name = KindName(w.type_);
    w.text_ = core::String::FromUtf8(std::string(name));
    // Whatever the kind itself would show, back is what closes the notice.
    w.SetSoftLabel(update::Label(windows::SOFT_NONE), update::Label(windows::SOFT_MODORU),
                   core::String(), core::String());
    return true;
}

// The form manager updates only the top form: the notice hands its frame on
// to the screen right below it. A window below keeps waiting, as windows
// under windows do; it has its turn once the notice is gone.
void RunScreenBelow(SubForm& w) {
    // The window's own manager comes first, the global one is the fallback. With neither, the
    // frame passes without running anything.
    FormManagerBase* manager = w.formMan_ ? w.formMan_ : FormManager::GetInstance();
    if (!manager)
        return;
    // Position of the notice in the manager's forms; the one below has the next lower index, so a
    // notice at 2 looks at form 1. At 0 there is nothing below, and the test also keeps at - 1
    // from going negative.
    const int32_t at = manager->GetFormIndex(&w);
    if (at < 1)
        return;
    // Only this one form is looked at. If it is itself a window, the search does not go on to a
    // screen further down. The Ref also holds the form while its update runs, even if that update
    // takes it off the stack.
    const core::Ref<FormBase> below = manager->GetForm(at - 1);
    if (!below || below->GetId() == AppData::FORMID_SUB)
        return;
    // A screen in any mode other than update or draw gets no extra update from here.
    const int32_t mode = below->GetProcessMode();
    if (mode != FormManagerBase::MODE_UPDATE && mode != FormManagerBase::MODE_DRAW)
        return;
    // This update may open or close forms. That is why the labels are set again only if the notice
    // is still on top afterwards; otherwise they would overwrite those of the form that now is.
    manager->DoMethod(below, FormManagerBase::CallMethodType::Update, nullptr);
    // The screen may have set its own soft labels meanwhile.
    if (manager->IsTop(&w))
        w.SetSoftLabel(w.GetLeftSoftLabel(), w.GetRightSoftLabel(), core::String(), core::String());
}

// Closing is tested before the screen below gets its turn, and the branch returns at once. The key
// press that closes the notice is therefore not followed by an update of that screen from here in
// the same frame.
bool UpdateWaiting(SubForm& w) {
    // Next wraps before the counter can turn negative, so a notice left open for long does not
    // overflow it.
    w.frame_ = update::Next(w.frame_);
    if (update::Pulse(w, Canvas::KEY_SELECT) || update::Back(w)) {
        w.Pop();
        return true;
    }
    RunScreenBelow(w);
    return true;
}

// The touch area is added on each draw, together with the window, and not once at setup.
void DrawWaiting(SubForm& w, tovel::vanta::ui::Graphics* g) {
    w.DrawMiniWindow(g);
    // A tap anywhere is the select key.
    GameView::AddTouch(GameView::ID_PLUS, 0, nullptr);
}

}  // namespace

// Built on the first call and returned by reference, so a caller may keep its address for the rest
// of the run. The step functions have internal linkage and are reached only through these
// pointers.
const KindOps& WaitingNotice() {
    // The links of the other notices: the update chain's third, the draw
    // chain's second.
    static const KindOps notice{.updateLink = 3,
                                .drawLink = 2,
                                .init = &SetupWaiting,
                                .update = &UpdateWaiting,
                                .draw = &DrawWaiting};
    return notice;
}

}  // namespace game::main
