#pragma once
// The 23 combo kinds: the caption the making screen shows and the points a
// hit adds to a piece's appearance, taste and flavour bonus.

#include <array>
#include <cstdint>
#include <string_view>

namespace game::sweets {

struct ComboRow {
    std::u16string_view caption;
    int32_t appearance, taste, flavor;
};

// clang-format off
inline constexpr std::array<ComboRow, 23> kCombos{{
    {u"ﾌﾙｰﾂｺﾝﾎﾞ", 1, 1, 1},
    {u"未使用です", 2, 0, 0},
    {u"ｺﾞｰｼﾞｬｽｵｻｰﾗ", 15, 0, 0},
    {u"ｽｲｰﾂｺﾝﾎﾞ", 0, 3, 4},
    {u"連続ﾃﾞｺ", 4, 0, 0},
    {u"ﾊﾞﾗﾝｽｺﾝﾎﾞ", 6, 0, 0},
    {u"ｼﾛｯﾌﾟｺﾝﾎﾞ", 0, 2, 0},
    {u"ｸｰﾙｺﾝﾎﾞ", 0, 8, 0},
    {u"ﾋﾞｯｸﾞｶﾛﾘｰ", 8, 0, 0},
    {u"未使用です", 10, 10, 0},
    {u"ﾋﾟﾗﾐｯﾄﾞｺﾝﾎﾞ", 20, 0, 0},
    {u"ﾊﾟｰﾌｪｸﾄｶﾗｰ", 2, 0, 0},
    {u"ﾅｲｽﾊｺﾞﾀｴ", 0, 2, 0},
    {u"ｱｸｾﾝﾄｶﾗｰ", 2, 0, 0},
    {u"ﾅｲｽｶﾗｰ", 1, 0, 0},
    {u"ﾜﾋﾞｻﾋﾞｺﾝﾎﾞ", 2, 0, 2},
    {u"ｸﾞﾚｲﾄｱﾗﾓｰﾄﾞ", 0, 2, 2},
    {u"ｻﾞ･ｷﾝﾄｷ", 1, 1, 1},
    {u"未使用です", 2, 2, 0},
    {u"ﾓﾝﾌﾞﾗﾝｺﾝﾎﾞ", 2, 2, 0},
    {u"ﾀﾞｲﾅﾐｯｸﾃﾞｺ", 2, 2, 0},
    {u"ﾃﾞｺﾃﾞｺｼﾛｯﾌﾟ", 2, 1, 4},
    {u"ﾌﾝﾜｰﾘｺﾝﾎﾞ", 0, 2, 1},
}};
// clang-format on

// The order in which a pass tests the rules; kinds 1, 4, 9 and 18 have none.
inline constexpr std::array<int8_t, 19> kComboRuleOrder = {0,  2,  3,  5,  6,  7,  8,  10, 11, 13,
                                                           14, 15, 16, 17, 19, 20, 21, 12, 22};

}  // namespace game::sweets
