#pragma once
// The production windows of the window class whose steps need the
// production rules, so they sit here and register their steps over the
// window class's placeholders when the rules are installed: the
// new-material window (kind 55), the production-area window (34) and the
// experience window that ends a creation (95).

#include <cstdint>

#include "framework/core/Object.h"

namespace game::data {
class Material;
}
namespace game::main {
class SubForm;
}

namespace game::making {

core::Ref<main::SubForm> MakeGetNewMaterialForm(const data::Material& mate);
core::Ref<main::SubForm> MakeDevelopWindow();
// The pending amounts (the window class's productUpExpRest_*) are set by
// whoever opens it.
core::Ref<main::SubForm> MakeProductionGetExpWindow();

// The steps of kinds 34, 55 and 95 in the window class's registry.
void RegisterProductionKinds();

namespace kinds {
bool SetupDevelop(main::SubForm& w);
bool UpdateDevelop(main::SubForm& w);
bool UpdateGetNewMaterial(main::SubForm& w);
bool SetupProductionGetExp(main::SubForm& w);
bool UpdateProductionGetExp(main::SubForm& w);
}  // namespace kinds

}  // namespace game::making
