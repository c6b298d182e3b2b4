#pragma once
// The ranking service's two replies, read as outside data: every piece is
// trimmed and empty pieces are kept; anything that does not fit gives
// nullopt, which the screen shows as "エラーが発生しました".

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "framework/core/String.h"

namespace game::online {

// A registration: line 1 "rank|total" per period, comma-separated; line 2
// the score the service holds.
struct RegistReply {
    std::vector<std::pair<core::String, core::String>> ranks;  // rank, total
    int64_t held = 0;
};
std::optional<RegistReply> ParseRegistReply(std::span<const uint8_t> utf8);

// A page: line 1 "page,next" (next -1: none); line 2 rows "rank|score|name",
// the name Base64 of UTF-8. An empty line 2 is a page without rows.
struct RankRow {
    core::String rank, score, name;
    int64_t value = 0;
};
struct RankPage {
    int32_t page = 0, next = -1;
    std::vector<RankRow> rows;
};
std::optional<RankPage> ParseRankingReply(std::span<const uint8_t> utf8);

// Bounds of a page: rows, and decoded name bytes.
inline constexpr size_t kMaxRankRows = 200;
inline constexpr size_t kMaxRankNameBytes = 96;

}  // namespace game::online
