#pragma once
// The two naming words of each material id 0..113: a prefix that opens a
// generated sweet name and a suffix that closes it. Words marked spaced take
// one trailing blank outside Japanese, so that the parts of a name stay apart
// there; the generator trims the blank at the end of a name.

#include <array>
#include <cstdint>
#include <string_view>

#include "framework/core/String.h"

namespace game::data::master {

struct NamingPair {
    std::u16string_view prefix, suffix;
    bool prefixSpaced = false, suffixSpaced = false;
};

inline constexpr std::array<NamingPair, 114> kNamingWords{{
    {u"ｽﾎﾟﾝｼﾞ", u"ｹｰｷ"},                  // 0
    {u"ﾊﾞﾆﾗ", u"ｱｲｽ", true, true},        // 1
    {u"ぷるるん", u"ｾﾞﾘｰ", true, true},   // 2
    {},                                   // 3 dish
    {u"優しい", u"ｲﾁｺﾞの"},               // 4
    {u"ｼｭｰ", u"ｸﾘｰﾑ"},                    // 5
    {u"ｼｮｺﾗ", u"ｼｮｺﾗ", true, true},       // 6
    {u"黒い", u"黒蜜と"},                 // 7
    {u"ごま", u"胡麻", true},             // 8
    {u"大", u"ｲﾁｺﾞ"},                     // 9
    {u"ふわふわ", u"ｸﾘｰﾑ"},               // 10
    {u"ｽﾃｨｯｸ", u"ﾁｮｺ"},                   // 11
    {},                                   // 12 dish
    {},                                   // 13
    {u"ｷﾗ", u"星"},                       // 14
    {},                                   // 15 dish
    {u"三つ星", u"ｲﾁｺﾞ"},                 // 16
    {u"ﾎｲｯﾌﾟ", u"生"},                    // 17
    {},                                   // 18
    {},                                   // 19 dish
    {},                                   // 20
    {u"ｳｨｰﾝ", u"ﾄﾙﾃ"},                    // 21
    {},                                   // 22
    {u"和風", u"あん"},                   // 23
    {u"ｺﾞｰｼﾞｬｽ", u"ｸﾛｽ"},                 // 24
    {},                                   // 25
    {},                                   // 26
    {u"きらめく", u"ｱﾒ"},                 // 27
    {},                                   // 28
    {u"もちもち", u"ﾄﾞｰﾅﾂ"},              // 29
    {u"ﾌﾟﾘﾝ", u"ﾌﾟﾃﾞｨﾝｸﾞ", true},         // 30
    {u"ﾛｰｽﾞ", u"情熱の"},                 // 31
    {u"ﾊﾞﾆﾗ", u"芳しい"},                 // 32
    {u"灼熱の", u"辛い"},                 // 33
    {u"ｼｮｰﾄ", u"ｹｰｷ"},                    // 34
    {u"年輪", u"ﾊﾞｳﾑ"},                   // 35
    {u"ﾒｯｾｰｼﾞ", u"ﾌﾟﾚｰﾄ"},                // 36
    {u"たっぷり", u"ﾃﾞｺ"},                // 37
    {u"爽やか", u"ﾐﾝﾄ"},                  // 38
    {u"伝説の", u"芋ﾖｳｶﾝ"},               // 39
    {u"ﾃｨﾗﾐｽ", u"ﾃｨﾗﾐｽ", true, true},     // 40
    {u"ﾐﾙｷｰ", u"ﾊﾟﾝﾅｺｯﾀ"},                // 41
    {u"ﾃﾞｶ", u"ﾌﾟﾘﾝ"},                    // 42
    {u"ﾊﾞﾊﾞﾛｱ", u"ﾑｰｽ", true, true},      // 43
    {u"ﾚｱ", u"ﾁｰｽﾞｹｰｷ"},                  // 44
    {u"謎の", u"ﾙｳﾞｪﾙ"},                  // 45
    {u"三段", u"ﾎｰﾙ"},                    // 46
    {u"聖夜の", u"ﾉｴﾙ"},                  // 47
    {u"ﾏｶﾛﾝ", u"ﾀﾜｰ"},                    // 48
    {u"ｻｸｻｸ", u"ﾀﾙﾄ", true, true},        // 49
    {u"ｼｬﾘｼｬﾘ", u"ｸﾞﾗﾆﾃ", true, true},    // 50
    {u"ｼﾞｬﾝﾎﾞ", u"ﾊﾟﾌｪ"},                 // 51
    {u"千層", u"ﾐﾙﾌｨｰﾕ"},                 // 52
    {u"くるくる", u"ﾛｰﾙ", true, true},    // 53
    {u"ﾜｯﾌﾙ", u"ﾜｯﾌﾙ", true, true},       // 54
    {},                                   // 55 dish
    {u"ｱｰﾓ", u"ﾅｯﾂ"},                     // 56
    {u"まんまる", u"ﾒﾛﾝ", false, true},   // 57
    {u"山盛り", u"ﾌﾙｰﾂ"},                 // 58
    {u"真っ赤な", u"ｲﾁｺﾞ"},               // 59
    {u"甘酸っぱい", u"ﾍﾞﾘｰ"},             // 60
    {u"ﾋﾟﾝｸ", u"ﾍﾟｯﾊﾟｰ"},                 // 61
    {u"ﾊﾞﾅﾅ", u"ﾊﾞﾅﾅ", true},             // 62
    {u"ぷにぷに", u"ﾅﾀﾃﾞｺｺ"},             // 63
    {u"まるごと", u"ﾏﾛﾝ"},                // 64
    {u"秋色", u"栗"},                     // 65
    {u"匠の", u"細工"},                   // 66
    {u"極みの", u"ﾁｮｺ"},                  // 67
    {u"約束の", u"ﾌﾞﾙｰ"},                 // 68
    {},                                   // 69
    {u"コクの", u"太陽の"},               // 70
    {},                                   // 71
    {u"誘惑の", u"ﾊﾆｰ"},                  // 72
    {u"王様の", u"ｸｯｷｰ"},                 // 73
    {},                                   // 74 dish
    {u"ﾄｳﾞｪﾙ", u"ｼｭｶﾞｰ"},                 // 75
    {u"隠れた", u"ﾁｮｺ"},                  // 76
    {},                                   // 77 dish
    {u"きな粉", u"きな粉", true},         // 78
    {u"ﾌﾟﾁ", u"ｱｲｽ"},                     // 79
    {u"紫の", u"芋ﾎｲｯﾌﾟ"},                // 80
    {u"ｷｳｲ", u"ｷｳｲ", true},               // 81
    {u"ﾗﾍﾞﾝﾀﾞｰ", u"ﾛｰｽﾞ"},                // 82
    {u"穏やか", u"緑の"},                 // 83
    {u"宇治", u"抹茶"},                   // 84
    {u"すっきり", u"ﾐﾝﾄ"},                // 85
    {u"ｶﾗﾌﾙ", u"ｽﾌﾟﾚｰ"},                  // 86
    {u"ﾌﾞﾄﾞｳ", u"ｸﾞﾚｰﾌﾟ", true},          // 87
    {u"ﾁｪﾘｰ", u"ｻｸﾗﾝﾎﾞ"},                 // 88
    {},                                   // 89 dish
    {},                                   // 90 dish
    {},                                   // 91 dish
    {u"ｸﾛｽ", u"ﾁｮｺ"},                     // 92
    {u"黄金の", u"ｱﾗｻﾞﾝ"},                // 93
    {u"白銀の", u"ｱﾗｻﾞﾝ"},                // 94
    {u"ﾋﾞﾀｰ", u"ｺｺｱ"},                    // 95
    {u"金箔", u"ｺﾞｰﾙﾄﾞ"},                 // 96
    {u"ｽﾀｰ", u"ｸｯｷｰ"},                    // 97
    {u"ﾍﾙｼｰ", u"ｸﾘｰﾑ"},                   // 98
    {u"ひな", u"あられ"},                 // 99
    {u"星の", u"琥珀"},                   // 100
    {u"春の", u"うぐいす", false, true},  // 101
    {u"渋い", u"抹茶ﾁｮｺ"},                // 102
    {u"ﾌﾙｰﾃｨ", u"ｸﾞﾚｰﾌﾟﾌﾙｰﾂ"},            // 103
    {u"くるりん", u"ﾁｮｺ"},                // 104
    {u"至高の", u"ﾄﾘｭﾌ"},                 // 105
    {u"苦い", u"ｺﾞｰﾔ"},                   // 106
    {u"南国の", u"ﾐﾙｸ"},                  // 107
    {u"優雅な", u"ｺｰﾋｰ"},                 // 108
    {u"ほくほく", u"ｶﾎﾞﾁｬ"},              // 109
    {u"魅惑の", u"ｼｮｺﾗｰﾄ"},               // 110
    {u"赤い", u"ﾗｽﾞﾍﾞﾘｰ"},                // 111
    {u"珍しい", u"ｷｳｲ", false, true},     // 112
    {u"ﾄﾛﾋﾟｶﾙ", u"ｻﾏｰ"},                  // 113
}};

// The talk-text word of an id outside Japanese spaced where marked; "" for
// ids without words.
inline core::String NamingWord(int32_t id, bool prefix, bool japanese) {
    if (id < 0 || id >= int32_t(kNamingWords.size()))
        return core::String(u"");
    const NamingPair& p = kNamingWords[size_t(id)];
    const std::u16string_view w = prefix ? p.prefix : p.suffix;
    const bool spaced = !japanese && (prefix ? p.prefixSpaced : p.suffixSpaced);
    if (!spaced)
        return core::String::Static(w.data(), int32_t(w.size()));
    return core::String(std::u16string(w) + u" ");
}

}  // namespace game::data::master
