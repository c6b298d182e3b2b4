// The keypad frame's tables, pictures, touch areas and touch handling.

#include "game/boot/GamePad.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/JSystem.h"
#include "framework/core/Log.h"
#include "framework/lang/Language.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/resource/JarInflater.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameSurfaceManager.h"
#include "game/boot/GameView.h"
#include "game/boot/TouchEffect.h"
#include "game/online/SpForm.h"
#include "game/state/AppData.h"

namespace game::boot {

using tovel::common::cfg::Config;
using tovel::vanta::form::FormManagerBase;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::IApplication;
using E = tovel::vanta::ui::TouchEvent;
using O = tovel::vanta::ui::TouchOption;

namespace {

// The destructor leaves this pointer alone, so an owner must call SetInstance(nullptr) before
// destroying an installed pad.
GamePad* installedPad = nullptr;

// Rows follow the ID_ constants. Negative margins shrink the touch area: the 78 by 78 decide
// picture with -16 and -15 gives a 47 by 47 area. This copy stays untouched so that ForgetProcess
// can restore COMPONENTS, which the constructor may change.
constexpr std::array<GamePad::Component, GamePad::ID_COUNT> kComponents{{
    {10, -7, 10, 10, 4, 5, 6},         // soft 1
    {-6, 10, 10, 10, 4, 5, 6},         // soft 2
    {10, -7, 10, 10, 4, 5, 6},         // soft 3
    {-6, 10, 10, 10, 4, 5, 6},         // soft 4
    {10, 10, 10, 10, 4, 5, 6},         // middle soft key
    {10, -7, 10, 10, 4, 5, 6},         // site
    {25, 29, 0, -9, -1, 10, -1},       // up
    {27, 27, -5, 20, -1, 11, -1},      // down
    {30, -8, 27, 27, -1, 12, -1},      // left
    {-7, 30, 25, 26, -1, 13, -1},      // right
    {-16, -15, -16, -15, -1, 14, -1},  // decide
    {1, 1, 0, 0, 7, 8, 9},
    {1, 1, 0, 0, 7, 8, 9},
    {1, 1, 0, 0, 7, 8, 9},
    {1, 1, 0, 0, 7, 8, 9},
    {1, 1, 0, 0, 7, 8, 9},
    {1, 1, 0, 0, 7, 8, 9},
    {1, 1, 0, 0, 7, 8, 9},
    {1, 1, 0, 0, 7, 8, 9},
    {1, 1, 0, 0, 7, 8, 9},
    {1, 1, 0, 0, 7, 8, 9},
    {1, 1, 0, 0, 7, 8, 9},
    {1, 1, 0, 0, 7, 8, 9},
}};

std::array<core::Ref<tovel::vanta::ui::Image>, 3>& Images() {
    static std::array<core::Ref<tovel::vanta::ui::Image>, 3> images;
    return images;
}

core::Ref<tovel::vanta::form::FormBase> TopForm() {
    FormManagerBase* m = FormManagerBase::GetInstance();
    return m ? m->GetTopForm() : core::Ref<tovel::vanta::form::FormBase>();
}

int32_t TopFormId() {
    const auto top = TopForm();
    return top ? top->GetId() : -1;
}

int64_t Now() {
    return java::lang::JSystem::CurrentTimeMillis();
}

}  // namespace

constexpr std::array<GamePad::Texture, GamePad::TEX_COUNT> MakeTextures() {
    std::array<GamePad::Texture, GamePad::TEX_COUNT> t{{
        {0, 0, 0, 0, 0, 320, 160},    {1, 0, 0, 0, 0, 320, 65},     {1, 0, 0, 0, 67, 320, 50},
        {1, 0, 0, 0, 118, 320, 90},   {0, 0, 0, 1, 161, 73, 37},    {0, -5, -7, 75, 161, 81, 47},
        {0, -1, 1, 237, 161, 73, 34}, {0, 0, 0, 0, 198, 38, 20},    {0, -5, -2, 320, 230, 41, 22},
        {0, -1, 0, 237, 196, 37, 17}, {0, 0, 0, 322, 1, 109, 57},   {0, 0, 0, 322, 59, 109, 57},
        {0, 0, 0, 322, 117, 56, 109}, {0, 0, 0, 379, 117, 56, 109}, {0, 0, 0, 157, 161, 78, 78},
        {0, 0, 0, 432, 13, 21, 19},   {0, 0, 0, 454, 13, 20, 19},   {0, 0, 0, 432, 0, 52, 12},
        {0, 0, 0, 432, 53, 52, 12},   {0, 0, 0, 432, 65, 22, 12},   {0, 0, 0, 453, 65, 22, 12},
        {1, -1, 0, 320, 0, 85, 46},   {1, 1, 0, 320, 46, 85, 46},   {2, 0, 0, 106, 1, 10, 5},
        {2, 0, 0, 106, 7, 10, 5},
    }};
    // Digits sit 10 units apart and are 8 wide, so 7 is cut from u 72 to 80. DrawWatch adds a
    // digit to TEX_0, so these rows must stay consecutive.
    for (int32_t d = 0; d < 10; ++d)
        t[size_t(GamePad::TEX_0 + d)] = {2, 0, 0, 2 + 10 * d, 1, 8, 10};
    t[GamePad::TEX_COLON] = {2, 0, 0, 102, 1, 3, 10};
    // Battery pictures run five to a row, 21 wide, with rows 12 apart from v 15. For k = 13 that
    // is column 3, row 2: u 63, v 39. The charging mark takes the next cell, at u 84.
    for (int32_t k = 0; k < 14; ++k)
        t[size_t(GamePad::TEX_BATTERY0 + k)] = {2, 0, 0, 21 * (k % 5), 15 + 12 * (k / 5), 21, 11};
    t[GamePad::TEX_BATTERY_CHARGE] = {2, 0, 0, 84, 39, 21, 11};
    return t;
}

const std::array<GamePad::Texture, GamePad::TEX_COUNT> GamePad::TEXTURES = MakeTextures();
std::array<GamePad::Component, GamePad::ID_COUNT> GamePad::COMPONENTS = kComponents;

GamePad* GamePad::GetInstance() {
    if (installedPad)
        return installedPad;
    static GamePad* builtIn = new GamePad();  // lives for the process, like the surface set
    return builtIn;
}

void GamePad::SetInstance(GamePad* pad) {
    installedPad = pad;
}

// Resets class-wide state alone: installedPad and the members of existing pads keep their values.
// Margin changes made by the constructor are undone too and return only when another GamePad is
// constructed.
void GamePad::ForgetProcess() {
    Images() = {};
    IMAGE_WIDTH = {512, 512, 128};
    COMPONENTS = kComponents;
    SIZE_PLAIN = 90;
    versionVisible_ = true;
    twelveHourClock_ = false;
    hide_ = hideDebugButton_ = visibleTouchRange_ = false;
}

GamePad::GamePad() {
    // Ratios are percentages. 320 pad units at the new ratio span the same width as 240 units at
    // the application's: 400 becomes 300, and both give 960 pixels.
    if (auto* app = IApplication::GetCurrentApp())
        SetScaleRatio(app->GetScaleRatio(true) * 240 / 320);
    font_.SetSize(14, false);
    try {
        // Here the outer margins of the left and right arrows drop from 30 to 0, for every pad,
        // since COMPONENTS is shared. An exception is logged and construction finishes with the
        // normal margins.
        if (tovel::vanta::native::TovelPlugin::GetReleaseNumber().view().starts_with(u"3")) {
            COMPONENTS[ID_LEFT].l = 0;
            COMPONENTS[ID_RIGHT].r = 0;
        }
    } catch (const std::exception& e) {
        tovel::vanta::util::Log::Print(core::String::FromUtf8(std::string("GamePad: ") + e.what()));
    }
}

GamePad::~GamePad() {
    // Effects made by Flash are registered with this surface, so they have to go before the pad
    // does.
    if (TouchEffectManager* m = TouchEffectManager::GetInstance())
        m->RemoveSurface(this);
}

void GamePad::Load(tovel::vanta::util::JarInflater& jar) {
    auto& images = Images();
    // Cleared before reading, so a failed reload leaves gaps rather than pictures from the
    // previous archive.
    images = {};
    try {
        // The index ties FILENAMES, IMAGE_WIDTH and Texture::img together; changing the order of
        // one means changing all three.
        for (size_t i = 0; i < FILENAMES.size(); ++i) {
            const core::String name{std::u16string_view(FILENAMES[i])};
            if (jar.GetSize(name) != -1)
                images[i] = Image::LoadDeferred(jar.GetData(name), Image::Format::Default,
                                                Image::Filter::Default);
        }
        // The first picture decides for the whole set. Drawing scales source coordinates by real
        // width over design width, so a 768 wide picture against 512 gives a factor of 1.5.
        if (images[0]) {
            const int32_t w = images[0]->GetWidth();
            // A picture that does not decode has no width and switches nothing.
            if (w > 0 && w != 384 && w != 512 && w != 576 && w != 768)
                IMAGE_WIDTH = {484, 405, 128};
        }
    } catch (const std::exception& e) {
        // The frame then draws without what is missing.
        tovel::vanta::util::Log::Print(
            core::String::FromUtf8(std::string("GamePad::Load: ") + e.what()));
    }
}

// The pointer is borrowed from the shared array, and Load and ForgetProcess drop the references
// behind it. Null covers both a bad index and an absent picture.
GamePad::Image* GamePad::GetImage(int32_t index) {
    if (index < 0 || size_t(index) >= Images().size())
        return nullptr;
    return Images()[size_t(index)].get();
}

void GamePad::SetLayoutMode(int32_t mode) {
    if (mode == 1) {
        SurfaceManager::SetLayoutMode(true);
    } else if (mode == 0) {
        SurfaceManager::SetLayoutMode(false);
        if (auto* app = IApplication::GetCurrentApp())
            app->SetScaleRatio(std::numeric_limits<float>::quiet_NaN());
    }
}

GamePad::Division GamePad::GetDivisionArea(float left, float right, float padding, int32_t index,
                                           int32_t max) {
    // Too large an index falls back to the last cell; a negative one is not clamped.
    index = std::min(index, max - 1);
    if (max <= 1)
        return {left, right, (left + right) / 2};
    const float w = (right - left - float(max - 1) * padding) / float(max);
    const float s = (w + padding) * float(index);
    // Edges are floored to whole units, and the 0.1 keeps a value such as 154.9999 from losing a
    // unit to float error. For 5 to 315 without padding, cell 1 of 4: w is 77.5, l is 77 + 5 = 82,
    // r is 155 + 5 = 160, centre 121.
    const float l = std::floor(s + 0.1f) + left;
    const float r = std::floor(w + s + 0.1f) + left;
    return {l, r, (l + r) / 2};
}

// Drawing and touch registration share this call so that the two can't drift apart. With g null
// the area is registered without drawing; a disabled key gets at most its greyed picture and no
// area.
void GamePad::AddTouch(Graphics* g, float x, float y, int32_t id, int32_t value, bool enable) {
    if (id < 0 || id >= ID_COUNT)
        return;
    const Component& c = COMPONENTS[size_t(id)];
    const bool keys = id >= ID_UP && id <= ID_SELECT;
    if (g) {
        // Puts the origin back on the early returns too. It runs at the end of this block, before
        // the area is registered; x and y hold absolute positions by then.
        struct Origin {
            Graphics* g;
            float x, y;
            ~Origin() { g->SetOrigin(x, y); }
        } origin{g, g->GetOriginFX(), g->GetOriginFY()};
        x += origin.x;
        y += origin.y;
        g->SetOrigin(0, 0);
        const bool held = CheckFirstTouch(id);
        // Arrows and the decide key have no unlit picture in the table (tex is -1), so nothing is
        // drawn for them until they are touched.
        if (keys) {
            if (!enable)
                return;
            if (held)
                DrawImage(g, x, y, c.texOn);
        } else if (enable) {
            DrawImage(g, x, y, c.tex);
            if (held)
                DrawImage(g, x, y, c.texOn);
            if (c.tex >= 0)
                DrawLabel(g, x, y, id, TEXTURES[size_t(c.tex)]);
        } else {
            const Canvas* canvas = Canvas::GetInstance();
            // Null and empty labels differ: for soft keys 3 and 4 a null label draws nothing,
            // while an empty one leaves a greyed key. The middle key needs either label.
            const bool has2 = !canvas->GetSoftLabel(2).IsNull();
            const bool has3 = !canvas->GetSoftLabel(3).IsNull();
            bool show = c.texHide != -1 && !(id == ID_SOFTM && mode_ == MODE_FULL);
            if (id == ID_SOFT3)
                show = show && has2;
            else if (id == ID_SOFT4)
                show = show && has3;
            else if (id == ID_SOFTM)
                show = show && (has2 || has3);
            if (show)
                DrawImage(g, x, y, c.texHide);
            return;
        }
    } else if (!enable) {
        return;
    }
    if (c.texOn == -1)
        return;
    const Texture& t = TEXTURES[size_t(c.texOn)];
    // The area is the lit picture plus margins. Soft 1 at x 5 uses an 81 wide picture offset by
    // -5: left is 5 - 10 - 5 = -10, width is 81 + 10 - 7 + 5 = 89. The offset cancels at the right
    // edge, x + t.w + c.r = 79.
    int32_t left = int32_t(x) - c.l + t.x, top = int32_t(y) - c.t + t.y;
    int32_t width = t.w + c.l + c.r - t.x, height = t.h + c.t + c.b - t.y;
    int32_t option = 0;
    if (id == ID_UP || id == ID_DOWN || id == ID_LEFT || id == ID_RIGHT || id == ID_DIALOG ||
        (id == ID_SKIP && mode_ == MODE_FULL))
        option |= O::FLAG_THROUGH;
    if (mode_ != MODE_OVERLAP)
        option |= O::FLAG_MIN_PRIORITY;
    if (id == ID_SOFT2) {
        const Canvas* canvas = Canvas::GetInstance();
        // The label is compared before translation, which DrawLabel applies when drawing. For the
        // sub and rank forms the area grows 10 left and 30 up while its right and bottom edges
        // stay put.
        if (canvas->GetSoftLabelR() == core::String(u"戻る")) {
            const int32_t form = TopFormId();
            if (mode_ == MODE_OVERLAP &&
                (form == state::AppData::FORMID_SUB || form == state::AppData::FORMID_RANK))
                left -= 10, width += 10, top -= 30, height += 30;
            if (form == state::AppData::FORMID_DEBUG)
                left += 30, width -= 30;
        }
    }
    tovel::vanta::ui::TouchComponent* tc = AddTouchComponent(id, left, top, width, height, value,
                                                             option ? O::Create(option) : nullptr);
    // Flash places its effect from this point, not from the touch area, whose corner the margins
    // have moved.
    if (tc)
        tc->SetPaint(int32_t(x), int32_t(y));
}

void GamePad::DrawLabel(Graphics* g, float x, float y, int32_t id, const Texture& t) {
    const Canvas* canvas = Canvas::GetInstance();
    core::String label;
    switch (id) {
        case ID_SOFT1:
        case ID_WEB:
            label = canvas->GetSoftLabelL();
            break;
        case ID_SOFT2:
            label = canvas->GetSoftLabelR();
            break;
        case ID_SOFT3:
            label = canvas->GetSoftLabel(2);
            break;
        case ID_SOFT4:
            label = canvas->GetSoftLabel(3);
            break;
        case ID_SOFTM:
            // DrawPlain makes the same choice for the key value. Change both together, or the
            // caption and the key sent will disagree.
            label = canvas->GetSoftLabel(2).IsNull() ? canvas->GetSoftLabel(3)
                                                     : canvas->GetSoftLabel(2);
            break;
        case ID_DEBUG:
            label = core::String(u"debug");
            break;
        case ID_SKIP:
            label = core::String(u"skip");
            break;
        case ID_DIALOG:
            label = core::String(u"dialog");
            break;
        case ID_HITTEST:
            label = core::String(u"hittest");
            break;
        case ID_SLOW:
            label = core::String(u"slow");
            break;
        case ID_OPTION:
            // Built again only when the page changes.
            if (optionTextKey_ != optionPage_ * 1000 + optionPageMax_) {
                // Page and page count are packed into one number: page 1 of 2 gives 1002 and the
                // text "2 / 2". It stays unique while the count is below 1000.
                optionTextKey_ = optionPage_ * 1000 + optionPageMax_;
                optionText_ = core::String::FromUtf8(std::to_string(optionPage_ + 1) + " / " +
                                                     std::to_string(optionPageMax_));
            }
            label = optionText_;
            break;
        case ID_LAYOUT:
            label = core::String(u"layout");
            break;
        case ID_PAUSE: {
            FormManagerBase* m = FormManagerBase::GetInstance();
            label = m && m->IsPause() ? core::String(u"play") : core::String(u"pause");
            break;
        }
        case ID_CAPTCHA:
            label = core::String(u"captcha");
            break;
        case ID_HIDE:
            label = core::String(u"hide");
            break;
        case ID_PAD_ON:
        case ID_PAD_OFF:
            DrawImage(g, x + 10, y + 4, id == ID_PAD_ON ? TEX_PAD_ON : TEX_PAD_OFF);
            return;
        default:
            return;
    }
    float cx = x + float(t.w + t.x) / 2 - 1, cy = y + float(t.h + t.y) / 2 - 1;
    if (id == ID_WEB) {
        // The two icons swap every 400 ms. The filter setting is put back for later pictures, and
        // the text centre then moves 12 right, beside the icon.
        const bool filter = g->IsLinearFilter();
        g->LinearFilter(true);
        DrawImage(g, cx - 27, cy - 10, Now() % 800 < 400 ? TEX_TOVEL1 : TEX_TOVEL2);
        g->LinearFilter(filter);
        cx += 12;
    }
    if (label.IsNull())
        return;
    const bool small = COMPONENTS[size_t(id)].tex == TEX_SBUTTON;
    if (small) {
        tovel::vanta::ui::Font f = g->GetFont();
        f.SetSize(8, false);
        g->SetFont(f);
    }
    const int32_t color = g->GetColor();
    g->SetColor(30, 30, 30);
    g->DrawText(tovel::vanta::util::Language::TranslateSoftLabel(label), cx - 30, cy, 60,
                Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    g->SetColor(color);
    if (small)
        g->SetFont(font_);
}

// ---- touches ----

bool GamePad::LongPress(int64_t& begin, const TouchEvent& evt, int32_t id, int64_t limit) {
    // begin is the press time kept for the calling key, 0 meaning not armed. Clearing it when the
    // limit passes makes a hold fire once per TYPE_DOWN. With limit 5000, the first TYPE_ON more
    // than 5000 ms after the press can return true.
    switch (evt.type) {
        case E::TYPE_DOWN:
            begin = Now();
            return false;
        case E::TYPE_LOST:
        case E::TYPE_CANCEL:
            begin = 0;
            return false;
        case E::TYPE_ON:
            if (begin != 0 && CheckFirstTouch(id) && Now() - begin > limit) {
                begin = 0;
                return true;
            }
            return false;
        default:
            return false;
    }
}

void GamePad::PadSwitch(int32_t mode) {
    mode_ = mode;
    state::AppData* app = state::AppData::GetInstance();
    if (!app)
        return;
    try {
        app->SetSysInt(state::SYSSAVEI_PADMODE, mode);
        app->SaveSystem();
    } catch (const std::exception& e) {
        // The choice holds for this run only: say so rather than let the
        // player believe it was kept.
        tovel::vanta::util::Log::Print(core::String::FromUtf8(
            std::string("GamePad: the pad setting was not saved: ") + e.what()));
        tovel::vanta::native::TovelPlugin::ShowToast(core::String(u"設定を保存できませんでした"),
                                                     0);
    }
}

void GamePad::Flash(const TouchEvent& evt) {
    const tovel::vanta::ui::TouchComponent* c = evt.component;
    if (!c || c->paintX == tovel::vanta::ui::TouchComponent::NO_PAINT)
        return;
    const int32_t id = c->id;
    if (id == ID_PAD_ON || id == ID_PAD_OFF || id < 0 || id >= ID_COUNT)
        return;
    const int32_t on = COMPONENTS[size_t(id)].texOn;
    if (on < 0)
        return;
    const Texture& t = TEXTURES[size_t(on)];
    Image* image = GetImage(t.img);
    // The source rectangle is passed on unrounded, unlike in DrawScaledImage: u 75 at a factor of
    // 1.5 gives 112.5 here. With no usable picture the factor is 1.
    const float r = image && image->GetWidth() > 0
                        ? float(image->GetWidth()) / float(IMAGE_WIDTH[size_t(t.img)])
                        : 1.0f;
    TouchEffect* fx = TouchEffectManager::GetInstance()->AddEffect(
        this, TouchEffect::ID_BUTTON, float(c->paintX + t.x), float(c->paintY + t.y), c);
    fx->SetPicture(image, {float(t.w), float(t.h), r * float(t.u), r * float(t.v), r * float(t.w),
                           r * float(t.h)});
}

void GamePad::OnTouchEvent(TouchEvent& evt) {
    if (!evt.component)
        return;
    const int32_t id = evt.component->id, value = evt.component->value, type = evt.type;
    Canvas* canvas = Canvas::GetInstance();
    FormManagerBase* m = FormManagerBase::GetInstance();
    bool click = type == E::TYPE_CLICK;
    switch (id) {
        case ID_SOFT1:
        case ID_SOFT2:
        case ID_SOFT3:
        case ID_SOFT4:
        case ID_SOFTM:
        case ID_SELECT:
        case ID_DEBUG:
            if (click)
                canvas->KeyClick(value);
            break;
        case ID_WEB:
            if (click)
                canvas->KeyClick(value);
            // LongPress comes first so that it sees every event and keeps the start time current
            // whichever form is on top. In the other order, a press begun before the title form
            // appeared would go untimed.
            if (LongPress(webTouchBegin_, evt, id, 5000) &&
                TopFormId() == state::AppData::FORMID_TITLE)
                if (FormManager* manager = FormManager::GetInstance())
                    manager->Push(
                        core::Ref<tovel::vanta::form::FormBase>(core::New<online::SpForm>()));
            break;
        case ID_UP:
        case ID_DOWN:
        case ID_LEFT:
        case ID_RIGHT:
            if (type == E::TYPE_DOWN)
                canvas->KeyDown(value, true);
            else if (type == E::TYPE_LOST || type == E::TYPE_CANCEL)
                canvas->KeyUp(value);
            break;
        case ID_SKIP:
        case ID_DIALOG:
        case ID_SLOW:
            // TYPE_ON presses the key again if the canvas has lost its down state while the touch
            // is still on it.
            if (type == E::TYPE_DOWN ||
                (type == E::TYPE_ON && !canvas->CheckKeyState(value) && CheckFirstTouch(id)))
                canvas->KeyDown(value, true);
            else if (type == E::TYPE_LOST || type == E::TYPE_CANCEL)
                canvas->KeyUp(value);
            break;
        case ID_HITTEST:
            if (click)
                visibleTouchRange_ = !visibleTouchRange_;
            break;
        case ID_OPTION:
            if (click)
                optionPage_ = (optionPage_ + 1) % optionPageMax_;
            break;
        case ID_LAYOUT:
            if (click) {
                layoutMode_ = (layoutMode_ + 1) % 2;
                SetLayoutMode(layoutMode_);
            }
            break;
        case ID_PAUSE:
            if (type == E::TYPE_DOWN && m) {
                m->SetPause(!m->IsPause());
                TouchEffectManager::GetInstance()->Clear();
            }
            break;
        case ID_CAPTCHA:
            if (click && m)
                m->Capture(GameView::GetInstance(), core::JArray<core::String>(), {}, false, true);
            break;
        case ID_HIDE:
            // While hide_ is set, DrawPlain registers a strip under this same id, so clicking it
            // comes back here and shows the row again.
            if (click)
                hide_ = !hide_;
            break;
        case ID_PAD_ON:
        case ID_PAD_OFF:
            // LongPress returns true for TYPE_ON alone, so click is false whenever the components
            // are cleared here and Flash does not use evt.component afterwards.
            if (Config::DEBUG && !Config::PTW && LongPress(padTouchBegin_, evt, id, 1000)) {
                hideDebugButton_ = !hideDebugButton_;
                ClearTouchComponent();
            }
            if (click)
                PadSwitch(id == ID_PAD_ON ? MODE_FULL : MODE_PLAIN);
            break;
        default:
            click = false;
            break;
    }
    if (click)
        Flash(evt);
}

}  // namespace game::boot
