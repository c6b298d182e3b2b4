#pragma once
// What a form needs of the components it holds.
//
// The full screen element (position, size, keypad, children, offscreen
// target) builds on this base; a form sees only the plain properties below
// and the notifications it sends when a component joins or leaves it.

#include <cstdint>
#include <utility>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::ui {
class Graphics;
}

namespace tovel::vanta::form {

class FormBase;

class FormComponent : public core::Object {
  public:
    // Form: drawn by its form; Float: drawn by the manager over all forms and
    // found from other forms; Manual: drawn by its owner only.
    enum class DisplayModes : int32_t { Form = 0, Float = 1, Manual = 2 };

    explicit FormComponent(core::String name = core::String()) : Name(std::move(name)) {}

    core::String Name;
    FormBase* Form = nullptr;  // not owned: the form holds the component
    int32_t Layer = 0;
    DisplayModes DisplayMode = DisplayModes::Form;
    DisplayModes DefaultDisplayMode = DisplayModes::Form;
    int32_t DefaultLayer = 0;

    // The development mirror; nothing here.
    virtual void AddComponentHierarchy() {}
    virtual void InvokeAddComponent() {}
    // The base has no other holder than its form, so it leaves the form's list.
    virtual void InvokeRemoveComponent();
    virtual void Update(bool /*forceUpdate*/) {}
    virtual void Draw(ui::Graphics* /*g*/) {}
};

}  // namespace tovel::vanta::form
