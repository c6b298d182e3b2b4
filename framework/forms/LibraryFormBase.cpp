/*
 * Connects a form to the game's touch surface and turns touches into selection and key input. Init
 * finds the surface and hooks OnTouchEvent into it, and Finish removes the hook. A touch on a
 * command area goes through OnTouchDlgCmd and Set to the top form's SetTouchValue, and lifting the
 * finger also clicks a key for that form's Update to find. The AddTouch overloads all end in one
 * function that decides whether an area may be registered.
 */
#include "framework/forms/LibraryFormBase.h"

#include <string_view>
#include <typeinfo>

#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/core/JString.h"
#include "framework/core/StringUtil.h"
#include "framework/input/Surface.h"
#include "framework/input/SurfaceManager.h"
#include "framework/input/TouchInput.h"
#include "framework/lang/Language.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"

namespace tovel::vanta::form {

using core::String;
using ui::Canvas;
using ui::SurfaceBase;
using ui::TouchEvent;
using util::Language;
using util::StringUtil;

namespace {

// The game's surface: its class (or its given name) says "GameView".
bool IsGameView(SurfaceBase* s) {
    // The text of a type name depends on the compiler, hence a search for a part and not a
    // comparison. s must not be null; Init checks that first.
    const std::string_view type = typeid(*s).name();
    return type.find("GameView") != std::string_view::npos ||
           s->SurfaceName().ToUtf8().find("GameView") != std::string::npos;
}

}  // namespace

bool LibraryFormBase::Init() {
    app_ = ui::IApplication::GetCurrentApp();
    canvas_ = Canvas::GetInstance();
    update_ = 0;
    draw_ = 0;
    // Keys still held from the form below are not new presses.
    canvas_->DecideKeyState();
    // Cleared first, so that a second Init without a game view does not keep the old pointer.
    view_ = nullptr;
    if (ui::SurfaceManagerBase* m = ui::TouchInput::Manager())
        for (SurfaceBase* s : m->GetSurfaceList())
            if (s && IsGameView(s)) {
                view_ = s;
                break;
            }
    if (view_)
        view_->RegistTouchEventHook(this, [this](TouchEvent& e) { return OnTouchEvent(e); });
    return true;
}

bool LibraryFormBase::Update() {
    // Advance returns to 0 at 2147483646, so a long-lived form never overflows the counter.
    update_ = Advance(update_);
    return true;
}

void LibraryFormBase::Draw(ui::Graphics*) {
    draw_ = Advance(draw_);
}

bool LibraryFormBase::Finish() {
    if (view_)
        view_->UnregistTouchEventHook(this);
    return true;
}

int32_t LibraryFormBase::GetTouchValue(int32_t type, int32_t) {
    // The whole range 0x20000 to 0x2FFFF means the one selection. Other types, such as
    // VALUE_SCROLL, read as 0 and are ignored on writing unless a form overrides the pair.
    return type >= VALUE_SELECT && type <= 0x2FFFF ? select_ : 0;
}

void LibraryFormBase::SetTouchValue(int32_t type, int32_t value) {
    if (type >= VALUE_SELECT && type <= 0x2FFFF)
        select_ = value;
}

bool LibraryFormBase::OnTouchEvent(TouchEvent& e) {
    if (e.component && e.component->id == ID_DLGCMD) {
        OnTouchDlgCmd(e.type, e.component->value, e);
        return false;
    }
    return true;
}

void LibraryFormBase::OnTouchDlgCmd(int32_t type, int32_t v, TouchEvent& e) {
    if (type != TouchEvent::TYPE_UP && type != TouchEvent::TYPE_ENTER)
        return;
    // The selection is written before the click, so the update that sees the key already has the
    // touched row. It goes to the top form, which need not be this one.
    Set(v, e.component);
    if (type == TouchEvent::TYPE_UP)
        Canvas::GetInstance()->KeyClick(GetKey(e.component, Canvas::KEY_SELECT));
}

// A soft key counts only while its side shows exactly this label, so the text must match the one
// given to SetSoftLabel. A null label leaves just key to test, and key 0 leaves just the labels.
bool LibraryFormBase::IsPushSoftLabel(const String& softlabel, int32_t key) {
    Canvas* c = Canvas::GetInstance();
    if (!softlabel.IsNull() && c->GetSoftLabelL() == softlabel &&
        c->CheckKeyPulse(Canvas::KEY_SOFT1))
        return true;
    if (key != 0 && c->CheckKeyPulse(key))
        return true;
    return !softlabel.IsNull() && c->GetSoftLabelR() == softlabel &&
           c->CheckKeyPulse(Canvas::KEY_SOFT2);
}

String LibraryFormBase::LT(const String& text) {
    return Language::TranslateText(text, true);
}
String LibraryFormBase::LT(const String& text, const String& arg) {
    // The text is translated before the argument goes in, so the lookup sees the pattern and the
    // argument itself stays untranslated.
    return StringUtil::Replace(Language::TranslateText(text, true), arg);
}
String LibraryFormBase::LT(const String& text, int64_t arg) {
    return LT(text, java::lang::JString::ValueOf(arg));
}
String LibraryFormBase::Replace(const String& text, const String& arg) {
    return StringUtil::Replace(text, arg);
}
String LibraryFormBase::Replace(const String& text, const String& oldStr, const String& newStr) {
    return StringUtil::Replace(text, oldStr, newStr);
}

void LibraryFormBase::AddTouch(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
                               int32_t value, ui::TouchOption* option) {
    FormManagerBase* m = FormManagerBase::GetInstance();
    if (!m)
        return;
    const core::Ref<FormBase> top = m->GetTopForm();
    // A form drawn beneath a dialog is current but not on top, and its areas would otherwise catch
    // touches meant for the dialog.
    if (!top || m->GetCurrentForm() != top)
        return;
    if (SurfaceBase* s = ui::SurfaceManagerBase::CurrentSurface())
        s->AddTouchComponent(id, x, y, w, h, value, option);
}

void LibraryFormBase::AddTouch(ui::Graphics* g, int32_t id, int32_t x, int32_t y, int32_t w,
                               int32_t h, int32_t value, ui::TouchOption* option) {
    // Turns a position relative to the drawing origin into one on the surface; the overload
    // without g takes surface positions as they are.
    AddTouch(id, x + g->GetOriginX(), y + g->GetOriginY(), w, h, value, option);
}

float LibraryFormBase::LogicalWidth() {
    ui::IApplication* app = ui::IApplication::GetCurrentApp();
    if (!app)
        return float(FormHooks::Get().GetGameWidth());
    // The ratio is in percent: a width of 640 at 200 gives 320. Without an application the game
    // size from the hooks stands in.
    return float(app->GetWidth()) / app->GetScaleRatio(false) * 100.0f;
}

float LibraryFormBase::LogicalHeight() {
    ui::IApplication* app = ui::IApplication::GetCurrentApp();
    if (!app)
        return float(FormHooks::Get().GetGameHeight());
    return float(app->GetHeight()) / app->GetScaleRatio(false) * 100.0f;
}

void LibraryFormBase::AddTouch(int32_t id, ui::TouchOption* option) {
    // Value 0 has no type in its high half, so Set stores nothing for it and a tap only clicks the
    // key.
    AddTouch(id, 0, 0, int32_t(LogicalWidth()), int32_t(LogicalHeight()), 0, option);
}

int32_t LibraryFormBase::Join(int32_t type, int32_t v) {
    // Accepts a type as a small number or already shifted: Join(2, 5) and Join(0x20000, 5) both
    // give 0x20005.
    const int32_t t = type >= -32768 && type <= 32767 ? type : int32_t(uint32_t(type) >> 16);
    return int32_t((uint32_t(t) & 0xFFFFu) << 16 | (uint32_t(v) & 0xFFFFu));
}

FormBase* LibraryFormBase::GetTouchValueAccessor() {
    FormManagerBase* m = FormManagerBase::GetInstance();
    return m ? m->GetTopForm().get() : nullptr;
}

void LibraryFormBase::Set(FormBase* va, int32_t type, int32_t value, const ui::TouchComponent* c) {
    if (!va)
        return;
    // A type without high bits names no slot and is skipped, yet the option's extra values are
    // still written. Each of those packs its own type and number, so one touch can set several
    // values.
    if (uint32_t(type) > 0xFFFFu)
        va->SetTouchValue(int32_t(uint32_t(type) & ~0xFFFFu), value);
    if (c && c->option)
        for (int32_t e : c->option->extendValues)
            va->SetTouchValue(int32_t(uint32_t(e) & ~0xFFFFu), int32_t(int16_t(uint16_t(e))));
}

void LibraryFormBase::Set(FormBase* va, int32_t value, const ui::TouchComponent* c) {
    // The low half is read as signed, so 0x2FFFF means type 0x20000 with the value -1.
    Set(va, int32_t(uint32_t(value) & ~0xFFFFu), int32_t(int16_t(uint16_t(value))), c);
}

int32_t LibraryFormBase::Get(FormBase* va, int32_t type) {
    return va ? va->GetTouchValue(int32_t(uint32_t(type) & ~0xFFFFu), 0) : 0;
}

int32_t LibraryFormBase::GetKey(const ui::TouchComponent* c, int32_t defaultKey) {
    // The first key of the area's option replaces the default, which lets a command area click
    // something other than select.
    if (c && c->option && !c->option->keys.empty())
        return c->option->keys.front();
    return defaultKey;
}

}  // namespace tovel::vanta::form
