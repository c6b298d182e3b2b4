#pragma once
// An application event offered to the forms by the form manager.

#include <cstdint>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"

namespace tovel::vanta::ui {

enum class AppEventType : int32_t { Hidden = 0, Sleep = 1, Browser = 2, Exit = 3, Resume = 4 };

class AppEvent : public core::Object {
  public:
    using Arguments = core::JArray<core::Ref<core::Object>>;

    // A null argument array becomes an empty one.
    explicit AppEvent(AppEventType type, Arguments args = Arguments());

    AppEventType Type;
    Arguments Args;  // never null
};

}  // namespace tovel::vanta::ui
