#pragma once
// A system stream over a file of the host's file system, buffered. The
// storage layer hands these to the Java-style streams through Wrap.

#include <cstdint>
#include <cstdio>

#include "framework/core/Stream.h"
#include "framework/core/String.h"

namespace core {

class FileStream final : public Stream {
  public:
    enum class Mode { Read, Create, Append };

    // IOException when the file cannot be opened; the message names the path.
    FileStream(const String& path, Mode mode);
    ~FileStream() override;
    static Ref<FileStream> OpenRead(const String& path) {
        return New<FileStream>(path, Mode::Read);
    }
    // Creates the file, or truncates it when it exists.
    static Ref<FileStream> Create(const String& path) {
        return New<FileStream>(path, Mode::Create);
    }

    bool CanRead() const override { return file_ && mode_ == Mode::Read; }
    bool CanWrite() const override { return file_ && mode_ != Mode::Read; }
    bool CanSeek() const override { return file_ != nullptr; }
    int64_t Length() override;
    int64_t Position() override;
    void SetPosition(int64_t value) override;

    int32_t Read(uint8_t* dst, int32_t count) override;
    int32_t ReadByte() override;
    void Write(const uint8_t* src, int32_t count) override;
    void WriteByte(uint8_t value) override;
    void Flush() override;
    void Close() override;

    using Stream::Read;
    using Stream::Write;

  private:
    FILE* Handle();
    [[noreturn]] void Fail(const char* what);

    FILE* file_ = nullptr;
    Mode mode_;
    String path_;
};

}  // namespace core
