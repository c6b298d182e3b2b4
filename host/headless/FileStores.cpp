/*
 * Two stores built on the atomic file functions. FilePreferences loads one binary file into a map
 * at construction, answers gets and sets from memory, and touches the disk again only in Save, so
 * changes not saved are lost at exit. FileByteStore holds no records in memory: each call goes
 * straight to the file whose name FileOf derives from the key, and Keys reverses that naming. Both
 * serialise their threads with a mutex, and Save takes a second one so that the slow write does
 * not block the getters.
 */
#include "host/headless/FileStores.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "host/api/Files.h"
#include "host/headless/AtomicFile.h"

namespace host::headless {

namespace fs = std::filesystem;

namespace {

// The file is the magic, the version and the entry count, then for each entry a type byte, the key
// with its length in front, and the value. Numbers are little-endian. One int under the key "ab"
// takes 12 + 1 + (4 + 2) + 4 = 23 bytes.
constexpr char kMagic[4] = {'S', 'W', 'P', 'F'};
constexpr uint32_t kVersion = 1;
// These numbers are stored in the file, so renumbering them would make existing files unreadable
// or misread.
enum : uint8_t { kInt = 0, kFloat = 1, kString = 2 };

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(uint8_t(v >> (8 * i)));
    }
}

void PutBytes(std::vector<uint8_t>& out, std::string_view s) {
    PutU32(out, uint32_t(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}

// Reads little-endian fields, refusing to run past the end.
struct Reader {
    // Only a reference: the vector must outlive the reader, and Load moves it away only after the
    // last read.
    const std::vector<uint8_t>& b;
    size_t at = 0;
    // Once false it stays false, so a caller may read several fields and check once at the end.
    bool ok = true;
    uint32_t U32() {
        // The position never passes the end, so this subtraction cannot wrap around.
        if (b.size() - at < 4) {
            ok = false;
            return 0;
        }
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            v |= uint32_t(b[at + size_t(i)]) << (8 * i);
        }
        at += 4;
        return v;
    }
    uint8_t U8() {
        if (at >= b.size()) {
            ok = false;
            return 0;
        }
        return b[at++];
    }
    std::string Bytes() {
        const uint32_t n = U32();
        // The length is compared with what is left before the string is built, so a damaged length
        // cannot cause a huge allocation.
        if (!ok || b.size() - at < n) {
            ok = false;
            return {};
        }
        std::string s(b.begin() + ptrdiff_t(at), b.begin() + ptrdiff_t(at + n));
        at += n;
        return s;
    }
};

}  // namespace

FilePreferences::FilePreferences(std::string path) : path_(std::move(path)) {
    std::error_code ec;
    // No file is the normal first start and does not count as damage.
    if (!fs::exists(path_, ec)) {
        return;
    }
    if (!Load()) {
        // Kept for inspection rather than overwritten by the next Save.
        damaged_ = true;
        // Load may have stored some entries before it met the bad one.
        values_.clear();
        fs::rename(path_, path_ + ".damaged", ec);
    }
}

bool FilePreferences::Load() {
    std::vector<uint8_t> bytes;
    try {
        bytes = ReadFileBytes(path_);
    } catch (const FileError&) {
        return false;
    }
    Reader r{bytes};
    // 12 bytes are the magic, version and count, the whole file of an empty store.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), kMagic, 4) != 0) {
        return false;
    }
    r.at = 4;
    if (r.U32() != kVersion) {
        return false;
    }
    const uint32_t count = r.U32();
    // A damaged count does no harm: the loop ends at the first field that runs past the end.
    for (uint32_t i = 0; i < count && r.ok; ++i) {
        const uint8_t type = r.U8();
        std::string key = r.Bytes();
        switch (type) {
            case kInt:
                values_[key] = int32_t(r.U32());
                break;
            case kFloat: {
                const uint32_t bits = r.U32();
                float f;
                std::memcpy(&f, &bits, 4);
                values_[key] = f;
                break;
            }
            case kString:
                values_[key] = r.Bytes();
                break;
            default:
                return false;
        }
    }
    // Bytes left over after the last entry also mean damage.
    if (!r.ok || r.at != bytes.size()) {
        return false;
    }
    // Set only after a complete load. Otherwise it stays empty, and as Save builds at least 12
    // bytes, the next Save is sure to write.
    onDisk_ = std::move(bytes);
    return true;
}

int32_t FilePreferences::GetInt(std::string_view key, int32_t def) const {
    std::lock_guard lock(mu_);
    auto it = values_.find(key);
    if (it == values_.end()) {
        return def;
    }
    // A value stored under another type yields the default; nothing is converted.
    if (auto* v = std::get_if<int32_t>(&it->second)) {
        return *v;
    }
    return def;
}

void FilePreferences::SetInt(std::string_view key, int32_t value) {
    std::lock_guard lock(mu_);
    values_[std::string(key)] = value;
}

float FilePreferences::GetFloat(std::string_view key, float def) const {
    std::lock_guard lock(mu_);
    auto it = values_.find(key);
    if (it == values_.end()) {
        return def;
    }
    if (auto* v = std::get_if<float>(&it->second)) {
        return *v;
    }
    return def;
}

void FilePreferences::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(mu_);
    values_[std::string(key)] = value;
}

std::string FilePreferences::GetString(std::string_view key, std::string_view def) const {
    std::lock_guard lock(mu_);
    auto it = values_.find(key);
    if (it == values_.end()) {
        return std::string(def);
    }
    if (auto* v = std::get_if<std::string>(&it->second)) {
        return *v;
    }
    return std::string(def);
}

void FilePreferences::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(mu_);
    values_[std::string(key)] = std::string(value);
}

bool FilePreferences::Has(std::string_view key) const {
    std::lock_guard lock(mu_);
    return values_.find(key) != values_.end();
}

void FilePreferences::Delete(std::string_view key) {
    std::lock_guard lock(mu_);
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
    }
}

void FilePreferences::DeleteAll() {
    std::lock_guard lock(mu_);
    values_.clear();
}

void FilePreferences::Save() {
    // Held until the file is written, so an earlier snapshot cannot land on top of a later one.
    std::lock_guard saving(saveMu_);
    std::vector<uint8_t> out(kMagic, kMagic + 4);
    {
        std::lock_guard lock(mu_);
        PutU32(out, kVersion);
        PutU32(out, uint32_t(values_.size()));
        // The map iterates in key order, so equal settings give equal bytes whatever order they
        // were set in. The comparison with onDisk_ relies on this.
        for (const auto& [key, value] : values_) {
            if (auto* i = std::get_if<int32_t>(&value)) {
                out.push_back(kInt);
                PutBytes(out, key);
                PutU32(out, uint32_t(*i));
            } else if (auto* f = std::get_if<float>(&value)) {
                out.push_back(kFloat);
                PutBytes(out, key);
                uint32_t bits;
                std::memcpy(&bits, f, 4);
                PutU32(out, bits);
            } else {
                out.push_back(kString);
                PutBytes(out, key);
                PutBytes(out, std::get<std::string>(value));
            }
        }
    }
    // Settings are often saved again unchanged; there is no older generation
    // to rotate, so the file already holds all a write would give it.
    if (out == onDisk_) {
        return;
    }
    // If this throws, onDisk_ keeps its old content and the next Save tries again.
    WriteFileAtomic(path_, out);
    onDisk_ = std::move(out);
}

// ---- byte store ------------------------------------------------------------------------

FileByteStore::FileByteStore(std::string folder) : folder_(std::move(folder)) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // The records are as private as the data folder they live in, also when
    // an earlier build made their folder with the default mode.
    const fs::path parent = fs::path(folder_).parent_path();
    // The parent folder's mode is the upper limit for this one.
    const fs::perms wanted = fs::status(parent.empty() ? fs::path(".") : parent, ec).permissions();
    if (ec)
        return;
    // Permissions are only taken away, never added: with a parent of 0700 and a folder of 0755,
    // the extra bits are 0055 and the folder becomes 0700.
    const fs::perms has = fs::status(folder_, ec).permissions();
    if (!ec && (has & ~wanted & fs::perms::all) != fs::perms::none)
        fs::permissions(folder_, has & wanted & fs::perms::all, ec);
}

std::string FileByteStore::FileOf(std::string_view key) const {
    // Two hex digits a byte must fit a file name (255 bytes on the usual file systems).
    if (key.size() > kMaxKeyBytes) {
        throw FileError(FileError::Kind::Other, "record key longer than 120 bytes");
    }
    static const char* hex = "0123456789abcdef";
    std::string name;
    name.reserve(key.size() * 2 + 4);
    // The key "ab" becomes "k6162.rec" and the empty key "k.rec". Keys accepts only lower-case
    // digits, so the table above must stay lower case.
    for (unsigned char c : key) {
        name.push_back(hex[c >> 4]);
        name.push_back(hex[c & 15]);
    }
    // The empty key still needs a file name.
    return folder_ + "/k" + name + ".rec";
}

void FileByteStore::Put(std::string_view key, std::span<const uint8_t> value) {
    std::lock_guard lock(mu_);
    WriteFileAtomic(FileOf(key), value);
}

void FileByteStore::PutKeepingPrevious(std::string_view key, std::string_view previous,
                                       std::span<const uint8_t> value) {
    std::lock_guard lock(mu_);
    // Both keys map into the same folder, which the renames need.
    WriteFileAtomicKeepingPrevious(FileOf(key), FileOf(previous), value);
}

bool FileByteStore::PutNew(std::string_view key, std::span<const uint8_t> value) {
    std::lock_guard lock(mu_);
    return WriteFileAtomicNew(FileOf(key), value);
}

std::optional<std::vector<uint8_t>> FileByteStore::Get(std::string_view key) const {
    std::lock_guard lock(mu_);
    try {
        return ReadFileBytes(FileOf(key));
    } catch (const FileError& e) {
        // Only a missing file means no record. Other errors go to the caller, who could otherwise
        // take an unreadable record for an absent one.
        if (e.kind() == FileError::Kind::NotFound) {
            return std::nullopt;
        }
        throw;
    }
}

void FileByteStore::Remove(std::string_view key) {
    std::lock_guard lock(mu_);
    std::error_code ec;
    fs::remove(FileOf(key), ec);
}

std::vector<std::string> FileByteStore::Keys() const {
    std::lock_guard lock(mu_);
    std::vector<std::string> keys;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder_, ec)) {
        const std::string n = e.path().filename().string();
        // The shortest name is "k.rec" with 5 characters; beyond those, the hex digits must come
        // in pairs. A temporary file ends in its pid and counter, not in ".rec".
        if (n.size() < 5 || n[0] != 'k' || n.compare(n.size() - 4, 4, ".rec") != 0 ||
            (n.size() - 5) % 2 != 0) {
            continue;  // temporary files and strangers
        }
        std::string key;
        bool ok = true;
        // For "k6162.rec", 9 characters long, i takes the values 1 and 3, which stops just before
        // the extension.
        for (size_t i = 1; i + 4 < n.size() && ok; i += 2) {
            auto nib = [&](char c) {
                if (c >= '0' && c <= '9') {
                    return c - '0';
                }
                if (c >= 'a' && c <= 'f') {
                    return c - 'a' + 10;
                }
                // The 0 returned next is only a filler, as the key is dropped when ok is false.
                ok = false;
                return 0;
            };
            key.push_back(char(nib(n[i]) * 16 + nib(n[i + 1])));
        }
        if (ok) {
            keys.push_back(std::move(key));
        }
    }
    // Folder iteration has no defined order; sorting makes the result repeatable.
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace host::headless
