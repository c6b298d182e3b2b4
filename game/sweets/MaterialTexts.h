/*
 * Numbers the materials and their pictures and holds the name and caption texts in a table whose
 * row number is the material id. Nothing here runs: the lookups of Material test an id against
 * MATERIAL_MASTER and then index the table directly, and the naming words follow the same
 * numbering. Ids, rows and row order therefore have to change together. Picture ids are a
 * numbering of their own, so a material id can't stand in for one. Rows with empty texts keep a
 * placeholder's slot, so that the ids after it still meet their own texts.
 */
#pragma once
// Material ids, their picture ids, names and captions. The texts are the
// game's Japanese texts as they stand (they are the translation keys).

#include <array>
#include <cstdint>
#include <string_view>

namespace game::sweets {

// clang-format off

// The MATERIAL_ constants.
enum MaterialId : int32_t {
    // The values serve as array indexes, so they run from 0 to 113 without a gap; renumbering one
    // would pair it with another material's texts, taste and naming words. The enum is unscoped
    // over int32_t, so a constant passes straight to lookups that take an int32_t id. 0 is a real
    // material and can't be used to mean "none".
    MATERIAL_SWEETS_ORG_SPONGE = 0,
    MATERIAL_SWEETS_ICE_VANILLA = 1,
    MATERIAL_SWEETS_JELLY = 2,
    // The first of ten dishes, which lie scattered over the ids: 3, 12, 15, 19, 55, 74, 77, 89, 90
    // and 91. No id range tells a dish from other materials, so code goes by the genre or by a row
    // in kDishes.
    MATERIAL_DISH_CAKE_1 = 3,
    MATERIAL_SAUCE_STRAWBERRY = 4,
    MATERIAL_SWEETS_CREEM_PUFF = 5,
    MATERIAL_SWEETS_CHOCOLAT = 6,
    MATERIAL_SAUCE_KUROMITSU = 7,
    MATERIAL_DECO_GOMA = 8,
    MATERIAL_DECO_STRAWBERRY_BIG = 9,
    MATERIAL_DECO_NAMACREAM = 10,
    MATERIAL_DECO_CHOCOLATE_STICK = 11,
    MATERIAL_DISH_CAKE_BIG = 12,
    // One of nine placeholder ids: 13, 18, 20, 22, 25, 26, 28, 69 and 71. Each has a constant and
    // a row, but the name and caption are empty and kPlaceholders lists it. Taking one out would
    // move every later row by one.
    MATERIAL_SWEETS_SPONGE_CAKE_BIG = 13,
    MATERIAL_DECO_KONPEITOU = 14,
    MATERIAL_DISH_ICE_CORN = 15,
    MATERIAL_DECO_STRAWBERRY_THREE = 16,
    MATERIAL_SAUCE_WHIP = 17,
    MATERIAL_SWEETS_DANGO_WHITE = 18,
    MATERIAL_DISH_CAKE_WA1 = 19,
    MATERIAL_SWEETS_SENBEI_1 = 20,
    MATERIAL_SWEETS_ZAHHA = 21,
    MATERIAL_SWEETS_SPONGE_CAKE_MIDDLE = 22,
    MATERIAL_SAUCE_ANKO = 23,
    MATERIAL_DECO_CHOCO_SUPER = 24,
    MATERIAL_SWEETS_HUGASHI = 25,
    MATERIAL_SWEETS_POTATE_CHIP = 26,
    MATERIAL_DECO_BIG_AME = 27,
    MATERIAL_SWEETS_YOUKAN = 28,
    MATERIAL_SWEETS_DONUT = 29,
    // The last id that the sweets kind table covers. Sweets with higher ids, from 34 on, get kind
    // -1 from SucretKindOf.
    MATERIAL_SWEETS_PDING = 30,
    MATERIAL_SAUCE_WATER_ROSE = 31,
    MATERIAL_SAUCE_WATER_VANILLA = 32,
    MATERIAL_SAUCE_WATER_PEPPER = 33,
    MATERIAL_SWEETS_SHORT = 34,
    MATERIAL_SWEETS_BAUMU = 35,
    MATERIAL_DECO_CHOCO_PLATE = 36,
    MATERIAL_DECO_CREAM_BIG = 37,
    MATERIAL_DECO_MINT = 38,
    MATERIAL_SWEETS_TOVEL = 39,
    MATERIAL_SWEETS_TIRAMISU = 40,
    MATERIAL_SWEETS_PANNAKOTTA = 41,
    MATERIAL_SWEETS_HUGE_PDING = 42,
    MATERIAL_SWEETS_BABAROA = 43,
    // The player sees this one as a rare cheesecake: the text row decides what is shown, not the
    // constant's name.
    MATERIAL_SWEETS_SPONGE_DECO = 44,
    MATERIAL_SWEETS_RUVEL_CAKE = 45,
    MATERIAL_SWEETS_3DAN_HOLE = 46,
    MATERIAL_SWEETS_NOER = 47,
    MATERIAL_SWEETS_M_TOWER = 48,
    MATERIAL_SWEETS_TARTE = 49,
    MATERIAL_SWEETS_GRANITE = 50,
    MATERIAL_SWEETS_JUMBO_PAFE = 51,
    MATERIAL_SWEETS_MILLEFILLE = 52,
    MATERIAL_SWEETS_ROLE_CAKE = 53,
    MATERIAL_SWEETS_WAFFLE = 54,
    MATERIAL_DISH_WIN_DISH = 55,
    MATERIAL_DECO_ARMOND = 56,
    MATERIAL_DECO_MELON = 57,
    MATERIAL_DECO_FRUIT_MANY = 58,
    MATERIAL_DECO_STRAWBERRY_CIRCLE = 59,
    // Shares its displayed name with MATERIAL_SAUCE_BLUE_BERRY (68); only the captions differ. A
    // name therefore can't be used to find an id, and as a translation key it yields one
    // translation for both.
    MATERIAL_DECO_BLUE_BERRY = 60,
    MATERIAL_DECO_PINK_PEPPER = 61,
    MATERIAL_DECO_BANANA = 62,
    MATERIAL_DECO_NATADECOCO = 63,
    MATERIAL_DECO_MALON_BIG = 64,
    MATERIAL_DECO_MALON_CREAM = 65,
    MATERIAL_DECO_ULTRA_CHOCO_WAZA = 66,
    MATERIAL_DECO_WHITE_CHOCO_KIWAMI = 67,
    MATERIAL_SAUCE_BLUE_BERRY = 68,
    // The two DAMMY names cover only part of the placeholders, as seven others have ordinary
    // names. Use CheckDammyData to test for one.
    MATERIAL_DAMMY_1 = 69,
    MATERIAL_SAUCE_CASTARD = 70,
    MATERIAL_DAMMY_2 = 71,
    MATERIAL_SAUCE_MAPLE = 72,
    MATERIAL_DECO_COOKIE_CROWN = 73,
    MATERIAL_DISH_ELEGANT = 74,
    MATERIAL_DECO_TOVEL_SUGAR = 75,
    MATERIAL_SAUCE_CHOCO_ESSENCE = 76,
    MATERIAL_DISH_GALAXY = 77,
    MATERIAL_DECO_KINAKO = 78,
    MATERIAL_DECO_PETIT_ICE = 79,
    MATERIAL_DECO_PURPLE_POTETO_WHIP = 80,
    MATERIAL_DECO_KIWI = 81,
    MATERIAL_DECO_LAVENDER_CHOCO = 82,
    MATERIAL_SAUCE_GREEN_TEA = 83,
    MATERIAL_DECO_GREEN_TEA_POWDER = 84,
    MATERIAL_DECO_LARGE_MINT = 85,
    MATERIAL_DECO_CHOCO_SPRAY = 86,
    MATERIAL_DECO_GRAPE = 87,
    MATERIAL_DECO_CHERRY = 88,
    MATERIAL_DISH_UNIVERSE = 89,
    MATERIAL_DISH_CAKE_TRAY = 90,
    MATERIAL_DISH_URUSHINURI = 91,
    MATERIAL_DECO_CHOCOLATE_CROSS = 92,
    MATERIAL_DECO_ARAZAN_GOLD = 93,
    MATERIAL_DECO_ARAZAN_SILVER = 94,
    MATERIAL_DECO_COCOA_POWDER = 95,
    MATERIAL_DECO_KINPAKU = 96,
    MATERIAL_DECO_STAR_COOKIE = 97,
    MATERIAL_DECO_MUTOU_NAMA_CREAM = 98,
    MATERIAL_DECO_HINAARARE = 99,
    MATERIAL_DECO_KOHAKUTOU = 100,
    MATERIAL_DECO_UGUISU_KINAKO = 101,
    MATERIAL_DECO_GREEN_TEA_CHOCO = 102,
    MATERIAL_DECO_GRAPEFRUIT = 103,
    MATERIAL_DECO_MAKI_CHOCO = 104,
    MATERIAL_DECO_TRUFFE = 105,
    // From here to 113 the sauces take their naming words from the talk texts, through their rows
    // in kNamingMaterial. The twelve sauces with lower ids, 4 to 83, have empty rows there and are
    // found in kSauceWords instead.
    MATERIAL_SAUCE_GOYA = 106,
    MATERIAL_SAUCE_COCONUT_MILK = 107,
    MATERIAL_SAUCE_COFFEE = 108,
    // Shown as a pumpkin purée in the text row.
    MATERIAL_SAUCE_TARROW = 109,
    MATERIAL_SAUCE_BITTER_CHOCO = 110,
    MATERIAL_SAUCE_RASPBERRY = 111,
    MATERIAL_SAUCE_KIWI = 112,
    // The highest id with a text row. A new id after it needs a row in kMaterialTexts and
    // kNamingMaterial, both sized 114, and in the look, taste and parameter tables.
    // MATERIAL_MASTER is the bound the lookups test before they index, so it must not exceed the
    // size of these arrays.
    MATERIAL_SAUCE_TROPICAL = 113,
};

// Each IMGID_ constant is the picture of the material of the same suffix.
enum MaterialImageId : int32_t {
    // Picture numbers follow the ids only in stretches: ids 29 to 54 add 29, ids 60 to 78 and 80
    // to 91 add 32, and ids 93 to 113 add 48. Sauce 68, for example, has picture 100. The ids
    // between break the pattern, so take the picture from its constant or from GetImgId rather
    // than by sum.
    IMGID_SWEETS_ORG_SPONGE = 125,
    IMGID_SWEETS_ICE_VANILLA = 32,
    IMGID_SWEETS_JELLY = 18,
    // For ids 3 to 6 the picture number happens to equal the material id. It stops at id 7, whose
    // picture is 15, so the two kinds of number must not be swapped even where a test with these
    // ids would pass.
    IMGID_DISH_CAKE_1 = 3,
    IMGID_SAUCE_STRAWBERRY = 4,
    IMGID_SWEETS_CREEM_PUFF = 5,
    IMGID_SWEETS_CHOCOLAT = 6,
    IMGID_SAUCE_KUROMITSU = 15,
    IMGID_DECO_GOMA = 14,
    IMGID_DECO_STRAWBERRY_BIG = 1,
    IMGID_DECO_NAMACREAM = 26,
    IMGID_DECO_CHOCOLATE_STICK = 27,
    IMGID_DISH_CAKE_BIG = 28,
    IMGID_SWEETS_SPONGE_CAKE_BIG = 29,
    IMGID_DECO_KONPEITOU = 30,
    IMGID_DISH_ICE_CORN = 31,
    IMGID_DECO_STRAWBERRY_THREE = 2,
    IMGID_SAUCE_WHIP = 34,
    IMGID_SWEETS_DANGO_WHITE = 40,
    IMGID_DISH_CAKE_WA1 = 41,
    IMGID_SWEETS_SENBEI_1 = 42,
    IMGID_SWEETS_ZAHHA = 43,
    IMGID_SWEETS_SPONGE_CAKE_MIDDLE = 44,
    IMGID_SAUCE_ANKO = 45,
    IMGID_DECO_CHOCO_SUPER = 52,
    IMGID_SWEETS_HUGASHI = 53,
    IMGID_SWEETS_POTATE_CHIP = 54,
    IMGID_DECO_BIG_AME = 55,
    IMGID_SWEETS_YOUKAN = 56,
    IMGID_SWEETS_DONUT = 58,
    IMGID_SWEETS_PDING = 59,
    IMGID_SAUCE_WATER_ROSE = 60,
    IMGID_SAUCE_WATER_VANILLA = 61,
    IMGID_SAUCE_WATER_PEPPER = 62,
    IMGID_SWEETS_SHORT = 63,
    IMGID_SWEETS_BAUMU = 64,
    IMGID_DECO_CHOCO_PLATE = 65,
    IMGID_DECO_CREAM_BIG = 66,
    IMGID_DECO_MINT = 67,
    IMGID_SWEETS_TOVEL = 68,
    IMGID_SWEETS_TIRAMISU = 69,
    IMGID_SWEETS_PANNAKOTTA = 70,
    IMGID_SWEETS_HUGE_PDING = 71,
    IMGID_SWEETS_BABAROA = 72,
    IMGID_SWEETS_SPONGE_DECO = 73,
    IMGID_SWEETS_RUVEL_CAKE = 74,
    IMGID_SWEETS_3DAN_HOLE = 75,
    IMGID_SWEETS_NOER = 76,
    IMGID_SWEETS_M_TOWER = 77,
    IMGID_SWEETS_TARTE = 78,
    IMGID_SWEETS_GRANITE = 79,
    IMGID_SWEETS_JUMBO_PAFE = 80,
    IMGID_SWEETS_MILLEFILLE = 81,
    IMGID_SWEETS_ROLE_CAKE = 82,
    IMGID_SWEETS_WAFFLE = 83,
    IMGID_DISH_WIN_DISH = 89,
    IMGID_DECO_ARMOND = 85,
    IMGID_DECO_MELON = 90,
    IMGID_DECO_FRUIT_MANY = 91,
    IMGID_DECO_STRAWBERRY_CIRCLE = 84,
    IMGID_DECO_BLUE_BERRY = 92,
    IMGID_DECO_PINK_PEPPER = 93,
    IMGID_DECO_BANANA = 94,
    IMGID_DECO_NATADECOCO = 95,
    IMGID_DECO_MALON_BIG = 96,
    IMGID_DECO_MALON_CREAM = 97,
    IMGID_DECO_ULTRA_CHOCO_WAZA = 98,
    IMGID_DECO_WHITE_CHOCO_KIWAMI = 99,
    IMGID_SAUCE_BLUE_BERRY = 100,
    IMGID_DAMMY_1 = 101,
    IMGID_SAUCE_CASTARD = 102,
    IMGID_DAMMY_2 = 103,
    IMGID_SAUCE_MAPLE = 104,
    IMGID_DECO_COOKIE_CROWN = 105,
    IMGID_DISH_ELEGANT = 106,
    IMGID_DECO_TOVEL_SUGAR = 107,
    IMGID_SAUCE_CHOCO_ESSENCE = 108,
    IMGID_DISH_GALAXY = 109,
    IMGID_DECO_KINAKO = 110,
    // Breaks the run around it: id 79 plus 32 would be 111, a number that has no constant here.
    IMGID_DECO_PETIT_ICE = 86,
    IMGID_DECO_PURPLE_POTETO_WHIP = 112,
    IMGID_DECO_KIWI = 113,
    IMGID_DECO_LAVENDER_CHOCO = 114,
    IMGID_SAUCE_GREEN_TEA = 115,
    IMGID_DECO_GREEN_TEA_POWDER = 116,
    IMGID_DECO_LARGE_MINT = 117,
    IMGID_DECO_CHOCO_SPRAY = 118,
    IMGID_DECO_GRAPE = 119,
    IMGID_DECO_CHERRY = 120,
    IMGID_DISH_UNIVERSE = 121,
    IMGID_DISH_CAKE_TRAY = 122,
    IMGID_DISH_URUSHINURI = 123,
    // Picture 0 is a real picture, so a test such as "id greater than 0" would lose this material.
    // GetImgId returns -1 when there is no picture.
    IMGID_DECO_CHOCOLATE_CROSS = 0,
    IMGID_DECO_ARAZAN_GOLD = 141,
    IMGID_DECO_ARAZAN_SILVER = 142,
    IMGID_DECO_COCOA_POWDER = 143,
    IMGID_DECO_KINPAKU = 144,
    IMGID_DECO_STAR_COOKIE = 145,
    IMGID_DECO_MUTOU_NAMA_CREAM = 146,
    IMGID_DECO_HINAARARE = 147,
    IMGID_DECO_KOHAKUTOU = 148,
    IMGID_DECO_UGUISU_KINAKO = 149,
    IMGID_DECO_GREEN_TEA_CHOCO = 150,
    IMGID_DECO_GRAPEFRUIT = 151,
    IMGID_DECO_MAKI_CHOCO = 152,
    IMGID_DECO_TRUFFE = 153,
    IMGID_SAUCE_GOYA = 154,
    IMGID_SAUCE_COCONUT_MILK = 155,
    IMGID_SAUCE_COFFEE = 156,
    IMGID_SAUCE_TARROW = 157,
    IMGID_SAUCE_BITTER_CHOCO = 158,
    IMGID_SAUCE_RASPBERRY = 159,
    IMGID_SAUCE_KIWI = 160,
    IMGID_SAUCE_TROPICAL = 161,
    // A second name for picture 148, the same as IMGID_DECO_KOHAKUTOU. C++ allows equal
    // enumerators, but a switch that lists both as case labels won't compile. No material constant
    // has this suffix; material 100 uses it for its naming words.
    IMGID_DECO_HOSIKOHAKU = 148,
    // Neither front layer has a material constant of the same suffix. Picture 88 shares its stem
    // with picture 84, that of material 59.
    IMGID_DECO_NAMA_BIG_FRONT = 87,  // front layers
    IMGID_DECO_STRAWBERRY_CIRCLE_FRONT = 88,
};

// A plain aggregate, so a table row can be written as a pair of braces. The views own nothing;
// they stay valid because they point at string literals, which live as long as the program.
struct MaterialText {
    // Lengths are in UTF-16 code units, not visible letters. Half-width kana write the voicing
    // mark as a unit of its own, so ｾﾞﾘｰ has size 4 though it reads as three letters.
    std::u16string_view name, caption;
};

// The row number in the trailing comment is the material id, and nothing checks it. With a row
// left out the array still compiles: later texts move up by one and the last row becomes empty.
// One row too many is a compile error. As an inline constexpr variable the table is one object
// shared by the sources that include it.
inline constexpr std::array<MaterialText, 114> kMaterialTexts{{
    {u"ｽﾎﾟﾝｼﾞｹｰｷ", u"お菓子作りを始めよう♪"},  // 0
    {u"ﾊﾞﾆﾗｱｲｽ", u"口当たりの良い濃厚で優しい味"},  // 1
    {u"ｾﾞﾘｰ", u"のどごしなめらかなぷるるんｾﾞﾘｰ"},  // 2
    {u"ｹｰｷ皿", u"一般的なケーキ皿"},  // 3
    {u"ｲﾁｺﾞｿｰｽ", u"風味豊かなイチゴのシロップ"},  // 4
    {u"ｼｭｰｸﾘｰﾑ", u"香ばしいｼｭｰ生地にｸﾘｰﾑたっぷり"},  // 5
    {u"ｼｮｺﾗ", u"ﾁｮｺﾑｰｽとﾁｮｺ味のｽﾎﾟﾝｼﾞの三層構造"},  // 6
    {u"黒蜜ｿｰｽ", u"和風の甘さが広がります"},  // 7
    {u"ごま", u"香ばしいゴマの風味が広がる"},  // 8
    {u"大ｲﾁｺﾞ", u"ほっぺが落ちる大きな完熟イチゴ"},  // 9
    {u"生ｸﾘｰﾑ", u"やさしい口どけが広がります"},  // 10
    {u"ﾁｮｺ棒", u"ﾋﾞｽｹｯﾄの棒にﾁｮｺをｺｰﾃﾞｨﾝｸﾞ"},  // 11
    {u"ｹｰｷ大皿", u"大きいお菓子を載せる立派な皿"},  // 12
    {u"", u""},  // 13
    {u"こんぺいと", u"伝統あるかわいい砂糖菓子"},  // 14
    {u"ﾃﾞｻﾞｰﾄ皿", u"冷たいお菓子に合うガラス皿"},  // 15
    {u"ﾄﾘﾌﾟﾙｲﾁｺﾞ", u"切りわけた３つのイチゴ"},  // 16
    {u"ﾎｲｯﾌﾟ", u"7分立てのなめらかﾎｲｯﾌﾟｸﾘｰﾑ"},  // 17
    {u"", u""},  // 18
    {u"和風皿", u"わびさびを感じる巨匠の逸品"},  // 19
    {u"", u""},  // 20
    {u"ｻﾞｯﾊﾄﾙﾃ", u"ﾁｮｺｽﾎﾟﾝｼﾞに杏ｼﾞｬﾑを挟んでｺｰﾃｨﾝｸﾞ"},  // 21
    {u"", u""},  // 22
    {u"あんこ", u"優しい味わいのあんこ"},  // 23
    {u"DXﾁｮｺ", u"たっぷりチョコをクロスに細工"},  // 24
    {u"", u""},  // 25
    {u"", u""},  // 26
    {u"あめ細工", u"ﾊﾟﾃｨｼｴ職人が作るあめ細工"},  // 27
    {u"", u""},  // 28
    {u"ﾄﾞｰﾅﾂ", u"昔ながらの素朴な甘みが好評"},  // 29
    {u"ﾌﾟﾘﾝ", u"新鮮な卵とミルクが味の決め手"},  // 30
    {u"ﾛｰｽﾞｳｫｰﾀｰ", u"草原に広がる高貴な薔薇の香り"},  // 31
    {u"ﾊﾞﾆﾗｴｯｾﾝｽ", u"バニラの香りがお菓子を変える"},  // 32
    {u"ﾍﾟｯﾊﾟｰｿｰｽ", u"お菓子がからくなるエキス"},  // 33
    {u"ｼｮｰﾄｹｰｷ", u"ｲﾁｺﾞと生ｸﾘｰﾑをふんだんにサンド"},  // 34
    {u"ﾊﾞｳﾑｸｰﾍﾝ", u"職人が1層1層丹念に焼いたバウム"},  // 35
    {u"ﾁｮｺﾌﾟﾚｰﾄ", u"お店のロゴ入りのﾁｮｺﾌﾟﾚｰﾄ"},  // 36
    {u"ﾃﾞｺｸﾘｰﾑ", u"生クリームをふんだんに使用"},  // 37
    {u"ﾐﾝﾄの葉", u"ﾐﾝﾄの香りで爽快感が生まれます"},  // 38
    {u"ﾄｳﾞｪﾙ芋ﾖｳｶﾝ", u"素朴で自然な風味の芋ようかん"},  // 39
    {u"ﾃｨﾗﾐｽ", u"ｺｸのあるｸﾘｰﾑとﾋﾞﾀｰなｽﾎﾟﾝｼﾞが調和"},  // 40
    {u"ﾊﾟﾝﾅｺｯﾀ", u"生ｸﾘｰﾑを固めたｲﾀﾘｱのﾃﾞｻﾞｰﾄ"},  // 41
    {u"ﾃﾞｶﾌﾟﾘﾝ", u"長時間かけて蒸し上げたﾋﾞｯｸﾌﾟﾘﾝ"},  // 42
    {u"ﾊﾞﾊﾞﾛｱ", u"非常になめらかで優しい口どけ"},  // 43
    {u"ﾚｱﾁｰｽﾞｹｰｷ", u"しっとりきめ細やかなｽﾎﾟﾝｼﾞｹｰｷ"},  // 44
    {u"ﾙｳﾞｪﾙｹｰｷ", u"突然冷蔵庫に現れた謎のﾁｮｺｹｰｷ"},  // 45
    {u"3段ﾎｰﾙ", u"記念日などに人気のｽﾍﾟｼｬﾙｹｰｷ"},  // 46
    {u"ﾌﾞｯｼｭﾉｴﾙ", u"薪の形をした聖なるケーキ"},  // 47
    {u"ﾏｶﾛﾝﾀﾜｰ", u"タワー状に積んだマカロン"},  // 48
    {u"ﾀﾙﾄ", u"ﾀﾙﾄ生地にｸﾘｰﾑを流し込みました"},  // 49
    {u"ｸﾞﾗﾆﾃ", u"ｼｬｰﾍﾞｯﾄ状のｼｬﾘｼｬﾘ冷たい氷菓子"},  // 50
    {u"ﾋﾞｯｸﾞﾊﾟﾌｪ", u"みんなで食べられる大きなﾊﾟﾌｪ"},  // 51
    {u"ﾐﾙﾌｨｰﾕ", u"ﾊﾟｲ生地とｶｽﾀｰﾄﾞを重ねた絶妙食感"},  // 52
    {u"ﾛｰﾙｹｰｷ", u"ｸﾘｰﾑをふわふわ生地で包みました"},  // 53
    {u"ﾜｯﾌﾙ", u"サクサクふわふわした軽い食感"},  // 54
    {u"優勝皿", u"優勝記念にもらった金ピカな皿"},  // 55
    {u"ｱｰﾓﾝﾄﾞ", u"細かく砕いたアーモンド"},  // 56
    {u"ﾒﾛﾝ", u"赤肉メロンを丸くくり抜きました"},  // 57
    {u"山盛りﾌﾙｰﾂ", u"フルーツを贅沢に盛りました"},  // 58
    {u"たっぷりｲﾁｺﾞ", u"イチゴを豪華に並べました"},  // 59
    {u"ﾌﾞﾙｰﾍﾞﾘｰ", u"甘酸っぱい小粒の果実"},  // 60
    {u"ﾋﾟﾝｸﾍﾟｯﾊﾟｰ", u"ｽﾊﾟｲｼｰな香りの赤いペッパー"},  // 61
    {u"ﾊﾞﾅﾅ", u"甘く育ったバナナの輪切り"},  // 62
    {u"ﾅﾀﾃﾞｺｺ", u"食感が楽しい乳白色の固形物"},  // 63
    {u"まるごとﾏﾛﾝ", u"大きな栗をまるごと贅沢に使用"},  // 64
    {u"栗ｸﾘｰﾑ", u"栗から生まれたくりクリーム"},  // 65
    {u"ﾁｮｺ細工・技", u"かなり技術力が必要な匠の逸品"},  // 66
    {u"ﾁｮｺ細工・極", u"とても技術力が必要な匠の逸品"},  // 67
    {u"ﾌﾞﾙｰﾍﾞﾘｰ", u"ﾌﾞﾙｰﾍﾞﾘｰを使った濃厚な味"},  // 68
    {u"", u""},  // 69
    {u"ｶｽﾀｰﾄﾞ", u"とろりとしたコクが魅力"},  // 70
    {u"", u""},  // 71
    {u"ﾒｰﾌﾟﾙｼﾛｯﾌﾟ", u"樹液を濃縮したあまーいシロップ"},  // 72
    {u"王冠ｸｯｷｰ", u"王冠の形をしたクッキー"},  // 73
    {u"ｴﾚｶﾞﾝﾄ皿", u"高級感のあるエレガントな皿"},  // 74
    {u"ｼｭｶﾞｰﾄｳﾞｪﾙ", u"トヴェルくん型の砂糖菓子"},  // 75
    {u"ﾁｮｺｴｯｾﾝｽ", u"濃縮されたチョコエキス"},  // 76
    {u"銀河皿", u"お菓子が際立つｽﾀｲﾘｯｼｭな黒い皿"},  // 77
    {u"きな粉", u"和の食材との相性が良い粉"},  // 78
    {u"ﾌﾟﾁｱｲｽ", u"トッピング用の小さなアイス"},  // 79
    {u"紫芋ﾎｲｯﾌﾟ", u"紫芋から作った生クリーム"},  // 80
    {u"ｷｳｲ", u"甘味と酸味が絶妙なキウイ"},  // 81
    {u"ﾗﾍﾞﾝﾀﾞｰﾁｮｺ", u"ﾗﾍﾞﾝﾀﾞｰ色のバラの形をしたﾁｮｺ"},  // 82
    {u"抹茶ｿｰｽ", u"抹茶をﾍﾟｰｽﾄ状にしたｼﾛｯﾌﾟ"},  // 83
    {u"抹茶ﾊﾟｳﾀﾞｰ", u"厳選された上質な宇治抹茶"},  // 84
    {u"大きなﾐﾝﾄ", u"ミントをﾊﾞﾗﾝｽよく配置しました"},  // 85
    {u"ﾁｮｺｽﾌﾟﾚｰ", u"カラフルに散らばるチョコ"},  // 86
    {u"ﾌﾞﾄﾞｳ", u"みずみずしい一粒のグレープ"},  // 87
    {u"ｻｸﾗﾝﾎﾞ", u"子供に人気の高いフルーツ"},  // 88
    {u"コスモ皿", u"銀河のように広い味わいを演出"},  // 89
    {u"ｶﾗﾌﾙ皿", u"ポップで明るいカラフルな皿"},  // 90
    {u"漆塗り皿", u"金箔が張られた和風な漆塗りの皿"},  // 91
    {u"ｸﾛｽﾁｮｺ", u"シンプルなチョコのﾃﾞｺﾚｰｼｮﾝ"},  // 92
    {u"ｱﾗｻﾞﾝｺﾞｰﾙﾄﾞ", u"金の粒状で味のｱｸｾﾝﾄに最適"},  // 93
    {u"ｱﾗｻﾞﾝｼﾙﾊﾞｰ", u"銀の粒状で味のｱｸｾﾝﾄに最適"},  // 94
    {u"ｺｺｱﾊﾟｳﾀﾞｰ", u"奥深い味わいで広い層に人気"},  // 95
    {u"金箔", u"ﾌﾞﾙｼﾞｮﾜが愛する黄金の食材"},  // 96
    {u"星ｸｯｷｰ", u"甘くて食感の良い定番食材"},  // 97
    {u"無糖生ｸﾘｰﾑ", u"ｶﾛﾘｰを気にする人も安心な食材"},  // 98
    {u"ひなあられ", u"きらびやかな外観を演出します"},  // 99
    {u"琥珀糖", u"美しい見た目としっかりした食感"},  // 100
    {u"ｳｸﾞｲｽきな粉", u"青大豆を原料にしたﾍﾙｼｰきな粉"},  // 101
    {u"抹茶ﾁｮｺ", u"熟年層に人気の高い渋い味わい"},  // 102
    {u"ｸﾞﾚｰﾌﾟﾌﾙｰﾂ", u"ﾌﾙｰﾃｨな酸味がﾅｲｽ味わい"},  // 103
    {u"巻きﾁｮｺ", u"とっても美味しそうなﾁｮｺﾚｰﾄ"},  // 104
    {u"ﾄﾘｭﾌﾎﾞｰﾙ", u"本場から空輸した超高級食材"},  // 105
    {u"ｺﾞｰﾔ果汁", u"苦いがうまい、魅惑のｼﾛｯﾌﾟ"},  // 106
    {u"ｺｺﾅｯﾂﾐﾙｸ", u"南国の香りがお口に広がります"},  // 107
    {u"ｺｰﾋｰｼﾛｯﾌﾟ", u"ﾌﾞﾗｼﾞﾙから空輸した原材料を使用"},  // 108
    {u"ｶﾎﾞﾁｬﾋﾟｭｰﾚ", u"丁寧に裏ごしした濃厚な一品"},  // 109
    {u"ﾋﾔﾏ･ﾋ･ﾁｮｺ", u"極上でｺﾞｰｼﾞｬｽで贅沢なひと時を演出"},  // 110
    {u"ﾗｽﾞﾍﾞﾘｰｿｰｽ", u"果実を濃縮して作られた本格ｿｰｽ"},  // 111
    {u"ｷｳｲｿｰｽ", u"ちょっと珍しく人目を引く食材です"},  // 112
    {u"ﾄﾛﾋﾟｶﾙｿｰｽ", u"世のﾄﾛﾋﾟｶﾙ層に大人気のｿｰｽ"},  // 113
}};

// clang-format on

}  // namespace game::sweets
