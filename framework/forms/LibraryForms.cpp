/*
 * Fills the function slots through which the rest of the framework reaches the ready-made forms.
 * The slots for pictures, font width and the language picker are plain lambdas that look up what
 * they need when called, so installing does not depend on the resources being loaded. The picker
 * works in two calls: one creates and pushes the form, the other takes its results and lets it go.
 */
#include "framework/forms/LibraryForms.h"

#include "framework/app/AppHooks.h"
#include "framework/app/FormManagerBase.h"
#include "framework/forms/DialogForm.h"
#include "framework/forms/LanguageSelectForm.h"
#include "framework/forms/LibraryPictures.h"
#include "framework/forms/SplashForms.h"
#include "framework/library/Razeduda.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/render/Font.h"
#include "framework/resource/ResourceManager.h"
#include "framework/ui/ComponentHooks.h"

namespace tovel::vanta::form {

namespace {
// The picker shown through the bridge, until its results are taken.
core::Ref<LanguageSelectForm>& LanguageDialog() {
    // This reference keeps the form alive after it has popped itself, so that its results can
    // still be read.
    static core::Ref<LanguageSelectForm> form;
    return form;
}
}  // namespace

void InstallLibraryForms() {
    component::InstallComponentHooks();
    DialogForm::InstallHooks();
    // The framework's set, once the application's start step has loaded it.
    static constexpr auto set = []() -> ui::ResourceManager* {
        // Asked anew at each call instead of being kept, and null when the set is of another
        // class. Being static, it can be used by the lambdas below without a capture.
        return dynamic_cast<ui::ResourceManager*>(ui::AppHooks::Get().frameworkResource().get());
    };
    LibraryPictures& pictures = LibraryPictures::Get();
    pictures.animation = [](int32_t slot) -> ui::Seb* {
        ui::ResourceManager* r = set();
        // A set not yet loaded, an unset array and a slot out of range all give null, which the
        // drawing code takes as nothing to draw.
        if (!r || r->seb.IsNull() || slot < 0 || slot >= r->seb.Length())
            return nullptr;
        return r->seb[slot].get();
    };
    pictures.image = [](int32_t slot) -> ui::Image* {
        ui::ResourceManager* r = set();
        if (!r || r->img.IsNull() || slot < 0 || slot >= r->img.Length())
            return nullptr;
        return r->img[slot].get();
    };
    pictures.drawConnecting = [](ui::Graphics& g, int32_t x, int32_t y, bool bg) {
        if (set())
            R::Library::Razeduda::DrawConnectingAnim(g, x, y, bg);
    };
    // A text drawn as the plug-in's picture is as wide as the plug-in says.
    ui::Font::GetServices().fontTextureWidth = [](const core::String& text, int32_t pixelSize,
                                                  int32_t) {
        return native::TovelPlugin::GetFontTextureSize(text, pixelSize).Width;
    };
    native::PluginHooks& p = native::PluginHooks::Get();
    p.startLanguageForm = [](const core::JArray<core::String>& languages, int32_t index,
                             const core::String& location) {
        // A new picker replaces one whose results were not taken, and the earlier results are then
        // out of reach here.
        LanguageDialog() = core::New<LanguageSelectForm>(languages, index, location);
        if (FormManagerBase* m = FormManagerBase::GetInstance())
            m->Push(LanguageDialog());
    };
    p.takeLanguageFormResults = [] {
        // The exchange empties the holder, so results are handed out once: a second call gets the
        // pair of nulls, the same answer as after back.
        const core::Ref<LanguageSelectForm> form = std::exchange(LanguageDialog(), nullptr);
        if (!form)
            return core::JArray<core::String>{core::String(), core::String()};
        return form->GetResults();
    };
}

void ResetLibraryForms() {
    component::ResetComponentHooks();
    LanguageDialog() = nullptr;
    // The default pictures read the framework's set as well, but their connecting spinner draws
    // nothing.
    LibraryPictures::Reset();
    SplashServices::Reset();
    ControllerForm::ResetForTest();
}

}  // namespace tovel::vanta::form
