/*
 * Draws, updates and disposes a tree of components, each with an optional offscreen target.
 * Draw(g) sets up font, origin, Enable and the current component, then calls the Draw with a
 * rectangle, which on the first draw call also runs Update and renders the target before it paints
 * and goes on to the children. The target calls back into StaticRender, DynamicRender and
 * OffscreenLayout. Adding and removing change holders_, which decides whether a target may exist
 * and when removal disposes the component.
 */
#include "framework/ui/UIComponent.h"

#include <algorithm>

#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "framework/core/Finally.h"
#include "framework/core/IntMath.h"
#include "framework/input/Surface.h"
#include "framework/input/SurfaceManager.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"

namespace tovel::vanta::component {

using core::Ref;
using ui::Graphics;

// ---- UIOffscreen ----

UIOffscreen::~UIOffscreen() {
    DisposeTarget();
}

void UIOffscreen::SetEnable(bool v) {
    if (enable_ == v)
        return;
    enable_ = v;
    ResetOffscreen();
}

void UIOffscreen::SetDensity(int32_t v) {
    if (density_ == v)
        return;
    density_ = v;
    ResetOffscreen();
}

void UIOffscreen::SetOrder(int32_t v) {
    if (order_ == v)
        return;
    order_ = v;
    ResetOffscreen();
}

void UIOffscreen::DisposeTarget() {
    if (!object_)
        return;
    Ref<ui::Offscreen> old = std::move(object_);
    // The target may render once more before its camera goes: it must not
    // reach back into an owner that is leaving.
    old->DynamicRender = nullptr;
    old->StaticRedner = nullptr;
    old->GetLayout = nullptr;
    old->Dispose();
}

void UIOffscreen::ResetOffscreen() {
    DisposeTarget();
    // Without a holder the settings are only recorded; InvokeAddComponent raises the count and
    // calls here again to build the target.
    if (!enable_ || !com_ || com_->HolderCount() == 0)
        return;
    // The lambdas take a plain pointer: a counted handle would make a ring of component,
    // UIOffscreen and target that never frees itself. DisposeTarget clears them before the
    // component goes.
    UIComponent* c = com_;
    object_ = ui::Offscreen::CreateOffscreen(
        [c](Graphics* g, ui::Offscreen* o) { return c->DynamicRender(g, o); },
        [c](Graphics* g, ui::Offscreen* o) { return c->StaticRender(g, o); },
        [c](int32_t& w, int32_t& h, ui::Image::Format& f, ui::Image::Filter& m) {
            c->OffscreenLayout(w, h, f, m);
        },
        order_, density_);
    if (object_)
        object_->useLowDepthScaling_ = false;
}

// ---- UIComponent ----

UIComponent::UIComponent(const core::String& name)
    : FormComponent(name), offscreen_(core::New<UIOffscreen>(this)) {}

UIComponent::~UIComponent() {
    offscreen_->DisposeTarget();
    if (current_ == this)
        SetCurrent(nullptr);
}

void UIComponent::SetCurrent(UIComponent* c) {
    current_ = c;
    // Touch areas registered while a component draws belong to it.
    ui::SurfaceBase::CurrentUIComponent = c;
}

void UIComponent::SetVisible(bool v) {
    visible_ = v;
    VisibleChanged();
}

void UIComponent::SetPosition(const type::PointF& p) {
    position_ = p;
    PositionChanged();
}

void UIComponent::SetSize(const type::SizeF& s) {
    size_ = s;
    SizeChanged();
}

void UIComponent::SetPosition(float x, float y, float width, float height) {
    position_ = type::PointF(x, y, 0);
    // PositionChanged runs while size_ still holds the old size; code that needs both new values
    // belongs in SizeChanged.
    PositionChanged();
    size_ = type::SizeF(width, height);
    SizeChanged();
}

bool UIComponent::GetBlur() const {
    const ui::Offscreen* o = offscreen_->GetObject();
    return o ? o->GetBlur() : false;
}

void UIComponent::SetBlur(bool on) {
    ui::Offscreen* o = offscreen_->GetObject();
    if (!o)
        return;
    // Without the blur the last sharp picture is stale.
    if (!on && o->GetBlur())
        forceRender_ = true;
    o->SetBlur(on);
}

void UIComponent::Refresh() {
    if (!RefreshLock)
        refresh_ = true;
}

namespace {
template <class List, class T>
void EraseOne(List& list, const T* item) {
    auto it =
        std::find_if(list.begin(), list.end(), [item](const auto& c) { return c.get() == item; });
    if (it != list.end())
        list.erase(it);
}
}  // namespace

void UIComponent::Dispose() {
    const Ref<UIComponent> self(this);  // the lists below may hold the last handle
    // Both links are cleared before the lists are touched, so a nested Dispose finds nothing left
    // to detach.
    if (form::FormBase* f = Form) {
        Form = nullptr;
        EraseOne(f->Components(), static_cast<form::FormComponent*>(this));
    }
    if (UIComponent* p = Parent) {
        Parent = nullptr;
        EraseOne(p->components_, this);
    }
    while (!components_.empty()) {
        const Ref<UIComponent> child = components_.back();
        child->Dispose();
        // A child that failed to leave must not stall the loop.
        if (!components_.empty() && components_.back() == child)
            components_.pop_back();
    }
    // By now the children are gone and Form and Parent are null, so OnDispose must not count on
    // them; IsDispose is set only after it.
    OnDispose();
    IsDispose = true;
}

form::FormBase* UIComponent::NearestForm() const {
    for (const UIComponent* c = this; c; c = c->Parent)
        if (c->Form)
            return c->Form;
    return nullptr;
}

bool UIComponent::OnTopForm() const {
    form::FormManagerBase* m = form::FormManagerBase::GetInstance();
    return m && Form && m->IsTop(Form);
}

void UIComponent::Draw(Graphics* g) {
    ui::SurfaceBase* surface = ui::SurfaceManagerBase::CurrentSurface();
    UIComponent* const previous = current_;
    SetCurrent(this);
    fontBuf_ = g->GetFont();
    const bool enable = Enable;
    const bool pushOrigin = !Origin;
    if (pushOrigin)
        g->PushOrigin(0, 0, false);
    // Runs also when a hook throws. Putting back previous matters in nested draws: after a child
    // is done, its parent is current again.
    const core::Finally restore{[&] {
        if (pushOrigin)
            g->PopOrigin();
        g->SetFont(fontBuf_);
        Enable = enable;
        SetCurrent(previous);
    }};
    g->SetFont(ui::Font());
    OnPreDraw(g, surface);
    if (PreDraw)
        PreDraw(*this, g, surface);
    // For this draw alone, a child takes its parent's Enable, and a component without a parent is
    // disabled unless its form is on top. The saved value comes back at the end. Float components
    // keep their own.
    if (DisplayMode != DisplayModes::Float) {
        if (Parent)
            Enable = Parent->Enable;
        else if (!OnTopForm())
            Enable = false;
    }
    if (Alpha != 255) {
        // An Alpha of 64 gives the weights 64 and 191. pop is declared in this block, so the mode
        // is popped before font and origin are put back.
        g->PushRenderMode(Graphics::OP_ADD, Alpha, 255 - Alpha);
        const core::Finally pop{[g] { g->PopRenderMode(); }};
        Draw(g, position_.X, position_.Y, size_.Width, size_.Height);
    } else {
        Draw(g, position_.X, position_.Y, size_.Width, size_.Height);
    }
}

void UIComponent::Draw(Graphics* g, float x, float y, float width, float height) {
    ui::SurfaceBase* surface = ui::SurfaceManagerBase::CurrentSurface();
    if (!visible_)
        return;
    position_ = type::PointF(x, y, 0);
    PositionChanged();
    size_ = type::SizeF(width, height);
    SizeChanged();
    // The counter goes up before Update is called, which is needed because Update(false) returns
    // early while drawCall_ is 0. A second draw at count 1 paints without updating again.
    if (drawCall_++ == 0) {
        Update(false);
        if (offscreen_->GetEnable())
            if (ui::Offscreen* o = offscreen_->GetObject())
                o->Render();
    }
    // Checked after the update, so a fully transparent component still runs its logic but paints
    // neither itself nor its children.
    if (Alpha <= 0)
        return;
    // A disabled component is painted with touch registration off. The old setting is back before
    // the children draw; they take their own Enable from this one.
    if (surface && !Enable) {
        const bool before = surface->GetRegistTouch();
        surface->SetRegistTouch(false);
        const core::Finally restore{[&] { surface->SetRegistTouch(before); }};
        OnDraw(g, x, y, width, height);
    } else {
        OnDraw(g, x, y, width, height);
    }
    // A child may leave the list while it draws.
    for (size_t i = 0; i < components_.size(); ++i) {
        const Ref<UIComponent> c = components_[i];
        if (c->DisplayMode == DisplayModes::Form)
            c->Draw(g);
    }
}

void UIComponent::Update(bool forceUpdate) {
    if (KeyInputMode == KeyInputModes::Modal)
        keypad_.DecideKeyState();
    OnPreUpdate();
    if (PreUpdate)
        PreUpdate(*this);
    // Key state and pre-update hooks have already run at this point, even for a component that is
    // skipped. forceUpdate passes this test for this component only; children are called with
    // false.
    if (!forceUpdate && (!Enable || !visible_ || drawCall_ == 0))
        return;
    {
        UIComponent* const previous = current_;
        ui::Canvas* canvas = ui::Canvas::GetInstance();
        ui::Keypad* const keypad = canvas->GetCurrentKeypad();
        SetCurrent(this);
        // A modal component's OnUpdate reads its own keypad. The block ends before the loop over
        // the children, so they see the previous one.
        if (KeyInputMode == KeyInputModes::Modal)
            canvas->SetCurrentKeypad(&keypad_);
        const core::Finally restore{[&] {
            SetCurrent(previous);
            canvas->SetCurrentKeypad(keypad);
        }};
        OnUpdate();
    }
    for (size_t i = 0; i < components_.size(); ++i) {
        const Ref<UIComponent> c = components_[i];
        if (c->DisplayMode != DisplayModes::Float)
            c->Update(false);
    }
}

void UIComponent::OffscreenLayout(int32_t& width, int32_t& height, ui::Image::Format& format,
                                  ui::Image::Filter& filterMode) {
    width = core::FloatToInt(size_.Width);
    height = core::FloatToInt(size_.Height);
    format = ui::Image::Format::ARGB32;
    filterMode = ui::Image::Filter::Point;
    OnOffscreenLayout(width, height, format, filterMode);
}

bool UIComponent::StaticRender(Graphics* g, ui::Offscreen* offscreen) {
    OnStaticRender(g, offscreen);
    return true;
}

bool UIComponent::DynamicRender(Graphics* g, ui::Offscreen* offscreen) {
    // Off the top form, an existing picture is kept unless a refresh was asked for; forceRender_
    // skips both tests.
    if (!forceRender_) {
        if (!Form || drawCall_ == 0 || !RenderEnable)
            return false;
        if (!refresh_ && offscreen && !offscreen->IsEmpty() && !OnTopForm())
            return false;
    }
    // Cleared before the hook, so a request made while rendering survives. refresh_ is cleared
    // after it, so a Refresh made there counts as served.
    forceRender_ = false;
    if (g)
        g->GLClear(true, true, true, BackColor);
    if (refresh_ && offscreen)
        offscreen->RenderStatics();
    OnDynamicRender(g, offscreen);
    refresh_ = false;
    return true;
}

Ref<UIComponent> UIComponent::AddComponent(const Ref<UIComponent>& component) {
    return AddComponent(component, component->DefaultDisplayMode, component->DefaultLayer);
}

Ref<UIComponent> UIComponent::AddComponent(const Ref<UIComponent>& component, DisplayModes mode,
                                           int32_t layer) {
    if (mode == DisplayModes::Float) {
        // A Float component goes to the nearest form instead. With no form it is held here, but
        // the draw and update loops pass over it.
        if (form::FormBase* f = NearestForm()) {
            f->AddComponent(component, DisplayModes::Float, layer);
            return component;
        }
    }
    component->DisplayMode = mode;
    component->Layer = layer;
    components_.push_back(component);
    // Parent and Form are set before the add hooks run, so those can already walk up the tree.
    component->Parent = this;
    if (form::FormBase* f = NearestForm())
        component->Form = f;
    component->AddComponentHierarchy();
    component->InvokeAddComponent();
    return component;
}

void UIComponent::RemoveComponent(const Ref<UIComponent>& component) {
    // The component leaves the list only when its last holder is gone: Dispose does the detaching.
    component->InvokeRemoveComponent();
}

namespace {
template <class Match>
Ref<UIComponent> First(const UIComponent::ChildList& list, Match match) {
    for (const auto& c : list)
        if (match(*c))
            return c;
    return nullptr;
}
}  // namespace

Ref<UIComponent> UIComponent::GetComponent(const std::type_info& type) const {
    // typeid matches the exact class, so a component of a derived class is not found; only direct
    // children are searched.
    return First(components_, [&](const UIComponent& c) { return typeid(c) == type; });
}

std::vector<Ref<UIComponent>> UIComponent::GetComponents(const std::type_info& type) const {
    std::vector<Ref<UIComponent>> out;
    for (const auto& c : components_)
        if (typeid(*c) == type)
            out.push_back(c);
    return out;
}

Ref<UIComponent> UIComponent::GetComponent(const std::type_info& type,
                                           const core::String& name) const {
    return First(components_,
                 [&](const UIComponent& c) { return typeid(c) == type && c.Name == name; });
}

Ref<UIComponent> UIComponent::GetComponent(const core::String& name) const {
    return First(components_, [&](const UIComponent& c) { return c.Name == name; });
}

void UIComponent::InvokeAddComponent() {
    ++holders_;
    OnAddComponent(this);
    offscreen_->ResetOffscreen();
}

void UIComponent::InvokeRemoveComponent() {
    const Ref<UIComponent> self(this);
    if (holders_ > 0)
        --holders_;
    OnRemoveComponent(this);
    if (holders_ == 0)
        Dispose();
    // From 2 holders to 1 the target is built anew if enabled; from 1 to 0 it is only thrown away.
    offscreen_->ResetOffscreen();
}

}  // namespace tovel::vanta::component
