#pragma once
// The common base of the game's data objects: an id and a flag.

#include <cstdint>

#include "framework/core/Object.h"

namespace game::data {

class BaseData : public core::Object {
  public:
    int32_t id_ = 0;
    int32_t flag_ = 0;
};

}  // namespace game::data
