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
    // The full-screen ad's loading box or countdown, over the surfaces.
    void DrawInterstitialLoading(ui::Graphics* g) override;
};

// InstallInputHooks, then these.
void InstallComponentHooks();
// Forgets the open panel and the current component (tests).
void ResetComponentHooks();

}  // namespace tovel::vanta::component
