// The window's update chain: the steps every kind shares, then the cases of
// the window class's own talks, dialogs, settings, manual, save, news,
// event, sort, notice and offer-wall windows. The menus' cases are in
// SubFormMenu.cpp, the server windows' in WorkerWindows.cpp.

#include "game/windows/SubFormUpdate.h"
#include "game/state/HostSettings.h"

#include <exception>

#include "framework/app/FormManagerBase.h"
#include "framework/app/MyConfig.h"
#include "framework/core/Log.h"
#include "framework/render/Canvas.h"
#include "framework/text/TextLayout.h"
#include "game/boot/FormManager.h"
#include "game/making/MaterialLists.h"
#include "game/promotion/Tapjoy.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/TripState.h"
#include "game/windows/KindRegistry.h"

namespace game::windows {

namespace update {

using tovel::vanta::ui::Canvas;

// The window's own canvas comes first, and the process-wide one stands in when it has none. The
// key helpers below all read through this.
Canvas& Keys(SubForm& w) {
    return *(w.canvas_ ? w.canvas_ : Canvas::GetInstance());
}
bool Pulse(SubForm& w, int32_t key) {
    return Keys(w).CheckKeyPulse(key);
}
bool Repeat(SubForm& w, int32_t key) {
    return Keys(w).CheckKeyRepeat(key);
}
bool Held(SubForm& w, int32_t key) {
    return Keys(w).CheckKeyState(key);
}
// Dereferenced without a test, so the AppData instance must exist before any window updates.
state::AppData& App(SubForm& w) {
    state::AppData* app = w.apdat_ ? w.apdat_ : state::AppData::GetInstance();
    return *app;
}
bool Soft(SubForm& w, int32_t label, int32_t key) {
    return App(w).IsPushSoftLabel(label, key);
}
// Passes 0 as the key, where BackOrDecide passes the select key so that either one closes a
// window.
bool Back(SubForm& w) {
    return Soft(w, windows::SOFT_MODORU, 0);
}
bool BackOrDecide(SubForm& w) {
    return Soft(w, windows::SOFT_MODORU, Canvas::KEY_SELECT);
}
// Adds in 64 bits so that the largest int32_t cannot overflow, then wraps: COUNTER_MOD - 1 is
// followed by 0.
int32_t Next(int32_t counter) {
    return int32_t((int64_t(counter) + 1) % boot::MyFormBase::COUNTER_MOD);
}
// Does nothing when neither the window nor the process has a form manager.
void RedrawAll(SubForm& w) {
    if (boot::FormManager* manager = w.formMan_ ? w.formMan_ : boot::FormManager::GetInstance())
        manager->RedrawAllForms();
}
// Moves one animation of the common resource set on by a frame. The set is shared, so two calls
// for the same index in one update run it at double speed. An unloaded set, an index out of range
// or an empty entry is skipped.
void Animate(int32_t seb) {
    auto* set = state::GameContext::Current().resCom_.get();
    if (set && set->IsLoaded() && seb >= 0 && seb < set->seb.size() && set->seb[seb])
        set->seb[seb]->Frame();
}
// The index is not checked and must lie within kSoftLabels.
core::String Label(int32_t index) {
    const std::u16string_view label = state::tables::kSoftLabels[size_t(index)];
    return core::String::Static(label.data(), int32_t(label.size()));
}
void Tell(SubForm& w, const core::String& text) {
    w.Push(SubForm::MakeDialog(text));
}

}  // namespace update

namespace {

using namespace update;
using tovel::vanta::ui::Canvas;
using Window = core::Ref<SubForm>;

constexpr int32_t SEB_PAGE_END = 10;
constexpr int32_t SEB_WEEKLY_BONUS = 399;
constexpr int32_t SOUND_SAMPLE = 11;
constexpr int32_t JINGLE_EVENT = 9;
constexpr int32_t COIN_KIND_EVENT = 0;

constexpr char16_t kSaved[] = u"ゲームセーブ完了";
constexpr char16_t kSaveFailed[] = u"セーブに失敗しました";
constexpr char16_t kSettingsNotKept[] = u"設定を保存できませんでした。<br>もう一度お試しください。";
constexpr char16_t kNoConnection[] = u"通信に失敗しました";
// The <0> mark is where _update puts the item's name before showing the text.
constexpr char16_t kItemLimit[] =
    u"なんと<co=0066cc><0></co>の所持数が99個になりました。\tこれ以上は増やせませんので、"
    u"食材の成長に使ったり、アイテム合成をして数を減らしても良さそうでよ。";

// Talk paging, shared by the talk, the talk that goes to the shop and the
// install-bonus talk: true once the last page has been turned.
bool Page(SubForm& w) {
    if (w.textLay_)
        w.textLay_->Frame();
    Animate(SEB_PAGE_END);
    if (!Pulse(w, Canvas::KEY_SELECT))
        return false;
    // A press while the text is still running out shows the rest of the page; it takes another
    // press to turn it.
    if (w.textLay_ && !w.textLay_->IsEnd()) {
        w.textLay_->Flush();
        return false;
    }
    // With three pages the index goes from 2 to 3 and the function returns true. The index stays
    // past the end, so a window that remains open gets true again on later presses.
    w.textIdx_ += 1;
    if (w.textIdx_ >= w.textAry_.size())
        return true;
    if (w.textLay_)
        w.textLay_->SetText(w.textAry_[w.textIdx_]);
    return false;
}

bool UpdateTalk(SubForm& w) {
    if (Page(w))
        w.Pop();
    w.frame_ = Next(w.frame_);
    return true;
}

// The end of a talk that goes to the shop: the shop's work sweet takes the
// shared making sweet and the shop screen becomes current.
void GoToShop() {
    auto& sweets = state::WorldState::Get().Part<sweets::WorldSweets>();
    sweets::Sweets& work = *sweets.tempSetSweet_;
    work.ResetSweets();
    sweets::Sweets::GetInstance().CopySweets(work);
    state::AppData* app = state::AppData::GetInstance();
    auto* manager = tovel::vanta::form::FormManagerBase::GetInstance();
    // Without the game form the copy above is still made, but the current screen stays.
    if (app && manager && app->frmGame_)
        manager->ChangeCurrentForm(app->frmGame_, false);
}

// Does not pop the talk itself; it leaves through the change of the current form in GoToShop.
bool UpdateTalkAndGoShop(SubForm& w) {
    if (Page(w))
        GoToShop();
    return true;
}

// Nothing calls it: no window of the game makes an install-bonus talk.
bool UpdateTalkInstallBonus(SubForm& w) {
    if (Page(w)) {
        w.Push(SubForm::CreateTapjoy());
        RedrawAll(w);
        w.Pop();
    }
    return true;
}

// Left and right move the choice, select turns the pages and then confirms, and back closes. At
// most one of the first three is handled in an update. The confirmed choice goes to result_;
// closing with back leaves result_ as it was.
bool UpdateDialog(SubForm& w) {
    // A dialog without buttons counts as having one, which keeps the remainders below from
    // dividing by zero and the choice at 0.
    const int32_t n = w.selectButtons_.size() > 0 ? w.selectButtons_.size() : 1;
    if (Repeat(w, Canvas::KEY_RIGHT)) {
        w.select_ = (w.select_ + 1) % n;
        return true;
    }
    if (Repeat(w, Canvas::KEY_LEFT)) {
        // Adding n before taking 1 keeps the value from going negative: with three buttons, 0
        // gives (0 + 3 - 1) % 3 = 2.
        w.select_ = (w.select_ + n - 1) % n;
        return true;
    }
    if (Pulse(w, Canvas::KEY_SELECT)) {
        // While pages remain, select only turns them. A dialog of three pages is confirmed by the
        // third press.
        if (w.dialogPage_ + 1 < w.dialogPages_) {
            ++w.dialogPage_;
            return true;
        }
        w.result_ = w.select_;
        boot::FormManager* manager = w.formMan_ ? w.formMan_ : boot::FormManager::GetInstance();
        // The dialog leaves the stack before the offer wall goes on it.
        manager->Pop();
        if (::cfg::MyConfig::TAPJOY_ENABLE && w.tapjoyDaialog_ &&
            w.select_ == SubForm::tapjoySelectKey_) {
            manager->Push(SubForm::CreateTapjoy());
            RedrawAll(w);
        }
        return true;
    }
    if (Back(w))
        w.Pop();
    return true;
}

// A changed value takes effect at once, while the system settings are written when the window
// closes. Leaving the window therefore does not undo a change.
bool UpdateConfig(SubForm& w) {
    using namespace windows;
    w.frame_ = (w.frame_ + 1) % 20;
    if (Repeat(w, Canvas::KEY_UP))
        w.select_ = (w.select_ + 2) % 3;
    if (Repeat(w, Canvas::KEY_DOWN))
        w.select_ = (w.select_ + 1) % 3;
    state::AppData& app = App(w);
    // A cursor outside the three rows is treated as row 0, so the two arrays below are not read
    // out of bounds.
    const int32_t row = w.select_ >= 0 && w.select_ < 3 ? w.select_ : 0;
    // The quality belongs to the saved game, so without one it reads as 0 and a change to it is
    // dropped below. The two sound levels are system settings and need no saved game.
    const int32_t stored[3] = {
        app.HasSaveData() ? app.GetSaveInt(state::AppData::SAVEI_QUALITY) : 0,
        app.GetSysInt(state::AppData::SYSSAVEI_BGM_LEVEL),
        app.GetSysInt(state::AppData::SYSSAVEI_SE_LEVEL)};
    // This is the number of values, not the highest one: the remainders below give 0 to max - 1.
    const int32_t max = CONFIG_VALUE_MAX[size_t(row)];
    int32_t value = stored[row];
    if (Repeat(w, Canvas::KEY_LEFT))
        value = (value + max - 1) % max;
    if (Repeat(w, Canvas::KEY_RIGHT))
        value = (value + 1) % max;
    // Holds only in an update where an arrow changed the value, so the sample sound is not
    // repeated while the window is idle.
    if (value != stored[row]) {
        if (row == CONFIG_SE) {
            app.SetSysInt(state::AppData::SYSSAVEI_SE_LEVEL, value);
            // Each level is worth 51 steps of volume, so level 2 gives 102 and level 5 gives 255.
            // Level 0 also passes true as the last argument.
            state::SetSoundLevel(1, value * 51, value == 0);
            // Played after the level is set, so the player hears the new volume.
            app.PlaySe(SOUND_SAMPLE);
        } else if (row == CONFIG_BGM) {
            app.SetSysInt(state::AppData::SYSSAVEI_BGM_LEVEL, value);
            state::SetSoundLevel(0, value * 51, value == 0);
        } else if (app.HasSaveData()) {
            app.SetSaveInt(state::AppData::SAVEI_QUALITY, value);
        }
    }
    if (!BackOrDecide(w)) {
        if (Soft(w, SOFT_SAVE, 0))
            w.Push(core::New<SubForm>(SubForm::TYPE_SAVE));
        return true;
    }
    // A failed write is caught here so that the window still closes; otherwise the exception would
    // leave the update.
    try {
        app.SaveSystem();
    } catch (const std::exception& e) {
        // The settings hold for this run but were not kept: say so.
        tovel::vanta::util::Log::Info(core::String(u"settings not saved"), &e);
        Tell(w, core::String(kSettingsNotKept));
    }
    w.Pop();
    return true;
}

bool UpdateManual(SubForm& w) {
    w.frame_ = (w.frame_ + 1) % 20;
    w.frame2_ = Next(w.frame2_);
    const core::JArray<core::String> pages = SubForm::ManualPages();
    // With no pages the paging is skipped, which avoids a remainder by zero, and the window can
    // still be closed.
    const int32_t n = pages.IsNull() ? 0 : pages.size();
    if (n > 0) {
        const int32_t before = w.page_;
        if (Repeat(w, Canvas::KEY_RIGHT))
            w.page_ = (w.page_ + 1) % n;
        if (Repeat(w, Canvas::KEY_LEFT))
            w.page_ = (w.page_ + n - 1) % n;
        // The text is laid out again only when the page really changed; with a single page the
        // arrows lead back to page 0 and nothing happens. Flush shows the new page whole instead
        // of letting it run out.
        if (w.page_ != before && w.page_ >= 0 && w.page_ < n && w.textLay_) {
            w.textLay_->SetText(pages[w.page_]);
            w.textLay_->Flush();
        }
    }
    if (BackOrDecide(w))
        w.Pop();
    return true;
}

// Goes through saveState_ one step per update: 0 waits for a first drawing, 1 saves and sets the
// message, 2 waits for a key. Keys are not read before step 2, so the player cannot close the
// window ahead of the save.
bool UpdateSave(SubForm& w) {
    switch (w.saveState_) {
        case 0:
            w.saveState_ = 1;  // drawn once before the save
            return true;
        case 1:
            try {
                state::AppData::GetInstance()->SaveGame(false);
                w.text_ = core::String(kSaved);
            } catch (const std::exception& e) {
                // The detail (paths and the like) goes to the log only.
                tovel::vanta::util::Log::Info(core::String(u"save failed"), &e);
                w.text_ = core::String(kSaveFailed);
            }
            w.saveState_ = 2;
            return true;
        default:
            if (BackOrDecide(w)) {
                // Set after a failed save as well as a good one, since both end in state 2.
                SubForm::Shared().core.closeMainSystem_ = true;
                w.Pop();
            }
            return true;
    }
}

bool UpdateNews(SubForm& w) {
    w.frame_ = (w.frame_ + 1) % 20;
    Animate(SEB_PAGE_END);
    // A missing page count is taken as one page, so the remainders are defined and the first
    // select closes the window.
    const int32_t n = w.pagesNum_ > 0 ? w.pagesNum_ : 1;
    if (Repeat(w, Canvas::KEY_LEFT))
        w.page_ = (w.page_ + n - 1) % n;
    if (Repeat(w, Canvas::KEY_RIGHT))
        w.page_ = (w.page_ + n + 1) % n;
    if (Pulse(w, Canvas::KEY_SELECT)) {
        // Unlike the arrows, select does not wrap: with three pages, a press on page 2 makes page_
        // 3 and closes the window.
        w.page_ += 1;
        if (w.page_ >= n)
            w.Pop();
    }
    return true;
}

// Shows an event and pays out its money and medals when the player closes it, not when it opens.
// Until then the amounts wait in the shared state.
bool UpdateEvent(SubForm& w) {
    w.frame_ = Next(w.frame_);
    w.frame2_ = Next(w.frame2_);
    if (w.textLay_)
        w.textLay_->Frame();
    Animate(SEB_PAGE_END);
    auto& core = SubForm::Shared().core;
    // Uses up one of the remaining sounds and clears the flag, so another waits until the flag is
    // set again elsewhere. _update plays jingle_ before it calls this step, so the jingle sounds
    // in the following window update.
    if (core.nowPlaySoundYet && core.playSoundRest_ > 0) {
        core.playSoundRest_ -= 1;
        core.nowPlaySoundYet = false;
        core.jingle_ = JINGLE_EVENT;
    }
    if (!Pulse(w, Canvas::KEY_SELECT))
        return true;
    // An early press does not close the window: at frame 10 it moves the count to 45, and the next
    // press pays and closes.
    if (w.frame_ < 35) {
        w.frame_ += 35;  // the opening jumps ahead
        return true;
    }
    state::AppData& app = App(w);
    app.AddMoney(core.addMoney_);
    // Each amount is cleared once it is paid, so a later event window does not pay it again.
    core.addMoney_ = 0;
    app.AddPlatinumMedal(core.addTicket_, COIN_KIND_EVENT);
    core.addTicket_ = 0;
    w.Pop();
    return true;
}

// Nothing calls it: the sort window, which nothing makes, is its one kind.
bool UpdateSort(SubForm& w) {
    w.frame_ = Next(w.frame_);
    if (w.textLay_)
        w.textLay_->Frame();
    Animate(SEB_PAGE_END);
    // A reference into the window's contest parts, so the arrows change the stored choice
    // directly. The materials are sorted on select; back leaves their order alone.
    int32_t& choice = w.Contest().sortSelectNow_;
    if (Pulse(w, Canvas::KEY_DOWN))
        choice += 1;
    if (Pulse(w, Canvas::KEY_UP))
        choice -= 1;
    if (Pulse(w, Canvas::KEY_SELECT)) {
        making::SortMaterial(choice);
        w.Pop();
    } else if (Back(w)) {
        w.Pop();
    }
    return true;
}

bool UpdateNotice(SubForm& w) {
    using namespace windows;
    // Tested before frame_ is counted, because the first update has to see 0. The heal is saved
    // straight away, and a failed save is told to the player while the notice goes on.
    if (w.type_ == SubForm::TYPE_SPECIAL_MINI_MAKE_HEAL && w.frame_ == 0) {
        game::trip::Trip::FullHealMakePoint();
        w.SaveOrTell();
    }
    w.frame_ = Next(w.frame_);
    if (w.type_ == SubForm::TYPE_SPECIAL_WEEKLY_BONUS) {
        Animate(SEB_WEEKLY_BONUS);
        w.SetSoftLabel(Label(SOFT_GET), Label(SOFT_MODORU), core::String(), core::String());
        // Select and back both just close the bonus window; the offer wall opens from the soft key
        // alone.
        if (Pulse(w, Canvas::KEY_SELECT) || Back(w)) {
            w.Pop();
        } else if (Soft(w, SOFT_GET, 0)) {
            w.Push(SubForm::CreateTapjoy());
            RedrawAll(w);
            w.Pop();
        }
        return true;
    }
    if (Pulse(w, Canvas::KEY_SELECT)) {
        // The first press during the opening jumps to frame 100 and a second one closes: pressed
        // at 40, the count goes to 100, and the next update makes it 101.
        if (w.frame_ > 99)
            w.Pop();
        else
            w.frame_ = 100;  // the opening is skipped
    }
    return true;
}

// Here page_ is a step, not a page: 0 asks for the offer wall and 1 waits for it to end. A refused
// start and a later failure both end in the same message, after which the window closes.
bool UpdateTapjoy(SubForm& w) {
    using tovel::vanta::util::Log;
    w.frame_ = Next(w.frame_);
    using Offer = promotion::Tapjoy::OfferState;
    promotion::MyTapjoy& wall = *promotion::MyTapjoy::GetInstance();
    bool failed = false;
    if (w.page_ == 0) {
        if (wall.ShowOffers()) {
            Log::Println(core::String(u"ShowOffer[START]"));
            w.page_ = 1;
            return true;
        }
        failed = true;
    } else if (w.page_ == 1) {
        const Offer state = wall.GetOfferState();
        if (state == Offer::None) {
            Log::Println(core::String(u"ShowOffer[END]"));
            w.Pop();
            return true;
        }
        // Any state other than None or Failed means the wall is still busy, so the window stays
        // and asks again in the next update.
        if (state != Offer::Failed)
            return true;
        Log::Println(core::String(u"ShowOffer[FAILED]"));
        failed = true;
    }
    if (failed) {
        Tell(w, boot::MyFormBase::LT(core::String(kNoConnection)));
        w.Pop();
    }
    return true;
}

// Kind 121 goes to its own step before any common one; the chain reaches
// this entry only through the registry's metadata.
bool UpdateCheckVersion(SubForm& w) {
    return w.ProCheckVersion();
}

bool UpdateGetServerTime(SubForm& w) {
    return w.ProGetServerTime();
}

}  // namespace

// Lets other sources use the same paging, as Page itself is visible in this one alone.
bool update::TalkPage(SubForm& w) {
    return Page(w);
}

// Turns a failed save into a dialog and false, so the exception does not reach the caller and the
// window can go on. The cause goes to the log, and the player sees the short message.
bool SubForm::SaveOrTell() {
    try {
        state::AppData::GetInstance()->SaveGame(true);
        return true;
    } catch (const std::exception& e) {
        tovel::vanta::util::Log::Info(core::String(u"save failed"), &e);
        Tell(*this, core::String(kSaveFailed));
        return false;
    }
}

// The order matters: the worker's outcome first, then the waiting time, the keys and notices that
// concern every window, and the kind's own step last. A return on the way skips all that follows,
// so a step placed lower may not run in every update.
bool SubForm::_update() {
    if (type_ == TYPE_CHECK_VERSION)
        return ProCheckVersion();
    // The worker's outcome: wait while it runs, close on success, go on
    // after a failure.
    switch (threadState_.load()) {
        // While the worker runs, the window reads no keys and does not even reach the base class's
        // update.
        case THSTATE_RUN:
            return true;
        case THSTATE_SUCCEED:
            // Put back to none before the window closes, so the same outcome is not handled twice.
            threadState_ = THSTATE_NONE;
            return Pop();
        case THSTATE_FAILED:
            threadState_ = THSTATE_NONE;
            break;
        default:
            break;
    }
    boot::MyFormBase::Update();
    state::WorldState::Get().showLikeIcon_ = false;
    untilActiveHide_ = false;
    // Hidden and idle: the whole stack is drawn again meanwhile, and the
    // window goes on in the update in which the count reaches 0.
    if (wait_ > 0) {
        // With wait_ at 2, this update redraws and returns, and the next one redraws, reaches 0
        // and carries on below.
        RedrawAll(*this);
        if (--wait_ > 0)
            return true;
    }
    Canvas& keys = Keys(*this);
    const int32_t arrows =
        int32_t(keys.CheckKeyState(Canvas::KEY_UP)) + keys.CheckKeyState(Canvas::KEY_DOWN) +
        keys.CheckKeyState(Canvas::KEY_LEFT) + keys.CheckKeyState(Canvas::KEY_RIGHT);
    // Opposed or diagonal arrows clear the buffer before the kind's step reads it.
    if (arrows >= 2)
        keys.ClearKeyBuffer();
    state::AppData& app = App(*this);
    // Does not return after removing the menus, so the rest of this update still runs for the
    // window.
    if (keys.CheckKeyState(Canvas::KEY_POUND)) {
        app.RemoveAllMenuForms();
        screen::GameForm::InitAndroidMenuSelect();
    }
    if (::cfg::MyConfig::TAPJOY_ENABLE) {
        const int32_t tickets = app.GetSysInt(state::AppData::SYSSAVEI_TAPJOY_GET_TICKET);
        if (tickets > 0) {
            Push(CreateGetTapJoyBonus(tickets));
            // The count is cleared right after the push; otherwise the next window update would
            // find it and push the same bonus again.
            app.SetSysInt(state::AppData::SYSSAVEI_TAPJOY_GET_TICKET, 0);
            SaveOrTell();
            return true;
        }
    }
    auto& core = Shared().core;
    // While the lottery's start is not available the notice is held back. Its flag stays set, so
    // it appears in a later update.
    const bool reelsHeld = type_ == TYPE_GATYA && !Shared().manage.slotStartAvailbale_;
    if (!reelsHeld && core.showEquipAmountLimit_) {
        // Unlike the ticket bonus, this does not end the update. The flag and the name are cleared
        // at once so that the talk is pushed a single time.
        Push(MakeTalkForm(Replace(String(kItemLimit), LT(core.showEquipAmountLimitName_))));
        core.showEquipAmountLimit_ = false;
        core.showEquipAmountLimitName_ = String(u"");
    }
    loopCounter_ = update::Next(loopCounter_);
    // A step asks for a jingle by leaving its number in jingle_, where -1 means none. It is
    // cleared after playing, so one request sounds once, whichever window updates next.
    if (core.jingle_ != -1)
        app.PlayJingle(core.jingle_);
    core.jingle_ = -1;
    // The offer wall is answered before the registry lookup and without moving the two common
    // animations.
    if (type_ == TYPE_TAP_JOY)
        return UpdateTapjoy(*this);
    Animate(6);
    Animate(7);
    const KindOps& ops = KindRegistry::Get().Of(type_);
    // A kind with no registered step stays open and returns true like the others.
    return ops.update ? ops.update(*this) : true;
}

// Ties each window type to the step that _update looks up. A new kind needs an entry here or in
// RegisterMenuUpdates, which is called at the end so that one call covers both sets.
void RegisterCoreUpdates(KindRegistry& r) {
    using W = WindowKinds;
    r.Update(1, UpdateTalk, {W::TYPE_TALK});
    r.Update(1, UpdateDialog, {W::TYPE_DIALOG});
    r.Update(1, UpdateConfig, {W::TYPE_CONFIG});
    r.Update(1, UpdateManual, {W::TYPE_MANUAL});
    r.Update(1, UpdateSave, {W::TYPE_SAVE});
    r.Update(1, UpdateNews, {W::TYPE_NEWS});
    r.Update(1, UpdateEvent, {W::TYPE_EVENT});
    r.Update(1, UpdateTalkAndGoShop, {W::TYPE_TALK_AND_GO_SHOP});
    r.Update(1, UpdateTalkInstallBonus, {W::TYPE_TALK_INSTALL_BONUS});
    r.Update(1, UpdateTapjoy, {W::TYPE_TAP_JOY});
    r.Update(1, UpdateCheckVersion, {W::TYPE_CHECK_VERSION});
    r.Update(2, UpdateSort, {W::TYPE_SORT});
    // Six notices share one step, which tells the heal and the weekly bonus apart by type_.
    r.Update(3, UpdateNotice,
             {W::TYPE_SPECIAL_MINI_MAKE_LIMIT_UP, W::TYPE_SPECIAL_MINI_MAKE_HEAL,
              W::TYPE_SPECIAL_MINI_USE_ITEM_BONUS, W::TYPE_SPECIAL_MINI_WINDOW,
              W::TYPE_SPECIAL_WEEKLY_BONUS, W::TYPE_SPECIAL_MINI_WINDOW_GET_TICKET});
    r.Update(7, UpdateGetServerTime, {W::TYPE_GET_SERVER_TIME});
    RegisterMenuUpdates(r);
}

}  // namespace game::windows
