// The blocked-word filter of player-typed texts.

#include <mutex>

#include "framework/core/Config.h"
#include "framework/core/StringUtil.h"
#include "game/util/Lib.h"

namespace game::util {

using core::String;

// The list of content/words/blocked.txt, compiled in.
extern const std::string_view kBlockedWords;

namespace {

struct Words {
    std::mutex mu;
    std::shared_ptr<const std::vector<String>> list;
};

Words& SharedWords() {
    static Words words;
    return words;
}

}  // namespace

std::vector<String> BlockWords::ParseList(std::string_view utf8) {
    std::vector<String> out;
    while (!utf8.empty()) {
        const size_t end = utf8.find('\n');
        std::string_view line = utf8.substr(0, end);
        // The last line may lack a newline. Then end is npos, and npos + 1 would wrap to 0 and
        // read the same line forever, so the view is emptied instead.
        utf8 = end == std::string_view::npos ? std::string_view() : utf8.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty() && line.front() != '#')
            out.push_back(String::FromUtf8(line));
    }
    return out;
}

// Parses the compiled-in list when none is held, under the lock. The caller gets a shared pointer,
// so its list stays alive if Use or UseProjectList swaps the shared one meanwhile.
std::shared_ptr<const std::vector<String>> BlockWords::List() {
    auto& w = SharedWords();
    std::lock_guard<std::mutex> lock(w.mu);
    if (!w.list)
        w.list = std::make_shared<const std::vector<String>>(ParseList(kBlockedWords));
    return w.list;
}

void BlockWords::Use(std::vector<String> words) {
    auto& w = SharedWords();
    std::lock_guard<std::mutex> lock(w.mu);
    w.list = std::make_shared<const std::vector<String>>(std::move(words));
}

void BlockWords::UseProjectList() {
    auto& w = SharedWords();
    std::lock_guard<std::mutex> lock(w.mu);
    // The next List() call finds null and parses the compiled-in list again.
    w.list = nullptr;
}

String detail::ConvBlockWord(const String& str) {
    if (str.IsNull())
        return String(u"");
    if (tovel::common::cfg::Config::LANGUAGE != 0)
        return str;
    String text = str;
    const auto words = BlockWords::List();
    for (const String& word : *words) {
        const int32_t len = word.Length();
        // Use() can hand in an empty word; with len 0 the search below would not advance.
        if (len == 0)
            continue;
        // p moves past each hit, so a word made of asterisks, which its own replacement matches
        // again, still ends the loop. With the word "aa", "aaa" becomes "**a": the search goes on
        // at 2 and finds nothing.
        for (int32_t p = 0, i; (i = text.IndexOf(word, p)) >= 0; p = i + len)
            text = tovel::vanta::util::StringUtil::Replace(text, word, String(len, u'*'));
    }
    return text;
}

}  // namespace game::util
