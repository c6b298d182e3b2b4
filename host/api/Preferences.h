#pragma once
// Preference stores: a typed key-value store and a byte-array store.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Typed settings. Changes are kept in memory until Save. Thread-safe.
class Preferences {
  public:
    virtual ~Preferences() = default;
    virtual int32_t GetInt(std::string_view key, int32_t def) const = 0;  // def when absent
    virtual void SetInt(std::string_view key, int32_t value) = 0;         // stores an int
    virtual float GetFloat(std::string_view key, float def) const = 0;    // def when absent
    virtual void SetFloat(std::string_view key, float value) = 0;         // stores a float
    virtual std::string GetString(std::string_view key, std::string_view def) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;  // stores a text
    virtual bool Has(std::string_view key) const = 0;  // a value of any type is there
    virtual void Delete(std::string_view key) = 0;     // removes the key
    virtual void DeleteAll() = 0;                      // removes every key
    virtual void Save() = 0;                           // writes the store atomically
};

// Byte-array records by key; each put is written through atomically. Thread-safe.
class ByteStore {
  public:
    virtual ~ByteStore() = default;
    virtual void Put(std::string_view key, std::span<const uint8_t> value) = 0;       // stores
    virtual std::optional<std::vector<uint8_t>> Get(std::string_view key) const = 0;  // or none
    virtual void Remove(std::string_view key) = 0;      // no error when absent
    virtual std::vector<std::string> Keys() const = 0;  // every key, sorted
    // Put, the value it replaces (when there is one) kept under `previous`
    // first, so a stop at any point leaves one whole generation under either
    // key. A store that can rename does it without copying the old value.
    virtual void PutKeepingPrevious(std::string_view key, std::string_view previous,
                                    std::span<const uint8_t> value) {
        if (auto old = Get(key))
            Put(previous, std::span<const uint8_t>(old->data(), old->size()));
        Put(key, value);
    }
    // Put under a key not yet used, never replacing a value: false, storing nothing,
    // when the key has one. A store that can refuse atomically does so.
    virtual bool PutNew(std::string_view key, std::span<const uint8_t> value) {
        if (Get(key))
            return false;
        Put(key, value);
        return true;
    }
};

}  // namespace host
