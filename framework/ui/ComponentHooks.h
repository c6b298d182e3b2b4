#pragma once
// Puts the open text-entry panel and message box behind the form manager's
// and the application's seams, over the input hooks: while a panel is open
// the manager polls it instead of updating forms.

#include "framework/input/InputHooks.h"

namespace tovel::vanta::component {

class ComponentFormHooks : public ui::InputFormHooks {
  public:
    bool IsFepPanelShown() override;
    bool UpdateFepPanel() override;
    // The message box shown through the dialog form, polled while it is open.
    bool IsDialogOpen() override;
    void UpdateDialog() override;

    // The profiler, once every layer it samples is below.
    bool ProfilerEnabled() override;
    void ProfilerBeginSample(const core::String& name) override;
    void ProfilerEndSample() override;
    void ProfilerSecondUpdate() override;
    bool ProfilerVisible() override;
    void ProfilerDraw(ui::Graphics* g, int32_t x, int32_t y, int32_t w, int32_t h) override;
    // The input replay's mode made active at the first form past boot.
    void ActionReplayStart(form::FormBase* form) override;
    // The full-screen ad's loading box or countdown, over the surfaces.
    void DrawInterstitialLoading(ui::Graphics* g) override;
    // The back key, offered first to an open full-screen web view.
    bool WebViewBack() override;
    // The notification manager's take-over of delivered values, when there is one.
    void NotifyUpdateValues() override;
};

// InstallInputHooks, then these.
void InstallComponentHooks();
// The application object's and the language switch's calls into the
// notification manager and the page-view tracker.
void InstallPromotionHooks();
// Forgets the open panel and the current component (tests).
void ResetComponentHooks();

}  // namespace tovel::vanta::component
