#pragma once
// The body of the news and ranking replies' fuzz target, shared with the
// test that replays its committed seeds in every build.
//
// Input: one byte choosing the reader, then the reply: 0 the news list (each
// picture name then joined under "news/"), 1 a score registration, 2 a
// ranking page. Each must parse or refuse, never read out of range, never
// throw, and keep within its bounds.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "game/online/NewsList.h"
#include "game/online/RankingReply.h"

namespace fuzz {

inline void RunNewsRankingReply(const uint8_t* data, size_t size) {
    if (size == 0)
        return;
    const std::span<const uint8_t> bytes(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            if (const auto list = game::online::ParseNewsList(bytes)) {
                for (const auto& e : *list) {
                    const std::string path = game::online::NewsPicturePath(e.image);
                    if (!path.empty() && path.rfind("news/", 0) != 0)
                        std::abort();
                }
            }
            break;
        case 1:
            (void)game::online::ParseRegistReply(bytes);
            break;
        default:
            if (const auto page = game::online::ParseRankingReply(bytes)) {
                if (page->rows.size() > game::online::kMaxRankRows || page->page < 0 ||
                    page->next < -1)
                    std::abort();
            }
            break;
    }
}

}  // namespace fuzz
