#pragma once
// Preference stores kept in the data folder, every write atomic.

#include <map>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "host/api/Preferences.h"

namespace host::headless {

// Typed settings in one file, read at start and replaced atomically by Save.
// A damaged file is set aside (renamed with ".damaged") and the store starts empty.
class FilePreferences final : public Preferences {
  public:
    explicit FilePreferences(std::string path);
    int32_t GetInt(std::string_view key, int32_t def) const override;
    void SetInt(std::string_view key, int32_t value) override;
    float GetFloat(std::string_view key, float def) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view def) const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool Has(std::string_view key) const override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;

    bool LoadedDamagedFile() const { return damaged_; }  // the file at start was unreadable

  private:
    using Value = std::variant<int32_t, float, std::string>;
    bool Load();
    std::string path_;
    mutable std::mutex mu_;
    std::map<std::string, Value, std::less<>> values_;
    bool damaged_ = false;
    std::mutex saveMu_;            // one Save at a time, taken before mu_
    std::vector<uint8_t> onDisk_;  // the file's bytes as last read or written
};

// Byte-array records, one file per key in a folder; the file name is the key in hex,
// so no key can name a path. Keys are at most kMaxKeyBytes long.
class FileByteStore final : public ByteStore {
  public:
    static constexpr size_t kMaxKeyBytes = 120;  // longer keys raise FileError
    explicit FileByteStore(std::string folder);
    void Put(std::string_view key, std::span<const uint8_t> value) override;
    std::optional<std::vector<uint8_t>> Get(std::string_view key) const override;
    void Remove(std::string_view key) override;
    std::vector<std::string> Keys() const override;
    // The old file renamed aside: one flush of the new file and one of the folder.
    void PutKeepingPrevious(std::string_view key, std::string_view previous,
                            std::span<const uint8_t> value) override;
    bool PutNew(std::string_view key, std::span<const uint8_t> value) override;

  private:
    std::string FileOf(std::string_view key) const;
    std::string folder_;
    mutable std::mutex mu_;
};

}  // namespace host::headless
