#pragma once
// The base of every screen and pop-up window.
//
// A form lives on the stack of the form manager, which drives it through its
// modes: initialised once, the top form updated every frame, the visible
// forms drawn, popped forms finished and removed. Every operation the manager
// calls is a virtual with a default, so a subclass overrides only what it
// needs. A false Init, Update, Resume or Finish means "not done yet": the
// manager calls it again (Update in the same frame, the others on its next
// pass).

#include <atomic>
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/app/AppEvent.h"
#include "framework/app/FormComponent.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::ui {
class Graphics;
}

namespace tovel::vanta::form {

class FormManagerBase;

class FormBase : public core::Object {
  public:
    // Ids of the framework's own forms; game forms choose their own.
    static constexpr int32_t FORMID_CONTROLLER = 200;
    static constexpr int32_t FORMID_LANGUAGESELECT = 201;
    static constexpr int32_t FORMID_GAMEOVER = 202;
    static constexpr int32_t FORMID_DIALOG = 203;
    static constexpr int32_t FORMID_SPLASH = 204;
    static constexpr int32_t FORMID_TROPHY = 205;

    using ComponentList = std::vector<core::Ref<FormComponent>>;
    using DisplayModes = FormComponent::DisplayModes;

    explicit FormBase(int32_t id);
    ~FormBase() override;
    FormBase(const FormBase&) = delete;
    FormBase& operator=(const FormBase&) = delete;

    int32_t GetId() const noexcept { return id_; }
    // The class's own name, one static text per class (never from typeid):
    // profiler samples and the replay's start read it.
    virtual const core::String& TypeName() const;
    // TypeName + ".Update" and + ".Draw", built once per form.
    const core::String& UpdateSampleName() const;
    const core::String& DrawSampleName() const;
    // The mode, read and written as it stands (the MODE_ constants of the manager).
    int32_t GetProcessMode() const noexcept { return formProcMode_.load(); }
    void SetProcessMode(int32_t mode) noexcept { formProcMode_.store(mode); }
    // Initialised and not popped: modes 1 to 3.
    bool IsAlive() const noexcept;
    // On a manager and not popped.
    bool CheckUsable() const noexcept;
    // The manager whose stack took the form; null until its first push.
    FormManagerBase* GetFormManager() const noexcept { return formManager_.load(); }

    // Stores the labels and shows them at once; ignored off a manager or once popped.
    void SetSoftLabel(const core::String& left, const core::String& right,
                      const core::String& soft3, const core::String& soft4);
    const core::String& GetLeftSoftLabel() const noexcept { return leftSoftLabel_; }
    const core::String& GetRightSoftLabel() const noexcept { return rightSoftLabel_; }
    const core::String& GetSoftLabel3() const noexcept { return softLabel3_; }
    const core::String& GetSoftLabel4() const noexcept { return softLabel4_; }

    // Asks the manager to push form directly above this one, or to pop this
    // one; nothing off a manager. Always true.
    bool Push(const core::Ref<FormBase>& form);
    bool Pop();

    // updateFrameRate -1 takes frameRate.
    void SetFrameRate(int32_t frameRate, int32_t updateFrameRate, bool frameSkip);
    void SetFrameRate(bool frameSkip) noexcept { frameSkip_ = frameSkip; }
    int32_t GetFrameRate() const noexcept { return frameRate_; }
    int32_t GetUpdateFrameRate() const noexcept { return updateFrameRate_; }
    bool GetFrameSkip() const noexcept { return frameSkip_; }

    // Components, in insertion order.
    ComponentList& Components() noexcept { return components_; }
    const ComponentList& Components() const noexcept { return components_; }
    void SetComponents(ComponentList list) { components_ = std::move(list); }
    core::Ref<FormComponent> AddComponent(const core::Ref<FormComponent>& component);
    core::Ref<FormComponent> AddComponent(const core::Ref<FormComponent>& component,
                                          DisplayModes mode, int32_t layer);
    void RemoveComponent(const core::Ref<FormComponent>& component);
    // Searches this form's components, then the floating ones of every other
    // form of the stack from the bottom. The type forms match the exact
    // run-time type; the template forms match T and its subclasses.
    core::Ref<FormComponent> GetComponent(const std::type_info& type) const;
    std::vector<core::Ref<FormComponent>> GetComponents(const std::type_info& type) const;
    core::Ref<FormComponent> GetComponent(const std::type_info& type,
                                          const core::String& name) const;
    core::Ref<FormComponent> GetComponent(const core::String& name) const;  // any type
    template <class T>
    core::Ref<T> GetComponent() const {
        return core::As<T>(Search([](const FormComponent& c) { return IsA<T>(c); }, nullptr));
    }
    template <class T>
    std::vector<core::Ref<T>> GetComponents() const {
        std::vector<core::Ref<FormComponent>> all;
        Search([](const FormComponent& c) { return IsA<T>(c); }, &all);
        std::vector<core::Ref<T>> out;
        out.reserve(all.size());
        for (auto& c : all)
            out.push_back(core::As<T>(c));
        return out;
    }
    template <class T>
    core::Ref<T> GetComponent(const core::String& name) const {
        return core::As<T>(Search(
            [&name](const FormComponent& c) { return IsA<T>(c) && c.Name == name; }, nullptr));
    }
    // From the last component to the first, every one not floating.
    void UpdateComponents();
    // In list order, the components drawn by the form (all, one layer, a layer range).
    void DrawComponents(ui::Graphics* g);
    void DrawComponents(ui::Graphics* g, int32_t layer);
    void DrawComponents(ui::Graphics* g, int32_t beginLayer, int32_t lastLayer);

    // The operations the manager calls.
    virtual bool Init() { return true; }
    virtual void Draw(ui::Graphics* /*g*/) {}
    virtual bool Update() { return true; }
    virtual bool Resume() { return true; }
    virtual int32_t GetTouchValue(int32_t /*type*/, int32_t /*index*/) { return 0; }
    virtual void SetTouchValue(int32_t /*type*/, int32_t /*value*/) {}
    virtual void Suspend() {}
    virtual bool Finish() { return true; }
    // True for a main window (with Config.FRAMEWORK off); pop-ups return false.
    virtual bool CheckMainWindow();
    // True when the form consumed the event.
    virtual bool ProcessEvent(const core::Ref<ui::AppEvent>& /*evt*/) { return false; }
    // A main window lets the back key through, a pop-up takes it.
    virtual bool ProcessBackKey() { return !CheckMainWindow(); }
    virtual bool IsFilledScreen() { return CheckMainWindow(); }
    virtual bool IsShowLowerForm() { return false; }

  private:
    mutable core::String updateSample_, drawSample_;
    friend class FormManagerBase;

    template <class T>
    static bool IsA(const FormComponent& c) {
        return dynamic_cast<const T*>(&c) != nullptr;
    }
    // The first match in search order, or with all every match appended to it.
    core::Ref<FormComponent> Search(const std::function<bool(const FormComponent&)>& match,
                                    std::vector<core::Ref<FormComponent>>* all) const;

    int32_t id_;
    core::String leftSoftLabel_;
    core::String rightSoftLabel_;
    core::String softLabel3_;
    core::String softLabel4_;
    std::atomic<int32_t> formProcMode_;
    std::atomic<FormManagerBase*> formManager_{nullptr};  // not owned; set by the push
    int32_t frameRate_ = -1;
    int32_t updateFrameRate_ = -1;
    bool frameSkip_ = false;
    ComponentList components_;
    uint64_t serial_;  // identifies the form in the manager's records without holding it
};

}  // namespace tovel::vanta::form
