// The start-up batch: requests that the previous run asked for are sent as
// one combined request, and each later request with the same address and
// body takes its answer from it once.

#include <chrono>

#include "framework/core/Base64.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Log.h"
#include "framework/net/ServiceStream.h"
#include "framework/net/TovelBase.h"
#include "framework/resource/PlayerPrefs.h"

namespace tovel::vanta::net {

using core::ByteArray;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::util::Base64;
using tovel::vanta::util::Log;
using tovel::vanta::util::PlayerPrefs;

namespace {

// StartConnectBatching fills cgiList and batching and empties the other two lists.
// RegistConnectBatching then hands out answers from batching and adds to fresh and seen, and
// EndConnectBatching stores fresh as the record for the next start. The mutex guards all four
// lists, while the on/off switch isStartConnectBatching_ belongs to TovelBase.
struct BatchState {
    std::mutex mu;
    // The number is 1 when a recorded command matching the pattern is to be kept although this run
    // did not ask for it, otherwise 0. The pattern is stored already wrapped in \b.
    std::vector<std::pair<int32_t, String>> cgiList;
    // A null result_ in here means that the combined reply held no answer or that the answer has
    // been handed out.
    std::vector<TovelBase::ConnectCommand> batching;
    // Holds no two commands with the same address and body, since RegistConnectBatching looks for
    // an equal one first.
    std::vector<TovelBase::ConnectCommand> fresh;
    std::vector<String> seen;
};

// A function-local static is built on the first call, and the language makes that safe between
// threads, so no order of static initialisers matters.
BatchState& Batch() {
    static BatchState s;
    return s;
}

const String& RecordKey() {
    static const String key(u"BATCH_CONNECTION");
    return key;
}

// Each entry must stay inside the subset Tokenize accepts. A "1" before a tab is the carry-over
// flag that StartConnectBatching cuts off; entries without a tab get 0.
constexpr const char16_t* kBuiltIn[] = {
    u"login\\.php\\?userid=[0-9]+",
    u"counter\\.php\\?values=boot\\+1&",
    u"appli\\.php\\?mode=update",
    u"regist_friend\\.php",
    u"friend_get\\.php",
    u"arena_log\\.php\\?mode=list",
    u"gamedata\\.php\\?mode=get",
    u"1\tlineup\\.php\\?mode=list",
    u"friend_random\\.php",
};

// The pattern subset: literal units, "\." "\?" "\+" "\b" and "[0-9]+".
struct Token {
    enum Kind { Literal, Digits, Boundary } kind;
    // Read for Literal tokens; the other two kinds leave it 0.
    char16_t unit = 0;
};

// Stops with false at the first construct outside the subset, and out may then hold part of the
// pattern. For example "a\.b[0-9]+" gives the literals 'a', '.', 'b' and then Digits.
bool Tokenize(std::u16string_view p, std::vector<Token>& out) {
    static constexpr std::u16string_view kMeta = u".?+*()[]{}|^$\\";
    for (size_t i = 0; i < p.size(); ++i) {
        const char16_t c = p[i];
        if (c == u'\\') {
            // A backslash as the last unit has nothing to escape, and reading on would pass the
            // end.
            if (i + 1 >= p.size())
                return false;
            const char16_t e = p[++i];
            if (e == u'b')
                out.push_back({Token::Boundary});
            else if (e == u'.' || e == u'?' || e == u'+')
                out.push_back({Token::Literal, e});
            else
                return false;
        } else if (c == u'[') {
            // substr clips at the end, so a cut-off "[0-9" compares unequal and is refused.
            if (p.substr(i, 6) != u"[0-9]+")
                return false;
            out.push_back({Token::Digits});
            // Together with the loop's own ++i this skips the six units of "[0-9]+".
            i += 5;
        } else if (kMeta.find(c) != std::u16string_view::npos) {
            // A bare metacharacter is refused and not taken literally: "a.php" fails here,
            // "a\.php" passes.
            return false;
        } else {
            out.push_back({Token::Literal, c});
        }
    }
    return true;
}

// A position past the end counts as no word unit, which lets Boundary match at the end of the
// text.
bool Word(std::u16string_view t, size_t i) {
    if (i >= t.size())
        return false;
    const char16_t c = t[i];
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
           c == u'_';
}

// Tells whether the tokens from k on match t starting exactly at i. The match need not reach the
// end of t, and the recursion goes at most one level deeper per token.
bool MatchAt(const std::vector<Token>& tokens, size_t k, std::u16string_view t, size_t i) {
    if (k == tokens.size())
        return true;
    const Token& tok = tokens[k];
    switch (tok.kind) {
        case Token::Literal:
            return i < t.size() && t[i] == tok.unit && MatchAt(tokens, k + 1, t, i + 1);
        case Token::Boundary: {
            // i > 0 is checked first because i - 1 would wrap around at 0. At position 0 of
            // "login.php" nothing stands before and 'l' is a word unit, so it is a boundary.
            const bool before = i > 0 && Word(t, i - 1);
            return before != Word(t, i) && MatchAt(tokens, k + 1, t, i);
        }
        case Token::Digits: {
            size_t end = i;
            while (end < t.size() && t[end] >= u'0' && t[end] <= u'9')
                ++end;
            // Takes the longest run first and gives back one digit at a time, keeping at least
            // one. "[0-9]+5" on "125" fails with all three digits taken, then matches with "12"
            // followed by '5'.
            for (size_t j = end; j > i; --j)
                if (MatchAt(tokens, k + 1, t, j))
                    return true;
            return false;
        }
    }
    return false;
}

bool Matches(const String& pattern, const String& text) {
    // Ignored here: the patterns in cgiList were accepted by StartConnectBatching before they were
    // stored.
    bool understood = false;
    return TovelBase::BatchPatternMatches(pattern, text, understood);
}

// ReadBatchRecord reads the same three fields in the same order, so both must change together. The
// result is not stored.
ByteArray WriteRecord(const std::vector<TovelBase::ConnectCommand>& list) {
    ServiceWriter w;
    w.I32(int32_t(list.size()));
    for (const TovelBase::ConnectCommand& c : list) {
        w.Str(c.url_);
        w.Str(c.decodeUrl_);
        w.Bytes(c.send_);
    }
    return w.Take();
}

}  // namespace

std::vector<TovelBase::ConnectCommand> TovelBase::ReadBatchRecord(const ByteArray& bytes) {
    ServiceReader r(bytes);
    const int32_t n = r.I32();
    // Checked before reserve relies on the count; 12 is the least size of a command's three
    // fields.
    r.NeedItems(n, 12);
    std::vector<TovelBase::ConnectCommand> list;
    list.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        String url = r.Str();
        String decode = r.Str();
        ByteArray send = r.Bytes();
        // A null body is allowed and keeps its meaning in Equals; a null address is not. The
        // exception makes StartConnectBatching drop the whole record.
        if (url.IsNull() || decode.IsNull())
            throw core::IOException(String(u"a batch command without an address"));
        list.emplace_back(std::move(url), std::move(decode), std::move(send));
    }
    return list;
}

namespace {

// Makes a one-line extract for the log table: newlines are written as \n so that a reply cannot
// break its row, and a reply of 250 bytes shows its first 100 and "...".
String Shown(const ByteArray& b) {
    if (b.IsNull())
        return String(u"");
    std::string s(reinterpret_cast<const char*>(b.data()), size_t(b.size()));
    std::string out;
    size_t units = 0;
    for (size_t i = 0; i < s.size() && units < 100; ++i, ++units) {
        if (s[i] == '\n')
            out += "\\n";
        else
            out += s[i];
    }
    if (units < s.size())
        out += "...";
    return String::FromUtf8(out);
}

}  // namespace

// Searches for the pattern anywhere in the text. understood separates a pattern outside the subset
// from one that merely does not match, so a null pattern sets it to false while a null text does
// not.
bool TovelBase::BatchPatternMatches(const String& pattern, const String& text, bool& understood) {
    std::vector<Token> tokens;
    understood = !pattern.IsNull() && Tokenize(pattern.view(), tokens);
    if (!understood || text.IsNull())
        return false;
    const std::u16string_view t = text.view();
    // The end position is tried too, because a pattern may match there without consuming a unit.
    for (size_t i = 0; i <= t.size(); ++i)
        if (MatchAt(tokens, 0, t, i))
            return true;
    return false;
}

bool TovelBase::ConnectCommand::Equals(const String& url, const ByteArray& send) const {
    if (!url_.Equals(url))
        return false;
    // Null and empty bodies differ: a null body equals only another null one.
    if (send_.IsNull() || send.IsNull())
        return send_.IsNull() && send.IsNull();
    return send_.size() == send.size() && std::equal(send_.begin(), send_.end(), send.begin());
}

void TovelBase::ResetBatchForTest() {
    BatchState& b = Batch();
    std::lock_guard lock(b.mu);
    b.cgiList.clear();
    b.batching.clear();
    b.fresh.clear();
    b.seen.clear();
    isStartConnectBatching_ = false;
}

Blocks TovelBase::CgiBatch(const ByteArray& post) {
    if (OfflineMode())
        return {};
    TovelBase* kb = GetInstance();
    return kb->HttpConnect(MakeUrl(*kb, String(u"batch.php"), post), post, true, true);
}

// The record is read and the combined request sent before the lock is taken, so other threads do
// not wait on the network. If CgiBatch throws, the shared state has not been touched and this call
// does not switch batching on.
void TovelBase::StartConnectBatching(const std::vector<String>& extCgiList) {
    if (OfflineMode())
        return;
    std::vector<std::pair<int32_t, String>> patterns;
    auto add = [&](const String& entry) {
        int32_t flag = 0;
        String text = entry;
        if (const int32_t tab = entry.IndexOf(u'\t'); tab >= 0) {
            // "1\tlineup" gives flag 1 and the text "lineup"; with another prefix, such as
            // "2\tlineup", the flag is 0 and the prefix is still cut off.
            flag = entry.Substring(0, tab).Equals(String(u"1")) ? 1 : 0;
            text = entry.Substring(tab + 1);
        }
        // The boundaries keep "friend_get\.php" from matching inside "xfriend_get.php". After a
        // pattern ending in '&' the closing \b demands a word unit, so "boot+1&pkg" matches but a
        // text ending at '&' does not.
        const String pattern = String(u"\\b") + text + u"\\b";
        bool understood = false;
        // Run on an empty text for the sake of understood alone; one refused pattern does not
        // affect the others.
        BatchPatternMatches(pattern, String(u""), understood);
        if (!understood) {
            Log::Print(String(u"[TovelBase.StartConnectBatching] pattern refused: ") + text);
            return;
        }
        patterns.emplace_back(flag, pattern);
    };
    for (const char16_t* entry : kBuiltIn)
        add(String(std::u16string_view(entry)));
    for (const String& entry : extCgiList)
        if (!entry.IsNull())
            add(entry);

    std::vector<ConnectCommand> batching;
    RunOnUi([&] {
        try {
            if (!PlayerPrefs::HasKey(RecordKey()))
                return;
            const String text = PlayerPrefs::GetString(RecordKey());
            if (text.IsNull())
                return;
            const ByteArray bytes = Base64::Decode(text);
            if (bytes.IsNull())
                throw core::FormatException(String(u"the batch record is not Base64"));
            batching = ReadBatchRecord(bytes);
        } catch (const std::exception& e) {
            // A damaged record only costs this start its batch, and EndConnectBatching writes a
            // new one.
            Log::Print(String(u"[TovelBase.StartConnectBatching] ") + core::ExceptionText(e));
            batching.clear();
        }
    });
    if (!batching.empty()) {
        ServiceWriter body;
        body.I32(int32_t(batching.size()));
        for (const ConnectCommand& c : batching) {
            // The decoded address stays here: it serves the patterns and the log, not the server.
            body.Str(c.url_);
            body.Bytes(c.send_);
        }
        const auto began = std::chrono::steady_clock::now();
        const Blocks blocks = CgiBatch(body.Take());
        // Answers are paired by position, block 0 with command 0. Commands beyond a short reply
        // keep a null result, and surplus blocks are ignored.
        for (size_t i = 0; i < blocks.size() && i < batching.size(); ++i)
            batching[i].result_ = blocks[i];
        if (Config::PRINT) {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - began)
                                .count();
            Log::Print(String(u"通信バッチの実行結果(") + String::FromUtf8(std::to_string(ms)) +
                       u"ms)");
            for (size_t i = 0; i < batching.size(); ++i)
                Log::Print(String::FromUtf8(std::to_string(i)) + u"\t" +
                           MaskUserId(batching[i].decodeUrl_) + u"\t" +
                           String::FromUtf8(std::to_string(
                               batching[i].result_.IsNull() ? 0 : batching[i].result_.size())) +
                           u"\t" + Shown(batching[i].result_));
        }
    }
    BatchState& b = Batch();
    std::lock_guard lock(b.mu);
    b.cgiList = std::move(patterns);
    b.batching = std::move(batching);
    b.fresh.clear();
    b.seen.clear();
    // Set after the lists are in place, because RegistConnectBatching reads it before it takes the
    // lock.
    isStartConnectBatching_ = true;
}

// Does two things for one request: looks for a batch answer and notes the request for the next
// run, whether or not an answer was found. An empty list with answered false means that no batch
// answer was used.
Blocks TovelBase::RegistConnectBatching(const String& url, const ByteArray& send, bool check,
                                        bool split, bool& answered) {
    answered = false;
    if (OfflineMode() || url.IsNull() || !isStartConnectBatching_ || !url.Contains(String(u".php")))
        return {};
    ByteArray result;
    {
        BatchState& b = Batch();
        std::lock_guard lock(b.mu);
        for (ConnectCommand& c : b.batching) {
            if (!c.result_.IsNull() && c.Equals(url, send)) {
                result = c.result_;
                // Emptying the slot makes the answer good for one use, so a repeated request does
                // not get the old data again.
                c.result_ = ByteArray();
                break;
            }
        }
        // Only matched requests are in fresh, so an unmatched one is decoded, matched and noted in
        // seen again each time it comes.
        const bool known =
            std::any_of(b.fresh.begin(), b.fresh.end(),
                        [&](const ConnectCommand& c) { return c.Equals(url, send); });
        if (!known) {
            String decode;
            try {
                decode = DecodeUrl(url);
            } catch (const std::exception&) {
                decode = url;
            }
            const bool matched =
                std::any_of(b.cgiList.begin(), b.cgiList.end(),
                            [&](const auto& p) { return Matches(p.second, decode); });
            // url_ stays exact because Equals compares it, while decodeUrl_ takes the masked text
            // that EndConnectBatching matches and stores.
            if (matched)
                b.fresh.emplace_back(url, MaskUserId(decode), send);
            b.seen.push_back(String(std::u16string_view(matched ? u"○\t" : u"×\t")) +
                             MaskUserId(decode));
        }
    }
    if (result.IsNull())
        return {};
    // With check set, a reply that does not begin with "OK" is reported as unanswered, though its
    // slot is already empty. The size comes first, so a one-byte reply is never read at index 1.
    if (check && (result.size() < 2 || result[0] != 'O' || result[1] != 'K'))
        return {};
    HttpObject reader(false);
    Blocks blocks = reader.ReadReply(result.data(), size_t(result.size()), check, split);
    // Set after ReadReply, so an exception there leaves it false.
    answered = true;
    return blocks;
}

void TovelBase::EndConnectBatching() {
    if (!isStartConnectBatching_)
        return;
    ByteArray record;
    std::vector<String> seen;
    {
        BatchState& b = Batch();
        std::lock_guard lock(b.mu);
        isStartConnectBatching_ = false;
        for (const auto& entry : b.cgiList) {
            // A plain reference: a lambda may not capture a structured binding here.
            const String& pattern = entry.second;
            // Only flagged patterns are carried over. If nobody asked for the flagged lineup list
            // in this run, its recorded command is copied to fresh and the next start sends it
            // again.
            if (entry.first != 1)
                continue;
            const bool asked = std::any_of(
                b.fresh.begin(), b.fresh.end(),
                [&](const ConnectCommand& c) { return Matches(pattern, c.decodeUrl_); });
            if (asked)
                continue;
            for (const ConnectCommand& c : b.batching) {
                if (Matches(pattern, c.decodeUrl_)) {
                    ConnectCommand copy(c.url_, c.decodeUrl_, c.send_);
                    b.fresh.push_back(std::move(copy));
                    // Only the first recorded command that matches a pattern is carried over.
                    break;
                }
            }
        }
        // Both are copied out under the lock so that the wait for the UI thread below happens
        // without it; a UI thread waiting for the same mutex would otherwise block for good. An
        // empty fresh list still replaces the old record.
        record = WriteRecord(b.fresh);
        seen = b.seen;
    }
    RunOnUi([&] {
        PlayerPrefs::SetString(RecordKey(), Base64::Encode(record));
        PlayerPrefs::Save();
    });
    if (Config::PRINT && !seen.empty()) {
        core::StringBuilder text(String(u"バッチ記録\t接続先"));
        for (const String& line : seen)
            text.Append(u"\n").Append(line);
        Log::Print(text.ToString());
    }
}

}  // namespace tovel::vanta::net
