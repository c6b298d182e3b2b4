#pragma once
// The production windows of the window class whose steps need the
// production rules, so they sit here and register their steps over the
// window class's placeholders when the rules are installed: the
// new-material window (kind 55), the production-area window (34) and the
// experience window that ends a creation (95).

#include <cstdint>

#include "framework/core/Object.h"

namespace game::sweets {
class Material;
}
namespace game::windows {
class SubForm;
}

namespace game::making {

core::Ref<windows::SubForm> MakeGetNewMaterialForm(const sweets::Material& mate);
core::Ref<windows::SubForm> MakeDevelopWindow();
// The pending amounts (the window class's productUpExpRest_*) are set by
// whoever opens it.
core::Ref<windows::SubForm> MakeProductionGetExpWindow();

// The steps of kinds 34, 55 and 95 in the window class's registry.
void RegisterProductionKinds();

namespace kinds {
bool SetupDevelop(windows::SubForm& w);
bool UpdateDevelop(windows::SubForm& w);
bool UpdateGetNewMaterial(windows::SubForm& w);
bool SetupProductionGetExp(windows::SubForm& w);
bool UpdateProductionGetExp(windows::SubForm& w);
}  // namespace kinds

}  // namespace game::making
