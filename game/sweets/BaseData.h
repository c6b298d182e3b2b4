#pragma once
// The common base of the master-data records (persons, owned items, the
// install record): a record id and 32 flag bits.

#include <cstdint>

#include "framework/core/Object.h"

namespace game::sweets {

class BaseData : public core::Object {
  public:
    // Bit n means bit n mod 32.
    bool Check(int32_t bit) const { return (uint32_t(flag_) >> (uint32_t(bit) & 31u)) & 1u; }
    void FlagOn(int32_t bit) { flag_ = int32_t(uint32_t(flag_) | (1u << (uint32_t(bit) & 31u))); }
    void FlagOff(int32_t bit) { flag_ = int32_t(uint32_t(flag_) & ~(1u << (uint32_t(bit) & 31u))); }
    // No record type overrides these.
    int32_t GetTiming() const { return 0; }
    bool CheckTerm() const { return false; }
    bool CheckNotFind() const { return false; }

    int32_t id_ = -1;
    int32_t flag_ = 0;
};

}  // namespace game::sweets
