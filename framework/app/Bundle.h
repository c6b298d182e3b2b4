#pragma once
// Key and value texts handed to the application at launch.
//
// The text is a run of tokens, alternately a key and its value, separated by
// spaces, commas, equals signs or ideographic spaces; a token in double quotes
// keeps those characters, and \" and \\ inside it stand for " and \.

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::ui {

class Bundle : public core::Object {
  public:
    Bundle() = default;
    // A repeated key keeps its last value; a key at the very end without a
    // value is dropped.
    explicit Bundle(const core::String& data);

    core::JArray<core::String> Keys() const;  // in the order first seen
    bool ContainsKey(const core::String& key) const { return Find(key) != nullptr; }
    bool IsEmpty() const { return data_.empty(); }

    // A missing key raises core::Exception without a message, also in the
    // forms with a default; text that is no number raises it in the forms
    // without a default and gives defaultValue in the others.
    core::String GetString(const core::String& key) const;
    core::String GetString(const core::String& key, const core::String& defaultValue) const;
    int32_t GetInt(const core::String& key) const;
    int32_t GetInt(const core::String& key, int32_t defaultValue) const;
    int64_t GetLong(const core::String& key) const;
    int64_t GetLong(const core::String& key, int64_t defaultValue) const;
    float GetFloat(const core::String& key) const;
    float GetFloat(const core::String& key, float defaultValue) const;

  private:
    const core::String* Find(const core::String& key) const;

    std::vector<std::pair<core::String, core::String>> data_;
};

}  // namespace tovel::vanta::ui
