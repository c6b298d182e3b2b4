#include "framework/resource/RecordFile.h"

#include <cstring>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/EncodeUtil.h"
#include "framework/core/Exception.h"
#include "framework/core/TovelException.h"
#include "framework/resource/CRC64.h"
#include "framework/resource/Compressor.h"
#include "framework/resource/Encrypter.h"
#include "framework/serial/StreamUtil.h"

namespace tovel::vanta::util {

using core::ByteArray;
using core::String;

String RecordFile::Name(int32_t rsId, int32_t rcId) {
    core::StringBuilder sb(8);
    sb.Append(rsId);
    core::StringBuilder number;
    number.Append(rcId);
    for (int32_t i = number.Length(); i < 3; ++i)
        sb.Append(u'0');
    sb.Append(number.view());
    return sb.ToString();
}

String RecordFile::PreviousName(int32_t rsId, int32_t rcId) {
    return Name(rsId, rcId) + u".prev";
}

int32_t RecordFile::NumberOf(const String& name, int32_t rsId) {
    std::u16string_view v = name.view();
    if (v.empty() || v.front() != char16_t(u'0' + rsId))
        return -1;
    const size_t dot = v.rfind(u'.');
    if (dot != std::u16string_view::npos && v.find(u'/', dot) == std::u16string_view::npos)
        v = v.substr(0, dot);
    // A stray name that is no number is no record (it would make the whole
    // store unreadable otherwise).
    if (v.empty() || v.size() > 18)
        return -1;
    int64_t n = 0;
    for (char16_t c : v) {
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c - u'0');
    }
    return int32_t(n % RECORD_MAX);
}

std::optional<std::pair<int32_t, int32_t>> RecordFile::Parse(const String& name) {
    std::u16string_view v = name.view();
    if (v.size() != 4)
        return std::nullopt;
    int32_t d = 0;
    for (char16_t c : v) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        d = d * 10 + (c - u'0');
    }
    if (d / RECORD_MAX >= STORE_MAX)
        return std::nullopt;
    return std::make_pair(d / RECORD_MAX, d % RECORD_MAX);
}

ByteArray RecordFile::Encode(const uint8_t* payload, size_t length, const ByteArray& key) {
    if (length > size_t(INT32_MAX - CRC64::SIZE))
        throw core::ArgumentException(String(u"Record too large"));
    ByteArray out(int32_t(length) + CRC64::SIZE);
    uint8_t* dst = out.data();
    EncodeUtil::Put<int64_t>(dst, CRC64::GetValue(payload, length), true);
    if (length > 0)
        std::memcpy(dst + CRC64::SIZE, payload, length);
    if (key.IsNull())
        core::ThrowNullReference();
    Encrypter::Scramble(dst, size_t(out.Length()), key.data(), size_t(key.Length()));
    return out;
}

ByteArray RecordFile::Decode(const ByteArray& stored, const ByteArray& key) {
    const int32_t n = stored.Length();
    if (n == 0)
        return stored;
    if (key.IsNull())
        core::ThrowNullReference();
    Encrypter::Scramble(stored.data(), size_t(n), key.data(), size_t(key.Length()));
    // A record cut short is as damaged as one with a wrong checksum.
    if (n < CRC64::SIZE)
        throw IllegalFileException();
    const uint8_t* src = stored.data();
    const int64_t expected = EncodeUtil::Get<int64_t>(src, true);
    if (CRC64::GetValue(src + CRC64::SIZE, size_t(n - CRC64::SIZE)) != expected)
        throw IllegalFileException();
    return ByteArray::CopyOf(src + CRC64::SIZE, n - CRC64::SIZE);
}

ByteArray RecordFile::BuildDump(const std::vector<Entry>& entries, bool compress) {
    size_t size = 0;
    for (const Entry& e : entries)
        size += 8 + size_t(e.data.size());
    if (size > size_t(INT32_MAX - 1))
        throw core::ArgumentException(String(u"Dump too large"));
    ByteArray body = ByteArray(int32_t(size));
    uint8_t* p = body.data();
    for (const Entry& e : entries) {
        EncodeUtil::Put<int32_t>(p, e.rcId, true);
        EncodeUtil::Put<int32_t>(p + 4, e.data.size(), true);
        if (e.data.size() > 0)
            std::memcpy(p + 8, e.data.data(), size_t(e.data.size()));
        p += 8 + e.data.size();
    }
    if (compress)
        body = Compressor::Compress(body);
    ByteArray out(body.size() + 1);
    out[0] = compress ? 1 : 0;
    if (body.size() > 0)
        std::memcpy(out.data() + 1, body.data(), size_t(body.size()));
    return out;
}

namespace {
[[noreturn]] void BrokenDump(std::u16string_view what) {
    throw IllegalFileException(String::Concat({u"Broken record dump: ", what}));
}
}  // namespace

std::vector<RecordFile::Entry> RecordFile::ParseDump(const ByteArray& dump) {
    if (dump.size() < 1)
        BrokenDump(u"no flag byte");
    ByteArray body = ByteArray::CopyOf(dump.data() + 1, dump.size() - 1);
    if (dump[0] == 1) {
        try {
            body = Compressor::Expand(body);
        } catch (const core::Exception&) {
            throw IllegalFileException(String(u"Broken record dump: bad compressed body"));
        }
    }
    std::vector<Entry> entries;
    const uint8_t* p = body.data();
    int64_t left = body.size();
    while (left > 0) {
        if (left < 8)
            BrokenDump(u"cut inside an entry");
        const int32_t rcId = EncodeUtil::Get<int32_t>(p, true);
        const int32_t length = EncodeUtil::Get<int32_t>(p + 4, true);
        p += 8;
        left -= 8;
        if (rcId < 0 || rcId >= RECORD_MAX) {
            core::StringBuilder sb;
            sb.Append(u"record number out of range: ").Append(rcId);
            throw IllegalFileException(sb.ToString());
        }
        if (length < 0)
            BrokenDump(u"a record without data");
        if (length > left)
            BrokenDump(u"a record longer than the dump");
        entries.push_back(Entry{rcId, ByteArray::CopyOf(p, length)});
        p += length;
        left -= length;
    }
    return entries;
}

bool RecordFile::IsTestData(const ByteArray& file) {
    return file.size() >= 4 && std::memcmp(file.data(), "TEST", 4) == 0;
}

std::vector<RecordFile::TestEntry> RecordFile::ParseTestData(const ByteArray& file) {
    std::vector<TestEntry> entries;
    if (!IsTestData(file))
        return entries;
    auto in = core::New<java::io::ByteArrayInputStream>(file, 4, file.Length() - 4);
    const int32_t count = StreamUtil::ReadInt(*in);
    for (int32_t i = 0; i < count; ++i) {
        String name = StreamUtil::ReadString(*in);
        ByteArray data = StreamUtil::Read(*in, true);
        if (name.IsNull() || data.IsNull())
            throw IllegalFileException(String(u"Broken test data: an entry without name or data"));
        entries.push_back(TestEntry{std::move(name), std::move(data)});
    }
    return entries;
}

}  // namespace tovel::vanta::util
