/*
 * Keeps two tables of texts addressed by one range of ids: system texts read from a file lie below
 * USERHEAD, and user texts registered at run time start at it. Regist turns a text into an id and
 * Get turns the id back into the text. User texts carry the tag that was set when they were
 * registered, and Clear removes them by that tag. Serialize and Deserialize store and restore the
 * user texts alone. All of this shares one state behind one mutex.
 */
#include "framework/text/TextTable.h"

#include <limits>
#include <map>
#include <mutex>

#include "framework/core/Hooks.h"
#include "framework/core/InputStream.h"
#include "framework/core/JNumber.h"
#include "framework/core/OutputStream.h"
#include "framework/serial/StreamUtil.h"

namespace tovel::vanta::util {

using core::Ref;
using core::String;

namespace {

using Slots = std::map<int32_t, Ref<TextTable::TextData>>;

// mu guards all the other members. The map keys are positions, so a user text's key is its id less
// USERHEAD.
struct State {
    std::mutex mu;
    Slots system;
    Slots user;
    String tag = String::Empty();
    String file;
};

// Built on first use, so it is ready even for callers that run during static initialisation.
State& S() {
    static State state;
    return state;
}

// A record fills one line, so a line break inside a text is written as a backslash and an n.
String Unescape(const String& s) {
    return s.Replace(String(u"\\n"), String(u"\n"));
}

// One "strtbl.txt" record; false when it is not one.
bool ParseRecord(const String& line, Slots& table) {
    // A record is id, TAB, tag, TAB, text: 12, menu and Start give id 12 with tag menu and text
    // Start. Further TABs belong to the text.
    const int32_t tab1 = line.IndexOf(u'\t');
    if (tab1 < 0)
        return false;
    const int32_t tab2 = line.IndexOf(u'\t', tab1 + 1);
    if (tab2 < 0)
        return false;
    int32_t id;
    try {
        id = java::lang::JInteger::ParseInt(line.Substring(0, tab1).Trim());
    } catch (const core::Exception&) {
        return false;
    }
    // Higher ids would never be found here, since Get looks for them among the user texts.
    if (id < 0 || id >= TextTable::USERHEAD)
        return false;
    // A later record with the same id replaces the earlier one.
    table[id] =
        core::New<TextTable::TextData>(id, Unescape(line.Substring(tab1 + 1, tab2 - tab1 - 1)),
                                       Unescape(line.Substring(tab2 + 1)));
    return true;
}

// Expects the caller to hold the mutex.
String Text(const Slots& slots, int32_t position) {
    auto it = slots.find(position);
    return it == slots.end() ? String() : it->second->text_;
}

}  // namespace

// Affects later Regist and Clear calls; texts already registered keep their tag.
void TextTable::SetTag(const String& tag) {
    std::lock_guard lock(S().mu);
    S().tag = tag;
}

String TextTable::GetTag() {
    std::lock_guard lock(S().mu);
    return S().tag;
}

// The same text under the same tag gets its old id back, so registering twice adds nothing.
int32_t TextTable::Regist(const String& text) {
    State& s = S();
    std::lock_guard lock(s.mu);
    // Positions run in order; the first gap is the first empty slot.
    int32_t next = 0;
    int32_t firstEmpty = -1;
    for (const auto& [position, data] : s.user) {
        // With positions 0, 1 and 3 taken, the gap is 2. The walk still goes on to the end,
        // because the same text may sit behind the gap.
        if (firstEmpty < 0 && position > next)
            firstEmpty = next;
        if (data->tag_ == s.tag && data->text_ == text)
            return position + USERHEAD;
        next = position + 1;
    }
    const int32_t slot = firstEmpty >= 0 ? firstEmpty : next;
    s.user[slot] = core::New<TextData>(slot, s.tag, text);
    return slot + USERHEAD;
}

// Looks up by id alone, whatever the current tag. A negative or unknown id gives a default String.
String TextTable::Get(int32_t id) {
    State& s = S();
    std::lock_guard lock(s.mu);
    if (id >= USERHEAD)
        return Text(s.user, id - USERHEAD);
    return id < 0 ? String() : Text(s.system, id);
}

// Removes only texts with the current tag. Their positions become gaps, so Regist may give the
// same ids to other texts later.
void TextTable::Clear() {
    State& s = S();
    std::lock_guard lock(s.mu);
    for (auto it = s.user.begin(); it != s.user.end();) {
        if (it->second->tag_ == s.tag)
            it = s.user.erase(it);
        else
            ++it;
    }
}

void TextTable::Load(const Ref<core::Object>& jar) {
    const String file(u"strtbl.txt");
    {
        // The old texts go first, so a missing file leaves the system table empty rather than
        // stale. The lock is released before the hooks run, since a hook calling back into the
        // table would otherwise block on it.
        std::lock_guard lock(S().mu);
        S().system.clear();
        S().file = file;
    }
    core::Hooks& h = core::Hooks::Get();
    if (!h.jarExist(jar, file))
        return;
    const core::ByteArray bytes = h.jarGetData(jar, file);
    if (bytes.IsNull())
        return;
    const String all = String::FromUtf8(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), size_t(bytes.size())));
    Slots table;
    int32_t start = 0;
    // A final line without a line break is read too; after a closing line break the last piece is
    // empty and ParseRecord turns it down.
    while (start <= all.Length()) {
        int32_t end = all.IndexOf(u'\n', start);
        if (end < 0)
            end = all.Length();
        ParseRecord(all.Substring(start, end - start), table);
        start = end + 1;
    }
    // The finished table goes in as a whole, so other threads never see it half filled.
    std::lock_guard lock(S().mu);
    S().system = std::move(table);
}

String TextTable::GetFile() {
    std::lock_guard lock(S().mu);
    return S().file;
}

// Writes the count, then position, tag and text of each entry. Working on a copy keeps the count
// right and the lock free during slow output.
void TextTable::Serialize(java::io::OutputStream& stream) {
    Slots user;
    {
        std::lock_guard lock(S().mu);
        user = S().user;
    }
    StreamUtil::WriteInt(stream, int32_t(user.size()));
    for (const auto& [position, data] : user) {
        StreamUtil::WriteInt(stream, position);
        StreamUtil::WriteString(stream, data->tag_);
        StreamUtil::WriteString(stream, data->text_);
    }
}

// Reads what Serialize wrote. The user texts are dropped first, so an empty stream leaves none.
void TextTable::Deserialize(java::io::InputStream& stream) {
    State& s = S();
    {
        std::lock_guard lock(s.mu);
        s.user.clear();
    }
    if (stream.Available() <= 0)
        return;
    const int32_t count = StreamUtil::ReadInt(stream);
    // Entries go in as they are read, so those before a failure stay.
    for (int32_t i = 0; i < count; ++i) {
        const int32_t position = StreamUtil::ReadInt(stream);
        // The upper limit ensures that position + USERHEAD still fits an int32_t.
        if (position < 0 || position > std::numeric_limits<int32_t>::max() - USERHEAD)
            throw core::IOException(String(u"TextTable: bad user text id"));
        String tag = StreamUtil::ReadString(stream);
        String text = StreamUtil::ReadString(stream);
        // Locked for each entry only after its reads, so the lock is not held while waiting for
        // the stream.
        std::lock_guard lock(s.mu);
        s.user[position] = core::New<TextData>(position, std::move(tag), std::move(text));
    }
}

// Lets core code register and look up texts through its hooks without depending on this class.
void TextTable::InstallHooks() {
    core::Hooks& h = core::Hooks::Get();
    h.textTableRegist = [](const String& text) { return Regist(text); };
    h.textTableGet = [](int32_t id) { return Get(id); };
}

// Brings tables, tag and file name back to their starting values; installed hooks stay.
void TextTable::ResetForTest() {
    State& s = S();
    std::lock_guard lock(s.mu);
    s.system.clear();
    s.user.clear();
    s.tag = String::Empty();
    s.file = String();
}

}  // namespace tovel::vanta::util
