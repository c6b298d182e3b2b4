/*
 * Compile-time lookup tables, keyed by contest id and level, that hold texts, needs, judges, fees,
 * prizes and rival data without any code to read them. The index rule differs by table: some keep
 * a row for id 0 and take the id directly, some start at id 1 and take id - 1, and the needs and
 * prizes flatten id and level into one index. A reward is resolved in two steps: the prize row
 * gives a kind and a value, and for item sets, interiors and customers that value leads on to a
 * further table. The rival and item lists are spans over named arrays, so nothing is copied or
 * owned. Being inline constexpr, each table is one shared, read-only object however many sources
 * include it.
 */
#pragma once
// The contests' master data: 23 contests at three levels, with contest 0 as
// the entry without name, prize or fee. The texts are the game's Japanese
// texts as they stand (they are the translation keys).

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace game::contest {

// clang-format off

inline constexpr int32_t kContests = 23;  // ids 1..23
// Also the stride of the flattened tables: 23 * 3 gives their 69 rows. Raising this or kContests
// without adding rows still compiles, because std::array fills the remaining elements with zeros
// and empty views, so new rows have to go in together with the constant.
inline constexpr int32_t kLevels = 3;     // levels 1..3

// The views point at string literals, which live as long as the program, so a row can be copied or
// kept freely. As translation keys the texts must match code unit for code unit: half-width and
// full-width katakana are different characters, and normalising them would change the key.
struct NameRow {
    // An empty name marks contest 0, yet its caption is filled, so test the name and not the
    // caption to recognise that row.
    std::u16string_view name, caption;
};
// By id 0..23.
inline constexpr std::array<NameRow, kContests + 1> kNames{{
    {u"", u"ほがらかｺﾝｸｰﾙ"},  // 0
    {u"町内ｺﾝｸｰﾙ", u"気軽に応募できる一般ｺﾝｸｰﾙ"},  // 1
    {u"かおり杯", u"全国のかおりちゃんが審査"},  // 2
    {u"西東京ケーキの会", u"ケーキ好きの市民が審査"},  // 3
    {u"大食いｽｲｰﾂ大会", u"各地の大食いを満足させる大会"},  // 4
    {u"日本ｱｰﾃｨｽﾄ連盟", u"いろどりに美学を求める団体"},  // 5
    {u"やわらか研究会", u"噛まないお菓子の研究に日々邁進"},  // 6
    {u"ｽｶｲ電波ﾀﾜｰ祭", u"どこまで高くできるかを考える会"},  // 7
    {u"ｶﾁｶﾁｽｲｰﾂｺﾝｸｰﾙ", u"固いお菓子しか食べたくない人達"},  // 8
    {u"北極ｽｲｰﾂの旅", u"冷たいお菓子を求めて行脚中"},  // 9
    {u"GEKI★AMA", u"甘くないお菓子はお菓子じゃない"},  // 10
    {u"来たれﾋﾞﾀｰ職人", u"苦ければいいです、はい"},  // 11
    {u"全日本ｹｰｷ大会", u"海外から特別審査員を呼んでます"},  // 12
    {u"国際ﾊﾟﾃｨｼｴ杯", u"世界的パティシエへの登竜門"},  // 13
    {u"石油王杯", u"中東のｹﾞｰﾑ好きなﾌｧﾐﾘｰが審査"},  // 14
    {u"ﾄｳﾞｪﾙﾌｧﾐﾘｰCUP", u"味覚装置を搭載したﾛﾎﾞｯﾄ達"},  // 15
    {u"ｻﾌｧﾘﾊﾟｰｸ選手権", u"上野の人気者である彼らが審査"},  // 16
    {u"天使のｽｲｰﾂ杯", u"地上に舞い降りた審査員たち"},  // 17
    {u"にこにこ共食い杯", u"お菓子がお菓子を食べます"},  // 18
    {u"菓子魔人杯", u"世界を揺るがしたあの魔人が集結"},  // 19
    {u"異文化交流会", u"たまには他の星と交流しましょう"},  // 20
    {u"午後のサバイバル杯", u"ｻﾊﾞｲﾊﾞﾙの合間にお菓子をどうぞ"},  // 21
    {u"モチポンカップEX", u"ﾓﾁﾎﾟﾝ博士による厳正な審査"},  // 22
    {u"みんなの地球防衛杯", u"美味しいお菓子で地球を救え!!"},  // 23
}};

// What an entered sweet is measured against; the temperature need is set by
// no contest and so has no column.
struct Needs {
    // Rows are filled by position, so changing the field order here would silently reassign each
    // number in the table below. Height mostly runs against the other columns: it goes from 35 at
    // 1/1 down to 3 at 23/3 while taste goes from 40 up to 99999. Contest 11 stands apart with
    // heights of 39 and 40.
    int32_t appearance, taste, flavor, combo, colors, calory, height, tex, sweet;
};
// Contest 0 needs its own constant because the index formula below turns negative for it: (0 - 1)
// * 3 + 0 is -3. Callers have to pick this row before computing an index. It has no level, so one
// set of figures serves the contest. The 9999 is not above every real need, since 23/1 already has
// 10000 in the calory column.
inline constexpr Needs kNeedsOfContest0{130, 130, 130, 9999, 9999, 9999, 9999, 9999, 9999};
// By (id - 1) * 3 + (level - 1).
inline constexpr std::array<Needs, kContests * kLevels> kNeeds{{
    {40, 40, 30, 4, 3, 400, 35, 3, 3},  // 1/1
    {140, 120, 140, 4, 3, 500, 35, 3, 4},  // 1/2
    {340, 370, 340, 8, 7, 800, 25, 8, 8},  // 1/3
    {60, 50, 60, 4, 3, 400, 35, 3, 3},  // 2/1
    {240, 250, 240, 8, 5, 800, 25, 5, 5},  // 2/2
    {360, 360, 390, 8, 7, 1000, 25, 8, 8},  // 2/3
    {70, 80, 80, 4, 3, 400, 35, 3, 3},  // 3/1
    {280, 260, 260, 8, 5, 800, 25, 5, 5},  // 3/2
    {380, 420, 380, 8, 7, 1000, 25, 8, 8},  // 3/3
    {100, 100, 80, 4, 3, 400, 35, 3, 3},  // 4/1
    {280, 280, 300, 8, 5, 800, 25, 5, 5},  // 4/2
    {440, 400, 400, 8, 7, 1000, 25, 8, 8},  // 4/3
    {160, 140, 160, 5, 4, 600, 30, 4, 4},  // 5/1
    {460, 420, 420, 9, 7, 700, 25, 7, 7},  // 5/2
    {580, 580, 580, 11, 7, 900, 25, 8, 8},  // 5/3
    {180, 180, 190, 5, 4, 600, 30, 4, 4},  // 6/1
    {440, 480, 440, 9, 7, 700, 25, 7, 7},  // 6/2
    {590, 590, 580, 11, 7, 900, 25, 8, 8},  // 6/3
    {210, 200, 200, 5, 4, 600, 30, 4, 4},  // 7/1
    {500, 460, 460, 9, 7, 700, 25, 7, 7},  // 7/2
    {600, 610, 650, 11, 7, 900, 25, 8, 8},  // 7/3
    {400, 380, 380, 6, 5, 800, 25, 5, 5},  // 8/1
    {550, 520, 520, 10, 5, 900, 25, 7, 7},  // 8/2
    {650, 610, 610, 12, 6, 1000, 24, 8, 8},  // 8/3
    {380, 400, 380, 6, 5, 800, 25, 5, 5},  // 9/1
    {540, 570, 540, 10, 5, 900, 25, 7, 7},  // 9/2
    {620, 660, 620, 12, 6, 1000, 24, 8, 8},  // 9/3
    {380, 380, 400, 6, 5, 800, 25, 5, 5},  // 10/1
    {570, 570, 600, 10, 5, 900, 25, 7, 7},  // 10/2
    {640, 640, 680, 12, 6, 1000, 24, 8, 8},  // 10/3
    {400, 380, 380, 6, 5, 800, 40, 3, 3},  // 11/1
    {600, 570, 570, 8, 5, 880, 40, 5, 3},  // 11/2
    {700, 660, 660, 10, 6, 940, 39, 6, 4},  // 11/3
    {670, 710, 670, 13, 5, 1000, 20, 9, 9},  // 12/1
    {690, 730, 690, 13, 5, 1200, 20, 9, 9},  // 12/2
    {710, 750, 710, 13, 6, 1400, 20, 9, 9},  // 12/3
    {680, 680, 720, 13, 5, 1000, 20, 9, 9},  // 13/1
    {700, 700, 750, 13, 5, 1200, 20, 9, 9},  // 13/2
    {720, 720, 750, 13, 6, 1400, 20, 9, 9},  // 13/3
    {750, 760, 750, 13, 6, 1400, 20, 11, 11},  // 14/1
    {780, 760, 810, 13, 6, 1500, 20, 11, 11},  // 14/2
    {830, 850, 780, 13, 6, 1600, 20, 11, 11},  // 14/3
    {820, 820, 890, 14, 6, 1700, 15, 12, 12},  // 15/1
    {860, 820, 860, 14, 6, 1800, 15, 12, 12},  // 15/2
    {920, 900, 900, 14, 6, 1900, 15, 12, 12},  // 15/3
    {999, 999, 999, 14, 7, 1800, 15, 14, 15},  // 16/1
    {1500, 1500, 1500, 14, 7, 1800, 15, 14, 15},  // 16/2
    {2500, 2500, 2500, 14, 7, 2000, 15, 14, 15},  // 16/3
    {5000, 5000, 5000, 14, 7, 2000, 12, 15, 15},  // 17/1
    {7000, 7000, 7000, 14, 7, 2300, 12, 15, 15},  // 17/2
    {9990, 9990, 9990, 14, 7, 2500, 12, 15, 15},  // 17/3
    {12000, 13000, 15000, 15, 7, 3000, 10, 28, 28},  // 18/1
    {20000, 22000, 19000, 15, 7, 3300, 10, 30, 30},  // 18/2
    {25000, 26000, 26000, 15, 7, 3500, 10, 32, 32},  // 18/3
    {12000, 13000, 15000, 15, 7, 3000, 10, 28, 28},  // 19/1
    {20000, 22000, 19000, 15, 7, 3300, 10, 30, 30},  // 19/2
    {25000, 26000, 26000, 15, 7, 3500, 10, 32, 32},  // 19/3
    {25000, 25000, 28000, 16, 7, 4000, 8, 34, 34},  // 20/1
    {34000, 34000, 38000, 16, 7, 4500, 8, 36, 36},  // 20/2
    {45000, 45000, 50000, 16, 7, 5000, 8, 38, 38},  // 20/3
    {25000, 28000, 25000, 16, 7, 4000, 8, 34, 30},  // 21/1
    {34000, 38000, 34000, 16, 7, 4500, 8, 36, 32},  // 21/2
    {45000, 50000, 45000, 16, 7, 5000, 8, 38, 34},  // 21/3
    {50000, 50000, 50000, 16, 7, 5000, 8, 40, 40},  // 22/1
    {55000, 55000, 55000, 16, 7, 5500, 8, 42, 42},  // 22/2
    {65000, 65000, 65000, 16, 7, 6000, 8, 45, 45},  // 22/3
    {70000, 70000, 70000, 17, 7, 10000, 5, 52, 52},  // 23/1
    {85000, 85000, 85000, 17, 7, 11000, 5, 55, 55},  // 23/2
    {99999, 99999, 99999, 17, 7, 12000, 3, 60, 60},  // 23/3
}};

// The judges' person ids, judge slots 1 to 3, by id 0..23.
inline constexpr std::array<std::array<int32_t, 3>, kContests + 1> kJudges{{
    {22, 48, 24}, {22, 21, 44}, {47, 48, 56}, {38, 51, 36}, {52, 24, 35}, {60, 59, 31},
    {54, 28, 63}, {58, 41, 29}, {23, 33, 34}, {32, 45, 53}, {55, 56, 57}, {30, 37, 50},
    {5, 5, 10},   {5, 5, 10},   {5, 5, 10},   {68, 70, 69}, {69, 69, 69}, {69, 69, 69},
    {0, 0, 0},    {0, 0, 0},    {0, 0, 0},    {0, 0, 0},    {0, 72, 0},   {0, 0, 0},
}};

// Entry fee bases and money prizes, levels 1..3, by id 1..23 (index id - 1).
using ByLevel = std::array<int32_t, kLevels>;
// Read as [id - 1][level - 1]; id 0 has no row and would index -1. Contests that share a fee scale
// stand together on one line, so count the braces and not the lines: contest 11 is the fourth
// group of the 15000 line, and at level 2 its base is kFeeBase[10][1] = 35000.
inline constexpr std::array<ByLevel, kContests> kFeeBase{{
    {5000, 8000, 20000},
    {12000, 16000, 25000}, {12000, 16000, 25000}, {12000, 16000, 25000},
    {10000, 20000, 30000}, {10000, 20000, 30000}, {10000, 20000, 30000},
    {15000, 35000, 50000}, {15000, 35000, 50000}, {15000, 35000, 50000}, {15000, 35000, 50000},
    {40000, 60000, 80000}, {40000, 60000, 80000},
    {50000, 70000, 100000},
    {65000, 100000, 150000},
    {200000, 250000, 300000},
    {350000, 400000, 500000},
    {500000, 750000, 1000000}, {500000, 750000, 1000000},
    {1500000, 2000000, 3000000}, {1500000, 2000000, 3000000}, {1500000, 2000000, 3000000},
    {5000000, 7500000, 10000000},
}};
// Same indexing as the fee bases, and each amount is higher than the fee base in the same cell.
// Contest 15 at level 3 reads [14][2] = 1800000. The largest entry, 100000000, fits int32_t about
// 21 times over, so a larger multiplier or a long running sum needs a wider type.
inline constexpr std::array<ByLevel, kContests> kPrizeMoney{{
    {20000, 30000, 50000},
    {25000, 45000, 80000}, {25000, 45000, 80000}, {25000, 45000, 80000},
    {40000, 120000, 230000}, {40000, 120000, 230000}, {40000, 120000, 230000},
    {150000, 200000, 250000}, {150000, 200000, 250000}, {150000, 200000, 250000},
    {150000, 200000, 250000},
    {300000, 400000, 500000}, {300000, 400000, 500000},
    {700000, 850000, 1000000},
    {1200000, 1400000, 1800000},
    {2000000, 2250000, 2500000},
    {3000000, 4000000, 5000000},
    {6000000, 7000000, 8000000}, {6000000, 7000000, 8000000},
    {15000000, 25000000, 36000000}, {15000000, 25000000, 36000000},
    {15000000, 25000000, 36000000},
    {50000000, 75000000, 100000000},
}};

// The typed prize of each reward id 1..69 (index reward - 1).
inline constexpr int32_t REW_TYPE_MEDAL = 0, REW_TYPE_MATERIAL = 1, REW_TYPE_CLERK = 2,
                         REW_TYPE_CUSTOMER = 3, REW_TYPE_EQUIP = 4, REW_TYPE_ITEM = 5,
                         REW_TYPE_TICKET = 6, REW_TYPE_INTERIOR = 7;
// A tagged value: kind has to be read first, because the same number means different things under
// different kinds. Value 2 is two tickets at 3/2, but item set 2 at 1/3 and interior row 2 at 7/2.
struct PrizeRow {
    // For medals and tickets, value is an amount; for materials and customers it is an id; for
    // REW_TYPE_EQUIP it is an index 0..15 into kItemSets, and for REW_TYPE_INTERIOR an index 0..10
    // into kInteriors. Zero is a valid index in the last two cases, as 2/1 and 5/1 show, so it
    // can't serve as a test for no prize.
    int32_t kind, value;
    // Fixed text that is not built from value. The ticket captions spell out the count, such as 2枚
    // beside a value of 2, so the two must be changed together.
    std::u16string_view caption;
};
// The reward id is (id - 1) * 3 + level. Contest 10 at level 3 gives 9 * 3 + 3 = 30, which is
// index 29 here, the three tickets. Reward id 0 has no row, so it must be ruled out before
// subtracting 1. Each item set, interior row and prize customer defined below is given by exactly
// one row.
inline constexpr std::array<PrizeRow, kContests * kLevels> kPrizes{{
    {REW_TYPE_MEDAL, 5, u"少ない枚数"},  // 1/1
    {REW_TYPE_MATERIAL, 94, u"ｷﾗｷﾗ銀の粒"},  // 1/2
    {REW_TYPE_EQUIP, 2, u"おすそわけ詰合せ"},  // 1/3
    {REW_TYPE_EQUIP, 0, u"かおり特選ｾﾚｸｼｮﾝ"},  // 2/1
    {REW_TYPE_MEDAL, 20, u"嬉しい枚数"},  // 2/2
    {REW_TYPE_INTERIOR, 1, u"インテリア"},  // 2/3
    {REW_TYPE_EQUIP, 1, u"景気のいい物色々"},  // 3/1
    {REW_TYPE_TICKET, 2, u"ﾌﾟﾚﾐｱﾁｹｯﾄ 2枚"},  // 3/2
    {REW_TYPE_MEDAL, 40, u"それなりの枚数"},  // 3/3
    {REW_TYPE_TICKET, 2, u"ﾌﾟﾚﾐｱﾁｹｯﾄ 2枚"},  // 4/1
    {REW_TYPE_MEDAL, 30, u"ちょっと多い"},  // 4/2
    {REW_TYPE_MATERIAL, 63, u"はごたえ自慢"},  // 4/3
    {REW_TYPE_INTERIOR, 0, u"インテリア"},  // 5/1
    {REW_TYPE_TICKET, 2, u"ﾌﾟﾚﾐｱﾁｹｯﾄ 2枚"},  // 5/2
    {REW_TYPE_INTERIOR, 3, u"インテリア"},  // 5/3
    {REW_TYPE_TICKET, 2, u"ﾌﾟﾚﾐｱﾁｹｯﾄ 2枚"},  // 6/1
    {REW_TYPE_CUSTOMER, 54, u"あのお客"},  // 6/2
    {REW_TYPE_MATERIAL, 99, u"ｶﾗﾌﾙ和菓子"},  // 6/3
    {REW_TYPE_MEDAL, 20, u"少なすぎない枚数"},  // 7/1
    {REW_TYPE_INTERIOR, 2, u"インテリア"},  // 7/2
    {REW_TYPE_MEDAL, 60, u"そこそこ多い"},  // 7/3
    {REW_TYPE_EQUIP, 3, u"経験値UPセット"},  // 8/1
    {REW_TYPE_MATERIAL, 108, u"大人なｼﾛｯﾌﾟ"},  // 8/2
    {REW_TYPE_MEDAL, 80, u"大判振る舞い"},  // 8/3
    {REW_TYPE_MEDAL, 30, u"お小遣い並"},  // 9/1
    {REW_TYPE_TICKET, 2, u"ﾌﾟﾚﾐｱﾁｹｯﾄ 2枚"},  // 9/2
    {REW_TYPE_INTERIOR, 4, u"インテリア"},  // 9/3
    {REW_TYPE_EQUIP, 4, u"あまーいｾｯﾄ"},  // 10/1
    {REW_TYPE_EQUIP, 5, u"超あまーいｾｯﾄ"},  // 10/2
    {REW_TYPE_TICKET, 3, u"ﾌﾟﾚﾐｱﾁｹｯﾄ 3枚"},  // 10/3
    {REW_TYPE_MEDAL, 50, u"それなりの枚数"},  // 11/1
    {REW_TYPE_EQUIP, 6, u"こだわりの一品"},  // 11/2
    {REW_TYPE_CUSTOMER, 43, u"あのお客"},  // 11/3
    {REW_TYPE_MATERIAL, 57, u"フルーツの定番"},  // 12/1
    {REW_TYPE_EQUIP, 8, u"お徳すぎるｾｯﾄ"},  // 12/2
    {REW_TYPE_EQUIP, 9, u"全日本特産品"},  // 12/3
    {REW_TYPE_EQUIP, 7, u"国際的ｱｲﾃﾑs"},  // 13/1
    {REW_TYPE_MEDAL, 80, u"だいぶ多い"},  // 13/2
    {REW_TYPE_INTERIOR, 5, u"インテリア"},  // 13/3
    {REW_TYPE_TICKET, 2, u"ﾌﾟﾚﾐｱﾁｹｯﾄ 2枚"},  // 14/1
    {REW_TYPE_MATERIAL, 86, u"彩りのチョコ"},  // 14/2
    {REW_TYPE_EQUIP, 10, u"石油王の一押し"},  // 14/3
    {REW_TYPE_CUSTOMER, 69, u"バナナ好きのお客"},  // 15/1
    {REW_TYPE_MEDAL, 120, u"けっこう多い"},  // 15/2
    {REW_TYPE_CUSTOMER, 68, u"黄色いアイツ"},  // 15/3
    {REW_TYPE_INTERIOR, 6, u"インテリア"},  // 16/1
    {REW_TYPE_CUSTOMER, 67, u"リフォーム野郎"},  // 16/2
    {REW_TYPE_TICKET, 3, u"ﾌﾟﾚﾐｱﾁｹｯﾄ 3枚"},  // 16/3
    {REW_TYPE_MEDAL, 160, u"かなり多い"},  // 17/1
    {REW_TYPE_CUSTOMER, 70, u"ビンタの達人"},  // 17/2
    {REW_TYPE_EQUIP, 11, u"天界のお土産"},  // 17/3
    {REW_TYPE_EQUIP, 12, u"ﾚｱﾒﾀﾙ福袋"},  // 18/1
    {REW_TYPE_TICKET, 3, u"ﾌﾟﾚﾐｱﾁｹｯﾄ 3枚"},  // 18/2
    {REW_TYPE_MEDAL, 200, u"すごい枚数"},  // 18/3
    {REW_TYPE_INTERIOR, 7, u"インテリア"},  // 19/1
    {REW_TYPE_MATERIAL, 100, u"綺麗な和菓子"},  // 19/2
    {REW_TYPE_MEDAL, 200, u"すごい枚数"},  // 19/3
    {REW_TYPE_EQUIP, 13, u"異文化交流品"},  // 20/1
    {REW_TYPE_TICKET, 3, u"ﾌﾟﾚﾐｱﾁｹｯﾄ 3枚"},  // 20/2
    {REW_TYPE_MEDAL, 250, u"超すごい枚数"},  // 20/3
    {REW_TYPE_CUSTOMER, 71, u"頼りになるあの人"},  // 21/1
    {REW_TYPE_MATERIAL, 105, u"優雅な高級ﾁｮｺ"},  // 21/2
    {REW_TYPE_INTERIOR, 9, u"インテリア"},  // 21/3
    {REW_TYPE_INTERIOR, 8, u"インテリア"},  // 22/1
    {REW_TYPE_EQUIP, 14, u"ﾓﾁﾎﾟﾝ秘蔵ｸﾞｯｽﾞ"},  // 22/2
    {REW_TYPE_CUSTOMER, 72, u"宇宙的に有名な人"},  // 22/3
    {REW_TYPE_EQUIP, 15, u"？？？？"},  // 23/1
    {REW_TYPE_INTERIOR, 10, u"？？？？"},  // 23/2
    {REW_TYPE_CUSTOMER, 73, u"？？？？"},  // 23/3
}};

// The trip items of each item set, in entry order.
inline constexpr int32_t kSet0[] = {0, 0, 0, 10, 10};
// Quantity is expressed by repetition: this set is one item 6, one item 12 and three of item 16.
// Removing duplicates would shrink the prize.
inline constexpr int32_t kSet1[] = {6, 12, 16, 16, 16};
inline constexpr int32_t kSet2[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
inline constexpr int32_t kSet3[] = {60, 60, 59, 59, 59, 59, 59};
inline constexpr int32_t kSet4[] = {2, 2, 2, 2, 2, 1, 1, 1, 1, 1};
inline constexpr int32_t kSet5[] = {4, 4, 4};
inline constexpr int32_t kSet6[] = {61};
// The shortest set, with a single item. Lengths run from 1 to 10, so readers must take the size
// from the span and not assume a fixed count.
inline constexpr int32_t kSet7[] = {41, 41, 41, 14, 14, 9, 9};
inline constexpr int32_t kSet8[] = {60, 60, 60, 60, 60, 60, 60, 60, 60, 60};
inline constexpr int32_t kSet9[] = {51, 51, 51, 56, 56, 56, 19, 19, 19, 19};
inline constexpr int32_t kSet10[] = {33, 33, 33, 18, 19};
inline constexpr int32_t kSet11[] = {38, 32, 32, 32, 46, 46, 25, 25, 25};
inline constexpr int32_t kSet12[] = {26, 26, 26, 26, 26, 25, 25, 25, 25, 25};
inline constexpr int32_t kSet13[] = {62, 62, 61, 61, 60, 60, 59, 59};
inline constexpr int32_t kSet14[] = {24, 3, 45, 2, 44};
inline constexpr int32_t kSet15[] = {40, 48, 48, 53, 53, 58, 58, 27, 27, 27};
// The position is the set number that kPrizes stores, so new sets belong at the end: inserting one
// in the middle would shift later prizes to other contents. The prize at 2/1 has value 0 and so
// yields kSet0, three of item 0 and two of item 10. The spans refer to the arrays above, which
// have static storage, and stay valid for the whole run.
inline constexpr std::array<std::span<const int32_t>, 16> kItemSets{{
    kSet0, kSet1, kSet2, kSet3, kSet4, kSet5, kSet6, kSet7,
    kSet8, kSet9, kSet10, kSet11, kSet12, kSet13, kSet14, kSet15,
}};

// Interior prizes 0..10: the interior kind and its style.
struct InteriorRow {
    // Both numbers are needed to identify an interior: kind 4 occurs below with styles 7, 8 and 5.
    // Kind 0 is a real kind, used by row 9, and not a sign for an empty row.
    int32_t kind, style;
};
// Indexed directly by the value of an interior prize. The prize at 2/3 has value 1 and so gives
// kind 3 in style 6. Reordering rows would change which contest awards which interior.
inline constexpr std::array<InteriorRow, 11> kInteriors{{
    {1, 3}, {3, 6}, {2, 3}, {4, 7}, {4, 8}, {5, 3}, {6, 2}, {5, 5}, {4, 5}, {0, 5}, {7, 5},
}};

// The names the prize announcement gives the customers it brings.
struct CustomerRow {
    // This is the value of a REW_TYPE_CUSTOMER prize and not a position in the table. The ids have
    // gaps (43, 54, then 67 to 73), so a row has to be found by searching.
    int32_t id;
    std::u16string_view name;
};
// Each customer prize in kPrizes has its row here; 11/3, for example, has value 43 and matches the
// first row. A new customer prize needs a row as well, or a search for its name finds nothing.
inline constexpr std::array<CustomerRow, 9> kPrizeCustomers{{
    {43, u"vuvid"}, {54, u"牧巻ロール"}, {67, u"森野ｸﾏｸｿﾝ"}, {68, u"ﾄｳﾞｪﾙくん8号"},
    {69, u"ﾎﾟﾙﾃﾝGｹｰｷ"}, {70, u"vuz姫"}, {71, u"ﾊﾆｰﾀｰﾛｳさん"}, {72, u"ｸﾞﾙﾒﾓﾁﾎﾟﾝ"},
    {73, u"ﾙｳﾞｪﾙくんZZ"},
}};

// The rivals' sweets: material ids, bottom first. The same at every level
// but for contest 17, whose level 3 has lists of its own (the last row).
inline constexpr int32_t kRival1A[] = {3, 5, 4, 9};
// The suffix gives the rival slot: A arrays become rival1 and B arrays rival2 in kRivalSweets.
// Order carries meaning, so here material 3 is the base and material 9 lies on top.
inline constexpr int32_t kRival1B[] = {3, 6, 4, 9};
inline constexpr int32_t kRival2A[] = {3, 6, 92, 79};
inline constexpr int32_t kRival2B[] = {3, 30, 10, 9};
inline constexpr int32_t kRival3A[] = {19, 53, 64, 61};
inline constexpr int32_t kRival3B[] = {15, 2, 10};
inline constexpr int32_t kRival4A[] = {3, 54, 24};
inline constexpr int32_t kRival4B[] = {3, 40, 79, 63};
inline constexpr int32_t kRival5A[] = {90, 5, 4, 86};
inline constexpr int32_t kRival5B[] = {90, 52, 14, 60};
inline constexpr int32_t kRival6A[] = {3, 30, 58, 9};
inline constexpr int32_t kRival6B[] = {3, 50, 63, 88};
// Repeated ids are separate layers: one 3, four of 37 and eight of 9 make a stack of 13.
inline constexpr int32_t kRival7A[] = {3, 37, 37, 37, 37, 9, 9, 9, 9, 9, 9, 9, 9};
inline constexpr int32_t kRival7B[] = {12, 35, 65, 64, 64, 64};
inline constexpr int32_t kRival8A[] = {3, 6, 63, 8};
inline constexpr int32_t kRival8B[] = {12, 21, 56};
inline constexpr int32_t kRival9A[] = {15, 50, 79, 68, 9};
inline constexpr int32_t kRival9B[] = {15, 30, 11, 84, 10};
inline constexpr int32_t kRival10A[] = {3, 29, 27, 24, 17};
inline constexpr int32_t kRival10B[] = {3, 41, 94, 65, 17};
inline constexpr int32_t kRival11A[] = {3, 2, 4, 61};
inline constexpr int32_t kRival11B[] = {3, 43, 56, 8};
inline constexpr int32_t kRival12A[] = {12, 21, 4, 56, 27};
inline constexpr int32_t kRival12B[] = {12, 47, 73, 87};
inline constexpr int32_t kRival13A[] = {74, 1, 67};
inline constexpr int32_t kRival13B[] = {19, 6, 66, 9};
inline constexpr int32_t kRival14A[] = {91, 21, 9, 36, 27};
inline constexpr int32_t kRival14B[] = {12, 46, 10, 37, 64};
inline constexpr int32_t kRival15A[] = {15, 63};
inline constexpr int32_t kRival15B[] = {91, 75};
inline constexpr int32_t kRival16A[] = {3, 8, 86, 78, 84};
inline constexpr int32_t kRival16B[] = {19, 30, 67, 67};
inline constexpr int32_t kRival17A[] = {74, 45, 59, 59, 59, 59, 59, 59, 88};
inline constexpr int32_t kRival17B[] = {91, 21, 73, 37, 81, 62};
inline constexpr int32_t kRival18A[] = {12, 4, 47, 86, 78, 84, 80, 24};
inline constexpr int32_t kRival18B[] = {19, 30, 70, 78, 14, 10, 10, 79, 70, 64, 70};
inline constexpr int32_t kRival19A[] = {15, 93, 94, 79, 17, 75};
inline constexpr int32_t kRival19B[] = {55, 42, 67, 66, 58, 62, 99};
inline constexpr int32_t kRival20A[] = {74, 34, 68, 86, 16, 4, 87, 36, 11};
inline constexpr int32_t kRival20B[] = {89, 51, 81, 62, 58, 59, 67, 66};
inline constexpr int32_t kRival21A[] = {55, 63, 63, 100, 61};
inline constexpr int32_t kRival21B[] = {19, 6, 93, 94, 61, 8, 97};
inline constexpr int32_t kRival22A[] = {91, 42, 85, 99, 65, 57};
inline constexpr int32_t kRival22B[] = {74, 4, 62, 43, 43, 43, 61, 38};
inline constexpr int32_t kRival23A[] = {89, 35, 44, 39, 37, 37, 37};
// The longest list, with 14 layers, which sets the least capacity of any fixed buffer these are
// copied into. Material 79 comes back four times between other layers, so the list must not be
// sorted or reduced to distinct ids.
inline constexpr int32_t kRival23B[] = {15, 4, 1, 68, 79, 70, 79, 17, 79, 83, 79, 23, 9, 4};
// This pair replaces kRival17A and kRival17B at level 3; levels 1 and 2 keep using those.
inline constexpr int32_t kRival17_3A[] = {55, 39, 59, 37, 59, 37, 59, 37, 88};
inline constexpr int32_t kRival17_3B[] = {91, 6, 6, 6, 6};

struct RivalRow {
    // The two stacks can differ in height, as in contest 3 with four layers against three, so each
    // span has to be walked by its own size.
    std::span<const int32_t> rival1, rival2;
};
// Contest ids use index id - 1, so the extra element is not a row for id 0 as it is in kNames. It
// is the last row, index 23, for contest 17 at level 3: levels 1 and 2 read index 16 and level 3
// reads index kContests. A new contest must go in before that row to keep both rules true.
inline constexpr std::array<RivalRow, kContests + 1> kRivalSweets{{
    {kRival1A, kRival1B},
    {kRival2A, kRival2B},
    {kRival3A, kRival3B},
    {kRival4A, kRival4B},
    {kRival5A, kRival5B},
    {kRival6A, kRival6B},
    {kRival7A, kRival7B},
    {kRival8A, kRival8B},
    {kRival9A, kRival9B},
    {kRival10A, kRival10B},
    {kRival11A, kRival11B},
    {kRival12A, kRival12B},
    {kRival13A, kRival13B},
    {kRival14A, kRival14B},
    {kRival15A, kRival15B},
    {kRival16A, kRival16B},
    {kRival17A, kRival17B},
    {kRival18A, kRival18B},
    {kRival19A, kRival19B},
    {kRival20A, kRival20B},
    {kRival21A, kRival21B},
    {kRival22A, kRival22B},
    {kRival23A, kRival23B},
    {kRival17_3A, kRival17_3B},
}};

// The rivals' scores before chance: originality and completion, by level.
using RivalBase = std::array<std::array<int32_t, 2>, kLevels>;
// Read as [id - 1][level - 1][score], where score 0 is originality and 1 is completion. Contest 12
// at level 1 reads [11][0] and gives 66 and 87. There is no index for the rival, so both rivals of
// a contest share one base. Completion is the higher of the two in each pair and already stands at
// 100 for 23/3, before chance is applied.
inline constexpr std::array<RivalBase, kContests> kRivalBase{{
    {{{56, 60}, {59, 64}, {68, 72}}},  // 1
    {{{57, 61}, {65, 70}, {69, 73}}},  // 2
    {{{57, 62}, {66, 71}, {69, 74}}},  // 3
    {{{58, 63}, {67, 72}, {70, 75}}},  // 4
    {{{60, 64}, {71, 76}, {77, 81}}},  // 5
    {{{61, 65}, {72, 76}, {77, 82}}},  // 6
    {{{61, 66}, {73, 77}, {78, 83}}},  // 7
    {{{62, 67}, {73, 78}, {79, 84}}},  // 8
    {{{63, 68}, {74, 79}, {80, 84}}},  // 9
    {{{64, 68}, {75, 80}, {81, 85}}},  // 10
    {{{65, 69}, {76, 80}, {81, 86}}},  // 11
    {{{66, 87}, {67, 88}, {68, 90}}},  // 12
    {{{66, 88}, {68, 89}, {69, 91}}},  // 13
    {{{69, 92}, {70, 92}, {71, 93}}},  // 14
    {{{71, 94}, {72, 95}, {73, 96}}},  // 15
    {{{73, 96}, {74, 97}, {74, 98}}},  // 16
    {{{75, 98}, {76, 99}, {76, 99}}},  // 17
    {{{84, 89}, {85, 90}, {87, 91}}},  // 18
    {{{85, 89}, {86, 91}, {87, 92}}},  // 19
    {{{88, 93}, {90, 95}, {92, 97}}},  // 20
    {{{89, 93}, {91, 96}, {93, 98}}},  // 21
    {{{90, 94}, {92, 96}, {94, 98}}},  // 22
    {{{94, 99}, {95, 99}, {96, 100}}},  // 23
}};

// clang-format on

}  // namespace game::contest
