/*
 * Makes a weighted random choice of other games to advertise, loads their pictures and counts how
 * often each was shown. Start sends the server the time of the list it has, stores a newer list if
 * one comes, and otherwise uses the stored list or the one inside lineup.dat. The list is parsed
 * into LineupData entries, from which the requested number is drawn. showCount_, indexed by game
 * id, influences the next draw and is saved and restored through Write and Load. SetAppliLinkUrl
 * has to run before a list is parsed, because its pattern becomes the entries' links.
 */
#include "framework/ui/LineupManager.h"

#include <climits>
#include <exception>
#include <filesystem>
#include <string>

#include "framework/app/AppHooks.h"
#include "framework/app/PluginLink.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/JRandom.h"
#include "framework/core/JSystem.h"
#include "framework/core/Log.h"
#include "framework/core/StringUtil.h"
#include "framework/lang/Language.h"
#include "framework/render/Image.h"
#include "framework/resource/Compressor.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/Storage.h"

namespace tovel::vanta::lineup {

using core::ByteArray;
using core::String;
using tovel::common::cfg::Config;
using util::Log;
using util::Storage;

namespace {

constexpr char16_t kFolder[] = u"lineup/";

// Takes in all control characters as well as the space, so Trim also removes the carriage return
// of a CR LF line end.
bool Blank(char16_t c) {
    return c <= 32;
}

std::u16string_view Trim(std::u16string_view s) {
    while (!s.empty() && Blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && Blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Pieces between separators, each trimmed; the text after the last one is
// always a piece.
std::vector<std::u16string_view> Pieces(std::u16string_view s, char16_t sep) {
    // Empty text still gives one empty piece, so a caller may read the first piece unchecked;
    // "a,,b" gives "a", "" and "b". The pieces are views into s, whose text must outlive them.
    std::vector<std::u16string_view> out;
    size_t start = 0;
    for (;;) {
        const size_t end = s.find(sep, start);
        out.push_back(Trim(s.substr(start, end == std::u16string_view::npos ? end : end - start)));
        if (end == std::u16string_view::npos)
            return out;
        start = end + 1;
    }
}

// Reads a decimal number with an optional sign. Empty text, a lone sign or any other character
// throws, so a damaged number is not taken as 0.
int32_t Int(std::u16string_view s) {
    size_t i = 0;
    const bool negative = !s.empty() && s[0] == u'-';
    if (negative || (!s.empty() && s[0] == u'+'))
        i = 1;
    if (i >= s.size())
        throw core::FormatException();
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < u'0' || s[i] > u'9')
            throw core::FormatException();
        v = v * 10 + (s[i] - u'0');
        // Tested after each digit, so the 64-bit value cannot overflow on long input. The limit is
        // one above INT32_MAX to let "-2147483648" through; the same digits without the minus are
        // refused after the loop.
        if (v > int64_t(INT32_MAX) + 1)
            throw core::OverflowException();
    }
    v = negative ? -v : v;
    if (v > INT32_MAX)
        throw core::OverflowException();
    return int32_t(v);
}

String Decimal(int64_t v) {
    return String::FromUtf8(std::to_string(v));
}

void Print(const String& where, const std::exception& e) {
    if (Config::PRINT)
        Log::Info(String(u"[LineupManager.") + where + u"]", &e);
}

// Missing and empty bytes both mean no picture and give null, without a call to the image loader.
core::Ref<ui::Image> Picture(const ByteArray& bytes) {
    if (bytes.IsNull() || bytes.Length() == 0)
        return nullptr;
    return ui::Image::Load(bytes, ui::Image::Format::Default, ui::Image::Filter::Default);
}

ByteArray ReadResource(const String& name) {
    return Storage::Read(Storage::MEDIA_RESOURCE, false, name);
}

}  // namespace

// ---- one entry

void LineupData::Load(int32_t gameId, const String& src) {
    // An entry is text@link@file@priority@weights, with the weights as id,weight pairs joined by
    // "&". "Play@abc@_a@5@0,10&7,30" gives priority 5 and the weights (0,10) and (7,30). Fields
    // after the fifth are ignored. A bad field throws with the object partly filled, so the caller
    // must drop it.
    const std::vector<std::u16string_view> f = Pieces(src.view(), u'@');
    if (f.size() < 5)
        throw core::FormatException(String(u"lineup entry: too few fields"));
    gameId_ = gameId;
    explain_ = String(f[0]);
    url_ = String(f[1]);
    file_ = String(f[2]);
    priority_ = Int(f[3]);
    ratio_.clear();
    for (std::u16string_view pair : Pieces(f[4], u'&')) {
        const std::vector<std::u16string_view> p = Pieces(pair, u',');
        if (p.size() != 2)
            throw core::FormatException(String(u"lineup entry: a weight is not a pair"));
        ratio_.emplace_back(Int(p[0]), Int(p[1]));
    }
}

// Game 12 with the file field "_a" gives "zq12_a.png". The field comes from the list, so users of
// the name check it with SafeName first.
String LineupData::GetFileName() const {
    return String(u"zq") + Decimal(gameId_) + (file_.IsNull() ? String(u"") : file_) + u".png";
}

// Gives the entry's weight when shown inside game pid; 0 keeps it out. That is the result for an
// entry without text or link, for the game itself and for a game not in apps.
int32_t LineupData::GetRatio(int32_t pid, const std::vector<net::GameAppli>& apps) const {
    if (String::IsNullOrEmpty(explain_) || String::IsNullOrEmpty(url_))
        return 0;
    if (gameId_ == pid)
        return 0;
    bool listed = false;
    for (const net::GameAppli& a : apps)
        listed = listed || a.Pid == gameId_;
    if (!listed || ratio_.empty())
        return 0;
    // Pair 0 is the default and its id is not compared. A later pair for pid wins unless its
    // weight is -1, which means the default: with (0,10), (7,30), (9,-1), game 7 gets 30 while
    // games 9 and 5 get 10.
    for (size_t i = 1; i < ratio_.size(); ++i)
        if (ratio_[i].first == pid && ratio_[i].second != -1)
            return ratio_[i].second;
    return ratio_[0].second < 0 ? 0 : ratio_[0].second;
}

int32_t LineupData::GetRatio() const {
    net::TovelBase* base = net::TovelBase::GetInstance();
    return base ? GetRatio(Config::PID, base->GetAppList(true, true)) : 0;
}

// Looks in lineup.dat first and then among the stored files. Unlike LoadPicture it does not ask
// the server.
bool LineupData::LoadImage() {
    const String name = GetFileName();
    if (!LineupManager::SafeName(name))
        return false;
    try {
        const ByteArray archive = ReadResource(String(u"lineup.dat"));
        if (!archive.IsNull()) {
            util::JarInflater jar(archive);
            if (jar.GetSize(name) != -1)
                image_ = Picture(jar.GetData(name));
            jar.Close();
        }
        if (!image_)
            image_ = Picture(LineupManager::GetPreferences(name));
    } catch (const std::exception& e) {
        Print(String(u"LoadImage"), e);
        image_ = nullptr;
    }
    return bool(image_);
}

void LineupData::UnloadImage() {
    if (image_)
        image_->Dispose();
    image_ = nullptr;
}

// ---- the manager

bool LineupManager::SafeName(const String& name) {
    // Names can come from the server's list and become part of a storage path, so only short names
    // of plain ASCII letters, digits, dots, underscores and hyphens pass.
    if (String::IsNullOrEmpty(name) || name.Length() > 128 || name.Contains(String(u"..")))
        return false;
    for (char16_t c : name.view()) {
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                        (c >= u'0' && c <= u'9') || c == u'.' || c == u'_' || c == u'-';
        if (!ok)
            return false;
    }
    // The joined path must still name a file right inside the folder.
    const std::filesystem::path joined =
        (std::filesystem::path("lineup") / name.ToUtf8()).lexically_normal();
    // Catches what the character test lets through: "." normalizes to the folder itself, leaving
    // an empty file name that differs from the input.
    return joined.parent_path() == std::filesystem::path("lineup") &&
           joined.filename().string() == name.ToUtf8();
}

void LineupManager::PutPreferences(const String& key, const ByteArray& data) {
    if (!SafeName(key))
        throw core::ArgumentException(String(u"lineup: not a plain file name"));
    Storage::Write(Storage::MEDIA_DATAFOLDER, true, String(kFolder) + key,
                   data.IsNull() ? ByteArray(0) : data);
}

// Null for a refused name and for a missing or unreadable file, so callers need only one test
// before turning to another source.
ByteArray LineupManager::GetPreferences(const String& key) {
    if (!SafeName(key) || !ExistPreferences(key))
        return ByteArray();
    return Storage::Read(Storage::MEDIA_DATAFOLDER, true, String(kFolder) + key);
}

// Existence is found by reading the whole file; a read that throws counts as missing.
bool LineupManager::ExistPreferences(const String& key) {
    if (!SafeName(key))
        return false;
    try {
        return !Storage::Read(Storage::MEDIA_DATAFOLDER, true, String(kFolder) + key).IsNull();
    } catch (const std::exception&) {
        return false;
    }
}

void LineupManager::SetAppliLinkUrl() {
    String pkg = ui::AppHooks::Plugin().GetPackageName();
    if (pkg.IsNull())
        pkg = String(u"");
    // The last part of the package name identifies the advertising game: "com.example.puzzle"
    // gives "puzzle", and a name without a dot is used whole.
    const int32_t dot = pkg.LastIndexOf(u'.');
    const String shortName = dot < 0 ? pkg : pkg.Substring(dot + 1);
    // The "<0>" stays in until ParseLineupList puts in an entry's link. %3D and %26 are an escaped
    // "=" and "&", which keep the inner parameters together as the value of referrer.
    appliLinkUrl_ = String(
                        u"market://details?id=<0>&referrer=utm_source%3Dappli%26utm_medium%"
                        u"3Dhouse_ad%26utm_content%3D") +
                    shortName + u"_title%26utm_campaign%3Dbanner";
}

void LineupManager::Load(const ByteArray& blob) {
    const int32_t n = blob.IsNull() ? 0 : blob.Length();
    // A save made before any count was kept holds an empty block.
    if (n == 0) {
        showCount_.clear();
        return;
    }
    if (n < 2)
        throw core::EndOfStreamException();
    // The block starts with a big-endian 16-bit count, followed by one byte for each game id from
    // 0 up. Bytes 1 and 2 mean 258 counts; a first byte of 0x80 or more turns negative and is
    // refused below.
    const int32_t count = int16_t(uint16_t(blob[0] << 8 | blob[1]));
    if (count < 0 || count > n - 2)
        throw core::EndOfStreamException();
    // Filled apart from the member, so a block refused above leaves the present counts as they
    // were.
    std::vector<int32_t> counts(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        counts[size_t(i)] = int8_t(blob[2 + i]);
    showCount_ = std::move(counts);
}

ByteArray LineupManager::Write() const {
    // Load reads the length as a signed 16-bit number, so 32767 is the most that can be written;
    // counts of higher ids are left out.
    const int32_t count = int32_t(std::min<size_t>(showCount_.size(), 32767));
    ByteArray out(2 + count);
    out[0] = uint8_t(count >> 8);
    out[1] = uint8_t(count);
    for (int32_t i = 0; i < count; ++i)
        out[2 + i] = uint8_t(showCount_[size_t(i)]);
    return out;
}

std::vector<LineupEntry> LineupManager::ParseLineupList(const ByteArray& data,
                                                        const String& linkPattern, int32_t language,
                                                        int32_t pid,
                                                        const std::vector<net::GameAppli>& apps) {
    const ByteArray expanded = util::Compressor::Expand(data, kListLimitBytes);
    std::string_view bytes(reinterpret_cast<const char*>(expanded.data()),
                           size_t(expanded.IsNull() ? 0 : expanded.Length()));
    // Int takes nothing but a sign and digits, so a byte order mark left before the first id would
    // make the whole list fail.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    const String text = String::FromUtf8(bytes);
    const std::vector<std::u16string_view> lines = Pieces(text.view(), u'\n');
    std::vector<std::vector<LineupEntry>> slots;
    slots.reserve(lines.size());
    for (std::u16string_view line : lines) {
        // The text after the last line feed is also a line, so a list that is empty or ends with a
        // line feed is refused as a whole.
        if (line.empty())
            throw core::FormatException(String(u"lineup list: an empty line"));
        // Field 0 is the game id and field n the entry for language n - 1. Trimming the line has
        // already removed trailing tabs, so games may have different numbers of languages.
        const std::vector<std::u16string_view> fields = Pieces(line, u'\t');
        const int32_t id = Int(fields[0]);
        // Made at full width with null entries, so an empty or dropped field does not shift the
        // languages after it.
        std::vector<LineupEntry>& game = slots.emplace_back(fields.size() - 1);
        for (size_t n = 1; n < fields.size(); ++n) {
            if (fields[n].empty())
                continue;
            auto entry = std::make_shared<LineupData>();
            entry->Load(id, String(fields[n]));
            // Only "http://" marks an address; an empty field leaves "<0>" in.
            if (entry->url_.Length() == 0)
                entry->url_ = linkPattern;
            else if (!entry->url_.Contains(String(u"http://")))
                entry->url_ = util::StringUtil::Replace(linkPattern, String(u"<0>"), entry->url_);
            // Entries without weight in this game are dropped before the language is chosen, so
            // they cannot stop the search for another language.
            if (entry->GetRatio(pid, apps) > 0)
                game[n - 1] = std::move(entry);
        }
    }
    std::vector<LineupEntry> list;
    // Goes down from the wanted language to 0 and stops at the first with any entry. With language
    // 2 empty and two games in language 1, those two are the list and language 0 is not looked at.
    // The fallback is for the whole list, not for each game.
    for (int32_t l = language; l >= 0 && list.empty(); --l)
        for (const auto& game : slots)
            if (size_t(l) < game.size() && game[size_t(l)])
                list.push_back(game[size_t(l)]);
    return list;
}

// A list that cannot be parsed leaves the earlier one in place, since the assignment comes last.
// Without a TovelBase there are no known games, every weight is 0 and the result is empty.
void LineupManager::LoadLineupList(const ByteArray& data) {
    try {
        net::TovelBase* base = net::TovelBase::GetInstance();
        const std::vector<net::GameAppli> apps =
            base ? base->GetAppList(true, true) : std::vector<net::GameAppli>();
        lineupList_ =
            ParseLineupList(data, appliLinkUrl_, util::Language::Get(), Config::PID, apps);
    } catch (const std::exception& e) {
        Print(String(u"LoadLineupList"), e);
    }
}

bool LineupManager::LoadPicture(LineupData& entry, util::JarInflater* jar) {
    const String name = entry.GetFileName();
    // A name the server made unsafe is a picture that is not there.
    if (!SafeName(name))
        return false;
    // The first source that has the name decides: the archive, if one was passed, then the stored
    // files, then the server.
    try {
        if (jar && jar->GetSize(name) != -1) {
            entry.image_ = Picture(jar->GetData(name));
        } else if (ExistPreferences(name)) {
            entry.image_ = Picture(GetPreferences(name));
        } else if (net::TovelBase* base = net::TovelBase::GetInstance()) {
            const net::Blocks blocks = base->ConnectLineupImage(name);
            // Only a reply with bytes is stored, because from then on the stored file is used
            // instead of asking again.
            if (!blocks.empty() && !blocks[0].IsNull() && blocks[0].Length() > 0) {
                PutPreferences(name, blocks[0]);
                entry.image_ = Picture(blocks[0]);
            }
        }
    } catch (const std::exception& e) {
        Print(String(u"Start"), e);
        entry.image_ = nullptr;
    }
    return bool(entry.image_);
}

void LineupManager::Start(int32_t num) {
    SetAppliLinkUrl();
    const ByteArray archive = ReadResource(String(u"lineup.dat"));
    if (archive.IsNull())
        return;
    std::unique_ptr<util::JarInflater> jar;
    try {
        jar = std::make_unique<util::JarInflater>(archive);
        String time;
        // The time of the stored list goes before the one in the archive, which only counts until
        // a reply has been stored.
        if (const ByteArray t = GetPreferences(String(u"update.txt")); !t.IsNull() && t.Length())
            time = String::FromUtf8(
                std::string_view(reinterpret_cast<const char*>(t.data()), size_t(t.Length())));
        if (String::IsNullOrEmpty(time) && jar->GetSize(String(u"update.txt")) != -1) {
            const ByteArray t = jar->GetData(String(u"update.txt"));
            time = String::FromUtf8(std::string_view(reinterpret_cast<const char*>(t.data()),
                                                     size_t(t.IsNull() ? 0 : t.Length())));
        }
        if (time.IsNull())
            time = String(u"");
        if (net::TovelBase* base = net::TovelBase::GetInstance()) {
            net::Blocks blocks;
            // Caught here and not by the outer handler, so a failed connection does not end Start.
            try {
                blocks = base->ConnectLineupList(time);
            } catch (const std::exception& e) {
                // No answer: the stored or built-in list is used.
                Print(String(u"Start"), e);
            }
            if (!blocks.empty()) {
                // The list is written before its time. If this write throws, the old time remains
                // and the next request does not claim a list that was not stored.
                PutPreferences(String(u"list.bin"), blocks[0]);
                if (blocks.size() > 1)
                    PutPreferences(String(u"update.txt"), blocks[1]);
                else if (Config::PRINT)
                    Log::Print(String(u"[LineupManager.Start] the reply holds no time"));
            }
        }
        ByteArray list = GetPreferences(String(u"list.bin"));
        if (list.IsNull() && jar->GetSize(String(u"list.bin")) != -1)
            list = jar->GetData(String(u"list.bin"));
        if (list.IsNull()) {
            jar->Close();
            return;
        }
        LoadLineupList(list);

        int32_t highest = 0;
        for (const auto& e : lineupList_)
            highest = std::max(highest, e->gameId_);
        // Makes room for the highest id, since the counts are indexed by game id below. The vector
        // is only enlarged, so counts of games missing from this list survive.
        if (size_t(highest) + 1 > showCount_.size())
            showCount_.resize(size_t(highest) + 1, 0);

        std::vector<int64_t> weights(lineupList_.size());
        for (size_t i = 0; i < lineupList_.size(); ++i) {
            const LineupData& e = *lineupList_[i];
            int64_t w = e.GetRatio();
            // Puts prioritized games that were not shown yet ahead of the rest: a weight of 10
            // becomes 10000010, and against a shown game of weight 30 it is drawn 10000010 times
            // in 10000040.
            if (e.gameId_ >= 0 && showCount_[size_t(e.gameId_)] == 0 && e.priority_ > 0)
                w += 10000000;
            // GetRatio gives the running game 0, but the bonus above could have lifted it again.
            if (e.gameId_ == Config::PID)
                w = 0;
            weights[i] = w;
        }
        java::util::JRandom random(java::lang::JSystem::CurrentTimeMillis());
        std::vector<LineupEntry> chosen;
        while (int32_t(chosen.size()) < num) {
            int64_t sum = 0;
            for (int64_t w : weights)
                sum += w;
            // NextInt needs a bound above 0, and a sum of 0 means that no candidate is left.
            if (sum < 1)
                break;
            // NextInt takes a 32-bit bound, while many bonuses together can exceed it; hence the
            // cap.
            const int64_t r = random.NextInt(int32_t(std::min<int64_t>(sum, INT32_MAX)));
            int64_t running = 0;
            size_t pick = 0;
            for (; pick < weights.size(); ++pick) {
                running += weights[pick];
                // With weights 10 and 30, r from 0 to 9 picks the first and 10 to 39 the second.
                // An entry of weight 0 does not raise the sum and so is not picked.
                if (running > r)
                    break;
            }
            if (pick >= weights.size())
                break;
            LineupData& e = *lineupList_[pick];
            if (LoadPicture(e, jar.get()))
                chosen.push_back(lineupList_[pick]);
            // Taken out whether or not its picture loaded. This prevents duplicates and makes the
            // loop end once all entries were tried.
            weights[pick] = 0;
        }
        // All or nothing: with fewer pictures than asked for, no count changes, showLineups_ is
        // not replaced and the loaded pictures are released.
        if (int32_t(chosen.size()) == num) {
            for (const auto& e : chosen)
                if (e->gameId_ >= 0)
                    showCount_[size_t(e->gameId_)]++;
            showLineups_ = std::move(chosen);
        } else {
            UnloadImage();
        }
        jar->Close();
    } catch (const std::exception& e) {
        // The jar is still null when its constructor was what threw.
        if (jar)
            jar->Close();
        Print(String(u"Start"), e);
    }
}

// Both lists are walked because the shown entries may come from a list that has since been
// replaced. An entry in both is disposed once, as its image is null the second time.
void LineupManager::UnloadImage() {
    for (const auto& e : lineupList_)
        e->UnloadImage();
    for (const auto& e : showLineups_)
        e->UnloadImage();
}

// Loads the list on first use from the stored file or the archive, without the server and without
// pictures. An empty result is not remembered, so the next call tries again. The reference is to
// the member itself, and a later load changes what it shows.
const std::vector<LineupEntry>& LineupManager::GetLineups() {
    if (lineupList_.empty()) {
        SetAppliLinkUrl();
        try {
            ByteArray list = GetPreferences(String(u"list.bin"));
            if (list.IsNull()) {
                const ByteArray archive = ReadResource(String(u"lineup.dat"));
                if (!archive.IsNull()) {
                    util::JarInflater jar(archive);
                    if (jar.GetSize(String(u"list.bin")) != -1)
                        list = jar.GetData(String(u"list.bin"));
                    jar.Close();
                }
            }
            if (!list.IsNull())
                LoadLineupList(list);
        } catch (const std::exception& e) {
            Print(String(u"GetLineups"), e);
        }
    }
    return lineupList_;
}

}  // namespace tovel::vanta::lineup
