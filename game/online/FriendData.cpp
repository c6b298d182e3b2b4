/*
 * Keeps the player's standing with the friend server: requests go out through TovelBase::Connect,
 * text replies are parsed into Friend values, and the lasting part is packed into a SecureProperty
 * record. A refresh fetches the lists, compares the players' minutes with the stored history, adds
 * the difference to the counters and then asks the service to save. A non-empty nickname in the
 * record counts as registration, which the requests check first, except for registering and
 * fetching the list. The record, the history and the new-friend list share mu_, which is not
 * recursive; the fetched lists and the random friend are swapped as shared pointers instead.
 * MyFriend::GetInstance must run before FriendData::GetInstance returns anything but null.
 */
#include "game/online/FriendData.h"

#include <limits>
#include <string_view>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/Config.h"
#include "framework/core/ConfigSettings.h"
#include "framework/core/Exception.h"
#include "framework/core/JSystem.h"
#include "framework/core/Log.h"
#include "framework/core/URLDecoder.h"
#include "framework/core/URLEncoder.h"
#include "framework/lang/Language.h"
#include "framework/net/TovelBase.h"
#include "framework/net/TovelText.h"
#include "framework/serial/StreamUtil.h"
#include "game/boot/AppPlugin.h"

namespace game::online {

using core::ByteArray;
using core::JArray;
using core::Ref;
using core::String;
using tovel::vanta::net::TovelBase;
using tovel::vanta::net::TovelText;
using tovel::vanta::util::Log;
using tovel::vanta::util::SecureProperty;
using tovel::vanta::util::StreamUtil;

namespace {

// Friend::FromText appends this to a name that does not already end with it.
constexpr char16_t kMark = u'\b';
// The smallest entries of the two blobs: a null id and the numbers.
constexpr int64_t kHistoryEntryMin = 4 + 4 + 4;
// Two strings and three ints make up a Friend entry, so even empty strings cost 20 bytes; a
// history entry costs at least 12.
constexpr int64_t kNewFriendEntryMin = 4 + 4 + 4 + 4 + 4;

// A plain pointer that owns nothing: the object belongs to MadeFriend further down. As a
// function-local static it is ready at the first call, whatever the start-up order.
std::atomic<FriendData*>& Instance() {
    static std::atomic<FriendData*> i{nullptr};
    return i;
}

// Trimmed of spaces and control characters at both ends.
String Trimmed(const String& s) {
    // The b < e tests stop a text of blanks only, which comes out empty. U+0008 counts as a
    // control character and is cut too, while the ideographic space U+3000 stays.
    int32_t b = 0, e = s.size();
    while (b < e && s[b] <= u' ')
        ++b;
    while (e > b && s[e - 1] <= u' ')
        --e;
    return b == 0 && e == s.size() ? s : s.Substring(b, e - b);
}

// Pieces between the separators, each trimmed; an empty text has none.
std::vector<String> Split(const String& s, char16_t sep) {
    // "a,b," gives three pieces, "a", "b" and an empty one, because the text after the last
    // separator is added even when nothing is there.
    std::vector<String> out;
    if (s.IsNullOrEmpty(s))
        return out;
    int32_t from = 0;
    for (;;) {
        const int32_t at = s.IndexOf(sep, from);
        if (at < 0) {
            out.push_back(Trimmed(s.Substring(from)));
            return out;
        }
        out.push_back(Trimmed(s.Substring(from, at - from)));
        from = at + 1;
    }
}

// A decimal int as the record gives it: a sign, then digits only.
int32_t Number(const String& s) {
    // Accepts -2147483648 to 2147483647. The loop lets the magnitude reach 2147483648 because the
    // sign is applied only afterwards; the last test then refuses that value without a minus.
    const std::u16string_view v = s.view();
    size_t i = 0;
    bool negative = false;
    if (!v.empty() && (v[0] == u'-' || v[0] == u'+')) {
        negative = v[0] == u'-';
        i = 1;
    }
    // Reached by an empty text and by a lone sign, so an empty number field in a record throws
    // instead of counting as 0.
    if (i == v.size())
        throw core::FormatException(String(u"not a number: \"") + s + u"\"");
    int64_t n = 0;
    for (; i < v.size(); ++i) {
        if (v[i] < u'0' || v[i] > u'9')
            throw core::FormatException(String(u"not a number: \"") + s + u"\"");
        n = n * 10 + (v[i] - u'0');
        // Tested after each digit, so n stops growing long before a long run of digits could
        // overflow the 64 bits.
        if (n > int64_t(std::numeric_limits<int32_t>::max()) + 1)
            throw core::FormatException(String(u"number out of range: \"") + s + u"\"");
    }
    n = negative ? -n : n;
    if (n > std::numeric_limits<int32_t>::max())
        throw core::FormatException(String(u"number out of range: \"") + s + u"\"");
    return int32_t(n);
}

// Null bytes give an empty text rather than a null one, so callers need only test the size. A
// reply that holds nothing but a byte-order mark is empty as well.
String TextOf(const ByteArray& b) {
    if (b.IsNull())
        return String(u"");
    std::string_view v(reinterpret_cast<const char*>(b.data()), size_t(b.size()));
    if (v.substr(0, 3) == "\xEF\xBB\xBF")
        v.remove_prefix(3);
    return String::FromUtf8(v);
}

String Dec(int64_t v) {
    return String::FromUtf8(std::to_string(v));
}

// The product is taken in 64 bits, so a huge count cannot wrap to a small one. 100 history entries
// need at least 1200 bytes; with 1199 left this throws.
void CheckCount(int32_t count, int64_t left, int64_t entryMin) {
    if (count < 0 || int64_t(count) * entryMin > left)
        throw core::FormatException(String(u"friend save: count ") + Dec(count) +
                                    u" does not fit the bytes left");
}

// The layout is an int count followed by that many entries. A null or empty blob is an empty list;
// bytes after the last entry are ignored.
template <class T>
std::vector<T> ReadBlob(const ByteArray& blob, int64_t entryMin) {
    std::vector<T> out;
    if (blob.IsNull() || blob.size() == 0)
        return out;
    java::io::ByteArrayInputStream is(blob);
    const int32_t count = StreamUtil::ReadInt(is);
    // Must come before reserve, or a damaged count could ask for gigabytes or, when negative, for
    // an impossible size.
    CheckCount(count, is.Remaining(), entryMin);
    out.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i)
        out.push_back(T::Deserialize(is));
    return out;
}

// The counterpart of ReadBlob. An empty list still writes its zero count, so the blob itself is
// not empty.
template <class T>
ByteArray WriteBlob(const std::vector<T>& list) {
    java::io::ByteArrayOutputStream os;
    StreamUtil::WriteInt(os, int32_t(list.size()));
    for (const T& t : list)
        t.Serialize(os);
    return os.ToByteArray();
}

String Query(const char16_t* key, const String& value) {
    return TovelBase::MakeQuery(String(std::u16string_view(key)), value);
}

// The plain exception of a request an unregistered player may not make.
[[noreturn]] void NotRegistered() {
    throw core::Exception(String(u"the player has no nickname"));
}

}  // namespace

// ---- Friend

Friend Friend::FromText(const String& src) {
    // Missing trailing pieces keep the defaults and pieces after the fifth are ignored.
    // "42|Ann|3|15|0" becomes id 42, name "Ann" plus the mark, state 3, 15 minutes. The name is
    // decoded after the split, so a %7C in it turns into a bar without cutting the record.
    Friend f;
    const std::vector<String> p = Split(src, u'|');
    if (p.size() > 0)
        f.friendId_ = p[0];
    if (p.size() > 1)
        f.name_ = java::net::URLDecoder::Decode(p[1], String(u"UTF-8"));
    if (p.size() > 2)
        f.state_ = Number(p[2]);
    if (p.size() > 3)
        f.minute_ = Number(p[3]);
    if (p.size() > 4)
        f.updated_ = Number(p[4]);
    // The size test comes first, since an empty name has no last character to look at.
    if (f.name_.size() == 0 || f.name_[f.name_.size() - 1] != kMark)
        f.name_ = f.name_ + String(u"\b");
    return f;
}

Friend Friend::FromBytes(const ByteArray& src) {
    return FromText(TextOf(src));
}

// The name goes last here, unlike in the text record. Deserialize reads in exactly this order, so
// a change to one needs the same change in the other and makes blobs already saved unreadable.
void Friend::Serialize(java::io::OutputStream& os) const {
    StreamUtil::WriteString(os, friendId_);
    StreamUtil::WriteInt(os, state_);
    StreamUtil::WriteInt(os, minute_);
    StreamUtil::WriteInt(os, updated_);
    StreamUtil::WriteString(os, name_);
}

Friend Friend::Deserialize(java::io::InputStream& is) {
    Friend f;
    f.friendId_ = StreamUtil::ReadString(is);
    f.state_ = StreamUtil::ReadInt(is);
    f.minute_ = StreamUtil::ReadInt(is);
    f.updated_ = StreamUtil::ReadInt(is);
    f.name_ = StreamUtil::ReadString(is);
    return f;
}

// Minutes come before the state here, the reverse of a Friend entry; Deserialize follows the same
// order.
void FriendPlayTimeData::Serialize(java::io::OutputStream& os) const {
    StreamUtil::WriteString(os, friendId_);
    StreamUtil::WriteInt(os, minute_);
    StreamUtil::WriteInt(os, state_);
}

FriendPlayTimeData FriendPlayTimeData::Deserialize(java::io::InputStream& is) {
    FriendPlayTimeData d;
    d.friendId_ = StreamUtil::ReadString(is);
    d.minute_ = StreamUtil::ReadInt(is);
    d.state_ = StreamUtil::ReadInt(is);
    return d;
}

// ---- FriendData

FriendData::FriendData()
    : friSave_(DefaultRecord()),
      friendList_(std::make_shared<const std::vector<Friend>>()),
      applyList_(std::make_shared<const std::vector<Friend>>()) {}

FriendData* FriendData::GetInstance() {
    return Instance().load();
}

void FriendData::SetInstance(FriendData* data) {
    Instance().store(data);
}

// Gives six ints, one string and two blobs, matching the FRISAVE slot constants. Load refuses a
// record with fewer, so a new slot has to be added here and in that check.
Ref<SecureProperty> FriendData::DefaultRecord() {
    JArray<ByteArray> bins(2);
    bins[0] = ByteArray(0);
    bins[1] = ByteArray(0);
    return core::New<SecureProperty>(JArray<Ref<SecureProperty>>(0), JArray<int32_t>(6),
                                     JArray<int64_t>(0), JArray<String>{String(u"")}, bins);
}

// Works on a fresh record and local lists and takes the lock only for the final swap, which is why
// an exception on the way changes nothing. The fetched friend and request lists are not part of
// the save and stay as they are.
void FriendData::Load(const ByteArray& data) {
    Ref<SecureProperty> record = DefaultRecord();
    // An empty block is a service that never saved: the empty record.
    if (!data.IsNull() && data.size() > 0)
        record->Load(data);
    // The other methods index these slots without a test of their own, so a short record has to be
    // stopped here.
    if (record->ints.size() < 6 || record->strs.size() < 1 || record->bins.size() < 2)
        throw core::FormatException(String(u"friend save: slots missing"));
    // Both lists start empty on every load, so a second load never keeps the
    // previous player's friends.
    std::vector<FriendPlayTimeData> history;
    std::vector<Friend> added;
    const ByteArray& h = record->bins[FRISAVEB_FRIEND_HISTORY];
    // The history decides for both lists: without a history blob the new-friend blob is not read
    // at all.
    if (!h.IsNull() && h.size() > 0) {
        history = ReadBlob<FriendPlayTimeData>(h, kHistoryEntryMin);
        added = ReadBlob<Friend>(record->bins[FRISAVEB_NEW_FRIEND], kNewFriendEntryMin);
    }
    // PREVIOUS takes over the total as it was saved. RefreshFriendList later raises DIFF and TOTAL
    // but leaves this slot alone.
    record->ints[FRISAVEI_MINUTE_PREVIOUS]->Set(record->ints[FRISAVEI_MINUTE_TOTAL]->Get());
    std::lock_guard lock(mu_);
    friSave_ = record;
    friendHistory_ = std::move(history);
    newFriendList_ = std::move(added);
}

// Refreshes change only the vectors, so both blobs are packed anew before the record is turned
// into bytes, all under one lock so that counters and lists belong together.
ByteArray FriendData::Write() {
    std::lock_guard lock(mu_);
    friSave_->bins[FRISAVEB_FRIEND_HISTORY] = WriteBlob(friendHistory_);
    friSave_->bins[FRISAVEB_NEW_FRIEND] = WriteBlob(newFriendList_);
    return friSave_->ToByteArray();
}

// The slot is used as an index without a check: pass one of the FRISAVEI constants.
int32_t FriendData::GetInt(int32_t slot) const {
    std::lock_guard lock(mu_);
    return friSave_->ints[slot]->Get();
}

void FriendData::SetInt(int32_t slot, int32_t value) {
    std::lock_guard lock(mu_);
    friSave_->ints[slot]->Set(value);
}

// The nickname entry stores the name only after the server request has returned, so a failed
// registration still reads as unregistered.
bool FriendData::CheckRegistFriend() const {
    return !String::IsNullOrEmpty(GetFriendName());
}

String FriendData::GetFriendName() const {
    std::lock_guard lock(mu_);
    const auto& s = friSave_->strs[FRISAVES_FRIEND_NAME];
    // An empty slot gives a null string, which CheckRegistFriend treats like an empty nickname.
    return s ? s->Get() : String();
}

void FriendData::SetFriendName(const String& name) {
    std::lock_guard lock(mu_);
    // Puts a new object into the slot instead of writing to the old one, so it also works when the
    // slot holds null.
    friSave_->strs[FRISAVES_FRIEND_NAME] = core::New<tovel::vanta::util::SecureString>(name);
}

String FriendData::GetFriendID() {
    TovelBase* service = TovelBase::GetInstance();
    return service ? service->GetFriendId() : String(u"");
}

// Returns a copy made under the lock, so the caller can walk it while a refresh changes the
// original.
std::vector<Friend> FriendData::GetNewFriendList() const {
    std::lock_guard lock(mu_);
    return newFriendList_;
}

std::vector<FriendPlayTimeData> FriendData::GetFriendHistory() const {
    std::lock_guard lock(mu_);
    return friendHistory_;
}

// ---- requests

void FriendData::CgiRegistFriend(const String& name, int64_t minute) {
    String cgi = String(u"friend/regist_friend.php") + Query(u"name", name);
    // A minute of -1 leaves the parameter out, which is how a rename sends the name alone.
    if (minute != -1)
        cgi = cgi + Query(u"m", Dec(minute));
    TovelBase::Connect(cgi);
}

// The nickname test precedes the request, so an unregistered player causes no traffic. The reply
// is one record in the form FromText reads; a malformed number in it throws.
FriendRef FriendData::CgiSearchFriend(const String& friendId) {
    if (!CheckRegistFriend())
        NotRegistered();
    const ByteArray body = TovelBase::Connect(String(u"friend/friend_search.php") +
                                              Query(u"friendid", Trimmed(friendId)));
    if (body.IsNull() || TextOf(body).size() == 0)
        return nullptr;
    return std::make_shared<const Friend>(Friend::FromBytes(body));
}

void FriendData::CgiApplyFriend(const String& friendId) {
    if (!CheckRegistFriend())
        NotRegistered();
    TovelBase::Connect(String(u"friend/friend_apply.php") + Query(u"friendid", Trimmed(friendId)) +
                       Query(u"max", Dec(FRIEND_MAX)));
}

void FriendData::CgiApproveFriend(const String& friendId) {
    if (!CheckRegistFriend())
        NotRegistered();
    TovelBase::Connect(String(u"friend/friend_approve.php") +
                       Query(u"friendid", Trimmed(friendId)) + Query(u"max", Dec(FRIEND_MAX)));
}

void FriendData::CgiRefuseFriend(const String& friendId) {
    if (!CheckRegistFriend())
        NotRegistered();
    TovelBase::Connect(String(u"friend/friend_refuse.php") + Query(u"friendid", Trimmed(friendId)));
}

FriendRef FriendData::CgiRandomFriend() {
    // Returns null where the other requests throw, so UpdateRandomFriend simply finds no
    // suggestion for an unregistered player.
    if (!CheckRegistFriend())
        return nullptr;
    const ByteArray body = TovelBase::Connect(String(u"friend/friend_random.php"));
    if (body.IsNull() || TextOf(body).size() == 0)
        return nullptr;
    return std::make_shared<const Friend>(Friend::FromBytes(body));
}

// Sorts the records by state. "7|A|3|10|0,8|B|1|0|0,9|C|2|0|0," makes 7 a friend and 8 a received
// request; 9, a request this player sent, goes into neither list.
FriendList FriendData::ReadFriendList(const ByteArray& body) {
    const String text = TextOf(body);
    if (text.size() == 0) {
        if (tovel::common::cfg::Config::PRINT)
            Log::Print(String(u"[After]    recv.Length == 0"));
        return GetFriendList();
    }
    auto friends = std::make_shared<std::vector<Friend>>();
    auto applies = std::make_shared<std::vector<Friend>>();
    for (const String& piece : Split(text, u',')) {
        // A trailing comma leaves an empty piece, which is no player.
        if (piece.size() == 0)
            continue;
        Friend f = Friend::FromText(piece);
        if (f.state_ == Friend::STATE_APPLY)
            applies->push_back(std::move(f));
        else if (f.state_ == Friend::STATE_FRIEND)
            friends->push_back(std::move(f));
    }
    FriendList published = friends;
    // Readers that loaded the old pointer keep the old vector alive until they drop it, so a
    // screen in the middle of drawing is not disturbed.
    std::atomic_store(&friendList_, published);
    std::atomic_store(&applyList_, FriendList(applies));
    return published;
}

// Credits the minutes friends have played since the last refresh. An unregistered player is passed
// over silently; a failure is logged and thrown on, so that the calling worker can show its error
// window.
void FriendData::RefreshFriendList() {
    if (!CheckRegistFriend())
        return;
    try {
        // The fetch publishes both lists, so the requests have to be read after it. It also runs
        // before the lock is taken, which keeps mu_ free during the network call.
        const FriendList friends = CgiGetFriendList();
        const FriendList applies = GetApplyList();
        {
            std::lock_guard lock(mu_);
            int64_t gain = 0;
            // Handles one listed player. With 10 minutes in the history and 25 from the server the
            // gain is 15; a friend without an entry is added to the history and the new-friend
            // list and brings the full 25. A requester without an entry leaves no trace.
            auto walk = [&](const Friend& f) {
                for (FriendPlayTimeData& h : friendHistory_) {
                    if (!h.friendId_.Equals(f.friendId_))
                        continue;
                    if (f.state_ == Friend::STATE_FRIEND) {
                        // A smaller number from the server adds nothing instead of taking minutes
                        // away, yet the history still adopts it as the next base.
                        gain += std::max<int64_t>(0, int64_t(f.minute_) - h.minute_);
                        h.minute_ = f.minute_;
                    }
                    h.state_ = f.state_;
                    return;
                }
                if (f.state_ == Friend::STATE_FRIEND) {
                    friendHistory_.push_back({f.friendId_, f.minute_, Friend::STATE_FRIEND});
                    newFriendList_.push_back(f);
                    gain += f.minute_;
                }
            };
            for (const Friend& f : *friends)
                walk(f);
            for (const Friend& f : *applies)
                walk(f);
            for (int32_t slot : {FRISAVEI_MINUTE_DIFF, FRISAVEI_MINUTE_TOTAL}) {
                auto& held = friSave_->ints[slot];
                held->Set(int32_t(int64_t(held->Get()) + gain));
            }
            // A friend missing from the fetched list is marked -1 but keeps the entry and its
            // minutes. One who left at 40 and returns with 55 therefore adds 15, not 55, and is
            // not listed as new again.
            for (FriendPlayTimeData& h : friendHistory_) {
                if (h.state_ != Friend::STATE_FRIEND)
                    continue;
                bool listed = false;
                for (const Friend& f : *friends)
                    listed = listed || f.friendId_.Equals(h.friendId_);
                if (!listed)
                    h.state_ = -1;
            }
        }
        // Saving comes after the block that holds mu_, because Write takes the same lock.
        if (TovelBase* service = TovelBase::GetInstance())
            service->Save();
    } catch (const std::exception& e) {
        if (tovel::common::cfg::Config::PRINT)
            Log::Print(String(u"RefreshFriendList: ") + core::ExceptionText(e));
        throw;
    }
}

bool FriendData::UpdateRandomFriend() {
    FriendRef got;
    try {
        got = CgiRandomFriend();
    } catch (const std::exception& e) {
        if (tovel::common::cfg::Config::PRINT)
            Log::Print(String(u"UpdateRandomFriend: ") + core::ExceptionText(e));
        got = nullptr;
    }
    // Stored after a failure too, so an earlier suggestion disappears instead of lingering.
    std::atomic_store(&randomFriend_, got);
    return got != nullptr;
}

void FriendData::ActionSendMail(const String& subject, const String& text) {
    boot::AppPlugin::LaunchMailer(subject, text);
}

bool FriendData::IsEffectiveRegistName(const String& name, int32_t max) {
    if (String::IsNullOrEmpty(name) || Trimmed(name).size() == 0)
        return false;
    // The length counts UTF-16 units before trimming, so a surrogate pair uses two of them; -1
    // means no limit.
    if (max != -1 && name.size() > max)
        return false;
    // A lone surrogate has no UTF-8 form: the server would get U+FFFD.
    for (int32_t i = 0; i < name.size(); ++i) {
        const char16_t c = name[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            // A high half needs a low half right behind it: D83D DE00 passes and both units are
            // skipped, while D83D at the end of the name is refused.
            if (i + 1 >= name.size() || name[i + 1] < 0xDC00 || name[i + 1] > 0xDFFF)
                return false;
            ++i;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return false;
        }
    }
    try {
        return Trimmed(java::net::URLEncoder::Encode(name, String(u"UTF-8"))).size() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

// Counts at most one second per call and restarts the interval from now, so a ten-minute pause
// adds one second rather than 600. Sixty counted seconds make one minute in the record. Only that
// slot is locked; the two counters are not, so the calls must come from one thread.
void FriendData::UpdatePlayTime() {
    const int64_t now = java::lang::JSystem::CurrentTimeMillis();
    if (playTimeBegin_ == -1) {
        playTimeBegin_ = now;
        playTimeSec_ = 0;
    }
    if (now - playTimeBegin_ > 1000) {
        playTimeBegin_ = now;
        ++playTimeSec_;
    }
    if (playTimeSec_ >= 60) {
        playTimeSec_ = 0;
        std::lock_guard lock(mu_);
        auto& held = friSave_->ints[FRISAVEI_MINUTE_MY];
        held->Set(held->Get() + 1);
    }
}

// ---- MyFriend

namespace {
// Owns the service. MadeLock has to be held around each use, as GetInstance and ForgetProcess do.
std::unique_ptr<MyFriend>& MadeFriend() {
    static std::unique_ptr<MyFriend> m;
    return m;
}
std::mutex& MadeLock() {
    static std::mutex m;
    return m;
}
}  // namespace

MyFriend::MyFriend() {
    FRIEND_MAX = 10;
    const bool jp = tovel::vanta::util::Language::Japanese();
    const String subject =
        jp ? String(u"フレンド申請 まどろみ♪製菓工房") : String(u"Friend Request (Fennic Parlor)");
    // Both subjects share one text; the language is looked up once, here, so a later change of
    // language does not reach these strings.
    INTRODUCTION_SUBJECT = TovelText::LT(subject);
    INTRODUCTION_APPLY_SUBJECT = TovelText::LT(subject);
    INTRODUCTION_APPLY_TEXT = TovelText::LT(
        jp ? String(u"まどろみ♪製菓工房for Androidで\nフレンド申請したよ!\n承認してね。")
           : String(u"I'd like to be friends in Fennic Parlor for Android. Please approve my "
                    u"request!"));
    const String link = String(u"https://") + tovel::common::cfg::BuildSettings().portalHost +
                        u"/friend/?zq=" + Dec(tovel::common::cfg::Config::PID) + u"&dl=store";
    // The <0> stays in the text until an invitation is sent, when it is replaced by the player's
    // ID. The link is added after LT has run, so it is not passed through translation.
    INTRODUCTION_TEXT =
        TovelText::LT(jp ? String(u"まどろみ♪製菓工房for Androidをインストールして\nフレンド"
                                  u"で\nID：「<0>」\nを探してね。\n\nDLはこっちだよ\n")
                         : String(u"Try Fennic Parlor for Android and search for the ID "
                                  u"\"<0>\" to find me.<br><br>You can download the app "
                                  u"here:<br>")) +
        link;
}

MyFriend* MyFriend::GetInstance() {
    std::lock_guard lock(MadeLock());
    if (!MadeFriend()) {
        // Uses new because the constructor is private, out of reach of make_unique. The base
        // pointer is set only once the object is complete, under the lock that keeps two threads
        // from making two services.
        MadeFriend().reset(new MyFriend());
        SetInstance(MadeFriend().get());
    }
    return MadeFriend().get();
}

void MyFriend::ForgetProcess() {
    std::lock_guard lock(MadeLock());
    // The shared pointer is cleared before the object goes, so FriendData::GetInstance does not
    // hand out a destroyed service.
    SetInstance(nullptr);
    MadeFriend().reset();
}

FriendList MyFriend::CgiGetFriendList() {
    return ReadFriendList(TovelBase::Connect(String(u"friend/friend_get.php")));
}

}  // namespace game::online
