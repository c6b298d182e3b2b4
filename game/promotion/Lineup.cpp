/*
 * Shows a screen that recommends an app, with a picture, a text uncovered in steps, and a command
 * that closes the screen. Init takes the showable entries from the MyLineup singleton, Update
 * counts frames and acts on keys, and Draw builds the text layout and advances the reveal. Until
 * the reveal sets push_, keys are not read and no touch areas are added. Keys, touch and drawing
 * share select_: a value below the entry count means an entry, and the count itself means the
 * close command.
 */
#include "game/promotion/Lineup.h"

#include <string>

#include "framework/net/TovelText.h"
#include "framework/render/Canvas.h"
#include "framework/render/Font.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/Storage.h"
#include "framework/text/Seb.h"
#include "framework/text/TextLayout.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"

namespace game::promotion {

using boot::GameView;
using core::String;
using state::AppData;
using tovel::vanta::net::TovelText;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::ResourceManager;
using tovel::vanta::ui::TextLayout;
using tovel::vanta::ui::TouchOption;

// ---- the lineup

MyLineup* MyLineup::GetInstance() {
    // The cast holds only while whatever is installed as the lineup manager is a MyLineup. Install
    // takes over the new object and hands back a plain pointer.
    if (auto* made = static_cast<MyLineup*>(LineupManager::GetInstance()))
        return made;
    return Install(std::unique_ptr<MyLineup>(new MyLineup()));
}

// ---- the screen

LineupForm::LineupForm(int32_t type) : boot::MyFormBase(FORMID_LINEUP), type_(type), select_(0) {}

LineupForm::LineupForm() : boot::MyFormBase(FORMID_LINEUP) {}

// The choices run from 0 to n, with n the close command, and both moves wrap. With n = 2, up from
// 0 gives 2 % 3 = 2 and down from 2 gives 6 % 3 = 0. With no entries the only choice is 0, which
// closes. Moves come before the decision, so pressing both in one frame acts on the new choice.
LineupForm::KeyAction LineupForm::Keys(int32_t n, int32_t& select, bool up, bool down,
                                       bool decide) {
    if (up)
        select = (n + select) % (n + 1);
    if (down)
        select = (n + select + 2) % (n + 1);
    if (decide)
        return select == n ? KeyAction::Close : KeyAction::OpenLink;
    return KeyAction::None;
}

// These are running heights from the top of the text box, not the size of each step. Both lists
// end at 58, the box height set in Draw, so the last step uncovers the whole box.
std::vector<int32_t> LineupForm::RevealHeights(int32_t height) {
    if (height < 37 || height > 46)
        return {19, 38, 58};
    return {29, 58};
}

// Nothing shows before frame 10, then one more step opens every ten frames: with three heights,
// frames 10 to 19 give 0, 20 to 29 give 1, and 30 onward stays at 2. The test for no heights keeps
// the upper limit from becoming -1.
int32_t LineupForm::RevealStep(int32_t frame, size_t heights) {
    if (frame < 10 || heights == 0)
        return -1;
    return std::min<int32_t>((frame - 10) / 10, int32_t(heights) - 1);
}

// Besides returning the visible height, this is what turns input on. It runs from Draw, so the
// frame count alone never opens the keys.
int32_t LineupForm::Reveal() {
    if (!push_ && RevealDone(frame_, clip_.size()))
        push_ = true;
    const int32_t step = RevealStep(frame_, clip_.size());
    return step < 0 ? 0 : clip_[size_t(step)];
}

bool LineupForm::Init() {
    boot::MyFormBase::Init();
    auto res = core::New<ResourceManager>();
    res->SetRecordNameBits(0);
    res->Load(tovel::vanta::util::Storage::Read(tovel::vanta::util::Storage::MEDIA_RESOURCE, false,
                                                String(u"lineup_layout.dat")),
              3);
    resLineupLayout_ = res;
    linups_ = MyLineup::GetInstance()->GetShowableLineups();
    // Starts on the close command, so a confirm press without any move closes the screen and
    // doesn't open the browser.
    select_ = int32_t(linups_.size());
    if (AppData* app = AppData::GetInstance())
        app->SaveSystem();
    SetSoftlabel();
    return true;
}

void LineupForm::SetSoftlabel() {
    // A type outside the table falls back to row 0.
    const auto& row =
        configData_[size_t(type_ < 0 || type_ >= int32_t(configData_.size()) ? 0 : type_)];
    SetSoftLabel(screen::GameForm::SoftLabelText(row[0]), screen::GameForm::SoftLabelText(row[1]),
                 String(), String());
}

bool LineupForm::Update() {
    boot::MyFormBase::Update();
    // Starts again from 0 just short of the largest 32-bit value, as signed overflow is undefined.
    frame_ = frame_ >= 2147483646 ? 0 : frame_ + 1;
    if (push_ && canvas_) {
        const int32_t n = int32_t(linups_.size());
        const bool up = canvas_->CheckKeyPulse(Canvas::KEY_UP);
        const bool down = canvas_->CheckKeyPulse(Canvas::KEY_DOWN);
        const bool decide = canvas_->CheckKeyPulse(Canvas::KEY_SELECT);
        switch (Keys(n, select_, up, down, decide)) {
            case KeyAction::Close:
                Pop();
                break;
            case KeyAction::OpenLink:
                // SetTouchValue stores whatever it is given, and Keys answers OpenLink for any
                // choice but n, so the index is checked before use.
                if (select_ >= 0 && select_ < n)
                    Canvas::OpenBrowser(linups_[size_t(select_)]->GetURL());
                break;
            case KeyAction::None:
                break;
        }
    }
    if (formMan_)
        formMan_->DrawAllForms();
    SetSoftlabel();
    return true;
}

void LineupForm::Draw(Graphics* g) {
    boot::MyFormBase::Draw(g);
    if (!g || linups_.empty())
        return;
    // Must stay below the early return above: each push needs the pop at the end of the method.
    tovel::vanta::ui::Font::PushLocalizeSetting(false);
    const int32_t gw = view_ ? view_->GetGameWidth() : 240;
    const int32_t gh = view_ ? view_->GetGameHeight() : 300;
    // Centres a layout 240 wide: a game width of 320 gives a left edge of 40.
    const int32_t a = (gw - 240) / 2;
    // Only the first entry is drawn, however many the list holds.
    const tovel::vanta::lineup::LineupData& entry = *linups_[0];
    const int32_t n = int32_t(linups_.size());

    int32_t sh = 0;
    tovel::vanta::ui::Seb* bg = nullptr;
    const int32_t* sp = nullptr;
    if (resLineupLayout_ && RESLINEUPLAY_SEB_BG < resLineupLayout_->seb.Length())
        bg = resLineupLayout_->seb[RESLINEUPLAY_SEB_BG].get();
    if (bg)
        sp = bg->GetSprite(0, 0);
    if (sp)
        sh = sp[tovel::vanta::ui::Seb::SP_H];
    // Without a background sprite sh is 0 and the layout still has a place. With a height of 300
    // and a sprite 70 high, dy is 100 and the title sits at 69.
    const int32_t dy = (gh - sh - 30) / 2;

    g->SetColor(255, 255, 255);
    g->DrawString(TovelText::LT(String(u"オススメアプリ情報")), 120, float(dy - 31),
                  Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
    if (sp) {
        if (tovel::vanta::ui::Image* pic = bg->GetImage(sp[tovel::vanta::ui::Seb::SP_TEX_ID]))
            g->DrawScaledImage(pic, 0, float(dy), float(gw), float(sh),
                               sp[tovel::vanta::ui::Seb::SP_U], sp[tovel::vanta::ui::Seb::SP_V],
                               sp[tovel::vanta::ui::Seb::SP_W], sh);
    }
    if (entry.GetImage())
        g->DrawImage(entry.GetImage().get(), float(a + 5), float(dy + 9));
    // Drawn before the text so that the highlight lies behind it.
    if (push_ && select_ < n)
        g->FillRect(float(a + 73), float(dy + 8), 160, 61, Graphics::GetColorOfRGB(255, 187, 76));
    // Built once, on the first draw, and kept. clip_ is set here too, so Reveal must come after
    // this block to have heights to work with.
    if (!lay_) {
        lay_ = std::make_unique<TextLayout>();
        lay_->SetSize(160, 58);
        lay_->SetAnchor(Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
        lay_->SetColor(Graphics::GetColorOfRGB(34, 28, 28));
        lay_->SetLineSpace(8);
        lay_->SetText(entry.GetExplain());
        lay_->Flush();
        clip_ = RevealHeights(lay_->GetHeight());
    }
    const int32_t band = Reveal();
    // The clip starts at the same y as the text, so a growing band uncovers the text from the top
    // down without moving it.
    if (band > 0) {
        g->PushClip(0, float(dy + 10), float(gw), float(band));
        lay_->Draw(*g, float(a + 73), float(dy + 10));
        g->PopClip();
    }
    if (push_) {
        // The two touch values are VALUE_SELECT plus 0 and plus n, the same numbers select_ uses
        // for the first entry and for closing.
        GameView::AddTouch(g, GameView::ID_DLGCMD, 0, dy, gw, 77, AppData::VALUE_SELECT + 0);
        g->FillRect(float(a + 49), float(dy + 109), 148, 37, Graphics::GetColorOfRGB(79, 79, 79));
        g->FillRect(float(a + 50), float(dy + 110), 146, 1, Graphics::GetColorOfRGB(217, 237, 255));
        g->FillRect(float(a + 50), float(dy + 111), 146, 34,
                    Graphics::GetColorOfRGB(108, 167, 255));
        g->SetColor(255, 255, 254);
        const AppData::Rect4 r =
            AppData::DrawCommand(g, TovelText::LT(String(u"タイトル画面へ")), 120, dy + 123,
                                 Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, select_ == n, 5,
                                 false, this, loopCounter_, Graphics::GetColorOfRGB(255, 255, 254));
        // The area follows the rectangle DrawCommand returned, so it fits the translated text,
        // with a margin added around it.
        GameView::AddTouch(
            g, GameView::ID_DLGCMD, r[0], r[1], r[2], r[3], AppData::VALUE_SELECT + n,
            TouchOption::Create(TouchOption::FLAG_TOUCH_F_RECT)->Margin(50, 50, 10, 20));
    }
    tovel::vanta::ui::Font::PopLocalizeSetting();
}

bool LineupForm::Finish() {
    boot::MyFormBase::Finish();
    if (resLineupLayout_)
        resLineupLayout_->Dispose();
    // Clearing the pointer keeps a second Finish from disposing of the layout twice, and Draw then
    // skips the background.
    resLineupLayout_ = nullptr;
    MyLineup::GetInstance()->UnloadImage();
    return true;
}

bool LineupForm::Resume() {
    boot::MyFormBase::Resume();
    return true;
}

// Types whose upper 16 bits are 2 belong to this form's selection; the index is ignored, as they
// all share select_. Keep this range the same as in SetTouchValue.
int32_t LineupForm::GetTouchValue(int32_t type, int32_t index) {
    if (type >= 0x20000 && type <= 0x2FFFF)
        return select_;
    return boot::MyFormBase::GetTouchValue(type, index);
}

void LineupForm::SetTouchValue(int32_t type, int32_t value) {
    if (type >= 0x20000 && type <= 0x2FFFF) {
        select_ = value;
        return;
    }
    boot::MyFormBase::SetTouchValue(type, value);
}

String LineupForm::ToString() const {
    return String(u"LineupForm:") + String::FromUtf8(std::to_string(type_));
}

// Returns null, and makes no form, when there is no form manager yet, so callers must test the
// result.
core::Ref<tovel::vanta::form::FormBase> PushLineupForm() {
    boot::FormManager* manager = boot::FormManager::GetInstance();
    if (!manager)
        return nullptr;
    auto form = core::New<LineupForm>(LineupForm::TYPE_MAIN);
    manager->Push(form);
    return form;
}

}  // namespace game::promotion
