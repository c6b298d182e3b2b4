#include "framework/forms/LibraryForms.h"

#include "framework/app/FormManagerBase.h"
#include "framework/forms/DialogForm.h"
#include "framework/forms/LanguageSelectForm.h"
#include "framework/forms/LibraryPictures.h"
#include "framework/forms/SplashForms.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/ui/ComponentHooks.h"

namespace tovel::vanta::form {

namespace {
// The picker shown through the bridge, until its results are taken.
core::Ref<LanguageSelectForm>& LanguageDialog() {
    static core::Ref<LanguageSelectForm> form;
    return form;
}
}  // namespace

void InstallLibraryForms() {
    component::InstallComponentHooks();
    DialogForm::InstallHooks();
    native::PluginHooks& p = native::PluginHooks::Get();
    p.startLanguageForm = [](const core::JArray<core::String>& languages, int32_t index,
                             const core::String& location) {
        LanguageDialog() = core::New<LanguageSelectForm>(languages, index, location);
        if (FormManagerBase* m = FormManagerBase::GetInstance())
            m->Push(LanguageDialog());
    };
    p.takeLanguageFormResults = [] {
        const core::Ref<LanguageSelectForm> form = std::exchange(LanguageDialog(), nullptr);
        if (!form)
            return core::JArray<core::String>{core::String(), core::String()};
        return form->GetResults();
    };
}

void ResetLibraryForms() {
    component::ResetComponentHooks();
    LanguageDialog() = nullptr;
    LibraryPictures::Reset();
    SplashServices::Reset();
    ControllerForm::ResetForTest();
}

}  // namespace tovel::vanta::form
