/*
 * Passes the form manager's and the application's calls on to the text-entry panel, dialog,
 * profiler, ads, web view and notification manager. ComponentFormHooks adds no fields: an override
 * that needs a current panel, dialog or manager looks it up on each call, and answers false or
 * does nothing when there is none. The install functions put the hook object and plain callbacks
 * into shared tables, through which calls reach their targets. ResetComponentHooks clears the
 * current panel, component and refresh lock but leaves the installed hooks in place.
 */
#include "framework/ui/ComponentHooks.h"

#include "framework/app/AppHooks.h"
#include "framework/app/Dialog.h"
#include "framework/debug/ActionReplay.h"
#include "framework/debug/Profiler.h"
#include "framework/lang/Language.h"
#include "framework/net/WebBox.h"
#include "framework/ui/Ads.h"
#include "framework/ui/AnalyticsTracker.h"
#include "framework/ui/FepPanel.h"
#include "framework/ui/NotifyManager.h"
#include "framework/ui/UIComponent.h"

namespace tovel::vanta::component {

bool ComponentFormHooks::IsFepPanelShown() {
    return panel::FepPanel::Current() != nullptr;
}

// False means either that no panel is open or that its entry is still running; IsFepPanelShown
// tells the two apart.
bool ComponentFormHooks::UpdateFepPanel() {
    panel::FepPanel* p = panel::FepPanel::Current();
    return p && p->Update();
}

bool ComponentFormHooks::IsDialogOpen() {
    return ui::Dialog::Current() != nullptr;
}

void ComponentFormHooks::UpdateDialog() {
    // The reference keeps the dialog alive through Update even if the update closes it.
    if (const core::Ref<ui::Dialog> d = ui::Dialog::Current())
        d->Update();
}

bool ComponentFormHooks::ProfilerEnabled() {
    return util::Profiler::Enabled();
}

void ComponentFormHooks::ProfilerBeginSample(const core::String& name) {
    util::Profiler::Begin(name);
}

void ComponentFormHooks::ProfilerEndSample() {
    util::Profiler::EndSample();
}

void ComponentFormHooks::ProfilerSecondUpdate() {
    util::Profiler::SecondUpdate();
}

bool ComponentFormHooks::ProfilerVisible() {
    return util::Profiler::Visible();
}

void ComponentFormHooks::ProfilerDraw(ui::Graphics* g, int32_t x, int32_t y, int32_t w, int32_t h) {
    util::Profiler::Draw(g, x, y, w, h);
}

void ComponentFormHooks::ActionReplayStart(form::FormBase* form) {
    if (form)
        ui::ActionReplay::Start(*form);
}

void ComponentFormHooks::DrawInterstitialLoading(ui::Graphics* g) {
    native::InterstitialAd::DrawLoading(g);
}

bool ComponentFormHooks::WebViewBack() {
    return net::WebBox::OfferBack();
}

void ComponentFormHooks::NotifyUpdateValues() {
    if (notification::NotifyManager* m = notification::NotifyManager::GetInstance())
        m->UpdateValues();
}

void InstallPromotionHooks() {
    using analytics::AnalyticsTracker;
    using notification::NotifyManager;
    ui::AppHooks& h = ui::AppHooks::Get();
    // The manager is looked up when the callback runs, not now, so these hooks can be installed
    // before it exists.
    h.notifyDoNotify = [] {
        if (NotifyManager* m = NotifyManager::GetInstance())
            m->DoNotify();
    };
    h.notifyDoCancel = [] {
        if (NotifyManager* m = NotifyManager::GetInstance())
            m->DoCancel();
    };
    h.analyticsSetup = &AnalyticsTracker::Setup;
    h.analyticsDispatchPageView = &AnalyticsTracker::DispatchPageView;
    util::Language::Services& lang = util::Language::GetServices();
    lang.trackPageView = [](const core::String& id, const core::JArray<core::String>& path) {
        std::vector<core::String> parts;
        // A null path is passed on as an empty list of parts; the null test has to come before
        // Length.
        for (int32_t i = 0; !path.IsNull() && i < path.Length(); ++i)
            parts.push_back(path[i]);
        AnalyticsTracker::TrackPageView(true, id, parts);
    };
    lang.dispatchPageView = &AnalyticsTracker::DispatchPageView;
}

void InstallComponentHooks() {
    ui::InstallInputHooks();
    // Static, because only its address is handed over and it must outlive this call.
    static ComponentFormHooks hooks;
    form::FormHooks::Install(&hooks);
    ui::AppHooks::Get().isFepPanelCurrent = [] { return panel::FepPanel::Current() != nullptr; };
}

void ResetComponentHooks() {
    panel::FepPanel::ResetCurrent();
    UIComponent::SetCurrent(nullptr);
    UIComponent::RefreshLock = false;
}

}  // namespace tovel::vanta::component
