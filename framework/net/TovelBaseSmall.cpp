// The small requests: the server time, the latest version, the maker's
// other-apps list with its stored copies, and the lineup requests.

#include <charconv>

#include "framework/core/ClockTime.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/JSystem.h"
#include "framework/core/Log.h"
#include "framework/lang/Language.h"
#include "framework/net/ServiceStream.h"
#include "framework/net/ServiceText.h"
#include "framework/net/TovelBase.h"
#include "framework/resource/Encrypter.h"
#include "framework/resource/Storage.h"

namespace tovel::vanta::net {

using core::ByteArray;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::util::Log;
using util::Storage;

namespace {

// LoadAppList and StoreAppList share this name; they must agree for a stored list to be found
// again.
const String& StoredListName() {
    static const String name(u"app/list.bin");
    return name;
}

// Takes the whole text or throws: an empty string, "12a", " 12" and a value too large for T are
// all refused. Callers must trim first if the text may carry blanks or a line end.
template <class T>
T Number(std::string_view s, const char* what) {
    T v{};
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size())
        throw core::FormatException(String::FromUtf8(std::string(what) + " is not a number"));
    return v;
}

// The pieces are views into text, which must outlive them. Empty pieces are kept: "a,b," gives
// three, the last one empty, and an empty text gives one.
std::vector<std::string_view> SplitView(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    size_t from = 0;
    while (true) {
        const size_t at = text.find(sep, from);
        out.push_back(
            text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos)
            return out;
        from = at + 1;
    }
}

// Trims blanks and carriage returns at both ends and lowers ASCII letters, so "JA\r" becomes "ja"
// and can equal the codes GetAppList compares with.
String Lower(std::string_view s) {
    size_t b = 0;
    size_t e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r'))
        --e;
    std::string out(s.substr(b, e - b));
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return String::FromUtf8(out);
}

// Keeps -1, which also marks a missing date column, and turns anything lower into 0, so -5 gives
// 0. The value is read as 64 bits first, so one beyond the 32-bit range gets its own error.
int32_t DateColumn(std::string_view s) {
    const int64_t v = Number<int64_t>(s, "a release date");
    if (v < -1)
        return 0;
    if (v > INT32_MAX)
        throw core::FormatException(String(u"a release date out of range"));
    return int32_t(v);
}

}  // namespace

// ---- time and version

String TovelBase::CgiTime() {
    // Offline the device clock stands in, as text, so that ConnectTime parses both cases the same
    // way.
    if (OfflineMode())
        return String::FromUtf8(std::to_string(java::lang::JSystem::CurrentTimeMillis()));
    // Goes through HttpConnect and not Connect, so asking the time starts neither a login nor the
    // duties in Connected.
    return ReplyText(
        HttpConnect(MakeUrl(*this, String(u"time.php"), ByteArray()), ByteArray(), true));
}

void TovelBase::ConnectTime() {
    // Trimmed because Number refuses a line end after the digits.
    const std::string text = CgiTime().Trim().ToUtf8();
    util::ClockTime::SetTime(Number<int64_t>(text, "the server time"), 10);
}

String TovelBase::CgiVersion() {
    if (OfflineMode())
        return String(u"100");
    return ReplyText(
        HttpConnect(MakeUrl(*this, String(u"version.php"), ByteArray()), ByteArray(), true));
}

void TovelBase::ConnectVersion() {
    // A reply that is not a number throws before the assignment, so latestVersion_ keeps its last
    // value.
    latestVersion_ = Number<int32_t>(CgiVersion().Trim().ToUtf8(), "the latest version");
}

// ---- the app list

ByteArray TovelBase::ConnectAppList(int32_t localFileDate) {
    if (!IsUpdateAppList)
        return ByteArray();
    // This form of Connect logs in when needed and runs the duties afterwards, unlike the lineup
    // requests below.
    const ByteArray r = Connect(GetCommonServer() + u"com/cgi/appli.php?mode=update&date=" +
                                String::FromUtf8(std::to_string(localFileDate)));
    // A null and an empty reply both come back as a default ByteArray, so the caller has one case
    // to test for.
    return r.IsNull() || r.size() == 0 ? ByteArray() : r;
}

// The data is a 32-bit stamp and a text whose first line lists column ids; each later line is one
// app in that column order. With the header "2,0" the line "Foo,7" gives Name "Foo" and Pid 7. No
// data gives date -1, and a stamp without text gives an empty list with that stamp.
std::vector<GameAppli> TovelBase::LoadAppList(const ByteArray& data, int32_t& date) {
    std::vector<GameAppli> list;
    if (data.IsNull() || data.size() == 0) {
        date = -1;
        return list;
    }
    ServiceReader r(data);
    const int32_t stamp = r.I32();
    const String text = r.Str();
    if (text.IsNull() || text.IsEmpty()) {
        date = stamp;
        return list;
    }
    // The lines and fields below are views into this string, so it has to live until the last app
    // is built.
    const std::string utf8 = text.ToUtf8();
    const std::vector<std::string_view> lines = SplitView(utf8, '\n');
    int32_t column[50];
    // -1 marks a column the header does not name. If an id appears twice, the later position wins.
    std::fill(std::begin(column), std::end(column), -1);
    const std::vector<std::string_view> header = SplitView(lines[0], ',');
    for (size_t k = 0; k < header.size(); ++k) {
        const int32_t id = Number<int32_t>(header[k], "a column id");
        if (id < 0 || id >= 50)
            throw core::FormatException(String(u"a column id outside 0 to 49"));
        column[id] = int32_t(k);
    }
    list.reserve(lines.size() - 1);
    for (size_t i = 1; i < lines.size(); ++i) {
        // A line end after the last app also makes an empty line, so the text must stop without
        // one.
        if (lines[i].empty())
            throw core::FormatException(String(u"an empty line in the app list"));
        const std::vector<std::string_view> f = SplitView(lines[i], ',');
        // Extra fields are ignored. Too few are refused, which keeps every index stored in column
        // within f.
        if (f.size() < header.size())
            throw core::FormatException(String(u"an app-list line with too few fields"));
        auto at = [&](int id) {
            return column[id] < 0 ? std::string_view() : f[size_t(column[id])];
        };
        auto has = [&](int id) { return column[id] >= 0; };
        // A missing column gives a null String, while a column that is present but blank gives an
        // empty one.
        auto text = [&](int id) { return has(id) ? String::FromUtf8(at(id)) : String(); };
        GameAppli a;
        // Number refuses an empty view, so has is asked first and a missing column takes its
        // default.
        a.Pid = has(0) ? Number<int32_t>(at(0), "a product id") : 0;
        a.Language = has(1) ? Lower(at(1)) : String();
        a.Name = text(2);
        a.AndPkg = text(10);
        a.AndPrice = has(11) ? Number<int32_t>(at(11), "a price") : 0;
        a.AndDate = has(12) ? DateColumn(at(12)) : -1;
        a.IOSId = text(20);
        a.IOSPrice = has(21) ? Number<int32_t>(at(21), "a price") : 0;
        a.IOSDate = has(22) ? DateColumn(at(22)) : -1;
        a.IOSPkg = text(23);
        list.push_back(std::move(a));
    }
    date = stamp;
    return list;
}

// Tries the list shipped with the app, then the stored copy, and keeps the one with the newer
// stamp. Each has its own try, so a damaged copy does not stop the other from being used.
void TovelBase::LoadAppList() {
    auto take = [this](const ByteArray& data) {
        if (data.IsNull())
            return;
        int32_t date = 0;
        std::vector<GameAppli> list = LoadAppList(data, date);
        std::lock_guard lock(appListLock_);
        // Strictly newer wins: with a shipped list of stamp 20, a stored one of 15 or 20 is
        // ignored. Parsing is done before the lock is taken, so readers do not wait for it.
        if (date > appListDate_) {
            appList_ = std::move(list);
            appListDate_ = date;
        }
    };
    try {
        take(Storage::Read(Storage::MEDIA_RESOURCE, false, String(u"applist.txt")));
    } catch (const std::exception& e) {
        Log::Print(String(u"[TovelBase.LoadAppList] applist.txt: ") + core::ExceptionText(e));
    }
    try {
        ByteArray stored = Storage::Read(Storage::MEDIA_DATAFOLDER, false, StoredListName());
        // Decodes in place. The stored copy is scrambled by StoreAppList, whereas applist.txt is
        // read as it is.
        if (!stored.IsNull())
            util::Encrypter::Decode(stored);
        take(stored);
    } catch (const std::exception& e) {
        Log::Print(String(u"[TovelBase.LoadAppList] app/list.bin: ") + core::ExceptionText(e));
    }
}

void TovelBase::StoreAppList(const ByteArray& data) {
    int32_t date = 0;
    // Parsed first, so data that cannot be read throws before the list in memory or the file
    // changes. The new list replaces the old one without comparing dates.
    std::vector<GameAppli> list = LoadAppList(data, date);
    {
        std::lock_guard lock(appListLock_);
        appList_ = std::move(list);
        appListDate_ = date;
    }
    // Encode works in place, so it is given a copy and the caller's data stays readable.
    ByteArray scrambled = ByteArray::CopyOf(data.data(), data.size());
    util::Encrypter::Encode(scrambled);
    Storage::Write(Storage::MEDIA_DATAFOLDER, false, StoredListName(), scrambled);
}

int32_t TovelBase::GetAppListDate() const {
    std::lock_guard lock(appListLock_);
    return appListDate_;
}

std::vector<GameAppli> TovelBase::GetAppList(bool languageOnly, bool releaseOnly) {
    bool empty = false;
    {
        // The lock is dropped before LoadAppList, which takes it again itself. While the list
        // stays empty, each call tries to load it anew.
        std::lock_guard lock(appListLock_);
        empty = appList_.empty();
    }
    if (empty)
        LoadAppList();
    const bool jp = util::Language::Japanese();
    const bool en = util::Language::English();
    std::vector<GameAppli> out;
    std::lock_guard lock(appListLock_);
    for (const GameAppli& a : appList_) {
        // An app without a language passes. If the current language is neither Japanese nor
        // English, both tests are false and no app is filtered out by language.
        if (languageOnly && !String::IsNullOrEmpty(a.Language)) {
            if ((jp && !a.Language.Equals(String(u"ja"))) ||
                (en && !a.Language.Equals(String(u"en"))))
                continue;
        }
        // Type 2 asks for an Android release and type 3 for an iOS one; other types filter
        // nothing.
        if (releaseOnly) {
            if (Config::APPLI_TYPE == 2 && !a.IsReleaseAndroid())
                continue;
            if (Config::APPLI_TYPE == 3 && !a.IsReleaseIOS())
                continue;
        }
        out.push_back(a);
    }
    return out;
}

// ---- the lineup

Blocks TovelBase::ConnectLineupList(const String& time) {
    // When list updates are switched off the answer is an empty Blocks and no request goes out.
    if (!IsUpdateLineup)
        return {};
    // Asks for a split reply, and with autoLogin false there is neither a login before it nor the
    // duties after it.
    return Connect(GetCommonServer() + u"com/cgi/lineup.php" +
                       MakeQuery(String(u"mode"), String(u"list")) +
                       MakeQuery(String(u"time"), time),
                   ByteArray(), true, false);
}

Blocks TovelBase::ConnectLineupImage(const String& files) {
    // Does not look at IsUpdateLineup, so images can be fetched while list updates are off.
    return Connect(GetCommonServer() + u"com/cgi/lineup.php" +
                       MakeQuery(String(u"mode"), String(u"img")) +
                       MakeQuery(String(u"files"), files),
                   ByteArray(), true, false);
}

}  // namespace tovel::vanta::net
