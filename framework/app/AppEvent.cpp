/*
 * Builds an event, testing args for null before moving it into Args.
 */
#include "framework/app/AppEvent.h"

#include <utility>

namespace tovel::vanta::ui {

AppEvent::AppEvent(AppEventType type, Arguments args)
    : Type(type), Args(args.IsNull() ? Arguments(int32_t(0)) : std::move(args)) {}

}  // namespace tovel::vanta::ui
