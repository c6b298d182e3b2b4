/*
 * Takes a component out of its form's list; a component without a form is left as it is.
 */
#include "framework/app/FormComponent.h"

#include <algorithm>

#include "framework/app/FormBase.h"

namespace tovel::vanta::form {

void FormComponent::InvokeRemoveComponent() {
    FormBase* form = Form;
    if (!form)
        return;
    auto& list = form->Components();
    auto it = std::find_if(list.begin(), list.end(),
                           [this](const core::Ref<FormComponent>& c) { return c.get() == this; });
    // Cleared before the erase, which may destroy this object.
    Form = nullptr;
    if (it != list.end())
        list.erase(it);  // may release this component: nothing touches it afterwards
}

}  // namespace tovel::vanta::form
