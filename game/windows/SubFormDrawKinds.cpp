// What the window class's own kinds draw inside the chain: talks with their
// speaker, dialogs and the save window, settings, manual, news, event,
// sort, the menus, the notices, the system menu window, the offer-wall wait
// window and the share window, and their places in the kind registry.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "framework/app/MyConfig.h"
#include "framework/input/Touch.h"
#include "framework/net/TovelBase.h"
#include "framework/platform/SNSShareUtil.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/text/TextLayout.h"
#include "game/boot/GameView.h"
#include "game/data/Character.h"
#include "game/making/ProductionAreas.h"
#include "game/making/ProductionWindowsDraw.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/travel/TripWindows.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubForm.h"
#include "game/windows/WindowDrawSettings.h"
#include "game/windows/travel/TripPlanWindows.h"

namespace game::windows {

using core::String;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::ResourceManager;
using tovel::vanta::ui::TextLayout;
using tovel::vanta::ui::TouchOption;
using W = WindowKinds;

namespace {

using state::tables::ColorOfRGB;

constexpr int32_t SEB_ASSISTANT = 3, SEB_BARW = 4, SEB_FINGER = 6, SEB_TALK_PART = 8,
                  SEB_NEXT_PAGE = 10, SEB_PAGE_ARROWS = 16, SEB_RIVAL_SHOP = 198,
                  SEB_FORMER_RIVALS = 199, SEB_DEVIL = 244, SEB_ZIZI = 279, SEB_LAB = 356,
                  SEB_SYSTEM_BUTTONS = 362, SEB_WEEKLY_BONUS = 399;
// Sprite numbers mean nothing without their set. The RESEFFECT ones go with EffectSet() and the
// RESEVENT ones with EventSet(), and the ranges overlap: 3 is SEB_ASSISTANT in the common set but
// RESEVENT_SEB_MANUAL in the event set.
constexpr int32_t RESEFFECT_SEB_NEWS_HEAD = 19, RESEFFECT_SEB_AREAS = 27;
constexpr int32_t RESEVENT_SEB_FRAME = 0, RESEVENT_SEB_PICTURE = 1, RESEVENT_SEB_FIGURES = 2,
                  RESEVENT_SEB_MANUAL = 3;
constexpr int32_t KEY_LEFT = boot::GameView::KEYID_LEFT, KEY_RIGHT = boot::GameView::KEYID_RIGHT;
const int32_t kTextColour = ColorOfRGB(7, 7, 7);
const int32_t kDarkText = ColorOfRGB(30, 30, 30);

// y offsets of the event figures by step, 55 each, written as runs of
// (offset, steps).
constexpr std::array<int8_t, 55> Runs(std::initializer_list<std::pair<int8_t, int8_t>> runs) {
    // Steps past the last run stay 0 and steps beyond 55 are dropped, so a list with a wrong total
    // still compiles. Keep the step counts of a table adding up to 55.
    std::array<int8_t, 55> out{};
    size_t i = 0;
    for (const auto& run : runs)
        for (int8_t k = 0; k < run.second && i < out.size(); ++k)
            out[i++] = run.first;
    return out;
}
// The outer figures hop twice; negative offsets move up. They reach -5 at step 7, hold it to step
// 17 and are back at 0 by step 22. The second hop is lower: -3 from step 31 to step 44, then 0
// from step 47 on.
constexpr auto kSide = Runs({{0, 3},
                             {-1, 1},
                             {-2, 1},
                             {-3, 1},
                             {-4, 1},
                             {-5, 11},
                             {-4, 1},
                             {-3, 1},
                             {-2, 1},
                             {-1, 1},
                             {0, 7},
                             {-1, 1},
                             {-2, 1},
                             {-3, 14},
                             {-2, 1},
                             {-1, 1},
                             {0, 8}});
// The side table three steps ahead.
constexpr auto kMiddle = [] {
    // kMiddle[4] is kSide[7], which is -5, so the middle figure is at its top while the outer ones
    // are still rising. The last three entries have no source and stay 0, which matches the rest
    // position kSide ends on.
    std::array<int8_t, 55> out{};
    for (size_t i = 0; i + 3 < out.size(); ++i)
        out[i] = kSide[i + 3];
    return out;
}();
// The sad figures sink one pixel per five steps and stay 5 down from step 25, with no way back up.
constexpr auto kSad = Runs({{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 30}});
// Checks spots that shift if a run is edited without keeping the total: kSide[46] is the last
// raised step, kMiddle[43] the same step seen three earlier, and kSad[54] would be 0 if its runs
// came up short.
static_assert(kSide[54] == 0 && kSide[46] == -1 && kMiddle[43] == -1 && kMiddle[44] == 0 &&
              kSad[54] == 5);

ResourceManager* Common() {
    return state::drawing::Common();
}
// The pointer is borrowed from the holder in the app data. Callers fetch it again for a draw and
// do not keep it between frames.
ResourceManager* EffectSet() {
    return state::AppData::Context().resEffect_.get();
}
ResourceManager* EventSet() {
    return state::AppData::Context().resEvent_.get();
}

void Sprite(Graphics* g, ResourceManager* res, int32_t x, int32_t y, int32_t seb, int32_t frame) {
    state::GraphicsPainter p(g);
    state::drawing::DrawSet(p, res, float(x), float(y), seb, frame);
}

// n(s): the frame count, -1 when the sprite is missing.
int32_t FramesOf(ResourceManager* res, int32_t seb) {
    // The -1 keeps a missing sprite apart from one that reports 0 frames; ModFrames treats the two
    // differently.
    const state::drawing::Seb* s = state::drawing::SebOf(res, seb);
    return s ? s->GetMaxFrame() : -1;
}
// A counter taken modulo n(s): the counter itself without frames, 0 without
// the sprite.
int32_t ModFrames(int32_t value, int32_t n) {
    // Zero has to be caught before the remainder, since dividing by it is undefined. With 5 frames
    // a counter of 13 gives frame 3.
    if (n == 0)
        return value;
    if (n < 0)
        return 0;
    return value % n;
}

int32_t GameHeight() {
    // Without a view the height counts as 300. The callers centre a 240 high layout with (height -
    // 240) / 2, which then gives an offset of 30.
    boot::GameView* view = boot::GameView::GetInstance();
    return view ? view->GetGameHeight() : 300;
}

String Text(std::u16string_view s) {
    // Passes on a pointer and a length, with no terminator needed. The callers here give it
    // entries of tables; check what String::Static keeps before passing a view of a temporary
    // string.
    return String::Static(s.data(), int32_t(s.size()));
}

// x is the middle of the text, not its left edge. The colour stays set on g afterwards, and
// DrawOfferWallWait relies on that for its dots.
void Centred(Graphics* g, const String& s, int32_t x, int32_t y, int32_t colour) {
    g->SetColor(colour);
    g->DrawString(s, float(x), float(y), Graphics::ANCHOR_CENTER);
}

void WholeScreen(int32_t id, int32_t value, int32_t flag = 0) {
    // Uses the AddTouch form without a rectangle. A flag of 0 sends no option at all; windows with
    // smaller touch areas of their own pass FLAG_MIN_PRIORITY so that those areas come first.
    boot::GameView::AddTouch(id, value, flag ? TouchOption::Create(flag) : nullptr);
}

// Page arrows the game view draws and answers with the left and right keys.
void PageArrows(Graphics* g, int32_t leftX, int32_t rightX, int32_t y) {
    // Without the arrow sprite neither arrow gets a touch area, so nothing invisible can be
    // tapped. Frame 3 is the left arrow and frame 2 the right one.
    state::drawing::Seb* seb = state::drawing::SebOf(Common(), SEB_PAGE_ARROWS);
    if (!seb)
        return;
    boot::GameView::AddTouch(g, boot::GameView::ID_DLGPAGE, leftX, y, seb, 3, KEY_LEFT);
    boot::GameView::AddTouch(g, boot::GameView::ID_DLGPAGE, rightX, y, seb, 2, KEY_RIGHT);
}

// The travelling-sales log under a window while the trip menu is open.
void TripBackdrop(SubForm& w, Graphics* g) {
    // Call this before drawing the window itself: the log is drawn, then darkened, and a window
    // drawn earlier would be darkened with it.
    auto& travel = SubForm::Shared().travel;
    game::travel::TripLog::DrawLog(g, w, !travel.thisLogIsNowMove_);
    SubForm::DrawScreenBlack(g);
}

// ---- talks

const data::Character* Person(int32_t index) {
    // Speaker numbers also hold -1 and special codes, so an index outside the pool is normal and
    // gives null. The result points into the pool and is used within one draw.
    auto& pool = data::CharacterPool::Get().charas_;
    return index >= 0 && size_t(index) < pool.size() ? &pool[size_t(index)] : nullptr;
}

// Shared by the talk kinds. The next-page mark appears once the layout says its text has ended,
// and a window without a layout still gets its frame. The text colour is left set on g.
void TalkFrame(SubForm& w, Graphics* g) {
    state::AppData::DrawWindow(g, 204, 132, 0, String(u"会話ウィンドウ"));
    state::AppData::DrawBox(g, 26, 81, 213, 158);
    Sprite(g, Common(), 170, 155, SEB_TALK_PART, 0);
    if (w.textLay_) {
        w.textLay_->Draw(*g, 36, 90);
        if (w.textLay_->IsEnd())
            Sprite(g, Common(), 201, 151, SEB_NEXT_PAGE, 0);
    }
    g->SetColor(kTextColour);
}

// The name under the figure; a friend's gets "さん", built once per speaker.
const String& SpeakerName(SubForm& w, int32_t speaker, const data::Character* person, bool suffix) {
    // The cache is keyed by the speaker number alone. Code that changes insteadName_ or a person's
    // name while the same speaker is shown has to clear drawTitle_ too, or the old name stays.
    // Drawing allocates a name when the speaker changes, not per frame.
    if (w.drawTitlePage_ != speaker || w.drawTitle_.IsNull()) {
        String name = person ? person->name_ : String(u"");
        // A null name is replaced because drawTitle_ must not stay null: the test above would then
        // rebuild it on each frame.
        if (name.IsNull())
            name = String(u"");
        // A replacement name wins over the suffix, so speaker 80 with insteadName_ set is shown
        // under that name with nothing added. Numbers outside 75 to 84 keep their plain name.
        if (suffix && !w.insteadName_.IsNull())
            name = w.insteadName_;
        else if (suffix && speaker >= 75 && speaker <= 84)
            name = String::Concat({name.view(), u"さん"});
        w.drawTitle_ = name;
        w.drawTitlePage_ = speaker;
    }
    return w.drawTitle_;
}

// The player as friends see it: the chosen parts, with the sex of the first
// clerk slot's person. One figure kept across frames, so a talk allocates
// nothing while it is shown.
void DrawMyself(Graphics* g, int32_t x, int32_t y, int32_t frame) {
    // Never destroyed: a figure outliving the drawing state at exit.
    static auto* const kept = new core::Ref<persons::Human>(core::New<persons::Human>());
    // The figure is shared between calls, so what Draw depends on here is set again before
    // drawing. A new field that varies must be set in this block too, or it keeps its value from
    // an earlier talk.
    persons::Human& h = **kept;
    const state::WorldState& world = state::WorldState::Get();
    h.bodyUpper_ = world.myself_upper;
    h.bodyLower_ = world.myself_lower;
    h.head_ = world.myself_head;
    // The first slot may hold no person that can be found; the figure is then drawn with male_
    // false.
    const persons::Human* first = persons::SeekClerkFromId(world.clerkManage_[0]);
    h.male_ = first && first->male_;
    h.exist_ = true;
    h.flagClerk_ = false;
    h.direction_ = 2;
    h.state_ = persons::Human::STATE_WAIT;
    h.Draw(g, x, y, frame, true, true);
}

// Picks figure and name from humanCharaIndex_, and the order of the tests matters. Numbers 19 and
// 20 can also be clerks, so that branch gives way when selectHumanIsClerk_ is set. The codes from
// 100 up are tested before the clerk branch and win whatever the flag says. What is left is a
// clerk or a person from the pool.
void Speaker(SubForm& w, Graphics* g) {
    const int32_t s = w.humanCharaIndex_;
    const int32_t lc = w.loopCounter_;
    const bool clerk = SubForm::Shared().core.selectHumanIsClerk_;
    auto name = [&](const String& n) { Centred(g, n, 98, 166, kTextColour); };
    if (s == -1) {
        Sprite(g, Common(), 186, 177, SEB_ASSISTANT, ModFrames(lc, FramesOf(Common(), 3)));
        name(String(u"zovvuv"));
    } else if ((s == 19 || s == 20) && !clerk) {
        // Two speakers share the sprite, with poses swapping every 12 counts: 19 uses frames 0 and
        // 2, 20 uses 1 and 3. At count 12, speaker 20 gets 2 * 1 + 1 = 3.
        Sprite(g, Common(), 179, 152, SEB_FORMER_RIVALS, 2 * (lc / 12 % 2) + (s == 20 ? 1 : 0));
        name(s == 19 ? String(u"ﾊﾟﾃｨｰｽ・ﾘｰ") : String(u"ｶﾗﾒﾙ・ｶﾗﾏｰﾙ"));
    } else if (s >= 100 && s <= 120) {
        // The number less 100 is both the sprite frame and the production area, so speaker 107
        // shows frame 7 and the name of area 7.
        Sprite(g, EffectSet(), 177, 155, RESEFFECT_SEB_AREAS, s - 100);
        // Uses the same two cache fields as SpeakerName, with the speaker number as key in both
        // places, so a change of speaker between the branches is noticed.
        if (w.drawTitlePage_ != s || w.drawTitle_.IsNull()) {
            w.drawTitle_ = making::GetProductionName(s - 100);
            w.drawTitlePage_ = s;
        }
        name(w.drawTitle_);
    } else if (s == 124) {
        Sprite(g, Common(), 186, 177, SEB_RIVAL_SHOP, ModFrames(lc, FramesOf(Common(), 198)));
        name(String(u"他店ﾗｲﾊﾞﾙ"));
    } else if (s == 125) {
        Sprite(g, Common(), 175, 143, SEB_DEVIL, lc / 10 % 2);
        name(String(u"ｷﾝｸﾞﾃﾞﾋﾞﾙﾄｳﾞｪﾙ"));
    } else if (s == 126) {
        Sprite(g, Common(), 178, 150, SEB_ZIZI, lc / 10 % 2);
        name(String(u"zizi"));
    } else if (s == 130) {
        Sprite(g, Common(), 186, 155, SEB_LAB, ModFrames(lc / 10, FramesOf(Common(), 3)));
        name(String(u"レシピラボ受付"));
    } else if (s == 131) {
        // The figure moves while select_ is something other than 0 or -1, and stands on frame 0
        // otherwise.
        const int32_t frame = w.select_ != 0 && w.select_ != -1 ? w.frame_ : 0;
        DrawMyself(g, 185, 180, frame);
        name(String(u"ﾌﾚﾝﾄﾞから見た自分"));
    } else if (clerk) {
        // A clerk no longer found by id leaves the figure out, but the name is still drawn, as it
        // comes from the character pool under the same number.
        if (persons::Human* c = persons::SeekClerkFromId(s))
            c->DrawWait(g, 186, 180, c->head_, w.frame_, 10);
        name(SpeakerName(w, s, Person(s), false));
    } else {
        const data::Character* person = Person(s);
        // A number outside the pool draws no figure, and SpeakerName then falls back to an empty
        // name or the replacement.
        if (person)
            person->DrawWaitMove(g, 186, 180, lc / 12 % 2);
        name(SpeakerName(w, s, person, true));
    }
}

void DrawTalk(SubForm& w, Graphics* g) {
    auto& travel = SubForm::Shared().travel;
    // Saved because the trip branch moves the origin. It is put back at the end so that what is
    // drawn next does not start from the moved one.
    const float ox = g->GetOriginFX(), oy = g->GetOriginFY();
    if (travel.moveMenuNow_) {
        TripBackdrop(w, g);
        // Set after the backdrop, which is drawn at the old origin. It centres the 240 high talk
        // layout: a game height of 320 moves it down by 40.
        g->SetOrigin(0, float((GameHeight() - 240) / 2));
    }
    if (travel.drawMoveSaleWindow_)
        travel::DrawMoveOrderSelect(w, g, false);
    TalkFrame(w, g);
    Speaker(w, g);
    WholeScreen(boot::GameView::ID_DLGCMD, 0);
    if (travel.moveMenuNow_)
        g->SetOrigin(ox, oy);
}

// Kind 40: the plain talk, no speaker.
void DrawTalkOnly(SubForm& w, Graphics* g) {
    TalkFrame(w, g);
    WholeScreen(boot::GameView::ID_DLGCMD, 0);
}

// Kinds 24 and 119: the person without a replacement name or suffix.
void DrawTalkLike(SubForm& w, Graphics* g) {
    TalkFrame(w, g);
    const int32_t s = w.humanCharaIndex_;
    // Speaker is used for -1 alone. Other numbers go straight to the pool, so the special codes
    // that Speaker knows have no meaning here, and a number outside the pool leaves out both
    // figure and name.
    if (s == -1) {
        Speaker(w, g);
    } else {
        const data::Character* person = Person(s);
        if (person) {
            person->DrawWaitMove(g, 186, w.type_ == W::TYPE_TALK_AND_GO_SHOP ? 180 : 177,
                                 w.loopCounter_ / 12 % 2);
            Centred(g, person->name_.IsNull() ? String(u"") : person->name_, 98, 166, kTextColour);
        }
    }
    WholeScreen(boot::GameView::ID_DLGCMD, 0);
}

// ---- dialogs

bool DialogPreamble(SubForm& w, Graphics* g) {
    auto& core = SubForm::Shared().core;
    auto& travel = SubForm::Shared().travel;
    // Matches the question by its exact wording, so a change to that text where the dialog is
    // opened has to be made here as well. It runs before the test of g, so the flag moves from 0
    // to 1 even on a call without graphics.
    if (!w.text_.IsNull() && w.text_.view() == u"移動販売を開始しますか？" &&
        core.back_black_special == 0)
        core.back_black_special = 1;
    if (!g)
        return true;
    // The backdrop belongs here and not in DrawDialog, which moves the origin and draws the window
    // over it.
    if (travel.moveMenuNow_)
        TripBackdrop(w, g);
    if (travel.drawMoveSaleWindow_ || travel.drawMoveSaleWindow_noitem_)
        travel::DrawMoveOrderSelect(w, g, false);
    return true;
}

bool YesNo(const core::JArray<String>& b) {
    // The array itself must not be null; DrawDialog tests that first. Null entries count as no
    // match.
    return b.size() == 2 && !b[0].IsNull() && !b[1].IsNull() && b[0].view() == u"はい" &&
           b[1].view() == u"いいえ";
}

// The dialog's text box: two lines of the window's font.
constexpr int32_t kDialogTextX = 26, kDialogTextY = 105, kDialogTextW = 187, kDialogTextH = 32,
                  kDialogLineSpace = 6, kDialogLines = 2;

}  // namespace

// The box shrinks a text to fit it, past reading for an error's id and reason:
// a text of more lines than the box keeps its size and is shown in pages.
int32_t SubForm::DialogPages(Graphics* g) {
    // Zero or less means not counted yet. The first call fixes the answer, even the 1 given for a
    // null text or no graphics, so a change of text_ must also reset dialogPages_ and dialogText_.
    if (dialogPages_ > 0)
        return dialogPages_;
    dialogPages_ = 1;
    if (text_.IsNull() || !g)
        return dialogPages_;
    auto layout = std::make_unique<TextLayout>(false, true);
    // The width is that of the box, so lines break here exactly as they will when the pages are
    // drawn. The font size is taken from g as it is on this first call.
    layout->SetSize(float(kDialogTextW), -1);
    layout->SetLineSpace(kDialogLineSpace);
    layout->SetMultiLine(true);
    layout->SetAnchor(Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
    layout->SetColor(ColorOfRGB(6, 6, 6));
    layout->SetFontSize(g->GetFont().GetSize());
    layout->SetText(TextLayout::Replace(text_, String()));
    layout->Flush();
    const int32_t height = layout->GetHeight();
    // A text that fits leaves dialogText_ unset, and DialogText then takes its one-call path.
    if (height <= kDialogTextH)
        return dialogPages_;
    // At least 1, as it is a divisor below.
    const int32_t step = std::max(1, layout->GetLineStep());
    // The last line has no spacing after it, so the spacing is added before rounding up. With a
    // line step of 18 and a height of 84, (84 + 6 + 17) / 18 gives 5 lines, and (5 + 1) / 2 gives
    // 3 pages.
    const int32_t lines = (height + kDialogLineSpace + step - 1) / step;
    dialogPages_ = (lines + kDialogLines - 1) / kDialogLines;
    dialogText_ = std::move(layout);
    return dialogPages_;
}

namespace {

void DialogText(SubForm& w, Graphics* g) {
    // DialogPages has to run first, since it is what builds dialogText_. A single page is fitted
    // to the box and centred in it by the static Draw.
    if (w.DialogPages(g) <= 1 || !w.dialogText_) {
        TextLayout::Draw(*g, w.text_, float(kDialogTextX), float(kDialogTextY), float(kDialogTextW),
                         float(kDialogTextH), ColorOfRGB(6, 6, 6), kDialogLineSpace,
                         Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
        return;
    }
    TextLayout& text = *w.dialogText_;
    // dialogPage_ is changed elsewhere, so it is held within the pages that exist before it
    // becomes an offset.
    const int32_t page = std::clamp(w.dialogPage_, 0, w.dialogPages_ - 1);
    // The layout holds the whole text, and the clip hides the lines of the other pages. It is 2
    // pixels higher than the box and must be matched by the PopClip below.
    g->ClipRect(float(kDialogTextX), float(kDialogTextY), float(kDialogTextW),
                float(kDialogTextH + 2), true);
    // Moves the text by whole lines: with a line step of 18, page 1 starts 1 * 2 * 18 = 36 pixels
    // down.
    text.Draw(*g, float(kDialogTextX), float(kDialogTextY),
              page * kDialogLines * text.GetLineStep());
    g->PopClip();
    if (page + 1 < w.dialogPages_)
        Centred(g, String(u"▼"), 202, 134, kTextColour);
}

// Serves both the dialog and the save window, so type_ is tested where they differ. For a dialog,
// DialogPreamble has dealt with the backdrop, and the origin is moved here for the window alone.
void DrawDialog(SubForm& w, Graphics* g) {
    auto& travel = SubForm::Shared().travel;
    const float ox = g->GetOriginFX(), oy = g->GetOriginFY();
    if (travel.moveMenuNow_)
        g->SetOrigin(0, float((GameHeight() - 240) / 2));
    state::AppData::DrawWindow(g, 210, 110, 0, String(u"メッセージ"));
    if (boot::MyFormBase::Jp())
        state::AppData::DrawBox(g, 26, 90, 213, 148);
    else
        state::AppData::DrawBox(g, 21, 90, 218, 148);
    if (!w.text_.IsNull())
        DialogText(w, g);
    const auto& buttons = w.selectButtons_;
    // The page count is asked for a dialog only. A null text counts as one page, so its answers
    // show at once.
    if (w.type_ == W::TYPE_DIALOG && w.dialogPage_ + 1 < w.DialogPages(g)) {
        // The answers wait for the last page; a tap anywhere turns it.
        WholeScreen(boot::GameView::ID_DLGCMD, 0);
    } else if ((w.type_ == W::TYPE_DIALOG || w.saveState_ == 2) && buttons) {
        // The save window gets here only with saveState_ at 2; in its other states it shows its
        // text without answers.
        const int32_t n = buttons.size();
        int32_t t = 0;
        // The widest label sets the width for the whole row, so the highlight keeps its size when
        // the selection moves.
        for (int32_t j = 0; j < n; ++j)
            if (!buttons[j].IsNull())
                t = std::max(t, g->StringWidth(buttons[j]));
        // Distance between button centres, narrower for the short yes and no pair. A single button
        // sits at 115 whatever the distance.
        const int32_t u = n < 2 || YesNo(buttons) ? 65 : 80;
        for (int32_t j = 0; j < n; ++j) {
            // Spreads the row evenly around 115. Three buttons 80 apart land at 35, 115 and 195;
            // yes and no, 65 apart, land at 83 and 148.
            const int32_t c = 115 + u * j - u * (n - 1) / 2;
            // Chosen so that the box is centred on the label, which is drawn at c + 5. With t at
            // 40 the box starts at c - 21 and is 52 wide, so its middle is c + 5.
            const int32_t left = c - (t + 2) / 2;
            if (j == w.select_)
                SubForm::FillRect(g, left, 154, t + 12, 14, ColorOfRGB(249, 145, 156));
            if (!buttons[j].IsNull())
                Centred(g, buttons[j], c + 5, 155, ColorOfRGB(7, 7, 7));
            // A lone button gets no area of its own; the whole screen answers for it after the
            // loop.
            if (n > 1)
                boot::GameView::AddTouch(g, boot::GameView::ID_DLGCMD, left, 154, t + 12, 14,
                                         SubForm::VALUE_SELECT + j);
        }
        if (n == 1)
            WholeScreen(boot::GameView::ID_DLGCMD, 0);
    }
    // Drawn on whatever page the dialog shows. It asks for top priority because a whole-screen
    // touch with the same id may already be registered above. The selected look is frame 3 laid
    // over frame 2.
    if (::cfg::MyConfig::TAPJOY_ENABLE && w.tapjoyDaialog_) {
        Sprite(g, Common(), 30, 194, SEB_SYSTEM_BUTTONS, 2);
        if (w.select_ == SubForm::tapjoySelectKey_)
            Sprite(g, Common(), 30, 194, SEB_SYSTEM_BUTTONS, 3);
        Centred(g, String(u"無料でﾁｹｯﾄGET!"), 120, 202, kTextColour);
        boot::GameView::AddTouch(
            g, boot::GameView::ID_DLGCMD, 15, 194, 200, 28,
            SubForm::VALUE_SELECT + SubForm::tapjoySelectKey_,
            TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY)->Margin(10, 18, 10, 10));
    }
    if (travel.moveMenuNow_)
        g->SetOrigin(ox, oy);
}

// ---- settings

void DrawConfig(SubForm& w, Graphics* g) {
    using namespace windows;
    const auto r = w.DrawWindow(g, 210, 180, String(u"設定"), 4, 4, 39, 80, SubForm::WNDFLAG_BOX);
    const int32_t L = r[SubForm::WNDRET_BOX_LEFT], T = r[SubForm::WNDRET_BOX_TOP],
                  R = r[SubForm::WNDRET_BOX_RIGHT], B = r[SubForm::WNDRET_BOX_BOTTOM];
    const int32_t highlight = ColorOfRGB(159, 189, 255);
    // Runs 0 to 3, one pixel per 5 counts, and pushes the two arrows of the quality row outwards.
    const int32_t p = w.loopCounter_ % 20 / 5;
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t y = T + 19 + 34 * i;
        // The value that selects this row. It is added to the controls' touches through
        // ExtendValues, so that using a control can select its row too.
        const int32_t v = SubForm::VALUE_SELECT + i;
        if (i == w.select_)
            SubForm::FillRect(g, L + 9, y - 1, i == 0 && boot::MyFormBase::Jp() ? 38 : 56, 14,
                              highlight);
        boot::GameView::AddTouch(g, boot::GameView::ID_KEYDOWN, -120, y - 6, L + 160, 34, v);
        g->SetColor(kDarkText);
        g->DrawString(Text(CONFIG_NAMES[size_t(i)]), float(L + 10), float(y));
        int32_t s = w.GetTouchValue(CONFIG_VALUES[size_t(i)], 0);
        // Some settings are stored the other way round from how they are shown. The flip turns 0
        // into 1 and 1 into 0, so it suits two-valued settings only.
        if (CONFIG_VALUE_REVERSE[size_t(i)])
            s = (s + 1) % 2;
        // The volume rows show a number with minus, plus and a drag bar, then go on to the next
        // row. What follows the continue is for the quality row alone.
        if (i != CONFIG_QUALITY) {
            g->SetColor(kDarkText);
            g->DrawString(int64_t(s), float(L + 63), float(y), Graphics::ANCHOR_RIGHT);
            boot::GameView::AddTouch(
                g, boot::GameView::ID_MINUS, L + 40, y - 10, 55, 34, v,
                TouchOption::Create()->ExtendValues(boot::GameView::VALUE_KEY + KEY_LEFT));
            boot::GameView::AddTouch(
                g, boot::GameView::ID_PLUS, R - 35, y - 10, 240, 34, v,
                TouchOption::Create()->ExtendValues(boot::GameView::VALUE_KEY + KEY_RIGHT));
            const int32_t tw = R - 15 - L - 125;
            boot::GameView::AddTouch(
                g, boot::GameView::ID_TRACKBAR, L + 100, y - 10, tw, 34, CONFIG_VALUES[size_t(i)],
                TouchOption::Drag(L + 100, y - 10, tw, 34, 6, 1, TouchOption::FLAG_MAX_PRIORITY)
                    ->ExtendValues(v));
            continue;
        }
        state::AppData* app = state::AppData::GetInstance();
        for (int32_t k = 0; k < 2; ++k) {
            const auto cell = app->GetEvenlyDivisionArea(L + 75, R - 15, 2, k, 2);
            const int32_t centre = (cell[0] + cell[1]) / 2;
            if (k == s)
                SubForm::FillRect(g, centre - 27, y - 1, 54, 14, highlight);
            Centred(g, Text(CONFIG_VALUE_NAMES[0][size_t(k)]), centre, y, kDarkText);
            // The option goes through the same flip as the stored value above, then is combined
            // with the setting's id, so the id's low bit must be free. The tables are read at
            // index 0, which ties this branch to the quality row being first.
            const int32_t value = (CONFIG_VALUE_REVERSE[0] ? (k + 1) % 2 : k) | CONFIG_VALUES[0];
            if (k == 0) {
                // The first option's area runs from L + 40 to 2 pixels past its cell, and the
                // second starts 2 pixels before its own, so both reach into the space between
                // them.
                const int32_t right = app->GetEvenlyDivisionArea(L + 75, R - 15, 2, 0, 2)[1];
                boot::GameView::AddTouch(g, boot::GameView::ID_KEYDOWN, L + 40, y - 6,
                                         right - L - 38, 34, value,
                                         TouchOption::Create()->ExtendValues(v));
            } else {
                boot::GameView::AddTouch(g, boot::GameView::ID_KEYDOWN, cell[0] - 2, y - 6, 240, 34,
                                         value, TouchOption::Create()->ExtendValues(v));
            }
        }
        state::GraphicsPainter painter(g);
        state::drawing::DrawFrame(painter, Common(), float(L + 68 - p), float(y + 4), SEB_BARW, 3);
        state::drawing::DrawFrame(painter, Common(), float(R - 15 + p), float(y + 4), SEB_BARW, 1);
    }
    g->SetColor(kDarkText);
    const int32_t y0 = SubForm::GetBoxFooterY(B), y1 = B + 22;
    if (w.select_ == CONFIG_QUALITY) {
        g->DrawString(String(u"速度優先にすると一部の演出や"), 36, float(y0));
        g->DrawString(String(u"表示が削除されます"), 36, float(y1));
    } else if (w.select_ == CONFIG_BGM || w.select_ == CONFIG_SE) {
        g->DrawString(String(u"ゲーム中のボリュームを"), 36, float(y0));
        g->DrawString(String(u"設定します"), 36, float(y1));
    }
}

// ---- manual, wait, news

// The paged title, built again only when the page changes.
const String& PagedTitle(SubForm& w, int32_t key, const String& (*build)(SubForm&, String&)) {
    // build is a plain function pointer, so the lambdas passed in cannot capture and read what
    // they need from the window again. The title depends on the key alone here; a changed page
    // total shows once the page changes or drawTitle_ is cleared.
    if (w.drawTitlePage_ != key || w.drawTitle_.IsNull()) {
        build(w, w.drawTitle_);
        w.drawTitlePage_ = key;
    }
    return w.drawTitle_;
}

void DrawManual(SubForm& w, Graphics* g) {
    const core::JArray<String> pages = SubForm::ManualPages();
    const int32_t count = pages ? pages.size() : 0;
    const String& title = PagedTitle(w, w.page_, [](SubForm& s, String& out) -> const String& {
        const core::JArray<String> all = SubForm::ManualPages();
        // The arguments are joined with a tab, one per placeholder: page_ 2 of 8 pages sends 3 and
        // 8 for <0> and <1>.
        core::StringBuilder arg;
        arg.Append(int64_t(s.page_ + 1));
        arg.Append(u'\t');
        arg.Append(int64_t(all ? all.size() : 0));
        out = boot::MyFormBase::LT(String(u"遊び方 <0>/<1>"), arg.ToString());
        return out;
    });
    const bool jp = boot::MyFormBase::Jp();
    state::AppData::DrawWindow(g, jp ? 180 : 220, 180, 0, title);
    const int32_t p = w.frame_ % 20 / 5;
    PageArrows(g, 139 - SubForm::ARROR_WIDTH - p, SubForm::ARROR_WIDTH + p + 98, 37);
    if (jp)
        state::AppData::DrawBox(g, 37, 55, 203, 202);
    else
        state::AppData::DrawBox(g, 17, 55, 223, 202);
    // The last page shows a fixed picture and lines in place of its text. The test of count keeps
    // an empty list from matching a page_ of -1.
    if (count > 0 && w.page_ == count - 1) {
        Centred(g, String(u"このゲームについて"), 120, 66, kDarkText);
        Sprite(g, EventSet(), 39, 84, RESEVENT_SEB_MANUAL, w.frame2_ / 2 % 46);
        Centred(g, String(u"まどろみ♪製菓工房"), 120, 168, kDarkText);
        Centred(g, String(WindowDrawSettings::kMakerLine), 120, 184, kDarkText);
    } else if (w.textLay_) {
        w.textLay_->Draw(*g, jp ? 48 : 28, 70);
    }
}

// Nothing calls it: the wait window, which nothing makes, is its one kind.
void DrawNothing(SubForm&, Graphics*) {}

void DrawNews(SubForm& w, Graphics* g) {
    const auto& soft = state::tables::kSoftLabels;
    // Replaces the first two labels and hands the other two back unchanged, as SetSoftLabel takes
    // the four together.
    w.SetSoftLabel(Text(soft[0]), Text(soft[3]), w.GetSoftLabel3(), w.GetSoftLabel4());
    const String& title = PagedTitle(w, w.page_, [](SubForm& s, String& out) -> const String& {
        core::StringBuilder sb;
        sb.Append(boot::MyFormBase::LT(String(u"ｽｲｰﾂ通信")));
        sb.Append(String(u" "));
        sb.Append(int64_t(s.page_ + 1));
        sb.Append(String(u"/"));
        sb.Append(int64_t(s.pagesNum_));
        out = sb.ToString();
        return out;
    });
    state::AppData::DrawWindow(g, 194, 180, 7, title);
    state::AppData::DrawBox(g, 31, 88, 207, 208);
    // One layout holds all the news, and a page is 108 pixels of it: page 2 starts at 216. The
    // paging of the text has to keep to that height.
    if (w.textLay_)
        w.textLay_->Draw(*g, 41, 97, w.page_ * 108);
    Sprite(g, EffectSet(), 30, 59, RESEFFECT_SEB_NEWS_HEAD, 0);
    TextLayout::Draw(boot::MyFormBase::LF(String(u"11")), *g, SubForm::Shared().core.tempNewsTopic,
                     120, 67, state::AppData::COLOR_TEXT_BLACK, Graphics::ANCHOR_CENTER);
    const int32_t p = w.frame_ % 20 / 5;
    PageArrows(g, 124 - SubForm::ARROR_WIDTH - p, SubForm::ARROR_WIDTH + p + 113, 45);
    // Lowest priority, so the page arrows registered just before get their taps first.
    WholeScreen(boot::GameView::ID_KEYCLICK, 0, TouchOption::FLAG_MIN_PRIORITY);
}

// ---- event, sort

int32_t ImageWidth(ResourceManager* res, int32_t index, int32_t& height) {
    // Cleared first, so a missing set, a bad index or an empty slot gives a size of 0 by 0.
    height = 0;
    if (!res || index < 0 || index >= res->img.size() || !res->img[index])
        return 0;
    height = res->img[index]->GetHeight();
    return res->img[index]->GetWidth();
}

void DrawEvent(SubForm& w, Graphics* g) {
    auto& core = SubForm::Shared().core;
    if (SubForm::Shared().travel.moveMenuNow_)
        TripBackdrop(w, g);
    state::AppData::DrawWindow(g, 204, 172, 10, String(u"イベント"));
    state::AppData::DrawBox(g, 26, 63, 213, 190);
    // An index outside textAry_, or no array at all, falls back to the window's single text.
    const String& page = w.textAry_ && w.textIdx_ >= 0 && w.textIdx_ < w.textAry_.size()
                             ? w.textAry_[w.textIdx_]
                             : w.text_;
    // Uncovers the text from the top, one more pixel per frame. The clip ends at 149 on frame 0,
    // and the text box ends at 189, so it is fully open at frame 40.
    g->SetClip(28, 105, 182, float(w.frame_ + 44));
    if (!page.IsNull())
        TextLayout::Draw(*g, page, 28, 145, 182, 44, ColorOfRGB(37, 35, 54), 4,
                         Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    g->ClearClip();
    if (w.frame_ > 35 && (!w.textLay_ || w.textLay_->IsEnd()))
        Sprite(g, Common(), 201, 180, SEB_NEXT_PAGE, 0);

    ResourceManager* ev = EventSet();
    int32_t h0 = 0, h1 = 0;
    const int32_t w0 = ImageWidth(ev, 0, h0), w1 = ImageWidth(ev, 1, h1);
    const bool happy = core.eventHappy_;
    Sprite(g, ev, (240 - w1) / 2, 70, RESEVENT_SEB_PICTURE, happy ? 0 : 1);
    // The loop below writes four counters, so a missing or shorter array is replaced before use.
    if (!w.eventAnim_ || w.eventAnim_.size() < 4)
        w.eventAnim_ = core::JArray<int32_t>(4);
    // frame2_ at 0 marks a new showing, and the figures start their movement over.
    if (w.frame2_ == 0)
        for (int32_t i = 0; i < 4; ++i)
            w.eventAnim_[i] = 0;
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t c = w.eventAnim_[i];
        // A step lasts two draws and the last one is held from counter 108 on, which keeps the
        // index inside the tables. Counter 7 is step 3, so a happy outer figure stands at 88 - 1 =
        // 87.
        const size_t k = size_t(std::min(c / 2, 54));
        // Cuts the figures off at the edges of the picture behind them.
        g->SetClip(float((240 - w1) / 2), 70, float(w1), float(h1));
        if (happy) {
            Sprite(g, ev, 47, 88 + kSide[k], RESEVENT_SEB_FIGURES, 0);
            Sprite(g, ev, 97, 88 + kMiddle[k], RESEVENT_SEB_FIGURES, 1);
            Sprite(g, ev, 147, 88 + kSide[k], RESEVENT_SEB_FIGURES, 2);
        } else {
            Sprite(g, ev, 60, 94 + kSad[k], RESEVENT_SEB_FIGURES, 3);
            Sprite(g, ev, 110, 94 + kSad[k], RESEVENT_SEB_FIGURES, 4);
            Sprite(g, ev, 157, 94 + kSad[k], RESEVENT_SEB_FIGURES, 5);
        }
        g->ClearClip();
        // Counted per draw, so the figures' speed follows how often the window is drawn.
        w.eventAnim_[i] = c + 1;
    }
    if (w.frame_ > 35) {
        SubForm::FillRect(g, 100, 195, 40, 16, state::tables::COLOR_SELECT_FILL);
        Centred(g, String(u"了解"), 120, 197, state::AppData::COLOR_TEXT_BLACK);
        Sprite(g, Common(), 143, 203, SEB_FINGER, 0);
    }
    // Drawn after the figures and outside their clip, so that the frame lies over them.
    Sprite(g, ev, (240 - w0) / 2, 70, RESEVENT_SEB_FRAME, happy ? 0 : 1);
    WholeScreen(boot::GameView::ID_DLGCMD, 0);
}

// Nothing calls it: the sort window, which nothing makes, is its one kind.
void DrawSort(SubForm& w, Graphics* g) {
    SubForm::FillRect(g, 5, 100, 100, 135, ColorOfRGB(40, 40, 40));
    SubForm::FillRect(g, 7, 102, 96, 131, ColorOfRGB(255, 255, 255));
    const int32_t black = ColorOfRGB(0, 0, 0);
    g->SetColor(black);
    g->DrawString(String(u"★ソート★"), 36, 110);
    // The marker uses the same 20 pixel rows as the labels below: order 3 puts it at y 190. A new
    // order needs a label, a higher loop limit and a taller box.
    SubForm::FillRect(g, 10, 130 + 20 * w.Contest().sortSelectNow_, 12, 12, black);
    static constexpr std::u16string_view kOrders[] = {u"ｶﾛﾘｰ順", u"価格順", u"洋風順", u"和風順",
                                                      u"温度順"};
    g->SetColor(black);
    for (int32_t i = 0; i < 5; ++i)
        g->DrawString(Text(kOrders[i]), 40, float(130 + 20 * i));
}

// ---- menus

void DrawMainMenu(SubForm& w, Graphics* g) {
    // The medals and the menu are drawn between these two calls, which have to stay a pair.
    g->BeginGLRender(true);
    w.DrawMedalInfo(g, 0, 0);
    w.DrawMenu(g, 0);
    g->EndGLRender(false);
}
void DrawSystemMenu(SubForm& w, Graphics* g) {
    // The menu goes first, and the rest of the screen then acts as soft key 2 at the lowest
    // priority, so a tap that hits no entry counts as that key.
    w.DrawMenu(g, 1);
    WholeScreen(boot::GameView::ID_KEYCLICK, boot::GameView::KEYID_SOFT2,
                TouchOption::FLAG_MIN_PRIORITY);
}
void DrawBottomBar(SubForm& w, Graphics* g) {
    w.DrawMenu(g, 0);
}
void DrawSideList(SubForm& w, Graphics* g) {
    // Like the system menu, but a tap beside the list counts as the pound key.
    w.DrawMenu(g, 1);
    WholeScreen(boot::GameView::ID_KEYCLICK, boot::GameView::KEYID_POUND,
                TouchOption::FLAG_MIN_PRIORITY);
}
void DrawEquipMenu(SubForm& w, Graphics* g) {
    w.DrawMenu(g, 1);
}

// ---- notices, system menu window, offer wall, share

void DrawNotice(SubForm& w, Graphics* g) {
    // The experience window is drawn first, so the mini window comes out on top of it.
    if (w.type_ == W::TYPE_SPECIAL_MINI_WINDOW)
        making::DrawProductionGetExpWindow(w, g);
    w.DrawMiniWindow(g);
    const bool weekly = w.type_ == W::TYPE_SPECIAL_WEEKLY_BONUS;
    if (weekly)
        Sprite(g, Common(), 42, 158, SEB_WEEKLY_BONUS, 0);
    // A tap anywhere answers the notice. The weekly bonus also gets a banner whose own area sends
    // soft key 1, with margins making it larger than the picture.
    WholeScreen(boot::GameView::ID_PLUS, 0);
    if (weekly)
        boot::GameView::AddTouch(g, boot::GameView::ID_KEYCLICK, 42, 158, 156, 54,
                                 boot::GameView::KEYID_SOFT1,
                                 TouchOption::Create()->Margin(10, 10, 10, 5));
}

void DrawSystemMenuWindow(SubForm& w, Graphics* g) {
    w.DrawSystemWindow(g);
}

void DrawOfferWallWait(SubForm& w, Graphics* g) {
    // Names the base class on purpose: a plain w.DrawWindow, as in DrawConfig, would look up
    // SubForm's own first.
    w.boot::MyFormBase::DrawWindow(g, 212, 102, String(u"Tapjoy"), 5, 6, 7, -1,
                                   SubForm::WNDFLAG_BOX, 0, -1);
    const String text = boot::MyFormBase::LT(String(u"通信中"));
    Centred(g, text, 120, 120, kDarkText);
    static constexpr std::u16string_view kDots[] = {u"", u".", u"..", u"..."};
    // Goes through 0 to 3 dots, 4 frames for each count: frame 9 shows two.
    const int32_t dots = w.frame_ / 4 % 4;
    // Starts at the right edge of the centred text, so the word stays still while the dots grow.
    // The colour is the one Centred left on g.
    g->DrawString(Text(kDots[dots]), float(120 + g->StringWidth(text) / 2), 120,
                  Graphics::ANCHOR_LEFT);
}

void DrawShare(SubForm& w, Graphics*) {
    // Draws nothing: the first draw of this window starts the share, with the player's friend id
    // filled into the template.
    core::StringBuilder id;
    id.Append(int64_t(tovel::vanta::net::TovelBase::GetInstance()->GetFriendIdInt()));
    tovel::vanta::native::SNSShareUtil::ShareScreenshot(
        boot::MyFormBase::LT(WindowDrawSettings::ShareTemplate(), id.ToString()), String::Empty(),
        subform::Callbacks::ShareCompleted);
    // Closes the window as soon as the share call returns. Without it the next draw would start
    // another share.
    w.Pop();
}

}  // namespace

// Ties the drawing functions above to their kinds. A function may serve several kinds and then
// tells them apart by type_, as DrawDialog and DrawNotice do, so moving a kind to another function
// means checking those tests too.
void RegisterCoreDraws(KindRegistry& r) {
    r.Draw(1, DrawTalk, {W::TYPE_TALK});
    r.Draw(1, DrawDialog, {W::TYPE_DIALOG, W::TYPE_SAVE});
    r.Draw(1, DrawMainMenu, {W::TYPE_MAIN_MENU});
    r.Draw(1, DrawSystemMenu, {W::TYPE_SYSTEM_MENU});
    r.Draw(1, DrawBottomBar, {W::TYPE_HOMEMAKE_MENU});
    // Given for the dialog only. The save window shares DrawDialog but does not get the backdrop
    // or the flag change from here.
    r.PreDraw(DialogPreamble, {W::TYPE_DIALOG});

    r.Draw(2, DrawConfig, {W::TYPE_CONFIG});
    r.Draw(2, DrawTalkLike, {W::TYPE_TALK_AND_GO_SHOP, W::TYPE_TALK_INSTALL_BONUS});
    r.Draw(2, DrawTalkOnly, {W::TYPE_TALK_AND_SAMPLING});
    r.Draw(2, DrawNotice,
           {W::TYPE_SPECIAL_MINI_MAKE_LIMIT_UP, W::TYPE_SPECIAL_MINI_MAKE_HEAL,
            W::TYPE_SPECIAL_MINI_USE_ITEM_BONUS, W::TYPE_SPECIAL_MINI_WINDOW,
            W::TYPE_SPECIAL_WEEKLY_BONUS, W::TYPE_SPECIAL_MINI_WINDOW_GET_TICKET});
    r.Draw(2, DrawSystemMenuWindow, {W::TYPE_SYSTEM_MENU_WINDOW});

    r.Draw(3, DrawManual, {W::TYPE_MANUAL});
    r.Draw(3, DrawNothing, {W::TYPE_WAIT});
    r.Draw(3, DrawNews, {W::TYPE_NEWS});

    r.Draw(4, DrawEvent, {W::TYPE_EVENT});
    r.Draw(4, DrawBottomBar, {W::TYPE_MAKING_MENU});
    r.Draw(4, DrawSort, {W::TYPE_SORT});

    r.Draw(6, DrawSideList,
           {W::TYPE_SUCRET_MENU, W::TYPE_ACT_MENU, W::TYPE_INFO, W::TYPE_CLERK_MENU,
            W::TYPE_HOME_MENU});
    r.Draw(6, DrawEquipMenu, {W::TYPE_EQUIP_MENU});
    r.Draw(6, DrawBottomBar, {W::TYPE_COMMAND_MENU});
    r.Draw(6, DrawOfferWallWait, {W::TYPE_TAP_JOY});
    r.Draw(6, DrawShare, {W::TYPE_SCREEN_SHOT_BONUS_GET});
}

}  // namespace game::windows
