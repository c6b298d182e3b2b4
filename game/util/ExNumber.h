#pragma once
// The number holders of the install-bonus screens: one 64-bit value kept in
// a scrambled holder, replaced by a new holder on every change. Two copies
// exist (install.util and ext.util) with one behaviour; equality is identity.

#include <cstdint>

#include "framework/core/String.h"
#include "framework/serial/SecureNumber.h"

namespace game::util {

template <class Family>
class BasicExSecureNumber : public core::Object {
  public:
    // Nothing calls these three for the second copy's holders (ExtFamily);
    // the install-bonus screens use the first copy's.
    explicit BasicExSecureNumber(int64_t value) { SetLong(value); }
    void SetLong(int64_t value) { value_ = core::New<tovel::vanta::util::SecureLong>(value); }
    int64_t GetLong() const { return value_->Get(); }
    core::String ToString() const override;

  private:
    core::Ref<tovel::vanta::util::SecureLong> value_;
};

template <class Family>
class BasicExByte final : public BasicExSecureNumber<Family> {
  public:
    BasicExByte() : BasicExSecureNumber<Family>(0) {}
    explicit BasicExByte(int8_t value) : BasicExSecureNumber<Family>(value) {}
    void Set(int8_t value) { this->SetLong(value); }
    int8_t Get() const { return int8_t(uint8_t(this->GetLong())); }
    void Add(int8_t value) { Set(int8_t(uint8_t(int64_t(value) + this->GetLong()))); }
};

template <class Family>
class BasicExInt final : public BasicExSecureNumber<Family> {
  public:
    // Nothing calls it for the second copy's holders.
    BasicExInt() : BasicExSecureNumber<Family>(0) {}
    explicit BasicExInt(int32_t value) : BasicExSecureNumber<Family>(value) {}
    void Set(int32_t value) { this->SetLong(value); }
    int32_t Get() const { return int32_t(uint32_t(uint64_t(this->GetLong()))); }
    void Add(int32_t value) { Set(int32_t(uint32_t(value) + uint32_t(Get()))); }
};

template <class Family>
class BasicExLong final : public BasicExSecureNumber<Family> {
  public:
    // Nothing calls it for the second copy's holders.
    BasicExLong() : BasicExSecureNumber<Family>(0) {}
    explicit BasicExLong(int64_t value) : BasicExSecureNumber<Family>(value) {}
    BasicExLong& Set(int64_t value) {
        this->SetLong(value);
        return *this;
    }
    BasicExLong& Set(const BasicExLong& value) { return Set(value.Get()); }
    int64_t Get() const { return this->GetLong(); }
    void Add(int64_t value) { Set(int64_t(uint64_t(this->GetLong()) + uint64_t(value))); }
};

template <class Family>
core::String BasicExSecureNumber<Family>::ToString() const {
    core::StringBuilder sb;
    sb.Append(GetLong());
    return sb.ToString();
}

struct InstallFamily {};
struct ExtFamily {};

}  // namespace game::util

namespace game::util::install {
using ExSecureNumber = game::util::BasicExSecureNumber<game::util::InstallFamily>;
using ExByte = game::util::BasicExByte<game::util::InstallFamily>;
using ExInt = game::util::BasicExInt<game::util::InstallFamily>;
using ExLong = game::util::BasicExLong<game::util::InstallFamily>;
}  // namespace game::util::install

namespace game::util {
using ExSecureNumber = game::util::BasicExSecureNumber<game::util::ExtFamily>;
using ExByte = game::util::BasicExByte<game::util::ExtFamily>;
using ExInt = game::util::BasicExInt<game::util::ExtFamily>;
using ExLong = game::util::BasicExLong<game::util::ExtFamily>;
}  // namespace game::util
