#pragma once
// Whole-file reads and atomic whole-file replacement.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace host::headless {

// Largest file ReadFileBytes returns; bigger files are refused rather than loaded.
inline constexpr int64_t kMaxReadBytes = int64_t(1) << 30;

// Replaces the file at path: writes a temporary file in the same folder (mode 0600),
// flushes it to disk, renames it over the old one and flushes the folder. A failure or
// a crash at any point leaves either the old file or the new one, never a mix.
// `beforeRename` runs between the flush and the rename (tests use it to interrupt).
void WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes,
                     const std::function<void()>& beforeRename = {});

// Like WriteFileAtomic, but the file it replaces is first renamed to `previous` (same
// folder), so one complete generation exists at every instant: the new file, or the old
// one under either name. A cut between the two renames leaves `path` missing and
// `previous` whole; a failure of the second rename puts the old file back under
// `path`. `between` runs after the first rename (tests use it to interrupt).
void WriteFileAtomicKeepingPrevious(const std::string& path, const std::string& previous,
                                    std::span<const uint8_t> bytes,
                                    const std::function<void()>& between = {});

// Like WriteFileAtomic, but never replaces: returns false, writing nothing, when a file
// already has that name.
bool WriteFileAtomicNew(const std::string& path, std::span<const uint8_t> bytes);

// Removes, anywhere under folder, the temporary files ("<name>.tmp-<pid>-<n>") that
// writers killed before their rename left behind, when the writing process no longer
// runs; nothing else is touched. Returns how many were removed.
int RemoveStaleTempFiles(const std::string& folder);

// The whole file; raises FileError (NotFound, AccessDenied or Other).
std::vector<uint8_t> ReadFileBytes(const std::string& path);

}  // namespace host::headless
