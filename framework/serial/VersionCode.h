#pragma once
// Format versions of whole data files. A writer's stream begins with the
// code's current version; a reader's stream reads the stored version, refuses
// data newer than Latest and, while it is open, makes the stored version the
// code's current one, so reading code can branch on it. Readers nest.
//
// Codes and streams are heap objects (core::New): a stream keeps its code.

#include <cstdint>
#include <vector>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::common::ver {

class VersionCode : public core::Object {
  public:
    explicit VersionCode(int32_t version) : latest_(version) {}
    // The same Latest and the same pushed versions.
    VersionCode(const VersionCode& version) = default;

    int32_t Latest() const { return latest_; }
    void SetLatest(int32_t value) { latest_ = value; }
    // The most recently pushed version, or Latest when none is.
    int32_t Version() const { return queue_.empty() ? latest_ : queue_.back(); }
    operator int32_t() const { return Version(); }

    // Chainable.
    VersionCode& Push(int32_t version) {
        queue_.push_back(version);
        return *this;
    }
    // Nothing when none is pushed.
    void Pop() {
        if (!queue_.empty())
            queue_.pop_back();
    }

    // A stream already holding the current version as its first four bytes.
    core::Ref<java::io::ByteArrayOutputStream> OpenWrite();
    // A stream positioned behind the stored version, which it pushes until it
    // is disposed. EOFException for data shorter than four bytes; a general
    // error for a version above Latest. Nothing is pushed on failure.
    core::Ref<java::io::ByteArrayInputStream> OpenRead(const core::ByteArray& data);
    // Null when the archive has no such entry.
    core::Ref<java::io::ByteArrayInputStream> OpenRead(const core::Ref<core::Object>& jar,
                                                       const core::String& file);

  private:
    int32_t latest_;
    std::vector<int32_t> queue_;
};

class VersionOutputStream : public java::io::ByteArrayOutputStream {
  public:
    explicit VersionOutputStream(core::Ref<VersionCode> version);
    // Flushes; the code is not changed.
    void Dispose() override { Flush(); }

  private:
    core::Ref<VersionCode> version_;
};

class VersionInputStream : public java::io::ByteArrayInputStream {
  public:
    VersionInputStream(const core::ByteArray& data, core::Ref<VersionCode> version);
    ~VersionInputStream() override;
    // Pops the code once, then disposes as the base does. Dropping the last
    // reference does the same if Dispose was not called.
    void Dispose() override;

  private:
    core::Ref<VersionCode> version_;
    bool pushed_ = false;
};

}  // namespace tovel::common::ver
