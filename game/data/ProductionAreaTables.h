#pragma once
// The eleven production areas: names, captions, quality by level, the
// experience they need and their skills. Master data, read by the production
// rules and by what a sweet being made takes from its area.

#include <array>
#include <cstdint>
#include <string_view>

namespace game::data::tables {

struct Area {
    std::u16string_view name, caption;
    int32_t qualityBase, qualityPerLevel, needBase;
    // Skills learnt at levels 1, 4 and 9: name and effect text.
    std::array<std::u16string_view, 3> skill, effect;
};

inline constexpr int32_t kAreas = 11;
inline constexpr std::array<Area, kAreas> kArea{{
    {u"近所の八百屋",
     u"地元密着型の普通の八百屋",
     10,
     2,
     500,
     {u"野菜の甘みｽｷﾙ", u"八百屋の気遣い", u"高級化ｽｷﾙ"},
     {u"食材の甘さがアップ", u"食材のｶﾛﾘｰ -10kcal", u"食材の価格 +40G"}},
    {u"近所のｽｰﾊﾟｰ",
     u"日曜の朝は主婦の行列ができる",
     25,
     3,
     1500,
     {u"特売品ｽｷﾙ", u"ホカホカ加工", u"もちもち改良"},
     {u"食材の価格 +20G", u"食材があったか～くなる", u"食感がやわらか～くなる"}},
    {u"おひさま牧場",
     u"手間暇かけて育てた食材がウリ",
     45,
     4,
     2000,
     {u"ﾎﾟｶﾎﾟｶ食感ｽｷﾙ", u"太陽の味ｽｷﾙ", u"大自然の味"},
     {u"食感がかたくなる", u"食材があま～くなる", u"食感がカチカチになる"}},
    {u"ｲﾝﾀｰﾈｯﾄ農場",
     u"各産地から直送してくれる農場",
     65,
     5,
     7000,
     {u"ﾍﾞﾘｰﾋﾞﾀｰｽｷﾙ", u"ﾊﾞﾌﾞﾘｰｽｷﾙ", u"ｶﾛﾘｰﾌｫｰﾏｯﾄ"},
     {u"にが～いお菓子になる", u"食材の価格 +40G", u"食材のｶﾛﾘｰ -30kcal"}},
    {u"森林ﾌｧｰﾑ",
     u"話題の水耕栽培も手掛けるﾌｧｰﾑ",
     80,
     6,
     14000,
     {u"森林の恵み", u"水耕栽培ｽｷﾙ", u"歯ごたえアップ"},
     {u"食材のｶﾛﾘｰ -10kcal", u"食材があまーくなります", u"食材がカチカチになる"}},
    {u"大丸井百貨店",
     u"海外から買い付けに来るほど人気",
     110,
     8,
     35000,
     {u"やわらか製法", u"ブランド化", u"激熱レンジ加工"},
     {u"食材がやわらかい", u"食材の価格 +80G", u"食材がアツアツになる"}},
    {u"八百万屋",
     u"創業400年以上の老舗の八百屋",
     120,
     10,
     80000,
     {u"100年の歴史", u"200年の歴史", u"400年の歴史"},
     {u"食材の歯ごたえアップ", u"深く渋い味わいが出る", u"食材の価格 +200G"}},
    {u"花田畑牧場",
     u"北海道の上質な食材が人気",
     150,
     12,
     240000,
     {u"品種改良ｽｷﾙ", u"北海道ヘルシー祭り", u"至極の甘さ"},
     {u"食材があま～くなる", u"食材のｶﾛﾘｰ -60kcal", u"食材が激あまになる"}},
    {u"おフランス牧場",
     u"世界的に有名な農家がいる農場",
     180,
     15,
     610000,
     {u"ﾔ･ﾜﾗｶｲｰﾇ･ｱﾝ", u"ﾔ･ﾜﾗｶｲｰﾇ･ﾄﾞｩ", u"ブルジョワ風"},
     {u"食感がやわらかになる", u"食感がやわら～かになる", u"食材の価格 +250G"}},
    {u"愛のポルテン島",
     u"南の島作られるバナナが名産品",
     220,
     20,
     1000000,
     {u"青ﾊﾞﾅﾅの渋み", u"ﾎﾟﾙﾃﾝｸｰﾗｰ", u"南国秘伝作物"},
     {u"食材の甘さを軽減", u"食材をグッと冷やす", u"食材のｶﾛﾘｰ -100kcal"}},
    {u"トヴェル農園",
     u"嵐と共にやってくる謎の農園",
     300,
     30,
     2550000,
     {u"ﾍﾙｼｰｽﾍﾟｼｬﾙ", u"ふわふわ大作戦", u"ﾄｳﾞｪﾙ的値上げ計画"},
     {u"食材のｶﾛﾘｰ -50kcal", u"食感がふっくらになる", u"食材の価格 +500G"}},
}};

// An area's quality at a level: what its sweets' factors grow by, in percent.
constexpr int32_t AreaQuality(const Area& a, int32_t level) {
    return a.qualityBase + a.qualityPerLevel * level;
}

}  // namespace game::data::tables
