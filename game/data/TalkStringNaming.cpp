// The naming words of the sweet naming: the talk texts by material id.
#include "game/data/TalkString.h"

namespace game::data {

namespace {

// The master constant's suffix of each material id 0..113 that takes its
// words from the talk texts (id 100 borrows those of DECO_HOSIKOHAKU).
// clang-format off
constexpr std::array<std::string_view, 114> kNamingMaterial{{
    "SWEETS_ORG_SPONGE",
    "SWEETS_ICE_VANILLA",
    "SWEETS_JELLY",
    "DISH_CAKE_1",
    "SAUCE_STRAWBERRY",
    "SWEETS_CREEM_PUFF",
    "SWEETS_CHOCOLAT",
    "SAUCE_KUROMITSU",
    "DECO_GOMA",
    "DECO_STRAWBERRY_BIG",
    "DECO_NAMACREAM",
    "DECO_CHOCOLATE_STICK",
    "DISH_CAKE_BIG",
    {},
    "DECO_KONPEITOU",
    "DISH_ICE_CORN",
    "DECO_STRAWBERRY_THREE",
    "SAUCE_WHIP",
    {},
    "DISH_CAKE_WA1",
    {},
    "SWEETS_ZAHHA",
    {},
    "SAUCE_ANKO",
    "DECO_CHOCO_SUPER",
    {},
    {},
    "DECO_BIG_AME",
    {},
    "SWEETS_DONUT",
    "SWEETS_PDING",
    "SAUCE_WATER_ROSE",
    "SAUCE_WATER_VANILLA",
    "SAUCE_WATER_PEPPER",
    "SWEETS_SHORT",
    "SWEETS_BAUMU",
    "DECO_CHOCO_PLATE",
    "DECO_CREAM_BIG",
    "DECO_MINT",
    "SWEETS_TOVEL",
    "SWEETS_TIRAMISU",
    "SWEETS_PANNAKOTTA",
    "SWEETS_HUGE_PDING",
    "SWEETS_BABAROA",
    "SWEETS_SPONGE_DECO",
    "SWEETS_RUVEL_CAKE",
    "SWEETS_3DAN_HOLE",
    "SWEETS_NOER",
    "SWEETS_M_TOWER",
    "SWEETS_TARTE",
    "SWEETS_GRANITE",
    "SWEETS_JUMBO_PAFE",
    "SWEETS_MILLEFILLE",
    "SWEETS_ROLE_CAKE",
    "SWEETS_WAFFLE",
    "DISH_WIN_DISH",
    "DECO_ARMOND",
    "DECO_MELON",
    "DECO_FRUIT_MANY",
    "DECO_STRAWBERRY_CIRCLE",
    "DECO_BLUE_BERRY",
    "DECO_PINK_PEPPER",
    "DECO_BANANA",
    "DECO_NATADECOCO",
    "DECO_MALON_BIG",
    "DECO_MALON_CREAM",
    "DECO_ULTRA_CHOCO_WAZA",
    "DECO_WHITE_CHOCO_KIWAMI",
    "SAUCE_BLUE_BERRY",
    {},
    "SAUCE_CASTARD",
    {},
    "SAUCE_MAPLE",
    "DECO_COOKIE_CROWN",
    "DISH_ELEGANT",
    "DECO_TOVEL_SUGAR",
    "SAUCE_CHOCO_ESSENCE",
    "DISH_GALAXY",
    "DECO_KINAKO",
    "DECO_PETIT_ICE",
    "DECO_PURPLE_POTETO_WHIP",
    "DECO_KIWI",
    "DECO_LAVENDER_CHOCO",
    "SAUCE_GREEN_TEA",
    "DECO_GREEN_TEA_POWDER",
    "DECO_LARGE_MINT",
    "DECO_CHOCO_SPRAY",
    "DECO_GRAPE",
    "DECO_CHERRY",
    "DISH_UNIVERSE",
    "DISH_CAKE_TRAY",
    "DISH_URUSHINURI",
    "DECO_CHOCOLATE_CROSS",
    "DECO_ARAZAN_GOLD",
    "DECO_ARAZAN_SILVER",
    "DECO_COCOA_POWDER",
    "DECO_KINPAKU",
    "DECO_STAR_COOKIE",
    "DECO_MUTOU_NAMA_CREAM",
    "DECO_HINAARARE",
    "DECO_HOSIKOHAKU",
    "DECO_UGUISU_KINAKO",
    "DECO_GREEN_TEA_CHOCO",
    "DECO_GRAPEFRUIT",
    "DECO_MAKI_CHOCO",
    "DECO_TRUFFE",
    "SAUCE_GOYA",
    "SAUCE_COCONUT_MILK",
    "SAUCE_COFFEE",
    "SAUCE_TARROW",
    "SAUCE_BITTER_CHOCO",
    "SAUCE_RASPBERRY",
    "SAUCE_KIWI",
    "SAUCE_TROPICAL",
}};
// clang-format on

// The member indices of each id's prefix and suffix, -1 for none.
const std::array<std::array<int16_t, 2>, 114>& NamingMembers() {
    // A function-local static, so the search over all ids and entries runs once, on the first
    // naming word asked for, and C++ guards that first run between threads. Later calls only index
    // the finished array.
    static const auto members = [] {
        std::array<std::array<int16_t, 2>, 114> out{};
        const auto entries = TalkString::Entries();
        for (size_t id = 0; id < out.size(); ++id) {
            // Zero is a valid place in the table, so the zero-filled array cannot stand for "no
            // word"; both places are set to -1 before the search.
            out[id] = {-1, -1};
            // An id without a suffix keeps its two -1 marks. Searching with an empty suffix would
            // accept a member named exactly like the bare head.
            if (kNamingMaterial[id].empty())
                continue;
            // The search does not stop at a match, so if two entries shared a name the later one
            // would win, unlike TalkString::ByName, which returns the first.
            for (size_t i = 0; i < entries.size(); ++i) {
                const std::string_view n = entries[i].name;
                for (int k = 0; k < 2; ++k) {
                    // Place 0 holds the prefix word and place 1 the suffix word; NamingWord picks
                    // its column by the same numbering, so the two must change together.
                    const std::string_view head =
                        k == 0 ? "NAMING_A_MATERIAL_" : "NAMING_B_MATERIAL_";
                    // Together the three tests mean the whole name is equal, without building a
                    // joined string. For id 2 the head has 18 characters and SWEETS_JELLY has 12,
                    // so only names of 30 characters are looked at further. Without the length
                    // test, a name with extra words between head and suffix would pass too.
                    if (n.size() == head.size() + kNamingMaterial[id].size() &&
                        n.starts_with(head) && n.ends_with(kNamingMaterial[id]))
                        out[id][size_t(k)] = int16_t(i);
                }
            }
        }
        return out;
    }();
    return members;
}

}  // namespace

core::String TalkString::NamingWord(int32_t materialId, bool prefix) {
    // Checked on the signed id before the cast, so negative ids and ids from 114 up give the empty
    // text instead of reading past the array.
    if (materialId < 0 || materialId >= int32_t(kNamingMaterial.size()))
        return core::String(u"");
    const int16_t index = NamingMembers()[size_t(materialId)][prefix ? 0 : 1];
    // An id without a suffix and a suffix without a matching member both arrive here as -1, and
    // both give the empty text rather than null.
    return index < 0 ? core::String(u"") : TalkText{index}.Get();
}

}  // namespace game::data
