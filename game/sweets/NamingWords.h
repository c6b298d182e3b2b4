#pragma once
// The naming words of a material: a prefix that opens a generated sweet name
// and a suffix that closes it. Twelve sauces have words of their own; the
// other named materials take the talk texts NAMING_A_MATERIAL_ + X and
// NAMING_B_MATERIAL_ + X, X their constant's name after MATERIAL_ (id 100
// reads the words of DECO_HOSIKOHAKU). Dishes, placeholders and other ids
// have none.

#include <array>
#include <cstdint>
#include <string_view>

namespace game::sweets {

// X by material id; empty for an id without talk-text words.
// clang-format off
inline constexpr std::array<std::string_view, 114> kNamingMaterial{{
    "SWEETS_ORG_SPONGE",  // 0
    "SWEETS_ICE_VANILLA",  // 1
    "SWEETS_JELLY",  // 2
    "",  // 3
    "",  // 4
    "SWEETS_CREEM_PUFF",  // 5
    "SWEETS_CHOCOLAT",  // 6
    "",  // 7
    "DECO_GOMA",  // 8
    "DECO_STRAWBERRY_BIG",  // 9
    "DECO_NAMACREAM",  // 10
    "DECO_CHOCOLATE_STICK",  // 11
    "",  // 12
    "",  // 13
    "DECO_KONPEITOU",  // 14
    "",  // 15
    "DECO_STRAWBERRY_THREE",  // 16
    "",  // 17
    "",  // 18
    "",  // 19
    "",  // 20
    "SWEETS_ZAHHA",  // 21
    "",  // 22
    "",  // 23
    "DECO_CHOCO_SUPER",  // 24
    "",  // 25
    "",  // 26
    "DECO_BIG_AME",  // 27
    "",  // 28
    "SWEETS_DONUT",  // 29
    "SWEETS_PDING",  // 30
    "",  // 31
    "",  // 32
    "",  // 33
    "SWEETS_SHORT",  // 34
    "SWEETS_BAUMU",  // 35
    "DECO_CHOCO_PLATE",  // 36
    "DECO_CREAM_BIG",  // 37
    "DECO_MINT",  // 38
    "SWEETS_TOVEL",  // 39
    "SWEETS_TIRAMISU",  // 40
    "SWEETS_PANNAKOTTA",  // 41
    "SWEETS_HUGE_PDING",  // 42
    "SWEETS_BABAROA",  // 43
    "SWEETS_SPONGE_DECO",  // 44
    "SWEETS_RUVEL_CAKE",  // 45
    "SWEETS_3DAN_HOLE",  // 46
    "SWEETS_NOER",  // 47
    "SWEETS_M_TOWER",  // 48
    "SWEETS_TARTE",  // 49
    "SWEETS_GRANITE",  // 50
    "SWEETS_JUMBO_PAFE",  // 51
    "SWEETS_MILLEFILLE",  // 52
    "SWEETS_ROLE_CAKE",  // 53
    "SWEETS_WAFFLE",  // 54
    "",  // 55
    "DECO_ARMOND",  // 56
    "DECO_MELON",  // 57
    "DECO_FRUIT_MANY",  // 58
    "DECO_STRAWBERRY_CIRCLE",  // 59
    "DECO_BLUE_BERRY",  // 60
    "DECO_PINK_PEPPER",  // 61
    "DECO_BANANA",  // 62
    "DECO_NATADECOCO",  // 63
    "DECO_MALON_BIG",  // 64
    "DECO_MALON_CREAM",  // 65
    "DECO_ULTRA_CHOCO_WAZA",  // 66
    "DECO_WHITE_CHOCO_KIWAMI",  // 67
    "",  // 68
    "",  // 69
    "",  // 70
    "",  // 71
    "",  // 72
    "DECO_COOKIE_CROWN",  // 73
    "",  // 74
    "DECO_TOVEL_SUGAR",  // 75
    "",  // 76
    "",  // 77
    "DECO_KINAKO",  // 78
    "DECO_PETIT_ICE",  // 79
    "DECO_PURPLE_POTETO_WHIP",  // 80
    "DECO_KIWI",  // 81
    "DECO_LAVENDER_CHOCO",  // 82
    "",  // 83
    "DECO_GREEN_TEA_POWDER",  // 84
    "DECO_LARGE_MINT",  // 85
    "DECO_CHOCO_SPRAY",  // 86
    "DECO_GRAPE",  // 87
    "DECO_CHERRY",  // 88
    "",  // 89
    "",  // 90
    "",  // 91
    "DECO_CHOCOLATE_CROSS",  // 92
    "DECO_ARAZAN_GOLD",  // 93
    "DECO_ARAZAN_SILVER",  // 94
    "DECO_COCOA_POWDER",  // 95
    "DECO_KINPAKU",  // 96
    "DECO_STAR_COOKIE",  // 97
    "DECO_MUTOU_NAMA_CREAM",  // 98
    "DECO_HINAARARE",  // 99
    "DECO_HOSIKOHAKU",  // 100
    "DECO_UGUISU_KINAKO",  // 101
    "DECO_GREEN_TEA_CHOCO",  // 102
    "DECO_GRAPEFRUIT",  // 103
    "DECO_MAKI_CHOCO",  // 104
    "DECO_TRUFFE",  // 105
    "SAUCE_GOYA",  // 106
    "SAUCE_COCONUT_MILK",  // 107
    "SAUCE_COFFEE",  // 108
    "SAUCE_TARROW",  // 109
    "SAUCE_BITTER_CHOCO",  // 110
    "SAUCE_RASPBERRY",  // 111
    "SAUCE_KIWI",  // 112
    "SAUCE_TROPICAL",  // 113
}};
// clang-format on

struct NamingPair {
    int16_t id;
    std::u16string_view prefix, suffix;
};

// The sauces whose words are their own, in every language.
inline constexpr std::array<NamingPair, 12> kSauceWords{{
    {4, u"優しい", u"ｲﾁｺﾞの"},
    {7, u"黒い", u"黒蜜と"},
    {17, u"ﾎｲｯﾌﾟ", u"生"},
    {23, u"和風", u"あん"},
    {31, u"ﾛｰｽﾞ", u"情熱の"},
    {32, u"ﾊﾞﾆﾗ", u"芳しい"},
    {33, u"灼熱の", u"辛い"},
    {68, u"約束の", u"ﾌﾞﾙｰ"},
    {70, u"コクの", u"太陽の"},
    {72, u"誘惑の", u"ﾊﾆｰ"},
    {76, u"隠れた", u"ﾁｮｺ"},
    {83, u"穏やか", u"緑の"},
}};

}  // namespace game::sweets
