// Intents, result records, the plug-in's SQL store and the companion
// account's cloud data.

#include <string>

#include "framework/app/Bundle.h"
#include "framework/core/ConfigSettings.h"
#include "framework/core/Exception.h"
#include "framework/core/URLEncoder.h"
#include "framework/platform/PluginDetail.h"
#include "framework/platform/SqlRecord.h"
#include "framework/platform/TovelClub.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/platform/UiCall.h"

namespace tovel::vanta::native {

using core::ByteArray;
using core::JArray;
using core::JValue;
using core::JValueAs;
using core::PlatformEnvironment;
using core::String;

// ---- the record and its packed form

void SqlRecord::Set(const String& name, RecordValue value) {
    for (Entry& e : entries_)
        if (e.first == name) {
            e.second = std::move(value);
            return;
        }
    entries_.emplace_back(name, std::move(value));
}

const RecordValue* SqlRecord::Get(const String& name) const {
    for (const Entry& e : entries_)
        if (e.first == name)
            return &e.second;
    return nullptr;
}

namespace {

void PutInt(std::string& out, int32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(char(uint32_t(v) >> shift));
}

void PutBytes(std::string& out, const uint8_t* data, int32_t n) {
    PutInt(out, n);
    if (n > 0)
        out.append(reinterpret_cast<const char*>(data), size_t(n));
}

void PutText(std::string& out, const String& s) {
    if (s.IsNull()) {
        PutInt(out, -1);
        return;
    }
    const std::string utf8 = s.ToUtf8();
    PutBytes(out, reinterpret_cast<const uint8_t*>(utf8.data()), int32_t(utf8.size()));
}

// Reads within [at, end) of one buffer; every length is checked first.
class Reader {
  public:
    Reader(const uint8_t* data, size_t at, size_t end) : data_(data), at_(at), end_(end) {}
    bool More() const { return at_ < end_; }
    size_t Left() const { return end_ - at_; }
    size_t At() const { return at_; }
    void Skip(size_t n) { at_ += n; }
    uint8_t Byte() {
        Need(1);
        return data_[at_++];
    }
    int32_t Int() {
        Need(4);
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | data_[at_++];
        return int32_t(v);
    }
    // A length-prefixed run: its start, or false for the -1 of null.
    bool Run(size_t& from, int32_t& n) {
        n = Int();
        if (n == -1)
            return false;
        if (n < 0)
            throw core::IOException(String(u"a negative length"));
        Need(size_t(n));
        from = at_;
        at_ += size_t(n);
        return true;
    }
    String Text() {
        size_t from = 0;
        int32_t n = 0;
        if (!Run(from, n))
            return String();
        return String::FromUtf8(
            std::string_view(reinterpret_cast<const char*>(data_ + from), size_t(n)));
    }
    ByteArray Block() {
        size_t from = 0;
        int32_t n = 0;
        if (!Run(from, n))
            return ByteArray();
        return ByteArray::CopyOf(data_ + from, n);
    }

  private:
    void Need(size_t n) const {
        if (n > end_ - at_)
            throw core::EndOfStreamException();
    }
    const uint8_t* data_;
    size_t at_, end_;
};

}  // namespace

ByteArray SqlRecord::Pack() const {
    std::string out;
    for (const Entry& e : entries_) {
        PutText(out, e.first);
        std::visit(
            [&out](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::monostate>) {
                    out.push_back(char(KIND_NULL));
                } else if constexpr (std::is_same_v<T, int32_t>) {
                    out.push_back(char(KIND_INT));
                    PutInt(out, v);
                } else if constexpr (std::is_same_v<T, ByteArray>) {
                    out.push_back(char(KIND_BLOCK));
                    if (v.IsNull())
                        PutInt(out, -1);
                    else
                        PutBytes(out, v.data(), v.Length());
                } else {
                    out.push_back(char(KIND_TEXT));
                    PutText(out, v);
                }
            },
            e.second);
    }
    return ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(out.data()), int32_t(out.size()));
}

std::optional<std::vector<SqlRecord>> SqlRecord::ReadSelectReply(const ByteArray& reply) {
    if (reply.IsNull())
        return std::nullopt;
    std::vector<SqlRecord> rows;
    Reader all(reply.data(), 0, size_t(reply.Length()));
    while (all.More()) {
        size_t from = 0;
        int32_t n = 0;
        if (!all.Run(from, n))
            throw core::IOException(String(u"a null row"));
        Reader row(reply.data(), from, from + size_t(n));
        SqlRecord record;
        while (row.More()) {
            const String name = row.Text();
            switch (row.Byte()) {
                case KIND_INT:
                    record.Set(name, row.Int());
                    break;
                case KIND_TEXT:
                    record.Set(name, row.Text());
                    break;
                case KIND_BLOCK:
                    record.Set(name, row.Block());
                    break;
                case KIND_NULL:
                    record.Set(name, std::monostate{});
                    break;
                default:
                    break;  // an unknown kind: no value is read
            }
        }
        rows.push_back(std::move(record));
    }
    return rows;
}

// ---- intents and results

namespace {

// A phone text, null off the phone and while no intent is held.
String IntentText(const char* name, const char* method) {
    return UiCall::Run(name, [method] {
        if (!PlatformEnvironment::OnPhone() ||
            !JValueAs<bool>(TovelPlugin::CallUtility("hasIntent", {})))
            return String();
        return JValueAs<String>(TovelPlugin::CallUtility(method, {}));
    });
}

}  // namespace

bool TovelPlugin::HasIntent() {
    return UiCall::Run("HasIntent", [] {
        return PlatformEnvironment::OnPhone() && JValueAs<bool>(CallUtility("hasIntent", {}));
    });
}

String TovelPlugin::GetIntentAction() {
    return IntentText("GetIntentAction", "getIntentAction");
}

String TovelPlugin::GetIntentPackage() {
    return IntentText("GetIntentPackage", "getIntentPackage");
}

String TovelPlugin::GetIntentScheme() {
    return IntentText("GetIntentScheme", "getIntentScheme");
}

core::Ref<tovel::vanta::ui::Bundle> TovelPlugin::GetIntentExtras() {
    const String text = IntentText("GetIntentExtras", "getIntentExtras");
    if (!HasIntent())
        return nullptr;
    return core::New<tovel::vanta::ui::Bundle>(text.IsNull() ? String(u"") : text);
}

void TovelPlugin::setEmptyIntent() {
    UiCall::Run("setEmptyIntent", [] {
        if (PlatformEnvironment::OnPhone())
            CallUtility("setEmptyIntent", {});
    });
}

String TovelPlugin::ResultExtrasText(const Extras& extras) {
    std::u16string out;
    for (size_t i = 0; i < extras.size(); ++i) {
        if (i > 0)
            out += u" , ";
        const String& key = extras[i].first;
        const String& value = extras[i].second;
        if (!key.IsNull())
            out += key.view();
        out += u" = \"";
        if (!value.IsNull())
            for (char16_t c : value.view()) {
                if (c == u'"')
                    out += u'\\';
                out += c;
            }
        out += u"\" ";
    }
    return String(out);
}

void TovelPlugin::SetResult(int32_t resultCode, const Extras& extras) {
    const String text = ResultExtrasText(extras);
    UiCall::Run("SetResult", [resultCode, text] {
        if (PlatformEnvironment::OnPhone())
            CallUtility("setResult", {resultCode, text});
    });
}

// ---- the SQL store

void TovelPlugin::InsertSQL(const String& table, const SqlRecord& record) {
    // Packed here, so later changes to the caller's record stay on this side.
    const ByteArray packed = record.Pack();
    UiCall::Run("InsertSQL", [table, packed] {
        if (PlatformEnvironment::OnPhone())
            CallUtility("InsertSQL", {table, packed});
    });
}

void TovelPlugin::UpdateSQL(const String& table, const SqlRecord& record, const String& where,
                            const JArray<String>& whereArgs) {
    const ByteArray packed = record.Pack();
    UiCall::Run("UpdateSQL", [table, packed, where, whereArgs] {
        if (PlatformEnvironment::OnPhone())
            CallUtility("UpdateSQL", {table, packed, where, whereArgs});
    });
}

void TovelPlugin::DeleteSQL(const String& table, const String& where,
                            const JArray<String>& whereArgs) {
    UiCall::Run("DeleteSQL", [table, where, whereArgs] {
        if (PlatformEnvironment::OnPhone())
            CallUtility("DeleteSQL", {table, where, whereArgs});
    });
}

bool TovelPlugin::ExistsSQL(const String& table, const String& where) {
    String column;
    if (!where.IsNull()) {
        const size_t eq = where.view().find(u'=');
        if (eq == std::u16string_view::npos)
            throw core::ArgumentException(String(u"a where text without \"=\""));
        column = String(std::u16string(where.view().substr(0, eq)));
    }
    return UiCall::Run("ExistsSQL", [table, column, where] {
        if (!PlatformEnvironment::OnPhone())
            return false;
        const JValue reply = CallUtility("SelectSQL", {table, column, where});
        return std::holds_alternative<ByteArray>(reply) && !std::get<ByteArray>(reply).IsNull();
    });
}

std::optional<std::vector<SqlRecord>> TovelPlugin::SelectSQL(const String& table, const String& get,
                                                             const String& where) {
    const ByteArray reply = UiCall::Run("SelectSQL", [table, get, where] {
        if (!PlatformEnvironment::OnPhone())
            return ByteArray();
        return JValueAs<ByteArray>(CallUtility("SelectSQL", {table, get, where}));
    });
    return SqlRecord::ReadSelectReply(reply);
}

bool TovelPlugin::IsInstalledTovelClub() {
    const String package = TovelClub::PACKAGE_NAME()->Get();
    return !String::IsNullOrEmpty(package) && IsInstalledApplication(package);
}

String TovelPlugin::GetAccount() {
    const String table(u"club_user");
    if (!IsInstalledTovelClub() || !ExistsSQL(table, String()))
        return String();
    const auto rows = SelectSQL(table, String(), String());
    if (!rows)
        return String();
    if (rows->empty())
        throw core::InvalidOperationException(String(u"the companion app's table has no row"));
    const RecordValue* account = rows->front().Get(String(u"account"));
    if (!account || !std::holds_alternative<String>(*account) ||
        std::get<String>(*account).IsNull())
        throw core::InvalidOperationException(String(u"the companion app's row has no account"));
    return std::get<String>(*account);
}

// ---- cloud data

String TovelPlugin::CloudDataPath(const char16_t* mode, const String& account) {
    return String::Concat({u"android/zq517/cgi/user.php?mode=", mode, u"&userid=",
                           java::net::URLEncoder::Encode(account).view()});
}

ByteArray TovelPlugin::GetCloudData() {
    const String account = GetAccount();
    const String host = common::cfg::BuildSettings().cloudDataHost;
    if (account.IsNull() || String::IsNullOrEmpty(host))
        return ByteArray();
    const ByteArray reply =
        PluginHooks::Get().serverConnect(host, CloudDataPath(u"get_data", account), ByteArray());
    return reply.IsNull() || reply.Length() == 0 ? ByteArray() : reply;
}

void TovelPlugin::SetCloudData(const ByteArray& data) {
    const String account = GetAccount();
    const String host = common::cfg::BuildSettings().cloudDataHost;
    if (account.IsNull() || String::IsNullOrEmpty(host))
        return;
    PluginHooks::Get().serverConnect(host, CloudDataPath(u"set_data", account), data);
}

}  // namespace tovel::vanta::native
