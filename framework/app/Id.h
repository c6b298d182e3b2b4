#pragma once
// A named integer identifier.
//
// An Id knows the class it was declared in (an IdType, registered by that
// class in place of a look at its static fields), finds its own field name
// there, and carries a key unique for that class and value. Ids compare by
// value, with each other and with plain integers. Key, type and name texts
// are interned in one registry for the life of the process.

#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "framework/core/InputStream.h"
#include "framework/core/Object.h"
#include "framework/core/OutputStream.h"
#include "framework/core/String.h"
#include "framework/serial/ISerializable.h"

namespace tovel::vanta::ui {

class Id;

// A class that declares identifiers: its full name and its static Id fields.
class IdType {
  public:
    explicit IdType(core::String fullName) : fullName_(std::move(fullName)) {}
    const core::String& FullName() const noexcept { return fullName_; }
    // Declares a static field holding id (the field's name, the field's object).
    void Field(const core::String& name, const core::Ref<Id>& id);
    // The name of the last field holding exactly this object, or null.
    core::String NameOf(const Id* id) const;

  private:
    core::String fullName_;
    mutable std::mutex lock_;
    std::vector<std::pair<core::String, const Id*>> fields_;
};

class Id : public core::Object, public tovel::vanta::util::ISerializable {
  public:
    Id() : Id(-1, nullptr) {}
    Id(int32_t id, const IdType* type) { Init(id, type); }

    void Init(int32_t id, const IdType* type);

    int32_t GetValue() const noexcept { return value_; }
    void SetValue(int32_t v) noexcept { value_ = v; }
    const core::String& GetType() const noexcept { return typeName_; }
    void SetType(const core::String& t) { typeName_ = t; }
    const core::String& GetKey() const noexcept { return key_; }
    void SetKey(const core::String& k) { key_ = k; }
    // The field name in the declaring class, looked up once; "Unknown" when
    // no field holds this object.
    core::String Name() const;

    operator int32_t() const noexcept { return value_; }
    friend bool operator==(const Id& a, const Id& b) noexcept { return a.value_ == b.value_; }
    friend bool operator==(const Id& a, int32_t b) noexcept { return a.value_ == b; }

    // The interned form of s (null stays null).
    static core::String Regist(const core::String& s);
    // The identifier of value -1 without a class.
    static const core::Ref<Id>& Empty();

    // A boxed int or another Id by value; anything else by identity.
    bool Equals(const core::Object* obj) const override;
    // Identity, not the value.
    int32_t GetHashCode() const override { return core::Object::GetHashCode(); }
    core::String ToString() const override;
    void Serialize(java::io::OutputStream& stream) override;
    void Deserialize(java::io::InputStream& stream) override;

  private:
    mutable core::String name_;
    const IdType* type_ = nullptr;
    int32_t value_ = -1;
    core::String typeName_ = core::String::Empty();
    core::String key_ = core::String::Empty();
};

}  // namespace tovel::vanta::ui
