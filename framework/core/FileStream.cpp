/*
 * Wraps one C stdio handle as a seekable stream. The constructor opens it, and reads, writes and
 * seeks fetch it through Handle, which throws once Close has cleared the pointer. Errors go
 * through Fail, which turns errno into an IOException naming the path.
 */
#include "framework/core/FileStream.h"

#include <cerrno>
#include <cstring>

#include "framework/core/Exception.h"

namespace core {

FileStream::FileStream(const String& path, Mode mode) : mode_(mode), path_(path) {
    if (path.IsNull())
        throw ArgumentNullException(u"path");
    // Append keeps the old contents, and C puts each write at the end wherever SetPosition has
    // moved to.
    const char* how = mode == Mode::Read ? "rb" : mode == Mode::Create ? "wb" : "ab";
    file_ = std::fopen(path.ToUtf8().c_str(), how);
    if (!file_)
        Fail("cannot open");
}

FileStream::~FileStream() {
    if (file_)
        std::fclose(file_);
}

void FileStream::Fail(const char* what) {
    // Taken first, as building the text may allocate and change errno.
    int err = errno;
    std::string text = std::string(what) + " " + path_.ToUtf8();
    if (err)
        text += std::string(": ") + std::strerror(err);
    throw IOException(String::FromUtf8(text));
}

FILE* FileStream::Handle() {
    if (!file_)
        throw IOException(u"Cannot access a closed file.");
    return file_;
}

int64_t FileStream::Length() {
    FILE* f = Handle();
    std::fflush(f);
    off_t here = ftello(f);
    if (here < 0 || fseeko(f, 0, SEEK_END) != 0)
        Fail("cannot seek");
    off_t end = ftello(f);
    fseeko(f, here, SEEK_SET);
    return int64_t(end);
}

int64_t FileStream::Position() {
    off_t here = ftello(Handle());
    if (here < 0)
        Fail("cannot tell the position of");
    return int64_t(here);
}

void FileStream::SetPosition(int64_t value) {
    if (value < 0)
        throw ArgumentOutOfRangeException(u"value");
    if (fseeko(Handle(), off_t(value), SEEK_SET) != 0)
        Fail("cannot seek");
}

int32_t FileStream::Read(uint8_t* dst, int32_t count) {
    if (count <= 0)
        return 0;
    FILE* f = Handle();
    size_t n = std::fread(dst, 1, size_t(count), f);
    // A short read is returned as it is; an error throws only when no byte came, and plain end of
    // file gives 0.
    if (n == 0 && std::ferror(f))
        Fail("cannot read");
    return int32_t(n);
}

int32_t FileStream::ReadByte() {
    FILE* f = Handle();
    int c = std::fgetc(f);
    if (c == EOF && std::ferror(f))
        Fail("cannot read");
    return c == EOF ? -1 : c;
}

void FileStream::Write(const uint8_t* src, int32_t count) {
    // Returns before Handle, so an empty write passes even on a closed file.
    if (count <= 0)
        return;
    if (std::fwrite(src, 1, size_t(count), Handle()) != size_t(count))
        Fail("cannot write");
}

void FileStream::WriteByte(uint8_t value) {
    if (std::fputc(value, Handle()) == EOF)
        Fail("cannot write");
}

void FileStream::Flush() {
    if (file_ && std::fflush(file_) != 0)
        Fail("cannot flush");
}

void FileStream::Close() {
    if (!file_)
        return;
    FILE* f = file_;
    // Cleared before fclose, which gives up the handle even when it fails; otherwise the
    // destructor would close it twice.
    file_ = nullptr;
    if (std::fclose(f) != 0)
        Fail("cannot close");
}

}  // namespace core
