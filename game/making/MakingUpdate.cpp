// The making screen's frame step in create mode. The hall-of-fame and
// survival challenges run their own steps at the places marked for them.

#include <algorithm>

#include "framework/core/Config.h"
#include "framework/render/Canvas.h"
#include "framework/text/TextLayout.h"
#include "game/boot/GameView.h"
#include "game/contest/TastingParty.h"
#include "game/making/MakingForm.h"
#include "game/making/MaterialLists.h"
#include "game/making/OwnedItems.h"
#include "game/making/ProductionAreas.h"
#include "game/persons/FloorShared.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/TripState.h"
#include "game/windows/SubForm.h"
#include "game/windows/WindowKinds.h"
#include "game/windows/manage/ClerkWindows.h"
#include "game/windows/recipe/SweetsInfo.h"

namespace game::making {

using core::String;
using state::AppData;
using state::MakingState;
using state::WorldState;
using sweets::Material;
using sweets::Sweets;
using tovel::vanta::ui::Canvas;
using windows::SubForm;

namespace {

// Advances the making screen by one frame: effects and timers first, then keys and soft labels,
// then the end countdowns and the list's glide. A confirmed row goes through PlaceByKeys to
// SetSucret, whose waits keep input closed until the piece has settled. Finishing leads to the
// clerk category, where the skill starts endCount_, and UpdateEndCount names the sweet and opens
// the closing windows once the gains have arrived. Pushing a window mostly ends the frame early,
// so the steps below it do not run that time. The steps share MakingState and the Sweets
// singleton.
constexpr int32_t kItemSyrupFirst = 39;
constexpr int32_t kStoryTrend = 15;
constexpr int32_t kPopupFrames = 80;
// After a sauce is added, nowSauceTimeEla_ counts up to this value and then falls back to 0.
constexpr int32_t kSauceFrames = 30;

// Soft labels.
constexpr int32_t L_NONE = 0, L_MODORU = 3, L_MENU = 8, L_KANSEI = 12, L_OMISE = 14, L_SORT = 15,
                  L_DETAIL_ON = 19, L_DETAIL_OFF = 20, L_YAMERU = 39;

constexpr char16_t kFinishTalk[] =
    u"最後に仕上げをする店員さんを選びます、どの創作スキルを使いましょう。";
constexpr char16_t kIntro1[] = u"ここでは新しいお菓子の開発を行います。";
constexpr char16_t kIntro2[] =
    u"まずは<co=0066cc>お皿</co>を選びますが…<br>あ、このお皿が良さそうです。";
constexpr char16_t kBaseHint[] =
    u"さて次はベースとなる材料を選びますが、まずはスポンジケーキを使ってみましょうか。";
constexpr char16_t kDecoHint1[] = u"次にトッピング素材を乗せていきます。";
constexpr char16_t kDecoHint2[] = u"相性が良いとコンボが発生しておいしく仕上がりますよ。";
constexpr char16_t kFinishHint1[] =
    u"いい感じですね。<br>置いた材料により、右下のカロリーが上昇していきます。";
constexpr char16_t kFinishHint2[] =
    u"これで出来上がり、という時は右ソフトキーの｢<co=0066cc>完成</co>｣を押しましょう。";
constexpr char16_t kReturnAsk[] = u"お店に戻りますか？<br><co=FF0000>創作ﾎﾟｲﾝﾄは戻りません</co>";
constexpr char16_t kServeAsk[] = u"このお菓子を提供しますか？";
constexpr char16_t kQuitAsk[] =
    u"ここでﾁｬﾚﾝｼﾞを終了しますか？<br><co=FF0000>獲得ﾒﾀﾞﾙ・宝箱は無くなります</co>";
// The tab separates the two answers.
constexpr char16_t kYesNo[] = u"はい\tいいえ";
// The name of the sweet takes the place of <0>.
constexpr char16_t kAddedToRecipes[] = u"<0>をﾚｼﾋﾟに追加";
constexpr char16_t kNaming[] = u"｢<co=0066cc><0></co>｣と名づけましょう!!";
constexpr char16_t kTasting[] =
    u"では、試食会を開いてお客さんの<co=0066cc>人気</co>を見てみましょう。<br>緊張のひと時です…";
constexpr char16_t kTrendHint[] = u"あ、流行の食材がありますね。今の時期に人気が高まる食材ですよ。";

// The length is counted up to the terminator in UTF-16 units, so the text must be null-terminated.
String S16(const char16_t* text) {
    return String::Static(text, int32_t(std::char_traits<char16_t>::length(text)));
}

using PieceList = sweets::WorldSweets::PieceList;

// Gives null for a category without a list, such as CATEGORY_CLERK; _update then skips the cursor
// keys.
const PieceList* CategoryList(int32_t category) {
    auto& lists = sweets::WorldSweets::Get();
    switch (category) {
        case MakingForm::CATEGORY_DISH:
            return &lists.availDish_;
        case MakingForm::CATEGORY_MAIN:
            return &lists.availMain_;
        case MakingForm::CATEGORY_DECO:
            return &lists.availDeco_;
        case MakingForm::CATEGORY_SAUCE:
            return &lists.availSauce_;
        default:
            return nullptr;
    }
}

// select_ is an index of the whole list (the drawing and touch read it so).
bool RowInside(int32_t category) {
    const PieceList* list = CategoryList(category);
    if (!list)
        return false;
    const int32_t row = MakingForm::S().select_;
    return row >= 0 && row < int32_t(list->size());
}

// Null when the category has no list, the row is outside it, or the entry is empty.
const Material* RowMaterial(int32_t category) {
    if (!RowInside(category))
        return nullptr;
    return (*CategoryList(category))[size_t(MakingForm::S().select_)].get();
}

// A large piece on a medium plate is not placed.
bool TooLargeForPlate(const Material& piece) {
    const Sweets& sweet = Sweets::GetInstance();
    // Applies in create mode only, and needs a first piece to compare with.
    if (MakingForm::S().makingMode_ != MakingForm::MODE_CREATE || sweet.haveMaterial_.Empty())
        return false;
    return sweet.haveMaterial_[0].size_ == 2 && piece.size_ == 3;
}

// Sets a tutorial flag that is still 0; true when it was.
bool FirstTime(AppData& app, state::SaveI slot) {
    // Without save data the answer is false, so no hint appears. Callers put their own condition
    // before this call, because asking already uses up the flag.
    if (!app.HasSaveData() || app.GetSaveInt(slot) != 0)
        return false;
    app.SetSaveInt(slot, 1);
    return true;
}

// One effect with the mark on one piece is enough to hold back the result in UpdateEndCount.
bool GainStillTravelling(const Sweets& sweet) {
    for (const Material& piece : sweet.haveMaterial_)
        for (const auto& effect : piece.effect_)
            if (effect.addThisParam_ == 1)
                return true;
    return false;
}

// Every piece has landed and emitted its gains.
bool AllLanded(const Sweets& sweet) {
    // A sweet without pieces counts as landed.
    for (const Material& piece : sweet.haveMaterial_)
        if (!piece.emitEffect_)
            return false;
    return true;
}

}  // namespace

// Fills makeOrder_ from a fixed table chosen by id, with one common table for ids other than 3, 12
// and 15.
void MakingForm::SetMakeOrder(int32_t id) {
    static constexpr int32_t kOrder3[] = {MAKE_ORDER_MAIN_M, MAKE_ORDER_DECO_M, MAKE_ORDER_DECO_M,
                                          MAKE_ORDER_DECO_M, MAKE_ORDER_DECO_S, MAKE_ORDER_SAUCE,
                                          MAKE_ORDER_CLERK};
    static constexpr int32_t kOrder12[] = {
        MAKE_ORDER_MAIN_L, MAKE_ORDER_DECO_M, MAKE_ORDER_SAUCE,
        MAKE_ORDER_MAIN_M, MAKE_ORDER_DECO_M, MAKE_ORDER_SAUCE,
        MAKE_ORDER_DECO_S, MAKE_ORDER_SAUCE,  MAKE_ORDER_NOTHING};
    static constexpr int32_t kOrder15[] = {MAKE_ORDER_MAIN_M, MAKE_ORDER_SAUCE, MAKE_ORDER_DECO_M,
                                           MAKE_ORDER_DECO_S, MAKE_ORDER_SAUCE, MAKE_ORDER_NOTHING};
    static constexpr int32_t kOrderOther[] = {
        MAKE_ORDER_NOTHING, MAKE_ORDER_NOTHING, MAKE_ORDER_NOTHING,
        MAKE_ORDER_DECO_M,  MAKE_ORDER_SAUCE,   MAKE_ORDER_DECO_S,
        MAKE_ORDER_SAUCE,   MAKE_ORDER_NOTHING, MAKE_ORDER_NOTHING};
    // Copies just the entries of the given table: the 7 for id 3 leave entry 7 and later as they
    // were. makeOrder_ must hold at least 9, the longest table.
    auto write = [](const auto& order) {
        std::copy(std::begin(order), std::end(order), S().makeOrder_.begin());
    };
    switch (id) {
        case 3:
            write(kOrder3);
            break;
        case 12:
            write(kOrder12);
            break;
        case 15:
            write(kOrder15);
            break;
        default:
            write(kOrderOther);
            break;
    }
}

// Compares the category with the one seen at the last call. _update calls it as its last step, so
// a switch made anywhere in the frame resets the list once.
void MakingForm::CheckCategoryChange() {
    MakingState& s = S();
    s.nowSelectCategory_ = s.selectCategory_;
    if (s.nowSelectCategory_ != s.beforeSelectCategory_) {
        // A mark left from the old list would let a single tap confirm a row of the new one.
        s.readyToDecide_ = false;
        effect_x = effect_y = -9999;
        drawEffect_ = false;
        s.logTouchScrollSlide_ = 0;
        s.logSlideOn_ = false;
        s.logCameraY = 0;
        scrollValue_ = 0;
        // The first rows of the plate and base lists are not reset here.
        s.listDecoNow_ = s.listSauceNow_ = 0;
        s.select_ = 0;
    }
    s.beforeSelectCategory_ = s.nowSelectCategory_;
}

// Carries the list on after a drag and slows it down step by step. The frame counter is set back
// to 0 by each press and drag in OnTouchCamera.
void MakingForm::SlideLogScroll() {
    MakingState& s = S();
    if (s.logTouchScrollSlide_ == 0)
        return;
    int32_t& f = s.logTouchScrollSlideFrame_;
    double factor;
    if (s.logSlideOn_) {
        s.logCameraY += s.logTouchScrollSlide_;
        AdjustLogCameraLimit();
        f += 1;
        // The list slows gently at first and more strongly later. A speed of 8.2 moves the list
        // 8.2 pixels in the first frame and is then 8.2 * 0.98 = 8.036.
        factor = f <= 5 ? 0.98 : f <= 11 ? 0.96 : f <= 19 ? 0.94 : f <= 27 ? 0.92 : 0.9;
    } else {
        f += 1;
        // With the finger still down the list stays put and the speed dies quickly: 8.2 becomes
        // 2.05, then about 0.51, which counts as 0. Holding still before letting go therefore
        // gives no glide.
        factor = f <= 5 ? 0.25 : f <= 11 ? 0.2 : f <= 27 ? 0.1 : 0.05;
    }
    s.logTouchScrollSlide_ *= factor;
    // Multiplying alone would never quite reach 0, so small speeds are cut off.
    if (s.logTouchScrollSlide_ > -0.95 && s.logTouchScrollSlide_ < 0.95)
        s.logTouchScrollSlide_ = 0;
}

// Shows the tutorial hints due for the number of pieces, then places the selected row if a key
// asks for it. It uses apdat_ and canvas_ directly, so _update must have filled them in first.
void MakingForm::PlaceByKeys() {
    MakingState& s = S();
    Sweets& sweet = Sweets::GetInstance();
    AppData& app = *apdat_;
    // 21.1 The tutorial triggers by the pieces on the sweet.
    if (s.makingMode_ == MODE_CREATE) {
        // The plate is the first piece, so a count of 1 means only the plate is there.
        const int32_t pieces = sweet.haveMaterial_.Size();
        if (pieces == 1 && FirstTime(app, state::SAVEI_FLAG_FIRST_DISH_SET)) {
            // _update counts this down and shows the hint when it reaches 2.
            waitHelpFirstSet_ = MAKING_HELP_WAIT;
        } else if (pieces == 2 && FirstTime(app, state::SAVEI_FLAG_FIRST_OTHER_SET)) {
            waitHelpFirstSetOther_ = MAKING_HELP_WAIT;
        } else if (pieces == 3 && FirstTime(app, state::SAVEI_FLAG_SUCRET_FINISH)) {
            Talk(S16(kFinishHint1));
            Talk(S16(kFinishHint2));
        }
    }
    // 21.2
    const bool asked =
        canvas_->CheckKeyPulse(Canvas::KEY_SELECT) || canvas_->CheckKeyState(Canvas::KEY_POUND);
    // While a hint is on its way no piece can be placed, so the hint appears before the next
    // choice. endPrepare_ closes placing after the clerk's skill.
    if (s.selectCategory_ == CATEGORY_CLERK || !asked || waitHelpFirstSet_ >= 1 ||
        waitHelpFirstSetOther_ >= 1 || s.endPrepare_)
        return;
    if (s.selectCategory_ == CATEGORY_DISH && RowInside(CATEGORY_DISH))
        SetSucret();
    // Toppings are handled before the base, because the base step may switch to CATEGORY_DECO; in
    // the other order the same key press could place a topping too.
    if (s.selectCategory_ == CATEGORY_DECO) {
        if (const Material* piece = RowMaterial(CATEGORY_DECO)) {
            if (TooLargeForPlate(*piece))
                return;
            SetSucret();
        }
    }
    // The base is placed once; after that mainSucretUse closes this step.
    if (s.selectCategory_ == CATEGORY_MAIN && !s.mainSucretUse) {
        if (const Material* piece = RowMaterial(CATEGORY_MAIN)) {
            if (TooLargeForPlate(*piece))
                return;
            // The id is taken before placing because the set item is looked up from it afterwards.
            const int32_t id = piece->id_;
            const int32_t before = sweet.haveMaterial_.Size();
            SetSucret();
            // The base's set item is spent only once the base is on the sweet.
            const int32_t coupon = Material::GetCouponIdFromMaterialId(id);
            if (coupon != -1 && sweet.haveMaterial_.Size() > before)
                SubHaveItem(coupon);
        }
        if (MAIN_ONLY_FLAG)
            s.selectCategory_ = CATEGORY_DECO;
        // From now on left and right switch between toppings and sauces in _update.
        s.mainSucretUse = true;
    }
    if (s.selectCategory_ == CATEGORY_SAUCE && RowInside(CATEGORY_SAUCE)) {
        SetSucret();
        // The sauce just queued is not in haveMaterial_ yet, so a size of 1 means it went straight
        // onto the bare plate. The player moves on to the base, and dishSauce_ prevents another
        // switch to sauces before the base is placed.
        if (sweet.haveMaterial_.Size() == 1) {
            s.selectCategory_ = CATEGORY_MAIN;
            s.dishSauce_ = true;
        }
    }
}

// Counts down to the result after the clerk's skill. Returns true just in the frame that opens the
// closing windows, and _update then ends its frame.
bool MakingForm::UpdateEndCount() {
    MakingState& s = S();
    Sweets& sweet = Sweets::GetInstance();
    if (s.endCount_ <= 0)
        return false;
    s.endCount_ -= 1;
    // The work is done at 1. Setting the counter back to 2 makes the next frame arrive here again,
    // which is how the waits below are held.
    if (s.endCount_ != 1)
        return false;
    if (GainStillTravelling(sweet)) {
        s.endCount_ = 2;
        return false;
    }
    // -1 means the extra wait has not begun. It starts at END_WAIT_COUNT and loses one per frame;
    // when it stands at 1 neither branch runs, endCount_ stays 1 and the result follows.
    if (s.endWaitCount_ == -1) {
        s.endWaitCount_ = END_WAIT_COUNT;
        s.endCount_ = 2;
    } else if (s.endWaitCount_ > 1) {
        s.endWaitCount_ -= 1;
        s.endCount_ = 2;
    }
    // A 2 here means one of the branches above asked for another frame.
    if (s.endCount_ == 2) {
        s.chanceMode_ = false;
        s.redFlash_ = false;
        return false;
    }
    // Ready for the next sweet. endCount_ stays at 1, so the next call takes it to 0 and this part
    // does not run twice.
    s.endWaitCount_ = -1;
    s.resultNow_ = true;
    s.selectResult_ = 0;
    sweet.SetCaloryOverAmount();
    sweet.SetName(false);
    // The name is the player's: it draws as written, never as mark-up.
    const String name = tovel::vanta::ui::TextLayout::Literal(sweet.name_);
    AppData& app = *apdat_;
    // LT gets the text with <0> still in it, and the player's name is put in afterwards.
    app.AddPopup(LT(S16(kAddedToRecipes)).Replace(String(u"<0>"), name), kPopupFrames);
    // Only the flag matters here; whether it was the first time is not used.
    FirstTime(app, state::SAVEI_FLAG_SUCRET_NAMING);
    const String naming =
        LT(GetEndComment(sweet)) + String(u"<br>") + LT(S16(kNaming)).Replace(String(u"<0>"), name);
    PushWindow(SubForm::MakeTalkForm(naming));
    PushWindow(contest::MakeTalkAndSamplingForm(LT(S16(kTasting))));
    return true;
}

// Every path returns true, and an early return leaves the remaining steps out of that frame. The
// order matters: timers and dialog answers are settled before input is read, and the category
// check comes last.
bool MakingForm::_update() {
    MakingState& s = S();
    Sweets& sweet = Sweets::GetInstance();
    // The stored pointer is filled in here because PlaceByKeys and UpdateEndCount use it without a
    // test.
    AppData& app = *(apdat_ ? apdat_ : AppData::GetInstance());
    apdat_ = &app;
    if (!canvas_)
        canvas_ = Canvas::GetInstance();
    WorldState& world = WorldState::Get();

    // 1.
    if (s.dendouSaitenFrame_ == -1)
        s.frameSkipMakingForm_ = 1;
    // 2.
    trip::Trip::UpdateShowMakePointTime();
    SetListShowAmount();
    // Both counters go back to 0 in each frame in which the player could choose.
    if (!CantSelectNowIs()) {
        persons::FloorShared::Get().sousouCount_ = 0;
        state::GameContext::Current().sousouCount_ = 0;
    }
    SetDendouSoftLabel();
    // 3.
    if (s.adjustLogCamera_) {
        // Puts the camera on the first visible row, for example -69 for row 3. The flag is
        // cleared, so this happens once per request.
        s.logCameraY = scrollValue_ * -23.0;
        s.adjustLogCamera_ = false;
    }
    // 4.
    if (boot::GameView* view = view_ ? view_ : boot::GameView::GetInstance()) {
        VIEW_W = view->GetWidth() - VIEW_X;
        VIEW_H = view->GetHeight() - VIEW_Y;
    }
    frame_ = wrapInc(frame_);
    texSweetFrame_ = wrapInc(texSweetFrame_);
    world.frameSkipEnable_ = true;
    // 5. The debug slow motion is the developer menu's.
    // 6.
    mode_ = GetNowMode();
    UpdateUpEffectAll();
    UpdateUpHanabiEffectAll();
    // 7.
    if (mode_ == MODE_CREATE && s.resultNow_ && !s.sucretSetWaitAdvance_ &&
        sweet.CheckAllEffectEnd()) {
        // Opened only after the last piece has settled and its effects are over, so the clerk
        // choice does not come up over a piece still landing.
        PushWindow(windows::manage::MakeTalkAndClerkForm(LT(S16(kFinishTalk))));
        show_detail = false;
        s.notUseBigMaterial = false;
    }
    // 9. Combo announcements.
    {
        auto kinds = sweet.NowComboKindAll_();
        // A kind of -1 stands for no combo to announce.
        const bool any = std::any_of(kinds.begin(), kinds.end(), [](int32_t k) { return k != -1; });
        // All combos waiting in this frame are announced together, and then comboMakeWait_ must
        // run down before the next group.
        if (any && comboMakeWait_ == 0) {
            int32_t n = 0;
            for (int32_t k = 0; k < int32_t(kinds.size()); ++k) {
                if (kinds[size_t(k)] == -1)
                    continue;
                for (Material& piece : sweet.haveMaterial_)
                    piece.checkedComp_ = false;
                // The second argument numbers the labels of this group without gaps: kinds 2 and 5
                // get 0 and 1.
                sweet.AddComboPopup(Sweets::GetRecipeCaptionId(k), n++, k);
                kinds[size_t(k)] = -1;
                comboMakeWait_ = COMBO_MAKE_WAIT;
            }
        }
        if (comboMakeWait_ > 0)
            comboMakeWait_ -= 1;
    }
    // 10. Syrup pouring.
    if (s.nowSauceWaitTime_ > 0) {
        // SetSucret sets this to 3, so the sauce is added in the third frame. The counter below is
        // held at 1 meanwhile and starts to climb afterwards.
        s.nowSauceWaitTime_ -= 1;
        s.nowSauceTimeEla_ = 1;
        if (s.nowSauceWaitTime_ == 0) {
            const PieceList& syrups = sweets::WorldSweets::Get().availSauce_;
            const int32_t row = s.nowSauceElementAt_;
            // The list is looked up again by the stored row, so the row and the entry are tested
            // once more.
            if (row >= 0 && row < int32_t(syrups.size()) && syrups[size_t(row)]) {
                const int32_t id = syrups[size_t(row)]->id_;
                const core::Ref<Material> master = sweets::MaterialList::At(id);
                const Material& from = master ? *master : *syrups[size_t(row)];
                // These four ids get a higher offset, -22 instead of -32, and 4 frames of
                // sause_water_visible.
                const bool watery = id == 31 || id == 32 || id == 33 || id == 76;
                if (watery)
                    s.sause_water_visible = 4;
                // The cost was already charged in SetSucret; only the piece is added here. The
                // price must be computed again because the earlier one lacked this sauce.
                sweet.AddMaterial(id, from.appearance_, from.taste_, watery ? -22 : -32);
                sweet.CulcPrice();
                s.nehudaChangeFrame_ = NEHUDA_CHANGE_END_FRAME;
                if (id >= 0 && size_t(id) < world.newList_.size())
                    world.newList_[size_t(id)] = false;
            }
        }
    } else if (s.nowSauceTimeEla_ > 0) {
        s.nowSauceTimeEla_ += 1;
        if (s.nowSauceTimeEla_ > kSauceFrames)
            s.nowSauceTimeEla_ = 0;
    }
    // 11. Soft labels of the list.
    if (s.selectCategory_ == CATEGORY_CLERK) {
        // The labels are set anew each frame from category, mode and show_detail. The clerk step
        // has none, and it also closes the detail view.
        ShowSoftLabels(L_NONE, L_NONE);
        show_detail = false;
    } else if (s.selectCategory_ == CATEGORY_DISH || s.selectCategory_ == CATEGORY_MAIN) {
        if (mode_ == MODE_CREATE)
            ShowSoftLabels(show_detail ? L_DETAIL_OFF : L_DETAIL_ON, L_MODORU);
        else
            ShowSoftLabels(L_YAMERU, L_NONE);
    } else {
        if (mode_ == MODE_CREATE)
            ShowSoftLabels(show_detail ? L_DETAIL_OFF : L_DETAIL_ON, L_KANSEI);
        else
            ShowSoftLabels(L_YAMERU, L_KANSEI);
        SetDendouSoftLabel();
    }
    // 12.
    if (s.statusUpDrawTime_ > 0)
        s.statusUpDrawTime_ -= 1;
    if (s.paramUpTime_ > 0)
        s.paramUpTime_ -= 1;
    // 13. The first visit.
    if (mode_ == MODE_CREATE && FirstTime(app, state::SAVEI_FLAG_FIRST_SUCRET)) {
        Talk(S16(kIntro1));
        Talk(S16(kIntro2));
    }
    // 14. The plate window opens the visit.
    if (mode_ == MODE_CREATE && s.first_init) {
        SortAvailDish();
        AllMaterialNewToFalse();
        PushWindow(
            SubForm::MakeOwnedWindow(windows::WindowKinds::TYPE_SET_DISH, String(u"ダミー")));
        // Cleared so that the plate window is opened once and not in every frame.
        s.first_init = false;
    } else if (mode_ == MODE_DENDOU) {
        UpdateDendouOpening();
    }
    // 15. The answer of a dialog that has gone.
    if (dialog_) {
        // Taken into a local reference and cleared first: the answer is handled once, and the form
        // stays alive while it is read.
        const core::Ref<SubForm> d = dialog_;
        dialog_ = nullptr;
        if (mode_ == MODE_CREATE) {
            finishDialog_ = false;
            // Only answer 0 leaves for the shop. Any other answer lets the frame carry on as
            // usual.
            if (d->dialogId_ == DIALOG_ID_RETURN && d->result_ == 0) {
                SetMakingSuspend(false);
                // The plate chosen in the shared window state is stored before the screen is left.
                app.SetBeforeSelectDish(SubForm::Shared().manage.nowSelectThisId_);
                LeaveToShop();
                return true;
            }
        } else if (mode_ == MODE_DENDOU && AnswerDendouDialog(d)) {
            return true;
        }
    }
    // 16.
    sweet.Update();
    if (s.sause_water_visible > 0)
        s.sause_water_visible -= 1;
    MakingObjects& o = O();
    o.judgeMan.Update();
    o.judgeWoman.Update();
    o.judgeChild.Update();
    o.judgeChiyoko.Update();
    // 17. A stack that grew too high is lost once the player has seen it.
    if (sweet.OverHeight_ > 0) {
        // Until this key is pressed each frame ends here, so no input, countdown or scrolling
        // below runs.
        if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
            sweet.OverHeight_ = 0;
            sweet.ResetSweets();
            // A finishing clerk chosen over the lost stack finishes nothing.
            s.clerkAttackNow_ = clerkAttackNow2_ = false;
            // The skill countdown runs only above 0, so -1 stops it.
            s.useSkillBeforeWait_ = -1;
            // The sweet has been reset, so the player starts again from the plate and not from the
            // clerk.
            if (s.selectCategory_ == CATEGORY_CLERK)
                s.selectCategory_ = CATEGORY_DISH;
        }
        return true;
    }
    // 19. Input; in a challenge none while the sweet is eaten or the
    // curtain is not open, except the quit key.
    const bool dendouWaits = mode_ == MODE_DENDOU && (s.dendou_eat_wait || !CheckNunoFullOpen());
    // Tested apart from the other input, so that quitting works while the judge eats or the
    // curtain moves.
    if (mode_ == MODE_DENDOU && !s.resultNow_ && app.IsPushSoftLabel(L_YAMERU)) {
        s.yameruNow_ = true;
        // Kept in dialog_ so that a later frame can read its answer in step 15.
        dialog_ = SubForm::MakeDialog(LT(S16(kQuitAsk)), LT(S16(kYesNo)));
        dialog_->dialogId_ = DIALOG_ID_QUIT;
        PushWindow(dialog_);
        return true;
    }
    if (!s.resultNow_ && !dendouWaits) {
        // 20.
        if (waitHelpFirstSet_ > 0) {
            // The hint comes at 2, while PlaceByKeys stays closed until the counter reaches 0.
            waitHelpFirstSet_ -= 1;
            if (waitHelpFirstSet_ == 2)
                Talk(S16(kBaseHint));
        }
        if (waitHelpFirstSetOther_ > 0) {
            waitHelpFirstSetOther_ -= 1;
            if (waitHelpFirstSetOther_ == 2) {
                Talk(S16(kDecoHint1));
                Talk(S16(kDecoHint2));
            }
        }
        // 21.
        if (!s.sucretSetWait_ && !s.sucretSetWaitAdvance_)
            PlaceByKeys();
        // 22. List length and cursor.
        if (const PieceList* list = CategoryList(s.selectCategory_)) {
            const int32_t n = int32_t(list->size());
            listMax_ = n;
            // An empty list would give -1 here; the next test turns that into 0.
            if (s.select_ >= listMax_)
                s.select_ = listMax_ - 1;
            if (listMax_ == 0)
                s.select_ = 0;
            // The keys move the list index and scroll six rows along with it.
            bool moved = false;
            if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) {
                s.select_ += 1;
                // Going down past the last row wraps to the top and takes the scroll along.
                if (s.select_ >= n)
                    s.select_ = scrollValue_ = 0;
                moved = true;
            } else if (canvas_->CheckKeyRepeat(Canvas::KEY_UP)) {
                s.select_ -= 1;
                if (s.select_ < 0) {
                    // Going up from the first row wraps to the last and shows the last six: with
                    // 10 entries the row is 9 and the first visible one 4. With 3 entries the
                    // scroll stays at 0.
                    s.select_ = std::max(n - 1, 0);
                    scrollValue_ = std::max(n - 6, 0);
                }
                moved = true;
            }
            if (moved) {
                // Brings the scroll, the camera and the category's first row in line with the
                // moved cursor.
                KeepSelectionShown();
                if (s.selectCategory_ != CATEGORY_DISH)
                    texSweetFrame_ = 0;
            }
            if (mode_ == MODE_DENDOU)
                UpdateDendouComment();
        }
        // 23. Category switching.
        if (!sweet.haveMaterial_.Empty() && s.selectCategory_ != CATEGORY_CLERK) {
            const bool side = canvas_->CheckKeyRepeat(Canvas::KEY_RIGHT) ||
                              canvas_->CheckKeyRepeat(Canvas::KEY_LEFT);
            // Left and right do the same, because there are just two lists to switch between once
            // the base is placed.
            if (side && s.mainSucretUse) {
                s.selectCategory_ =
                    s.selectCategory_ != CATEGORY_SAUCE ? CATEGORY_SAUCE : CATEGORY_DECO;
                // Reset here as well, since an early return further down would skip
                // CheckCategoryChange in this frame.
                s.select_ = 0;
                scrollValue_ = 0;
                texSweetFrame_ = 0;
                s.logCameraY = 0;
            } else if (side && CheckHaveItem(kItemSyrupFirst) && !s.dishSauce_ &&
                       sweet.haveMaterial_.Size() <= 1) {
                // Before the base, the choice is between sauce and base. It needs the syrup item,
                // no sauce on the plate yet and nothing beyond the plate.
                s.selectCategory_ =
                    s.selectCategory_ != CATEGORY_SAUCE ? CATEGORY_SAUCE : CATEGORY_MAIN;
            }
        }
        // 24. Soft keys.
        const bool listedBase =
            s.selectCategory_ == CATEGORY_DISH || s.selectCategory_ == CATEGORY_MAIN;
        if (app.IsPushSoftLabel(L_MENU)) {
            PushWindow(windows::recipe::MakeSucretInfoWindow(String(u"ダミー")));
            return true;
        }
        if (app.IsPushSoftLabel(L_KANSEI)) {
            // In create mode the finish label opens the same window as the menu label. A challenge
            // asks for confirmation first.
            if (mode_ == MODE_CREATE) {
                PushWindow(windows::recipe::MakeSucretInfoWindow(String(u"ダミー")));
            } else {
                dialog_ = SubForm::MakeDialog(LT(S16(kServeAsk)), S16(kYesNo));
                dialog_->dialogId_ = DIALOG_ID_SERVE;
                PushWindow(dialog_);
            }
            return true;
        }
        // Going back is offered only in the plate and base lists, where L_MODORU is shown.
        if (listedBase && app.IsPushSoftLabel(L_MODORU)) {
            dialog_ = SubForm::MakeDialog(LT(S16(kReturnAsk)), S16(kYesNo));
            dialog_->dialogId_ = DIALOG_ID_RETURN;
            modoruDialog_ = true;
            PushWindow(dialog_);
            return true;
        }
        if (app.IsPushSoftLabel(L_OMISE)) {
            LeaveToShop();
            return true;
        }
        if (app.IsPushSoftLabel(L_SORT)) {
            PushWindow(SubForm::MakeSortForm());
            return true;
        }
        // The right label is kept as it is while the left one switches the detail view on or off.
        const int32_t right = listedBase ? L_MODORU : L_KANSEI;
        if (app.IsPushSoftLabel(L_DETAIL_ON)) {
            show_detail = true;
            ShowSoftLabels(L_DETAIL_OFF, right);
            SetDendouSoftLabel();
        } else if (app.IsPushSoftLabel(L_DETAIL_OFF)) {
            show_detail = false;
            ShowSoftLabels(L_DETAIL_ON, right);
            SetDendouSoftLabel();
        }
        // 25. The finishing clerk.
        if (s.selectCategory_ == CATEGORY_CLERK) {
            // Read again in each frame, so the slot follows the choice made in the shared window
            // state.
            selectClerk_ = SubForm::Shared().manage.clerkSelectNow_;
            if (s.useSkillBeforeWait_ > 0) {
                s.useSkillBeforeWait_ -= 1;
                // The exact value makes the clerk speak once. An empty slot says nothing, and the
                // countdown goes on.
                if (s.useSkillBeforeWait_ == 22) {
                    if (persons::Human* clerk = ClerkOfSlot(selectClerk_))
                        PushWindow(
                            SubForm::MakeTalkForm(clerk->id_, true, clerk->UseSkillString()));
                }
                // The skill starts 14 counts after the talk. The flag then stays set, and
                // SelectClerkAttack stops by its own turn limit.
                if (s.useSkillBeforeWait_ == 8)
                    clerkAttackNow2_ = true;
            }
            if (clerkAttackNow2_)
                SelectClerkAttack(selectClerk_);
        }
    }
    // 26.
    if (world.setSweetsNow_) {
        LeaveToShop();
        return true;
    }
    // 27.
    if (UpdateEndCount())
        return true;
    // 28. The price tag slides out and back.
    if (nehuda_off_frame >= 20) {
        // The tag is held 20 pixels out while the counter is at 20 or more. After that it comes
        // back 2 pixels a frame, 10 frames in all.
        nehuda_off_y = 20;
        nehuda_off_frame -= 1;
    } else {
        nehuda_off_y = std::max(nehuda_off_y - 2, 0);
        if (nehuda_off_frame > 0)
            nehuda_off_frame -= 1;
    }
    // 29. The automatic finish once the budget is used up.
    const bool budgetUsed = (s.costNow_ == s.costMax_ && s.costMax_ != 0 && nowSelectCleak == 0) ||
                            (mode_ == MODE_DENDOU && s.costNow_ >= s.costMax_);
    // A sauce is charged before it is added, so a full budget alone is not enough: the pouring and
    // all landings must be over. The costMax_ test above keeps 0 of 0 from counting as used up in
    // create mode.
    if (budgetUsed && s.nowSauceWaitTime_ == 0 && AllLanded(sweet)) {
        // 0 means the countdown is idle; it is started at 30 and loses its first count in this
        // same frame.
        if (endWaitCountAllSet_ == 0)
            endWaitCountAllSet_ = 30;
        if (endWaitCountAllSet_ > 0) {
            const int32_t before = endWaitCountAllSet_;
            endWaitCountAllSet_ -= 1;
            // Setting nowSelectCleak keeps create mode from starting this countdown again for the
            // same sweet.
            if (before == 2) {
                nowSelectCleak = 1;
                s.resultNow_ = true;
                s.selectResult_ = 0;
                sweet.SetMostHeight();
                show_detail = false;
            }
        }
    }
    // 30.
    UpdateEvolvedSmoke();
    // Runs before setAfterWait_ is lowered, so a value of 1 still holds input for this frame and
    // the next check finds 0.
    CheckSucretWait();
    UpdateSkillUseHuman();
    if (s.setAfterWait_ > 0)
        s.setAfterWait_ -= 1;
    // 31.
    if (first_trend_draw > 0) {
        const int32_t before = first_trend_draw;
        first_trend_draw -= 1;
        // The story flag makes the hint appear once. If a base is placed earlier, SetSucret sets
        // the counter to 0 and the hint is left out.
        if (before == 2 && !world.flag_list[size_t(kStoryTrend)]) {
            Talk(S16(kTrendHint));
            world.flag_list[size_t(kStoryTrend)] = true;
        }
    }
    // These challenge steps are not reached when an earlier step has ended the frame.
    if (mode_ == MODE_DENDOU) {
        UpdateDendouServing();
        UpdateDendouSlide();
        UpdateDendouAll();
    }
    SlideLogScroll();
    if (s.dontShowTiyokoMessage_ > 0)
        s.dontShowTiyokoMessage_ -= 1;
    if (s.invalidDragInTouch > 0)
        s.invalidDragInTouch -= 1;
    CheckCategoryChange();
    return true;
}

}  // namespace game::making
