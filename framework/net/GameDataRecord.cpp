/*
 * Builds, reads and writes one game-data record as a list of entries, each either a get entry
 * waiting for a returned value or a set entry carrying a value to write. AddList and Add fill the
 * list, Acquire puts data into get entries, and the readers go through Readable, which prefers an
 * acquired get entry to a set entry of the same name. Serialize and Deserialize mirror each other
 * field by field; Pack writes a shorter form whose values have passed through ToDBValue. The
 * static conversions pick a value's stored form from its table and column name alone.
 */
#include "framework/net/GameDataRecord.h"

#include <charconv>

#include "framework/core/Exception.h"
#include "framework/core/JNumber.h"
#include "framework/net/TovelBase.h"
#include "framework/resource/Compressor.h"
#include "framework/serial/StreamUtilCore.h"

namespace tovel::vanta::net {

using core::ByteArray;
using core::String;
using util::StreamUtilCore;

namespace {

// Null stays null instead of becoming an empty array, because a null value means "none" to the
// entries.
ByteArray Utf8(const String& s) {
    if (s.IsNull())
        return ByteArray();
    const std::string u = s.ToUtf8();
    return ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(u.data()), int32_t(u.size()));
}

String FromBytes(const ByteArray& b, bool skipMark = false) {
    if (b.IsNull())
        return String();
    std::string_view v(reinterpret_cast<const char*>(b.data()), size_t(b.size()));
    // Only a mark at the very start is dropped, and only where the caller asks for it; ToDBValue
    // does so before it trims and quotes text.
    if (skipMark && v.starts_with("\xEF\xBB\xBF"))
        v.remove_prefix(3);
    return String::FromUtf8(v);
}

// Pieces between "," trimmed; empty pieces kept.
std::vector<String> SplitTrimmed(const String& text) {
    std::vector<String> out;
    int32_t from = 0;
    while (true) {
        // The last piece is taken even when nothing follows the comma, so "a," gives "a" and "",
        // and an empty text gives one empty piece. The result therefore has at least one element.
        const int32_t at = text.IndexOf(u',', from);
        out.push_back((at < 0 ? text.Substring(from) : text.Substring(from, at - from)).Trim());
        if (at < 0)
            return out;
        from = at + 1;
    }
}

String Join(const std::vector<String>& pieces) {
    core::StringBuilder b;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            b.Append(u',');
        b.Append(pieces[i]);
    }
    return b.ToString();
}

// "s", "str" or "s" and a 32-bit integer (likewise "d", "dat", "d<n>").
bool HasPrefix(std::u16string_view head, char16_t letter, std::u16string_view word) {
    // "s", "str", "s12" and "s+3" pass for the letter s; "score" does not, since "core" is no
    // number, and neither does a number too large for 32 bits. The size test comes before head[0]
    // is read, so an empty head is simply refused.
    if (head == word || (head.size() == 1 && head[0] == letter))
        return true;
    if (head.size() < 2 || head[0] != letter)
        return false;
    std::string digits;
    for (char16_t c : head.substr(1)) {
        if (c > 0x7F)
            return false;
        digits += char(c);
    }
    int32_t v = 0;
    const char* b = digits.data();
    const char* e = b + digits.size();
    // from_chars accepts a minus sign but no plus, so a plus is stepped over by hand.
    if (*b == '+')
        ++b;
    const auto r = std::from_chars(b, e, v);
    return b != e && r.ec == std::errc() && r.ptr == e;
}

// Keeps the thread's save-data translation off while a payload is written.
struct TranslateOff {
    // The member is initialised before the constructor body runs, so it holds the earlier setting.
    // The destructor puts that back even when a write throws, and nested guards unwind in the
    // right order.
    bool was = StreamUtilCore::TranslateEnable;
    TranslateOff() { StreamUtilCore::TranslateEnable = false; }
    ~TranslateOff() { StreamUtilCore::TranslateEnable = was; }
};

const String kGameData(u"t_gamedata");

}  // namespace

// ---- entries

GameDataRecord::Data::Data(const String& name, const ByteArray& value, bool toset)
    : name_(core::New<util::SecureString>(name)), toset_(toset) {
    SetValue(value);
}

// A copy builds new secure objects from the plain contents instead of sharing the references of
// the source. The defaulted moves only hand the references over, so growing the entry list does
// not go through this work.
GameDataRecord::Data::Data(const Data& o)
    : name_(core::New<util::SecureString>(o.GetName())), toset_(o.toset_), acquired_(o.acquired_) {
    SetValue(o.GetValue());
}

GameDataRecord::Data& GameDataRecord::Data::operator=(const Data& o) {
    if (this != &o) {
        name_ = core::New<util::SecureString>(o.GetName());
        SetValue(o.GetValue());
        toset_ = o.toset_;
        acquired_ = o.acquired_;
    }
    return *this;
}

String GameDataRecord::Data::GetName() const {
    return name_ ? name_->Get() : String();
}

ByteArray GameDataRecord::Data::GetValue() const {
    return value_ ? value_->Get() : ByteArray();
}

void GameDataRecord::Data::SetValue(const ByteArray& value) {
    // Null drops the holder altogether, which lets GetValue give null back and keeps "none" apart
    // from a value of zero bytes.
    value_ = value.IsNull() ? core::Ref<util::SecureByteArray>()
                            : core::New<util::SecureByteArray>(value);
}

// ---- construction and editing

GameDataRecord::GameDataRecord() {
    userId_.Set(-1);
    friendId_.Set(-1);
    number_.Set(0);
}

GameDataRecord::GameDataRecord(int32_t friendId, int32_t number, bool insert) : isInsert_(insert) {
    // No constructor takes a user id. It stays -1 until SetUserId, Deserialize or the full Copy
    // gives it one.
    userId_.Set(-1);
    friendId_.Set(friendId);
    number_.Set(number);
}

GameDataRecord::GameDataRecord(int32_t number, bool insert)
    : GameDataRecord(java::lang::JInteger::ParseInt(TovelBase::GetInstance()->GetFriendId()),
                     number, insert) {}

GameDataRecord::GameDataRecord(int32_t number, const String& list, bool insert)
    : GameDataRecord(number, insert) {
    AddList(list);
}

GameDataRecord::GameDataRecord(int32_t friendId, int32_t number, const String& list, bool insert)
    : GameDataRecord(friendId, number, insert) {
    AddList(list);
}

void GameDataRecord::AddList(const String& list) {
    if (list.IsNull())
        return;
    for (const String& piece : SplitTrimmed(list)) {
        // The first "=" divides the piece, so "a=b=c" sets a to "b=c". The piece was trimmed as a
        // whole and the name is trimmed again, but the value is not: "a = 1" sets a to " 1".
        // Commas split first, so a value given this way cannot contain one.
        const int32_t eq = piece.IndexOf(u'=');
        if (eq >= 0)
            Add(piece.Substring(0, eq).Trim(), Utf8(piece.Substring(eq + 1)));
        else
            Add(piece);
    }
}

void GameDataRecord::Add(const String& name) {
    // Only get entries are searched, so a get and a set entry of the same name can stand side by
    // side.
    if (!FindEntry(name, false))
        dataSet_.emplace_back(name, ByteArray(), false);
}

void GameDataRecord::Add(const String& name, const String& value) {
    Add(name, Utf8(value));
}

void GameDataRecord::Add(const String& name, int64_t value) {
    // Numbers are kept as decimal text, the form TryGetInteger and TryGetValue parse; 300 becomes
    // the three bytes "300".
    Add(name, Utf8(String::FromUtf8(std::to_string(value))));
}

void GameDataRecord::Add(const String& name, const ByteArray& data) {
    // A second Add for a name overwrites the value where it stands, so the order of entries stays
    // that of their first adding.
    if (Data* d = FindEntry(name, true)) {
        d->SetValue(data);
        return;
    }
    dataSet_.emplace_back(name, data, true);
}

void GameDataRecord::Acquire(const String& name, const ByteArray& data) {
    if (Data* d = FindEntry(name, false)) {
        d->SetValue(data);
        // The mark is set even when the data is null. Readable then picks this entry over a set
        // entry of the same name, and TryGetData falls back to the caller's default.
        d->SetAcquired(true);
    }
}

// Compares the kind first, so names of the other kind are not unmasked. The pointer leads into
// dataSet_ and is good only until an entry is added or the list is replaced.
GameDataRecord::Data* GameDataRecord::FindEntry(const String& name, bool toset) {
    for (Data& d : dataSet_)
        if (d.IsSet() == toset && d.GetName() == name)
            return &d;
    return nullptr;
}

const GameDataRecord::Data* GameDataRecord::FindEntry(const String& name, bool toset) const {
    // The cast is sound because the search itself changes nothing and the result goes out as
    // const.
    return const_cast<GameDataRecord*>(this)->FindEntry(name, toset);
}

const GameDataRecord::Data* GameDataRecord::Readable(const String& name) const {
    // After AddList("hp,hp=5") a read of hp gives 5, because the get entry has not been acquired
    // yet; after Acquire with "7" it gives 7. A get entry not yet acquired is passed over, not
    // reported as empty.
    const Data* got = FindEntry(name, false);
    if (got && got->IsAcquired())
        return got;
    return FindEntry(name, true);
}

// ---- reading

ByteArray GameDataRecord::GetData(const String& name) const {
    const Data* d = Readable(name);
    return d ? d->GetValue() : ByteArray();
}

String GameDataRecord::GetString(const String& name) const {
    return FromBytes(GetData(name));
}

int32_t GameDataRecord::GetInteger(const String& name) const {
    int32_t v = 0;
    // A stored INT32_MIN looks the same as no value here; TryGetInteger tells the two apart by its
    // result.
    return TryGetInteger(name, v, kNoInteger) ? v : kNoInteger;
}

int64_t GameDataRecord::GetValue(const String& name) const {
    int64_t v = 0;
    return TryGetValue(name, v, kNoValue) ? v : kNoValue;
}

bool GameDataRecord::TryGetData(const String& name, ByteArray& to, const ByteArray& def) const {
    const Data* d = Readable(name);
    // An entry that exists but holds null counts as no value, although Contains reports true for
    // it.
    if (!d || d->GetValue().IsNull()) {
        to = def;
        return false;
    }
    to = d->GetValue();
    return true;
}

bool GameDataRecord::TryGetInteger(const String& name, int32_t& to, int32_t def) const {
    ByteArray b;
    if (!TryGetData(name, b, ByteArray())) {
        to = def;
        return false;
    }
    // The default covers a missing value only. Text that is no number raises the parser's error,
    // and the target then keeps what it held.
    to = java::lang::JInteger::ParseInt(FromBytes(b));
    return true;
}

bool GameDataRecord::TryGetValue(const String& name, int64_t& to, int64_t def) const {
    ByteArray b;
    if (!TryGetData(name, b, ByteArray())) {
        to = def;
        return false;
    }
    to = java::lang::JLong::ParseLong(FromBytes(b));
    return true;
}

bool GameDataRecord::TryGetString(const String& name, String& to, const String& def) const {
    ByteArray b;
    if (!TryGetData(name, b, ByteArray())) {
        to = def;
        return false;
    }
    to = FromBytes(b);
    return true;
}

bool GameDataRecord::Contains(const String& name) const {
    // Get entries count only once acquired, while GetNames below lists them in any case.
    for (const Data& d : dataSet_)
        if ((d.IsSet() || d.IsAcquired()) && d.GetName() == name)
            return true;
    return false;
}

std::vector<String> GameDataRecord::GetNames() const {
    std::vector<String> out;
    for (const Data& d : dataSet_) {
        const String n = d.GetName();
        bool seen = false;
        // Names are compared with those already collected, so one with both a get and a set entry
        // appears once, at its first place.
        for (const String& o : out)
            seen = seen || o == n;
        if (!seen)
            out.push_back(n);
    }
    return out;
}

core::Ref<GameDataRecord> GameDataRecord::Copy(bool toSet) const {
    auto r = core::New<GameDataRecord>(GetFriendId(), GetNumber(), isInsert_);
    for (const Data& d : dataSet_) {
        if (d.IsSet() != toSet)
            continue;
        // A dotted name is dropped from the set side only; a copy of the get side keeps it.
        if (toSet && d.GetName().IndexOf(u'.') >= 0)
            continue;
        r->dataSet_.push_back(d);
    }
    return r;
}

core::Ref<GameDataRecord> GameDataRecord::Copy() const {
    auto r = core::New<GameDataRecord>(GetFriendId(), GetNumber(), isInsert_);
    r->userId_.Set(GetUserId());
    r->dataSet_ = dataSet_;
    return r;
}

// Gives a heading with the three numbers and then one line for each entry, such as "set:hp:5" or
// "get:hp:null".
String GameDataRecord::ToString() const {
    std::string s = "userId [" + std::to_string(GetUserId()) + "] friendId [" +
                    std::to_string(GetFriendId()) + "] number [" + std::to_string(GetNumber()) +
                    "]";
    for (const Data& d : dataSet_) {
        const ByteArray v = d.GetValue();
        s += "\n";
        s += d.IsSet() ? "set" : "get";
        s += ":" + d.GetName().ToUtf8() + ":" +
             (v.IsNull() ? std::string("null") : FromBytes(v).ToUtf8());
    }
    return String::FromUtf8(s);
}

// ---- stream forms

void GameDataRecord::Serialize(java::io::OutputStream& os) const {
    // Deserialize reads these fields in exactly this order, so a change here needs the same change
    // there. The insert flag is not part of the stream.
    StreamUtilCore::WriteInt(os, GetUserId());
    StreamUtilCore::WriteInt(os, GetFriendId());
    StreamUtilCore::WriteInt(os, GetNumber());
    StreamUtilCore::WriteBoolean(os, exist_);
    StreamUtilCore::WriteInt(os, int32_t(dataSet_.size()));
    for (const Data& d : dataSet_) {
        StreamUtilCore::Write(os, Utf8(d.GetName()), true);
        StreamUtilCore::Write(os, d.GetValue(), true);
        StreamUtilCore::WriteBoolean(os, d.IsSet());
        StreamUtilCore::WriteBoolean(os, d.IsAcquired());
    }
}

void GameDataRecord::Deserialize(java::io::InputStream& is) {
    const int32_t userId = StreamUtilCore::ReadInt(is);
    const int32_t friendId = StreamUtilCore::ReadInt(is);
    const int32_t number = StreamUtilCore::ReadInt(is);
    const bool exist = StreamUtilCore::ReadBoolean(is);
    const int32_t count = StreamUtilCore::ReadInt(is);
    // An entry is at least two lengths and two flags.
    const int64_t left = is.Remaining();
    // Ten bytes are two 4-byte lengths and two 1-byte flags: a count of 5 with 40 bytes left is
    // refused, since 50 are needed. The product is taken in 64 bits so that a huge count cannot
    // wrap round. A negative remainder skips this test, and the reservation below is then capped
    // at 1024 entries.
    if (count < 0 || (left >= 0 && int64_t(count) * 10 > left))
        throw core::IOException(String(u"an entry count larger than the data"));
    std::vector<Data> entries;
    entries.reserve(size_t(left >= 0 ? count : std::min(count, 1024)));
    for (int32_t i = 0; i < count; ++i) {
        const String name = FromBytes(StreamUtilCore::Read(is, true));
        const ByteArray value = StreamUtilCore::Read(is, true);
        const bool toset = StreamUtilCore::ReadBoolean(is);
        const bool acquired = StreamUtilCore::ReadBoolean(is);
        entries.emplace_back(name, value, toset);
        entries.back().SetAcquired(acquired);
    }
    // Members change only after the last read has succeeded; moving any of these lines above the
    // loop would leave a half-replaced record when the stream ends early.
    userId_.Set(userId);
    friendId_.Set(friendId);
    number_.Set(number);
    exist_ = exist;
    dataSet_ = std::move(entries);
}

void GameDataRecord::Pack(java::io::OutputStream& os) const {
    TranslateOff off;
    StreamUtilCore::WriteInt(os, GetUserId());
    StreamUtilCore::WriteInt(os, GetFriendId());
    StreamUtilCore::WriteInt(os, GetNumber());
    StreamUtilCore::WriteInt(os, int32_t(dataSet_.size()));
    // Both kinds of entry are written, without their set and acquired flags, so a mixed record
    // cannot be told apart in this form. Copy(bool) yields a record of one kind.
    for (const Data& d : dataSet_) {
        const String name = d.GetName();
        StreamUtilCore::WriteString(os, name);
        StreamUtilCore::Write(os, ToDBValue(kGameData, name, d.GetValue()), true);
    }
}

// ---- column types and stored forms

int32_t GameDataRecord::GetColumnType(const String& table, const String& column) {
    if (String::IsNullOrEmpty(table) || column.IsNull())
        return -1;
    const String c = column.Trim();
    if (table == u"t_user")
        return c == u"name" ? 1 : -1;
    if (table != u"t_gamedata")
        return -1;
    // These names do not follow the prefix scheme: "ins_date" has the head "ins" and would
    // otherwise count as a number.
    if (c == u"country" || c == u"ins_date" || c == u"login" || c == u"upload")
        return 1;
    // The type comes from the part before the first underscore, or the whole name without one:
    // "str_title" is text, "d2_map" binary, "level_max" a number.
    const int32_t us = c.IndexOf(u'_');
    const std::u16string_view head = us < 0 ? c.view() : c.view().substr(0, size_t(us));
    if (HasPrefix(head, u's', u"str"))
        return 1;
    if (HasPrefix(head, u'd', u"dat"))
        return 2;
    return 0;
}

ByteArray GameDataRecord::ToDBValue(const String& table, const String& name,
                                    const ByteArray& value) {
    if (value.IsNull())
        return value;
    switch (GetColumnType(table, name)) {
        case 2: {
            ByteArray packed;
            // Failed compression is not an error for the caller; the value is stored as it is.
            try {
                packed = util::Compressor::Compress(value);
            } catch (const std::exception&) {
                packed = ByteArray();
            }
            // The first stored byte tells FromDBValue which form follows. A value of 100 bytes
            // that packs to 40 is stored as 41 bytes starting with 1; if packing does not make it
            // smaller, it takes 101 bytes starting with 0.
            const bool shorter = !packed.IsNull() && packed.size() < value.size();
            const ByteArray& body = shorter ? packed : value;
            ByteArray out(body.size() + 1);
            out[0] = shorter ? 1 : 0;
            std::copy(body.begin(), body.end(), out.begin() + 1);
            return out;
        }
        case 1: {
            const String text = FromBytes(value, true);
            const String trimmed = text.Trim();
            // This one text stays unquoted so that the database evaluates it as a function instead
            // of storing the words.
            if (trimmed == u"CURRENT_TIMESTAMP()")
                return Utf8(text);
            // Single quotes are doubled inside the literal, so O'Neil becomes 'O''Neil'. Blanks at
            // both ends are lost.
            return Utf8(u"'" + trimmed.Replace(String(u"'"), String(u"''")) + u"'");
        }
        default:
            return value;
    }
}

ByteArray GameDataRecord::FromDBValue(const String& table, const String& name,
                                      const ByteArray& value) {
    if (value.IsNull())
        return value;
    switch (GetColumnType(table, name)) {
        case 2: {
            // A stored value of zero bytes has no leading flag byte to read, so it is answered
            // before value[0] is touched.
            if (value.size() == 0)
                return ByteArray(0);
            const ByteArray data = ByteArray::CopyOf(value.data() + 1, value.size() - 1);
            // Only a leading 1 means packed; with any other first byte the rest is returned
            // unchanged.
            return value[0] == 1 ? util::Compressor::Expand(data) : data;
        }
        case 1:
            return Utf8(FromBytes(value));
        default:
            return value;
    }
}

String GameDataRecord::CorrectGetGameData(const String& get) {
    if (get.IsNull())
        return get;
    // Removes the blanks around the names: " a , b" becomes "a,b".
    return Join(SplitTrimmed(get));
}

String GameDataRecord::CorrectWhereGameData(const String& where) {
    if (where.IsNull())
        return where;
    // Longer operators come before "=", which is also found inside them. Were "=" tried first,
    // "s_a<=>x" would be cut after "<" and the literal would become '>x'.
    static const String kOps[] = {String(u"<=>"), String(u"<>"), String(u"!="), String(u"=")};
    std::vector<String> pieces = SplitTrimmed(where);
    for (String& piece : pieces) {
        for (const String& op : kOps) {
            const int32_t at = piece.IndexOf(op);
            // Skips an operator that is missing, that has no column before it, or that sits on the
            // last character.
            if (at < 1 || at >= piece.Length() - 1)
                continue;
            const String column = piece.Substring(0, at);
            if (GetColumnType(kGameData, column) != 1)
                continue;
            const String rest = piece.Substring(at + op.Length());
            // "level=5, s_name=Bob" becomes "level=5,s_name='Bob'": only text columns are
            // rewritten, and the break keeps a finished piece from being quoted again by a later
            // operator.
            piece = column + op + FromBytes(ToDBValue(kGameData, column, Utf8(rest)));
            break;
        }
    }
    return Join(pieces);
}

}  // namespace tovel::vanta::net
