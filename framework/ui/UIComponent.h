#pragma once
// Reusable screen elements inside forms.
//
// A component has a rectangle, a visible and an enabled state, an opacity, a
// keypad of its own, children and an optional offscreen target with a static
// and a dynamic layer. Subclasses fill in the virtual hooks. A container owns
// what it holds; Form and Parent point back without owning. The holder count
// counts containers: the last one to let go disposes the component.

#include <cstdint>
#include <functional>
#include <typeinfo>
#include <vector>

#include "framework/app/FormComponent.h"
#include "framework/core/Object.h"
#include "framework/core/Point.h"
#include "framework/core/Size.h"
#include "framework/core/String.h"
#include "framework/input/Touch.h"
#include "framework/render/CanvasInput.h"
#include "framework/render/Font.h"
#include "framework/render/Image.h"
#include "framework/render/Keypad.h"
#include "framework/render/Offscreen.h"

namespace tovel::vanta::ui {
class SurfaceBase;
}

namespace tovel::vanta::component {

class UIComponent;

// The owner of a component's offscreen target.
class UIOffscreen : public core::Object {
  public:
    explicit UIOffscreen(UIComponent* com) : com_(com) {}
    ~UIOffscreen() override;

    bool GetEnable() const { return enable_; }
    void SetEnable(bool v);
    int32_t GetDensity() const { return density_; }
    void SetDensity(int32_t v);
    int32_t GetOrder() const { return order_; }
    void SetOrder(int32_t v);

    ui::Offscreen* GetObject() const { return object_.get(); }
    void SetObject(const core::Ref<ui::Offscreen>& o) { object_ = o; }
    operator ui::Offscreen*() const { return object_.get(); }  // NOLINT: the target
    ui::Image* GetImage() const { return object_ ? object_->GetImage() : nullptr; }

    // Recreates the target, or drops it while disabled or unheld.
    void ResetOffscreen();
    // Drops the target without asking (the owner is going).
    void DisposeTarget();

  private:
    UIComponent* com_;  // the owner, which holds this
    int32_t order_ = 0;
    int32_t density_ = 1;
    bool enable_ = false;
    core::Ref<ui::Offscreen> object_;
};

class UIComponent : public form::FormComponent, public ui::KeypadFocus {
  public:
    enum class KeyInputModes : int32_t { Disable = 0, Modeless = 1, Modal = 2 };
    using PreUpdateDelegate = std::function<void(UIComponent& component)>;
    using PreDrawDelegate =
        std::function<void(UIComponent& component, ui::Graphics* g, ui::SurfaceBase* surface)>;
    using ChildList = std::vector<core::Ref<UIComponent>>;

    explicit UIComponent(const core::String& name);
    ~UIComponent() override;
    UIComponent(const UIComponent&) = delete;
    UIComponent& operator=(const UIComponent&) = delete;

    // The component drawn or updated now, else the one before (null at start).
    static UIComponent* GetCurrent() { return current_; }
    static void SetCurrent(UIComponent* c);
    // While set, Refresh is ignored.
    static inline bool RefreshLock = false;

    // Plain properties.
    UIComponent* Parent = nullptr;  // not owned: the parent holds this one
    bool Enable = false;
    int32_t BackColor = 0;
    int32_t ForeColor = 0;
    KeyInputModes KeyInputMode = KeyInputModes::Disable;
    core::Ref<core::Object> Tag;
    bool IsDispose = false;
    int32_t Alpha = 255;
    core::Ref<core::Object> MirrorObject;  // development host only
    core::Ref<core::Object> Option;
    bool RenderEnable = true;
    bool Origin = true;
    PreUpdateDelegate PreUpdate;
    PreDrawDelegate PreDraw;

    bool GetVisible() const { return visible_; }
    void SetVisible(bool v);
    const type::PointF& GetPosition() const { return position_; }
    void SetPosition(const type::PointF& p);
    const type::SizeF& GetSize() const { return size_; }
    void SetSize(const type::SizeF& s);
    void SetPosition(float x, float y, float width, float height);
    // The own keypad while modal, else null.
    ui::Keypad* GetKeypadOrNull() {
        return KeyInputMode == KeyInputModes::Modal ? &keypad_ : nullptr;
    }
    UIOffscreen& Offscreen() { return *offscreen_; }
    bool GetBlur() const;
    void SetBlur(bool on);
    void Refresh();
    bool IsRefreshPending() const { return refresh_; }
    int32_t DrawCount() const { return drawCall_; }
    // How many containers hold the component.
    int32_t HolderCount() const { return holders_; }

    virtual void Dispose();
    void Draw(ui::Graphics* g) override;
    void Draw(ui::Graphics* g, float x, float y, float width, float height);
    void Update() { Update(false); }
    void Update(bool forceUpdate) override;

    bool DoTouchEvent(ui::TouchEvent& e) { return Enable ? OnTouchEvent(e) : true; }
    ui::TouchValue DoGetTouchValue(int32_t type, int32_t index) {
        return Enable ? GetTouchValue(type, index) : ui::TouchValue(0);
    }
    bool DoSetTouchValue(int32_t type, int32_t value) {
        return Enable ? SetTouchValue(type, value) : false;
    }

    void OffscreenLayout(int32_t& width, int32_t& height, ui::Image::Format& format,
                         ui::Image::Filter& filterMode);
    bool StaticRender(ui::Graphics* g, ui::Offscreen* offscreen);
    bool DynamicRender(ui::Graphics* g, ui::Offscreen* offscreen);

    // Children: direct ones only, in list order.
    ChildList& Components() { return components_; }
    const ChildList& Components() const { return components_; }
    virtual core::Ref<UIComponent> AddComponent(const core::Ref<UIComponent>& component);
    virtual core::Ref<UIComponent> AddComponent(const core::Ref<UIComponent>& component,
                                                DisplayModes mode, int32_t layer);
    virtual void RemoveComponent(const core::Ref<UIComponent>& component);
    // Exact run-time type (and name where given).
    virtual core::Ref<UIComponent> GetComponent(const std::type_info& type) const;
    virtual std::vector<core::Ref<UIComponent>> GetComponents(const std::type_info& type) const;
    virtual core::Ref<UIComponent> GetComponent(const std::type_info& type,
                                                const core::String& name) const;
    virtual core::Ref<UIComponent> GetComponent(const core::String& name) const;
    // T and its subclasses.
    template <class T>
    core::Ref<T> GetComponent() const {
        for (const auto& c : components_)
            if (auto t = core::As<T>(c))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<core::Ref<T>> GetComponents() const {
        std::vector<core::Ref<T>> out;
        for (const auto& c : components_)
            if (auto t = core::As<T>(c))
                out.push_back(t);
        return out;
    }
    template <class T>
    core::Ref<T> GetComponent(const core::String& name) const {
        for (const auto& c : components_)
            if (auto t = core::As<T>(c); t && c->Name == name)
                return t;
        return nullptr;
    }

    // One more holder; one fewer, disposing at none.
    void InvokeAddComponent() override;
    void InvokeRemoveComponent() override;
    void AddComponentHierarchy() override {}

    // KeypadFocus.
    bool IsModalKeyFocus() const override {
        return visible_ && Enable && KeyInputMode == KeyInputModes::Modal;
    }
    ui::Keypad* GetKeypad() override { return GetKeypadOrNull(); }

  protected:
    virtual void PositionChanged() {}
    virtual void SizeChanged() {}
    virtual void VisibleChanged() {}
    virtual void OnDispose() {}
    virtual void OnPreDraw(ui::Graphics* /*g*/, ui::SurfaceBase* /*surface*/) {}
    virtual void OnDraw(ui::Graphics* /*g*/, float /*x*/, float /*y*/, float /*width*/,
                        float /*height*/) {}
    virtual void OnPreUpdate() {}
    virtual void OnUpdate() {}
    virtual bool OnTouchEvent(ui::TouchEvent& /*e*/) { return true; }
    virtual ui::TouchValue GetTouchValue(int32_t /*type*/, int32_t /*index*/) {
        return ui::TouchValue(0);
    }
    virtual bool SetTouchValue(int32_t /*type*/, int32_t /*value*/) { return false; }
    virtual void OnOffscreenLayout(int32_t& /*width*/, int32_t& /*height*/,
                                   ui::Image::Format& /*format*/,
                                   ui::Image::Filter& /*filterMode*/) {}
    virtual void OnStaticRender(ui::Graphics* /*g*/, ui::Offscreen* /*offscreen*/) {}
    virtual void OnDynamicRender(ui::Graphics* /*g*/, ui::Offscreen* /*offscreen*/) {}
    virtual void OnAddComponent(UIComponent* /*container*/) {}
    virtual void OnRemoveComponent(UIComponent* /*container*/) {}

  private:
    // The form of the nearest component from this one up that has one.
    form::FormBase* NearestForm() const;
    bool OnTopForm() const;

    static inline UIComponent* current_ = nullptr;

    int32_t drawCall_ = 0;
    type::PointF position_;
    type::SizeF size_;
    bool refresh_ = false;
    bool visible_ = true;
    ui::Keypad keypad_{static_cast<form::FormComponent*>(this)};
    core::Ref<UIOffscreen> offscreen_;
    ChildList components_;
    int32_t holders_ = 0;
    bool forceRender_ = false;
    ui::Font fontBuf_;
};

// The marker on a component's mirror object in the development host.
class ComponentMirror : public core::Object {
  public:
    explicit ComponentMirror(UIComponent* c) : component(c) {}
    UIComponent* component;  // not owned
};

}  // namespace tovel::vanta::component
