/*
 * Turns the rectangles, pictures and sprites that forms draw into touch areas, and touches on
 * those areas into key presses or values on the top form. During a pass, opened by
 * BeginTouchRegist and closed by EndTouchRegist, the AddTouch calls lead to _addTouch, which draws
 * the control, checks that the form may register, works out the area and splits overlaps.
 * EndTouchRegist then paints the marker outlines queued on the way. Events arrive in OnTouchEvent,
 * which asks the form first and then picks a handler by component id. The marked component's key
 * outlives a pass, while the outline queue and option list are emptied for each one.
 */
#include "game/boot/GameView.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <string>

#include "framework/app/Dialog.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/Rect.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/text/Seb.h"
#include "framework/text/SebGraphics.h"
#include "game/boot/FormManager.h"
#include "game/boot/MyFormBase.h"
#include "game/boot/SubFormBase.h"
#include "game/boot/TouchEffect.h"
#include "game/state/AppData.h"
#include "game/state/MakingState.h"

namespace game::boot {

using tovel::common::cfg::Config;
using tovel::vanta::form::FormManagerBase;
using tovel::vanta::ui::Canvas;
using E = tovel::vanta::ui::TouchEvent;
using O = tovel::vanta::ui::TouchOption;

namespace {
// GetInstance prefers installedView and creates builtInView only when none is installed.
GameView* installedView = nullptr;
GameView* builtInView = nullptr;

constexpr int32_t ORANGE_R = 239, ORANGE_G = 154, ORANGE_B = 22;
constexpr int32_t SELECT_BIT = 1 << GameView::KEYID_SELECT;
constexpr int32_t SUBFORM_TYPE_MAIN_MENU = 3;

// An id outside the table gets zero margins instead of an out-of-range read.
const std::array<int32_t, 6>& Params(int32_t id) {
    static constexpr std::array<int32_t, 6> none{0, 0, 0, 0, 0, 1};
    return id >= 0 && id < GameView::ID_COUNT ? GameView::TOUCHPARAMS[size_t(id)] : none;
}

// Counts up without ever turning negative: the sum is made in 64 bits, and 2147483646 goes to 0.
// The frame counters depend on this, since they feed remainders and an array index.
int32_t Wrap(int32_t n) {
    return int32_t((int64_t(n) + 1) % 2147483647);
}

// The shift takes the id's low five bits: the bit of an id above 31 wraps around, as the stored
// collision bits always have.
int32_t IdBit(int32_t id) {
    return int32_t(1u << (uint32_t(id) & 31u));
}

// The ids this component must not overlap, as bits: its own when the table asks for it, plus those
// named by its option.
int32_t CollisionSet(const tovel::vanta::ui::TouchComponent& c) {
    int32_t bits = Params(c.id)[GameView::TPARAM_COLLISION] == 1 ? IdBit(c.id) : 0;
    if (c.option)
        bits |= c.option->collisionBits;
    return bits;
}

// A value with any upper 16 bits set names a kind of touch value, with the number to store in the
// lower half; a smaller one is a key id. So 0x00030002 is a touch value carrying 2, and 5 is a
// key.
bool IsTouchValue(int32_t v) {
    return (uint32_t(v) & 0xFFFF0000u) != 0;
}

// The key bit of a key-type value; 0 stands for the select key.
int32_t KeyBit(int32_t v) {
    const int32_t k = v == 0 ? GameView::KEYID_SELECT : v;
    return int32_t(1u << (uint32_t(k) & 31u));
}

Canvas* Keys() {
    return Canvas::GetInstance();
}

core::Ref<tovel::vanta::form::FormBase> TopForm() {
    FormManagerBase* m = FormManagerBase::GetInstance();
    return m ? m->GetTopForm() : core::Ref<tovel::vanta::form::FormBase>();
}

// Accepts null, and tests the form id before the costlier cast.
bool IsMenuWindow(tovel::vanta::form::FormBase* f) {
    if (!f || f->GetId() != state::AppData::FORMID_SUB)
        return false;
    auto* w = dynamic_cast<SubFormBase*>(f);
    return w && w->IsMenu();
}

// The origin of g is zero while a registration works in absolute
// coordinates, and put back on every way out.
struct OriginGuard {
    tovel::vanta::ui::Graphics* g = nullptr;
    float x = 0, y = 0;
    // With g still null the origin was never moved, so there is nothing to put back.
    ~OriginGuard() {
        if (g)
            g->SetOrigin(x, y);
    }
};
}  // namespace

// ---- instance ----

GameView* GameView::GetInstance() {
    if (installedView)
        return installedView;
    if (!builtInView)
        builtInView = new GameView();  // lives for the process, like the surface set
    return builtInView;
}

void GameView::SetInstance(GameView* view) {
    // The view is not owned here: the one it replaces is not deleted, and null brings the built-in
    // view back.
    installedView = view;
}

GameView::GameView() {
    if (auto* app = tovel::vanta::ui::IApplication::GetCurrentApp())
        SetScaleRatio(app->GetScaleRatio(false));
    delayPaintBuffer_.reserve(8);
    passOptions_.reserve(64);
}

GameView::~GameView() {
    // Effects are tied to a surface, so they go with it and none is left referring to a destroyed
    // view.
    if (TouchEffectManager* m = TouchEffectManager::GetInstance())
        m->RemoveSurface(this);
}

void GameView::ForgetProcess() {
    // Resets both views, since either may have been in use, but deletes neither; pointers to them
    // stay valid.
    for (GameView* v : {installedView, builtInView}) {
        if (!v)
            continue;
        v->markComponentKey_ = -1;
        v->markComponentFrame_ = 0;
        v->addScrollMargin_ = false;
        v->loopFrame_ = 0;
        v->delayPaintBuffer_.clear();
        v->passOptions_.clear();
    }
    beforeAndroidMenu = nowAndroidMenu = 0;
    changeAndroidMenu = false;
    duplicateOptionCount_ = 0;
    GamePad::hide_ = GamePad::visibleTouchRange_ = false;
    ResetImages();
    TouchEffectManager::ForgetProcess();
}

// ---- the AddTouch family ----

GameView::TouchComponent* GameView::AddTouch(int32_t id, int32_t value, TouchOption* opt) {
    GameView* v = GetInstance();
    // Without graphics nothing is drawn; the area is the whole game screen.
    return v->_addTouch(nullptr, id, 0, 0, v->GetGameWidth(), v->GetGameHeight(), value, opt);
}

GameView::TouchComponent* GameView::AddTouch(Graphics* g, int32_t id, int32_t x, int32_t y,
                                             int32_t w, int32_t h, int32_t value,
                                             TouchOption* opt) {
    return GetInstance()->_addTouch(g, id, x, y, w, h, value, opt);
}

GameView::TouchComponent* GameView::AddTouch(Graphics* g, int32_t id, Image* img, int32_t x,
                                             int32_t y, int32_t u, int32_t v, int32_t w, int32_t h,
                                             int32_t value, TouchOption* opt) {
    // The picture is drawn here, before registration, so it appears even when the area is refused.
    if (g && img)
        g->DrawImage(img, float(x), float(y), u, v, w, h);
    return GetInstance()->_addTouch(g, id, x, y, w, h, value, opt);
}

GameView::TouchComponent* GameView::AddTouch(Graphics* g, int32_t id, int32_t x, int32_t y,
                                             Seb* seb, int32_t frame, int32_t value,
                                             TouchOption* opt) {
    return GetInstance()->RegisterSprite(g, id, x, y, seb, frame, value, opt, true);
}

GameView::TouchComponent* GameView::AddScaledTouch(double /*scale*/, Graphics* g, int32_t id,
                                                   int32_t x, int32_t y, Seb* seb, int32_t frame,
                                                   int32_t value, TouchOption* opt) {
    // The scale argument is not used. The sprite is drawn in any case, but gets a touch area only
    // while invalidTouchArrow_ is off.
    return GetInstance()->RegisterSprite(g, id, x, y, seb, frame, value, opt,
                                         !state::MakingState::Get().invalidTouchArrow_);
}

GameView::TouchComponent* GameView::RegisterSprite(Graphics* g, int32_t id, int32_t x, int32_t y,
                                                   Seb* seb, int32_t frame, int32_t value,
                                                   TouchOption* opt, bool registers) {
    if (g) {
        // These arrows are drawn with the view's own textures, not with the sprite. Frame 3 means
        // the left arrow and any other frame the right one; OnTouchDlgPage uses the same test.
        if (id == ID_DLGPAGE || id == ID_ARROW || id == ID_ARROWPRESS || id == ID_DLGPAGE2) {
            const bool left = frame == 3;
            const bool lit = CheckTouch(id, value);
            DrawImage(g, float(x), float(y),
                      left ? (lit ? TEX_LEFT_ARW_L : TEX_LEFT_ARW)
                           : (lit ? TEX_RIGHT_ARW_L : TEX_RIGHT_ARW));
        } else if (id == ID_ARROWSCROLL && seb) {
            tovel::vanta::ui::SebGraphics canvas(*g);
            seb->Draw(canvas, float(x), float(y), frame, -1);
        }
    }
    if (!registers || !seb)
        return nullptr;
    // The sprite's bounding rectangle is relative to its anchor: an anchor at x = 100 with b.X =
    // -8 and a width of 16 covers 92 to 108 before margins.
    const tovel::vanta::type::Rect b = seb->GetBRect(frame);
    TouchComponent* c = _addTouch(g, id, x + b.X, y + b.Y, b.Width, b.Height, value, opt);
    if (c) {
        // Replaces the paint position stored by _addTouch with the sprite's anchor and frame,
        // which TapEffect and the arrow handlers read. The origin is the caller's again by now, so
        // it has to be added.
        const int32_t ox = g ? g->GetOriginX() : 0, oy = g ? g->GetOriginY() : 0;
        c->SetPaint(x + ox, y + oy, frame);
    }
    return c;
}

// ---- the worker ----

void GameView::DrawControls(Graphics* g, int32_t id, int32_t& x, int32_t& y, int32_t& w, int32_t& h,
                            int32_t value, TouchOption* opt) {
    // The rectangle comes in by reference: the track bar narrows it to its knob, and _addTouch
    // registers what is left in it.
    const bool pressed = CheckTouch(id, value);
    const float cy = float(y + h / 2);
    switch (id) {
        case ID_TRACKBAR: {
            const int32_t color = g->GetColor();
            g->SetColor(30, 30, 30);
            const int32_t ty = y + (h - 4) / 2;
            g->FillRect(float(x + 1), float(ty), float(w - 2), 4);
            g->FillRect(float(x), float(ty + 1), float(w), 2);
            g->SetColor(color);
            // The fifth dragCell entry is the number of stops. At least 2 are assumed, which keeps
            // the division by n - 1 from hitting zero.
            const int32_t n = std::max(2, opt && opt->dragCell.size() > 4 ? opt->dragCell[4] : 2);
            const int32_t step = (w - 2) / (n - 1);
            // With w = 102 and 5 stops a step is 100 / 4 = 25. Stop 2 draws the knob at x + 50,
            // and its touch area starts at x + 35 and is 32 wide.
            const int32_t p = Get(value);
            DrawImage(g, float(x + p * step), float(ty + 2), TEX_TRACK_BAR);
            x = x + p * step - 15;
            w = 32;
            break;
        }
        case ID_PLUS:
        case ID_PLUS2:
            DrawImage(g, float(x + 15), cy, pressed ? TEX_PLUS_L : TEX_PLUS);
            break;
        case ID_MINUS:
        case ID_MINUS2:
            DrawImage(g, float(x + w - 15), cy, pressed ? TEX_MINUS_L : TEX_MINUS);
            break;
        case ID_VSCROLLBAR:
        case ID_VSCROLLBAR2:
        case ID_VSCROLLBAR3:
            ScrollBarControl(g, id, x, y, w, h, value, opt);
            break;
        case ID_NEXT:
        case ID_NEXT2:
            // Only the picture is left out while scaledScroll_ is on; the area is still
            // registered.
            if (scaledScroll_)
                break;
            DrawImage(g, float(x + 15), cy, pressed ? TEX_RIGHT_ARW_L : TEX_RIGHT_ARW);
            break;
        case ID_PREV:
        case ID_PREV2:
            if (scaledScroll_)
                break;
            DrawImage(g, float(x + 15), cy, pressed ? TEX_LEFT_ARW_L : TEX_LEFT_ARW);
            break;
        default:
            break;
    }
}

bool GameView::CanForceRegistTouch(FormBase* form) {
    return IsMenuWindow(form) && IsMenuWindow(TopForm().get());
}

// Normally only the top form may register, so that forms underneath don't take its touches. A menu
// window below another menu window is the exception: OnTouchMainMenu needs the main menu's areas
// while a submenu is open.
bool GameView::RegistersNow() {
    FormManagerBase* m = FormManagerBase::GetInstance();
    if (!m)
        return true;
    const auto current = m->GetCurrentForm();
    if (m->IsTop(current.get()))
        return true;
    const auto top = m->GetTopForm();
    return IsMenuWindow(current.get()) && IsMenuWindow(top.get());
}

void GameView::NoteOption(TouchOption* opt) {
    // Runs only in debug mode. Options are compared by address, because _addTouch may set flags on
    // one, and an option shared by two areas would carry them to both.
    if (!Config::DEBUG || !opt)
        return;
    if (std::find(passOptions_.begin(), passOptions_.end(), opt) != passOptions_.end()) {
        ++duplicateOptionCount_;
        tovel::vanta::util::Log::Print(
            core::String(u"GameView: one touch option registered twice in a pass"));
        return;
    }
    passOptions_.push_back(opt);
}

void GameView::DrawHighlights(Graphics* g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
                              int32_t ox, int32_t oy, int32_t value, TouchOption* opt) {
    int32_t rx = x, ry = y, rw = w, rh = h;
    // The option's own rectangle is relative to the caller's origin, while x and y are already
    // absolute, so the origin is added only here.
    if (opt->args.size() >= 4)
        rx = opt->args[0] + ox, ry = opt->args[1] + oy, rw = opt->args[2], rh = opt->args[3];
    const int32_t color = g->GetColor();
    // The outline is queued, not drawn, so that PaintMarkers can put it over what the rest of the
    // pass draws. It is held back while the view is being touched.
    if (opt->Check(O::FLAG_MARKER) && CheckMarker(id, value) && !IsTouch())
        AddDelayPaintBuffer(g, {0, rx, ry, rw, rh});
    // The pulse is left off the entry whose number the form already holds; a value of 0 always
    // pulses.
    if (opt->Check(O::FLAG_TOUCH_F_RECT) && (value == 0 || Get(value) != (value & 0xFFFF))) {
        // One pulse lasts 45 frames at 4 degrees each, half a sine wave: frame 0 gives an alpha of
        // 0 and frame 22, at 88 degrees, gives 95.
        const double deg = double(loopFrame_ % 45) * 4.0;
        const int32_t a = int32_t(std::sin(deg * std::numbers::pi / 180.0) * 96.0);
        g->SetColor(ORANGE_R, ORANGE_G, ORANGE_B);
        g->SetRenderMode(1, a, 255 - a);
        g->FillRect(float(rx), float(ry), float(rw), float(rh));
        g->SetRenderMode();
    }
    if (opt->Check(O::FLAG_TOUCH_RECT)) {
        // The frame shifts between two sizes every 12 frames. An inset of 1 takes 2 off the width
        // and height, so it stays centred.
        const int32_t d = (loopFrame_ / 12) % 2;
        g->SetColor(ORANGE_R, ORANGE_G, ORANGE_B);
        g->DrawRect(float(rx + d), float(ry + d), float(rw - 2 * d), float(rh - 2 * d));
    }
    if (opt->Check(O::FLAG_TOUCH_LIGHT) && !scaledScroll_ && CheckTouch(id, value)) {
        g->PushRenderMode(1, 64, 255);
        g->SetColor(255, 255, 255);
        g->FillRect(float(rx), float(ry), float(rw), float(rh));
        g->PopRenderMode();
    }
    g->SetColor(color);
}

GameView::TouchComponent* GameView::_addTouch(Graphics* g, int32_t id, int32_t x, int32_t y,
                                              int32_t w, int32_t h, int32_t value,
                                              TouchOption* opt) {
    // Drawing comes before the checks, so a form that may not register still shows its controls.
    if (g)
        DrawControls(g, id, x, y, w, h, value, opt);
    if (!RegistersNow())
        return nullptr;
    if (opt && opt->Check(O::FLAG_CANCEL_COMPONENT))
        return nullptr;
    // With PRINT on, a negative value is reported in a dialog and ends the application; with it
    // off, registration carries on.
    if (value < 0 && Config::PRINT) {
        auto dialog = core::New<tovel::vanta::ui::Dialog>(tovel::vanta::ui::Dialog::DIALOG_ERROR,
                                                          core::String(u"GameTouch._addTouch"));
        dialog->SetText(core::String(u"valueの値が不正です(value=") +
                        core::String::FromUtf8(std::to_string(value)) + core::String(u")"));
        dialog->Show();
        if (auto* app = tovel::vanta::ui::IApplication::GetCurrentApp())
            app->Terminate();
        return nullptr;
    }
    // Declared before the origin moves, so the returns further down also restore it.
    OriginGuard origin;
    int32_t ox = 0, oy = 0;
    if (g) {
        ox = g->GetOriginX();
        oy = g->GetOriginY();
        x += ox;
        y += oy;
        // Setting the origin rebuilds the drawing matrix: only when it moves.
        if (g->GetOriginFX() != 0 || g->GetOriginFY() != 0) {
            // The guard keeps the float origin, not the whole-number ox and oy, so a fractional
            // origin comes back exactly.
            origin = {g, g->GetOriginFX(), g->GetOriginFY()};
            g->SetOrigin(0, 0);
        }
    }
    if (g && opt)
        DrawHighlights(g, id, x, y, w, h, ox, oy, value, opt);
    // A pass that only draws stops here, after the highlights.
    if (!GetRegistTouch())
        return nullptr;

    const auto& params = Params(id);
    // Four or more margins in the option replace the table's, in the order left, right, top,
    // bottom. With x = 50, w = 30 and margins 4, 6, 2, 2 the area runs from 46 to 86 across.
    const int32_t* m = opt && opt->margin.size() >= 4 ? opt->margin.data() : params.data();
    int32_t L = x - m[0], R = x + w + m[1], T = y - m[2], B = y + h + m[3];
    switch (id) {
        case ID_MAINMENU:
            // Below a submenu the main menu loses its right margin, and the submenu its left one
            // in the next case, so the margins of the two don't reach into each other.
            if (!RegistersNowAsTop())
                R = x + w;
            break;
        case ID_SUBMENU:
            if (GetComponentId(ID_MAINMENU))
                L = x;
            break;
        case ID_SLIST:
            if (addScrollMargin_)
                R += 120;
            break;
        case ID_VSCROLLBAR:
        case ID_VSCROLLBAR2:
        case ID_VSCROLLBAR3:
            // A bar that holds the first touch gets top priority, so other areas don't take over
            // the drag. The flag needs an option to live in, so one is created when the caller
            // gave none.
            if (CheckFirstTouch(id, value)) {
                if (!opt)
                    opt = O::Create();
                opt->flag |= O::FLAG_TOP_PRIORITY;
            } else {
                // An idle bar reaches 20 units further up and down, and sideways too in scaled
                // scrolling, to be easier to catch.
                T -= 20;
                B += 20;
                if (scaledScroll_)
                    L -= 20, R += 20;
            }
            break;
        case ID_VSCROLLBTN:
            // The button gives way to command and choice areas already there.
            for (int32_t i = 0, n = GetComponentLength(); i < n; ++i) {
                const TouchComponent* a = GetComponent(i);
                if (a->id != ID_DLGCMD && a->id != ID_DLGSEL)
                    continue;
                if (!(a->x <= R && a->x + a->width >= L && a->y + a->height >= T))
                    continue;
                // Button 0 moves its top edge below the area, button 1 its bottom edge above it. A
                // button 0 from 90 to 130 and an area from 80 to 100 leave 100 to 130. The edges
                // carry over to the next area in the loop, and areas registered later are not
                // seen.
                if ((value & 0xFFFF) == 0) {
                    if (B >= a->y)
                        T = a->y + a->height;
                } else if ((value & 0xFFFF) == 1 && a->y <= B) {
                    B = a->y;
                }
            }
            break;
        case ID_TRACKBAR:
            // During a drag the knob's area grows to the whole game screen, so the finger may
            // leave the bar without losing it.
            if (CheckFirstTouch(id, value)) {
                if (!opt)
                    opt = O::Create();
                opt->flag |= O::FLAG_TOP_PRIORITY;
                L = T = 0;
                R = GetGameWidth();
                B = GetGameHeight();
            }
            break;
        default:
            break;
    }
    // Cuts the area to the surface, with the pixel size turned into units of the current scale:
    // 480 pixels at 200 are 240 units.
    if (params[TPARAM_SCREEN] == 1 && !(opt && opt->Check(O::FLAG_CANCEL_SCREEN_LIMIT))) {
        const float s = g ? g->GetScale() : GetScaleRatio();
        int32_t wmax = 0, hmax = 0;
        if (scaledScroll_) {
            // The scale is cut to a whole number here, and at least 1 so that the division cannot
            // be by zero.
            const int32_t si = std::max(int32_t(s), 1);
            wmax = GetWidth() * 100 / si;
            hmax = GetHeight() * 100 / si;
        } else {
            wmax = int32_t(float(GetWidth()) * 100 / s + 0.01f);
            hmax = int32_t(float(GetHeight()) * 100 / s + 0.01f);
        }
        L = std::max(L, 0);
        T = std::max(T, 0);
        R = std::min(R, wmax);
        B = std::min(B, hmax);
    }
    int32_t width = R - L, height = B - T;
    // The area is in units of g, but components use the view's scale, so it is converted around
    // the origin. With g at 100, the view at 200 and an origin of 20, an edge at 60 moves to 20 +
    // 0.5 * 40 = 40.
    if (g && g->GetScale() != GetScaleRatio()) {
        const double d = double(g->GetScale()) / double(GetScaleRatio());
        L = ox + int32_t(d * (L - ox));
        T = oy + int32_t(d * (T - oy));
        width = int32_t(d * width);
        height = int32_t(d * height);
    }
    NoteOption(opt);
    TouchComponent* c = AddTouchComponent(id, L, T, width, height, value, opt);
    if (!c)
        return nullptr;
    // Stores the corner without margins, for effects that start at the drawn control.
    c->SetPaint(x, y);
    // The new component is already in the list by now; SplitOverlaps skips it when it meets it.
    SplitOverlaps(c);
    return c;
}

// The strict form of RegistersNow, without the exception for menu windows.
bool GameView::RegistersNowAsTop() {
    FormManagerBase* m = FormManagerBase::GetInstance();
    if (!m)
        return true;
    return m->IsTop(m->GetCurrentForm().get());
}

// Shares out the overlap between a new area and the earlier ones. The cuts are made in place, so
// each later comparison sees n as already trimmed.
void GameView::SplitOverlaps(TouchComponent* n) {
    const int32_t nBits = CollisionSet(*n);
    const int32_t nBit = IdBit(n->id);
    int32_t nPriority = INT32_MIN;  // asked only once some area overlaps
    for (int32_t i = 0, count = GetComponentLength(); i < count; ++i) {
        TouchComponent* a = GetComponent(i);
        // The rectangle test first: it rejects most pairs and costs least.
        if (a == n || !(n->y + n->height >= a->y && n->x + n->width >= a->x &&
                        a->x + a->width >= n->x && a->y + a->height >= n->y))
            continue;
        // It is enough that one of the two names the other's id.
        if ((IdBit(a->id) & nBits) == 0 && (nBit & CollisionSet(*a)) == 0)
            continue;
        if (nPriority == INT32_MIN)
            nPriority = n->GetPriority();
        // Areas of different priority keep their overlap.
        if (a->GetPriority() != nPriority)
            continue;
        // j and k are how deep the two areas overlap across and down; edges that merely touch give
        // a depth of 0.
        const int32_t j = a->x < n->x ? a->x + a->width - n->x : n->x + n->width - a->x;
        const int32_t k = a->y < n->y ? a->y + a->height - n->y : n->y + n->height - a->y;
        // Areas in one column are stacked, so they are split vertically even if the sideways
        // overlap is smaller; a shared row forces a sideways split and wins if both hold.
        const bool sameColumn = a->x == n->x && a->width == n->width;
        const bool sameRow = a->y == n->y && a->height == n->height;
        if ((j < k && !sameColumn) || sameRow) {
            // Each side gives up half, the right one taking the odd unit. With 0 to 60 and 50 to
            // 90, j is 10 and the border lands at 55; with j = 11 the left loses 5 and the right
            // 6.
            TouchComponent* left = n->x <= a->x ? n : a;
            TouchComponent* right = left == n ? a : n;
            left->width -= j / 2;
            right->x += j - j / 2;
            right->width -= j - j / 2;
        } else {
            TouchComponent* upper = n->y <= a->y ? n : a;
            TouchComponent* lower = upper == n ? a : n;
            upper->height -= k / 2;
            lower->y += k - k / 2;
            lower->height -= k - k / 2;
        }
    }
}

// ---- the pass ----

void GameView::BeginTouchRegist(Graphics* g) {
    SurfaceBase::BeginTouchRegist(g);
    // Emptied for each pass, since the list holds bare addresses and a new option may reuse that
    // of a freed one.
    passOptions_.clear();
}

void GameView::EndTouchRegist(Graphics* g) {
    ScrollListStep();
    bool marker = false;
    for (int32_t i = 0, n = GetComponentLength(); i < n && !marker; ++i)
        marker = GetComponent(i)->Check(O::FLAG_MARKER);
    // Once any area can carry the marker, a screen-wide area is added whose events go to
    // OnTouchUnMarker. It bypasses _addTouch, so it gets no margins and cuts no other area.
    if (marker)
        AddTouchComponent(ID_UNMARKER, 0, 0, GetGameWidth(), GetGameHeight(), 0,
                          O::Create(O::FLAG_THROUGH));
    if (g)
        PaintMarkers(g);
    // Cleared even without graphics, or old outlines would show up in a later pass.
    delayPaintBuffer_.clear();
    loopFrame_ = Wrap(loopFrame_);
    SurfaceBase::EndTouchRegist(g);
}

void GameView::PaintMarkers(Graphics* g) {
    if (delayPaintBuffer_.empty())
        return;
    const float scale = g->GetScale();
    const float ox = g->GetOriginFX(), oy = g->GetOriginFY();
    float r = GetScaleRatio();
    if (auto* app = tovel::vanta::ui::IApplication::GetCurrentApp())
        r = app->GetScaleRatio(false);
    // Moves the origin to the view's corner, converted from pixels to units: 30 pixels at a ratio
    // of 200 are 15.
    g->SetOrigin(float(int32_t(float(GetX()) * 100 / r + 0.01f)),
                 float(int32_t(float(GetY()) * 100 / r + 0.01f)));
    for (const Outline& e : delayPaintBuffer_) {
        if (e[0] != 0)
            continue;
        // Each outline is drawn at the scale in force when it was queued; the caller's scale and
        // origin are restored after the loop.
        g->Scale(float(e[5]));
        int32_t x = e[1], y = e[2], w = e[3], h = e[4];
        int32_t divisor = 2;
        // Outlines of at least 31 by 31 are drawn slightly inside the area and animate more
        // slowly: three frames a step and 18 a cycle, against two and 12.
        if (w >= 31 && h >= 31) {
            divisor = 3;
            x += 4, y += 3, w -= 8, h -= 6;
        }
        // The step runs from 0 to 5, fading from 255 to 128 through the table and to 96 at step 5,
        // which has no table entry.
        const int32_t f = (markComponentFrame_ / divisor) % 6;
        static constexpr std::array<int32_t, 5> alpha{255, 224, 192, 160, 128};
        const int32_t a = f <= 4 ? alpha[size_t(f)] : 96;
        g->SetRenderMode(1, a, 255 - a);
        // The first ring stays in place; from step 1 a second one is drawn f units further out, so
        // it seems to spread.
        for (int32_t ring = 0; ring <= (f >= 1 ? 1 : 0); ++ring) {
            const int32_t d = ring ? f : 0;
            const float top = float(y - 3 - d), tall = float(h + 6 + 2 * d);
            // The ring is three slices: two ends 5 wide and a stretched middle. The middle runs
            // from x + 2 - d to x + w - 2 + d, exactly where the right end begins.
            DrawScaledImage(g, float(x - 3 - d), top, 5, tall, TEX_MARKER_LEFT);
            DrawScaledImage(g, float(x + 2 - d), top, float(w - 4 + 2 * d), tall,
                            TEX_MARKER_CENTER);
            DrawScaledImage(g, float(x + w - 2 + d), top, 5, tall, TEX_MARKER_RIGHT);
        }
        g->SetRenderMode(0, 255, 0);
        // Advances once per painted outline, not once per pass.
        markComponentFrame_ = Wrap(markComponentFrame_);
    }
    g->Scale(scale);
    g->SetOrigin(ox, oy);
}

// ---- marker ----

void GameView::ClearMarker() {
    GameView* v = GetInstance();
    // -1 means that no component is marked.
    v->markComponentKey_ = -1;
    v->markComponentFrame_ = 0;
}

bool GameView::CheckMarker(int64_t key) {
    return GetInstance()->markComponentKey_ == key;
}

void GameView::AddDelayPaintBuffer(Graphics* g, const std::array<int32_t, 5>& paint) {
    // The scale is stored with the rectangle because the graphics may have another one by the time
    // the outlines are painted.
    delayPaintBuffer_.push_back(
        {paint[0], paint[1], paint[2], paint[3], paint[4], int32_t(g->GetScale())});
}

// ---- touch values ----

GameView::TouchValueAccessor* GameView::GetTouchValueAccessor() {
    return TopForm().get();
}

int32_t GameView::Get(TouchValueAccessor* va, int32_t type) {
    // Without an accessor the value reads as 0, so a missing form looks the same as a stored 0.
    return va ? va->GetTouchValue(Kind(type), 0) : 0;
}

void GameView::Set(TouchValueAccessor* va, int32_t type, int32_t value, const TouchComponent* c) {
    if (!va)
        return;
    // A type without upper bits is a plain key number and names no value, so nothing is written
    // for it.
    if (uint32_t(type) > 0xFFFFu)
        va->SetTouchValue(Kind(type), value);
    // Extra values from the option are written even then. Each packs its kind and a signed 16-bit
    // number, so a lower half of 0xFFFF stores -1.
    if (c && c->option)
        for (int32_t e : c->option->extendValues)
            va->SetTouchValue(Kind(e), int16_t(e & 0xFFFF));
}

// ---- dispatch ----

int32_t GameView::GetKey(const TouchComponent* c, int32_t defaultKey) {
    // Only the first key of the option counts; the others are not looked at here.
    if (c && c->option && !c->option->keys.empty())
        return c->option->keys[0];
    return defaultKey;
}

void GameView::OnTouchEvent(TouchEvent& e) {
    // The form sees the event first, even one without a component, and returning false keeps it
    // from the handlers below.
    if (auto* form = dynamic_cast<MyFormBase*>(TopForm().get()))
        if (!form->OnTouchEvent(e))
            return;
    if (!e.component)
        return;
    const int32_t t = e.type, v = e.component->value;
    switch (e.component->id) {
        case ID_TITLEMENU:
            return OnTouchTitleMenu(t, v, e);
        case ID_DLGPAGE:
        case ID_ARROW:
        case ID_DLGPAGE2:
            return OnTouchDlgPage(t, v, e);
        case ID_DLGCMD:
        case ID_SUBMENU:
            return OnTouchDlgCmd(t, v, e);
        case ID_DLGSEL:
        case ID_LIST:
            return OnTouchDlgSel(t, v, e);
        case ID_KEYCLICK:
        case ID_PLUS:
        case ID_MINUS:
            return OnTouchKeyClick(t, v, e);
        case ID_KEYPRESS:
        case ID_ARROWPRESS:
            return OnTouchKeyPress(t, v, e);
        case ID_KEYDOWN:
            return OnTouchKeyDown(t, v, e);
        case ID_KEYUP:
            return OnTouchKeyUp(t, v, e);
        case ID_MAINMENU:
            return OnTouchMainMenu(t, v, e);
        case ID_UNMARKER:
            return OnTouchUnMarker(t, v, e);
        case ID_TRACKBAR:
            return OnTouchTrackBar(t, v, e);
        case ID_OVER:
            return OnTouchOver(t, v, e);
        case ID_NEXT:
        case ID_PREV:
            return OnTouchNextPrev(t, v, e);
        case ID_NEXT2:
        case ID_PREV2:
            return OnTouchNextPrev2(t, v, e);
        case ID_ARROWSCROLL:
            return OnTouchArrowScroll(t, v, e);
        case ID_DRUG_CLICK:
            return OnTouchDrugClick(t, v, e);
        case ID_SLIST:
            return OnTouchScrollList(t, v, e);
        case ID_VSCROLLBAR:
        case ID_VSCROLLBAR2:
        case ID_VSCROLLBAR3:
            return OnTouchVScrollBar(t, v, e);
        case ID_VSCROLLBTN:
            return OnTouchVScrollButton(t, v, e);
        default:
            // 17, 24, 29, 30, 34 to 37 reach only the form.
            return;
    }
}

void GameView::MarkerStep(const TouchComponent* c, int32_t key) {
    // The first tap on a markable area only moves the marker there; a tap on the area already
    // marked sends the key. Areas without the flag send it at once.
    if (c->Check(O::FLAG_MARKER) && markComponentKey_ != c->GetKey()) {
        markComponentKey_ = c->GetKey();
        return;
    }
    Keys()->KeyClick(key);
}

void GameView::TapEffect(const TouchComponent* c, int32_t v, int32_t texture) {
    if (TouchEffect* fx = AddEffect(TouchEffect::ID_BUTTON, c->paintX, c->paintY, texture, c))
        fx->SetSpeed(v == KEYID_LEFT ? -10.0f : 10.0f, 0);
}

void GameView::OnTouchTitleMenu(int32_t type, int32_t v, TouchEvent& e) {
    // The entry is chosen when the finger enters it, so lifting only has to confirm with the key.
    if (type == E::TYPE_UP)
        Keys()->KeyClick(GetKey(e.component, SELECT_BIT));
    else if (type == E::TYPE_ENTER)
        Set(VALUE_SELMENU, v, e.component);
}

void GameView::OnTouchDlgPage(int32_t type, int32_t v, TouchEvent& e) {
    const int32_t key = GetKey(e.component, int32_t(1u << (uint32_t(v) & 31u)));
    if (type == E::TYPE_DOWN) {
        // The key is held from the touch until TYPE_LOST or TYPE_CANCEL releases the same bit.
        Keys()->KeyDown(key, true);
        TapEffect(e.component, v, e.component->paintFrame == 3 ? TEX_LEFT_ARW_L : TEX_RIGHT_ARW_L);
    } else if (type == E::TYPE_LOST || type == E::TYPE_CANCEL) {
        Keys()->KeyUp(key);
    }
}

void GameView::OnTouchDlgCmd(int32_t type, int32_t v, TouchEvent& e) {
    if (type != E::TYPE_UP && type != E::TYPE_ENTER)
        return;
    // The value is stored before the key is sent, so a form that reacts to the key finds the new
    // choice.
    Set(v, e.component);
    if (type == E::TYPE_UP)
        Keys()->KeyClick(GetKey(e.component, SELECT_BIT));
}

void GameView::OnTouchDlgSel(int32_t type, int32_t v, TouchEvent& e) {
    if (type != E::TYPE_UP && type != E::TYPE_ENTER)
        return;
    Set(v, e.component);
    // Works like OnTouchDlgCmd, except that confirming goes through MarkerStep and may take two
    // taps.
    if (type == E::TYPE_UP)
        MarkerStep(e.component, GetKey(e.component, SELECT_BIT));
}

void GameView::OnTouchDrugClick(int32_t type, int32_t v, TouchEvent& e) {
    if (type == E::TYPE_CLICK) {
        Set(v, e.component);
        // Passes the select key directly; keys in the option are not consulted.
        MarkerStep(e.component, SELECT_BIT);
    } else if (type == E::TYPE_DOWN) {
        Set(v, e.component);
    }
}

void GameView::OnTouchKeyClick(int32_t type, int32_t v, TouchEvent& e) {
    if (type != E::TYPE_CLICK)
        return;
    // A touch value is stored on the form and sends no key; only small numbers become key clicks.
    if (IsTouchValue(v))
        Set(v, e.component);
    else
        Keys()->KeyClick(GetKey(e.component, KeyBit(v)));
}

void GameView::OnTouchKeyPress(int32_t type, int32_t v, TouchEvent& e) {
    // Press and release both use KeyBit and ignore the option's keys, so the bit released is the
    // bit that was pressed. A touch value pressed no key, so it has none to release.
    if (type == E::TYPE_DOWN) {
        if (IsTouchValue(v))
            Set(v, e.component);
        else
            Keys()->KeyDown(KeyBit(v), true);
    } else if ((type == E::TYPE_LOST || type == E::TYPE_CANCEL) && !IsTouchValue(v)) {
        Keys()->KeyUp(KeyBit(v));
    }
}

void GameView::OnTouchKeyDown(int32_t type, int32_t v, TouchEvent& e) {
    if (type != E::TYPE_DOWN)
        return;
    if (IsTouchValue(v))
        Set(v, e.component);
    else
        Keys()->KeyDown(GetKey(e.component, KeyBit(v)), true);
}

void GameView::OnTouchKeyUp(int32_t type, int32_t v, TouchEvent& e) {
    if (type != E::TYPE_UP)
        return;
    if (IsTouchValue(v))
        Set(v, e.component);
    else
        Keys()->KeyDown(GetKey(e.component, KeyBit(v)), true);
}

void GameView::OnTouchNextPrev(int32_t type, int32_t v, TouchEvent& e) {
    if (type == E::TYPE_ON) {
        if (IsTouchValue(v))
            Set(v, e.component);
        else
            Keys()->KeyDown(KeyBit(v), true);
    } else if ((type == E::TYPE_LOST || type == E::TYPE_CANCEL) && !IsTouchValue(v)) {
        Keys()->KeyUp(KeyBit(v));
    }
}

void GameView::OnTouchNextPrev2(int32_t type, int32_t v, TouchEvent& e) {
    // Same as OnTouchNextPrev, except that it acts on a click and not on TYPE_ON.
    if (type == E::TYPE_CLICK) {
        if (IsTouchValue(v))
            Set(v, e.component);
        else
            Keys()->KeyDown(KeyBit(v), true);
    } else if ((type == E::TYPE_LOST || type == E::TYPE_CANCEL) && !IsTouchValue(v)) {
        Keys()->KeyUp(KeyBit(v));
    }
}

void GameView::OnTouchArrowScroll(int32_t type, int32_t v, TouchEvent& e) {
    if (type != E::TYPE_CLICK)
        return;
    Set(v, e.component);
    // For scroll arrows frame 0 is the left one, unlike the page arrows, where it is frame 3.
    TapEffect(e.component, v, e.component->paintFrame == 0 ? TEX_LEFT_ARW_L : TEX_RIGHT_ARW_L);
}

void GameView::OnTouchOver(int32_t type, int32_t v, TouchEvent& e) {
    if (type == E::TYPE_ON)
        Set(v, e.component);
}

void GameView::OnTouchTrackBar(int32_t type, int32_t v, TouchEvent& e) {
    // In a cell drag dx carries the number to store, while v only names the kind. DrawControls
    // reads the same value back to place the knob.
    if (type == E::TYPE_CELL_DRAG)
        Set(v, e.dx, e.component);
}

void GameView::OnTouchMainMenu(int32_t type, int32_t v, TouchEvent& e) {
    FormManagerBase* m = FormManagerBase::GetInstance();
    SubFormBase* menu = nullptr;
    // Searches all forms, because an open submenu may lie above the main menu window.
    for (int32_t i = 0, n = m ? m->GetFormsNum() : 0; i < n && !menu; ++i) {
        auto f = m->GetForm(i);
        if (f && f->GetId() == state::AppData::FORMID_SUB) {
            auto* w = dynamic_cast<SubFormBase*>(f.get());
            if (w && w->type_ == SUBFORM_TYPE_MAIN_MENU)
                menu = w;
        }
    }
    if (type == E::TYPE_LOST) {
        // Set before the type filter below, which would otherwise drop this event.
        changeAndroidMenu = true;
        return;
    }
    if (type != E::TYPE_UP && type != E::TYPE_ENTER)
        return;
    // With no submenu area registered the tap acts like an ordinary command: store the entry, and
    // send the select key on lifting.
    if (!GetComponentId(ID_SUBMENU)) {
        Set(v, e.component);
        if (type == E::TYPE_UP)
            Keys()->KeyClick(SELECT_BIT);
        return;
    }
    // With a submenu open, touching another entry closes the top form and stores the choice
    // directly in the main menu window. Touching the current entry leaves everything as it is. The
    // lower half is compared as a signed 16-bit number, so 0xFFFF matches a stored -1.
    if (menu && Get(menu, v) != int16_t(v & 0xFFFF)) {
        if (m)
            m->Pop(m->GetTopForm());
        Set(menu, v, e.component);
    }
}

// Receives the events of the screen-wide area and drops the marker when the marked component did
// not get the same event, meaning the touch was elsewhere.
void GameView::OnTouchUnMarker(int32_t type, int32_t /*v*/, TouchEvent& /*e*/) {
    const auto scrollBarEvent = [this](int32_t t) {
        return GetTouchEventId(ID_VSCROLLBAR, t) || GetTouchEventId(ID_VSCROLLBAR2, t) ||
               GetTouchEventId(ID_VSCROLLBAR3, t);
    };
    switch (type) {
        case E::TYPE_DRAG:
            if (markComponentKey_ != -1 && !GetTouchEventKey(markComponentKey_, E::TYPE_DRAG))
                ClearMarker();
            break;
        case E::TYPE_UP:
            // Letting go of a scroll bar keeps the marker, so a list can be scrolled without
            // losing it.
            if (markComponentKey_ == -1 || scrollBarEvent(E::TYPE_UP))
                break;
            if (!GetTouchEventKey(markComponentKey_, E::TYPE_UP))
                ClearMarker();
            break;
        case E::TYPE_DOWN:
            // Each new press restarts the outline's animation, even if the marker stays.
            markComponentFrame_ = 0;
            if (scrollBarEvent(E::TYPE_DOWN))
                break;
            if (markComponentKey_ == -1 || !GetTouchEventKey(markComponentKey_, E::TYPE_DOWN))
                ClearMarker();
            break;
        default:
            break;
    }
}

}  // namespace game::boot
