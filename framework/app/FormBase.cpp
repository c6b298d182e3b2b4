/*
 * Holds the state a form carries for its manager and runs the form's component list. Push and Pop
 * only forward to the manager that took the form; without one they do nothing. Components are held
 * by reference in insertion order, and the update and draw passes walk that list by index with a
 * local reference, so a component may leave the list on the way. The lookups share Search, which
 * covers this form first and then the floating components of the other forms.
 */
#include "framework/app/FormBase.h"

#include "framework/app/FormHooks.h"
#include "framework/app/FormManagerBase.h"
#include "framework/core/Config.h"

namespace tovel::vanta::form {

namespace {

// Relaxed order is enough because serials need only be distinct: the first form gets 1, the next
// 2.
std::atomic<uint64_t> nextSerial{1};

}  // namespace

const core::String& FormBase::TypeName() const {
    static const core::String name(u"FormBase");
    return name;
}

// Built on first use because TypeName is virtual: called from the base constructor it would give
// this class's name, not the subclass's.
const core::String& FormBase::UpdateSampleName() const {
    if (updateSample_.IsNull())
        updateSample_ = TypeName() + u".Update";
    return updateSample_;
}

const core::String& FormBase::DrawSampleName() const {
    if (drawSample_.IsNull())
        drawSample_ = TypeName() + u".Draw";
    return drawSample_;
}

FormBase::FormBase(int32_t id)
    : id_(id),
      leftSoftLabel_(core::String::Empty()),
      rightSoftLabel_(core::String::Empty()),
      formProcMode_(FormManagerBase::MODE_INIT),
      serial_(nextSerial.fetch_add(1, std::memory_order_relaxed)) {}

FormBase::~FormBase() = default;

bool FormBase::IsAlive() const noexcept {
    const int32_t m = GetProcessMode();
    return m >= FormManagerBase::MODE_PREUPDATE && m <= FormManagerBase::MODE_DRAW;
}

bool FormBase::CheckUsable() const noexcept {
    return GetFormManager() && GetProcessMode() != FormManagerBase::MODE_FINISH;
}

void FormBase::SetSoftLabel(const core::String& left, const core::String& right,
                            const core::String& soft3, const core::String& soft4) {
    if (!CheckUsable())
        return;
    // Kept as well as shown, so the manager can bring the labels back with ShowLabels when this
    // form is uncovered.
    leftSoftLabel_ = left;
    rightSoftLabel_ = right;
    softLabel3_ = soft3;
    softLabel4_ = soft4;
    FormHooks::Get().SetSoftLabel(left, right, soft3, soft4);
}

bool FormBase::Push(const core::Ref<FormBase>& form) {
    if (FormManagerBase* m = GetFormManager())
        m->Push(this, form, false);
    return true;
}

bool FormBase::Pop() {
    if (FormManagerBase* m = GetFormManager())
        m->Pop(this);
    return true;
}

void FormBase::SetFrameRate(int32_t frameRate, int32_t updateFrameRate, bool frameSkip) {
    frameRate_ = frameRate;
    updateFrameRate_ = updateFrameRate == -1 ? frameRate : updateFrameRate;
    frameSkip_ = frameSkip;
}

// ProcessBackKey and IsFilledScreen take their defaults from this answer, so overriding it changes
// them too.
bool FormBase::CheckMainWindow() {
    return !tovel::common::cfg::Config::FRAMEWORK;
}

core::Ref<FormComponent> FormBase::AddComponent(const core::Ref<FormComponent>& component) {
    return AddComponent(component, component->DefaultDisplayMode, component->DefaultLayer);
}

core::Ref<FormComponent> FormBase::AddComponent(const core::Ref<FormComponent>& component,
                                                DisplayModes mode, int32_t layer) {
    component->DisplayMode = mode;
    component->Layer = layer;
    components_.push_back(component);
    // Set before the two notifications, so their overrides can already reach the form and find the
    // component in its list.
    component->Form = this;
    component->AddComponentHierarchy();
    component->InvokeAddComponent();
    return component;
}

void FormBase::RemoveComponent(const core::Ref<FormComponent>& component) {
    component->InvokeRemoveComponent();
}

// Returns at the first match when all is null; otherwise it goes through everything, the matches
// end up in all and the result is null.
core::Ref<FormComponent> FormBase::Search(const std::function<bool(const FormComponent&)>& match,
                                          std::vector<core::Ref<FormComponent>>* all) const {
    for (const auto& c : components_) {
        if (c && match(*c)) {
            if (!all)
                return c;
            all->push_back(c);
        }
    }
    FormManagerBase* m = GetFormManager();
    if (!m)
        return nullptr;
    const int32_t n = m->GetFormsNum();
    for (int32_t i = 0; i < n; ++i) {
        core::Ref<FormBase> f = m->FormAt(i);
        // This form's own list was searched above, whatever the display mode; a second visit would
        // report its floating components twice.
        if (!f || f.get() == this)
            continue;
        for (const auto& c : f->components_) {
            if (c && c->DisplayMode == DisplayModes::Float && match(*c)) {
                if (!all)
                    return c;
                all->push_back(c);
            }
        }
    }
    return nullptr;
}

core::Ref<FormComponent> FormBase::GetComponent(const std::type_info& type) const {
    return Search([&type](const FormComponent& c) { return typeid(c) == type; }, nullptr);
}

std::vector<core::Ref<FormComponent>> FormBase::GetComponents(const std::type_info& type) const {
    std::vector<core::Ref<FormComponent>> all;
    Search([&type](const FormComponent& c) { return typeid(c) == type; }, &all);
    return all;
}

core::Ref<FormComponent> FormBase::GetComponent(const std::type_info& type,
                                                const core::String& name) const {
    return Search([&](const FormComponent& c) { return typeid(c) == type && c.Name == name; },
                  nullptr);
}

core::Ref<FormComponent> FormBase::GetComponent(const core::String& name) const {
    return Search([&name](const FormComponent& c) { return c.Name == name; }, nullptr);
}

void FormBase::UpdateComponents() {
    // Index-based: a component may leave the list while it updates.
    for (size_t i = components_.size(); i-- > 0;) {
        // With three components and i at 2, an update that removes two of them leaves i = 1 past
        // the end, so it is skipped and 0 still runs.
        if (i >= components_.size())
            continue;
        core::Ref<FormComponent> c = components_[i];
        // Manual components are updated here too, though DrawComponents leaves them to their
        // owner.
        if (c && c->DisplayMode != DisplayModes::Float)
            c->Update(false);
    }
}

void FormBase::DrawComponents(ui::Graphics* g) {
    for (size_t i = 0; i < components_.size(); ++i) {
        core::Ref<FormComponent> c = components_[i];
        if (c && c->DisplayMode == DisplayModes::Form)
            c->Draw(g);
    }
}

void FormBase::DrawComponents(ui::Graphics* g, int32_t layer) {
    DrawComponents(g, layer, layer);
}

// Both layer bounds are included, and layers only filter: with layers 2 and 0 in list order, the
// range 0 to 2 draws layer 2 first.
void FormBase::DrawComponents(ui::Graphics* g, int32_t beginLayer, int32_t lastLayer) {
    for (size_t i = 0; i < components_.size(); ++i) {
        core::Ref<FormComponent> c = components_[i];
        if (c && c->DisplayMode == DisplayModes::Form && c->Layer >= beginLayer &&
            c->Layer <= lastLayer)
            c->Draw(g);
    }
}

}  // namespace tovel::vanta::form
