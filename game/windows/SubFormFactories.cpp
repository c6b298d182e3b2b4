// The factories: each makes a window of one kind with its first content and
// the shared state that kind needs. The caller pushes it, or keeps it as
// its confirmation.

#include "framework/core/StringUtil.h"
#include "framework/text/TextLayout.h"
#include "game/state/StateTables.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/OwnedWindows.h"
#include "game/windows/SubForm.h"

namespace game::windows {

namespace {

using tovel::vanta::ui::TextLayout;
using tovel::vanta::util::StringUtil;
using Window = core::Ref<SubForm>;

// Builds SubForm windows and returns them without putting them on screen. The file-local helpers
// do the common work: Paged splits a text at tabs, Talk builds on it, and Notice and Event fill
// windows of their own; the public makers then add what one kind needs. Part of the content goes
// into SubForm::Shared() and not into the window, such as the ticket amount and the clerk flag, so
// making a window already changes shared state, and the last one made wins.
constexpr int32_t SPEED = 3000;
constexpr int32_t NO_SPEAKER = -1;
const int32_t kStandardColor = state::tables::ColorOfRGB(7, 7, 7);
const int32_t kSpeakerColor = state::tables::ColorOfRGB(37, 35, 54);

const core::String& Tab() {
    static const core::String tab(u"\t");
    return tab;
}

// 172 x 60, line space 4: the text box most windows share.
std::unique_ptr<TextLayout> Standard(const core::String& text) {
    return SubForm::CreateTextLayout(172, 60, SPEED, kStandardColor, 4, text);
}

// Splits the text at tabs into textAry_ and shows the first part: "a", a tab and "b" give two
// entries and a layout starting with "a". The size check guards index 0 when the split yields
// nothing.
Window Paged(int32_t type, int32_t speaker, const core::String& text) {
    auto w = core::New<SubForm>(type);
    w->humanCharaIndex_ = speaker;
    w->textAry_ = StringUtil::Split(text, Tab());
    w->textLay_ = Standard(core::String());
    if (w->textAry_.size() > 0)
        w->textLay_->SetText(w->textAry_[0]);
    return w;
}

// Clears the shared clerk flag as a side effect, so a caller that wants it set must write it after
// this call.
Window Talk(int32_t speaker, const core::String& text) {
    auto w = Paged(SubForm::TYPE_TALK, speaker, text);
    SubForm::Shared().core.selectHumanIsClerk_ = false;
    return w;
}

Window Notice(int32_t type, const core::String& header, const core::String& str) {
    auto w = core::New<SubForm>(type);
    w->header_ = header;
    w->text_ = str;
    w->textIdx_ = 0;
    w->humanCharaIndex_ = NO_SPEAKER;
    w->textLay_ = Standard(core::String());
    return w;
}

// Unlike Paged, the layout here gets the whole text, tabs included, while textAry_ holds the
// separate parts and textIdx_ points at the first.
Window Event(const core::String& text) {
    auto w = core::New<SubForm>(SubForm::TYPE_EVENT);
    w->humanCharaIndex_ = NO_SPEAKER;
    w->textAry_ = StringUtil::Split(text, Tab());
    w->textIdx_ = 0;
    w->textLay_ = Standard(text);
    w->eventAnim_ = core::JArray<int32_t>(4);
    return w;
}

Window HappyEvent(const core::String& text) {
    auto w = Event(text);
    auto& core = SubForm::Shared().core;
    core.eventHappy_ = true;
    core.notPlaySound = true;
    core.playSoundRest_ += 1;
    return w;
}

}  // namespace

// Also used on a window that already exists, as SetupSave does, so it resets position, choice and
// paging and drops the old dialogText_. Null or empty buttons give one default button; otherwise
// tabs separate the labels.
void SubForm::InitDialog(const String& text, const String& buttons) {
    x_ = y_ = select_ = 0;
    text_ = text;
    dialogText_.reset();
    dialogPage_ = dialogPages_ = 0;
    selectButtons_ =
        StringUtil::Split(String::IsNullOrEmpty(buttons) ? String(u"了解") : buttons, Tab());
}

std::unique_ptr<TextLayout> SubForm::CreateTextLayout(int32_t width, int32_t height, int32_t speed,
                                                      int32_t color, int32_t lineSpace,
                                                      const String& text) {
    auto layout = std::make_unique<TextLayout>();
    layout->SetSize(float(width), float(height));
    layout->SetSpeed(speed);
    layout->SetColor(color);
    layout->SetLineSpace(lineSpace);
    if (!text.IsNull())
        layout->SetText(text);
    return layout;
}

// A line takes 18 with its space of 6, and the last line has no space under it, so adding 6 makes
// the division exact: height 102 gives 108 / 18 = 6 lines, 120 gives 7. The 5 rounds a started
// page up if NEWS_LINES is 6.
int32_t SubForm::NewsPages(int32_t height) {
    // A text too short for one line would count no page, and a window with
    // no page divides by it and can never be left.
    const int32_t pages = ((height + 6) / 18 + 5) / NEWS_LINES;
    return pages < 1 ? 1 : pages;
}

Window SubForm::MakeDialog(const String& text, const String& buttons) {
    auto w = core::New<SubForm>(TYPE_DIALOG);
    w->InitDialog(text, buttons);
    return w;
}

Window SubForm::MakeDialog(const String& text, const String& buttons, int32_t defaultSelect) {
    auto w = MakeDialog(text, buttons);
    // Set after MakeDialog, because InitDialog puts select_ back to 0. The index is not checked
    // against the buttons; 1 is the second one.
    w->select_ = defaultSelect;
    return w;
}

Window SubForm::MakeTicketDialog(const String& text) {
    return MakeTicketDialog(text, String());
}

Window SubForm::MakeTicketDialog(const String& text, const String& buttons) {
    auto w = MakeDialog(text, buttons);
    w->tapjoyDaialog_ = true;
    return w;
}

Window SubForm::MakeWait(int32_t wait) {
    auto w = core::New<SubForm>(TYPE_WAIT);
    w->wait_ = wait;
    return w;
}

Window SubForm::MakeTalkForm(int32_t characterIndex, const String& text, const String& arg) {
    // The replacement comes before Talk splits the text, so a tab inside arg would start a new
    // page too. A null arg leaves the text as it is.
    auto w = Talk(characterIndex, arg.IsNull() ? text : StringUtil::Replace(text, arg));
    w->textLay_->SetColor(kSpeakerColor);
    w->textLay_->SetTextCheckSize(-1);
    return w;
}

Window SubForm::MakeTalkForm(int32_t characterIndex, const String& text, const String& arg,
                             const String& name) {
    auto w = MakeTalkForm(characterIndex, text, arg);
    w->insteadName_ = name;
    return w;
}

Window SubForm::MakeTalkForm(const String& text) {
    return Talk(NO_SPEAKER, text);
}

Window SubForm::MakeTalkForm(int32_t humanCharaIndex, const String& text) {
    return Talk(humanCharaIndex, text);
}

Window SubForm::MakeTalkForm(int32_t humanCharaIndex, bool humanIsClerk, const String& text) {
    auto w = Talk(humanCharaIndex, text);
    // Must follow Talk, which has just cleared the flag.
    Shared().core.selectHumanIsClerk_ = humanIsClerk;
    return w;
}

Window SubForm::MakeTalkForm(int32_t humanCharaIndex, const String& text, bool /*dummy_1*/,
                             bool /*dummy2*/, bool flagClerk) {
    // Only a true flag changes the picture choice; false keeps the last one.
    const bool wasClerk = Shared().core.selectHumanIsClerk_;
    // Talk leaves the shared flag false, so the value read before this call is the one that can
    // still be put back.
    auto w = Talk(humanCharaIndex, text);
    Shared().core.selectHumanIsClerk_ = flagClerk || wasClerk;
    return w;
}

Window SubForm::MakeTalkAndGoShopForm(const String& text) {
    // Built on Paged because Talk would fix the kind to TYPE_TALK; the clerk flag therefore has to
    // be cleared here.
    auto w = Paged(TYPE_TALK_AND_GO_SHOP, NO_SPEAKER, text);
    Shared().core.selectHumanIsClerk_ = false;
    return w;
}

Window SubForm::MaketalkInstallBonusform(const String& text) {
    auto w = Paged(TYPE_TALK_INSTALL_BONUS, NO_SPEAKER, text);
    Shared().core.selectHumanIsClerk_ = false;
    return w;
}

Window SubForm::MakeSystemMenuWindowForm() {
    auto w = core::New<SubForm>(TYPE_SYSTEM_MENU_WINDOW);
    // No button in DrawSystemWindow has the number -1, so none is highlighted until a choice is
    // made.
    w->select_ = -1;
    w->humanCharaIndex_ = NO_SPEAKER;
    w->textIdx_ = 0;
    w->textLay_ = Standard(String());
    return w;
}

Window SubForm::MakeSpecialMiniMakeLimitUpForm(const String& header, const String& str) {
    return Notice(TYPE_SPECIAL_MINI_MAKE_LIMIT_UP, header, str);
}

Window SubForm::MakeSpecialMiniMakeHealForm(const String& header, const String& str) {
    return Notice(TYPE_SPECIAL_MINI_MAKE_HEAL, header, str);
}

Window SubForm::MakeSpecialMiniUseItemBonusForm(const String& header, const String& str) {
    return Notice(TYPE_SPECIAL_MINI_USE_ITEM_BONUS, header, str);
}

Window SubForm::MakeSpecialMiniWindowForm(const String& header, const String& str) {
    return Notice(TYPE_SPECIAL_MINI_WINDOW, header, str);
}

Window SubForm::MakeSpecialMiniWeeklyBonusForm(const String& header, const String& str) {
    return Notice(TYPE_SPECIAL_WEEKLY_BONUS, header, str);
}

// The amount waits in shared state until FinishGetTicket adds it and zeroes it, so there is room
// for one pending amount at a time.
Window SubForm::MakeSpecialMiniWindowGetTicketForm(const String& header, const String& str,
                                                   int32_t amount) {
    auto w = Notice(TYPE_SPECIAL_MINI_WINDOW_GET_TICKET, header, str);
    Shared().core.tempGetTicket = amount;
    return w;
}

Window SubForm::MakeNewsForm(const String& arg, const String& topic) {
    auto w = core::New<SubForm>(TYPE_NEWS);
    w->textLay_ = std::make_unique<TextLayout>(false, true);
    w->textLay_->SetSize(159, 102);
    w->textLay_->SetSpeed(SPEED);
    w->textLay_->SetColor(kStandardColor);
    w->textLay_->SetLineSpace(6);
    w->textLay_->SetText(arg);
    w->page_ = 0;
    // The height depends on the text, so the pages are counted after SetText.
    w->pagesNum_ = NewsPages(w->textLay_->GetHeight());
    Shared().core.tempNewsTopic = topic;
    Shared().core.nowLookPage_ = 0;
    return w;
}

Window SubForm::MakeEventForm(const String& text) {
    return HappyEvent(text);
}

Window SubForm::MakeEventForm(const String& text, int32_t addMoney) {
    auto w = HappyEvent(text);
    Shared().core.addMoney_ = addMoney;
    return w;
}

// The unused bool separates this ticket version from the money version, which also takes a text
// and a number.
Window SubForm::MakeEventForm(const String& text, bool /*dammy*/, int32_t addTicket) {
    auto w = HappyEvent(text);
    Shared().core.addTicket_ = addTicket;
    return w;
}

Window SubForm::MakeKanasiiEventForm(const String& text) {
    // Starts from Event and not HappyEvent, so notPlaySound and playSoundRest_ stay as they were.
    auto w = Event(text);
    Shared().core.eventHappy_ = false;
    Shared().core.jingle_ = 10;  // the sad jingle at the next update
    return w;
}

Window SubForm::MakeSortForm() {
    const String placeholder(u"ああああ");
    auto w = core::New<SubForm>(TYPE_SORT);
    w->textAry_ = core::JArray<String>{placeholder};
    w->textLay_ = Standard(placeholder);
    w->eventAnim_ = core::JArray<int32_t>(4);
    return w;
}

// A maker registered for the kind goes first. Without one the kind's owner decides which module
// builds the window, and an owner not listed here gets a plain SubForm of that type.
Window SubForm::MakeOwnedWindow(int32_t type) {
    const KindOps& kind = KindRegistry::Get().Of(type);
    if (kind.make)
        return kind.make();
    switch (kind.owner) {
        case OWNER_MANAGE:
            return owned::MakeManageWindow(type);
        case OWNER_RECIPE:
            return owned::MakeRecipeWindow(type);
        case OWNER_CONTEST:
            return owned::MakeContestWindow(type);
        case OWNER_TRAVEL:
            return owned::MakeTravelWindow(type);
        default:
            return core::New<SubForm>(type);
    }
}

// With a text, replaces the pages and layout the window came with; a null window or an empty text
// is handed back unchanged.
Window SubForm::MakeOwnedWindow(int32_t type, const String& text) {
    Window w = MakeOwnedWindow(type);
    if (!w || String::IsNullOrEmpty(text))
        return w;
    w->textAry_ = StringUtil::Split(text, Tab());
    w->textIdx_ = 0;
    w->textLay_ = Standard(text);
    return w;
}

}  // namespace game::windows
