/*
 * Holds constants worked out at compile time and looked up by position. Several tables lean on
 * each other's order: the RSRES_ numbers index the resource names, kDataFileHead counts in those
 * same numbers, and the two sound lists repeat the ResSound values as plain literals. Inserting or
 * moving an entry therefore means checking its partners as well. The assertions at the end check
 * only the last entry of three tables.
 */
#pragma once
// The game state's fixed tables: soft-key labels, balloon texts, the palette,
// clock and arrival tuning, record and data-file names and the sound lists.
// All constant; nothing changes them at run time.

#include <array>
#include <cstdint>
#include <string_view>

namespace game::state::tables {

// Opaque colour: alpha 255 in the top byte, then red, green and blue, each
// clamped to 0..255 (the rule of Graphics::GetColorOfRGB).
constexpr int32_t ColorOfRGB(int32_t r, int32_t g, int32_t b) {
    // Clamping keeps a channel from spilling into its neighbour: 300 becomes 255 and -5 becomes 0.
    auto c = [](int32_t v) { return uint32_t(v < 0 ? 0 : v > 255 ? 255 : v); };
    // The shifts are done unsigned to keep the top byte out of signed overflow. ColorOfRGB(255,
    // 113, 6) gives 0xFFFF7106; with alpha 255 the top bit is set, so every colour is a negative
    // int32_t and a sign test says nothing about it.
    return int32_t(0xFF000000u | c(r) << 16 | c(g) << 8 | c(b));
}

// Soft keys are known by index, not by text: 切替 stands at both 23 and 35, and 改名 at both 17 and
// 37. Add new labels at the end, or the later indexes shift.
inline constexpr std::array<std::u16string_view, 48> kSoftLabels = {
    u"",         u"決定",  u"終了",    u"戻る",   u"はい",    u"いいえ",  u"確認",    u"セーブ",
    u"メニュー", u"自分",  u"上位",    u"ｻｲﾄ",    u"完成",    u"菓子",    u"お店",    u"ｿｰﾄ",
    u"ﾚｼﾋﾟ",     u"改名",  u"解雇",    u"詳細ON", u"詳細OFF", u"棚",      u"開店",    u"切替",
    u"ｲﾍﾞﾝﾄ",    u"ｺﾏﾝﾄﾞ", u"撤去",    u"売却",   u"販売ON",  u"販売OFF", u"最新ON",  u"最新OFF",
    u"差入れ",   u"外す",  u"営業ﾛｸﾞ", u"切替",   u"その他",  u"改名",    u"ﾊﾟｽﾜｰﾄﾞ", u"やめる",
    u"強化",     u"改装",  u"ﾁｹｯﾄ店",  u"応援",   u"規約",    u"GET!!",   u"復元",    u"ﾎﾞｰﾅｽ",
};

// Some texts occur twice, such as 楽しみ at 7 and 70, ドキドキ at 17 and 67, and おはよう at 57 and 69. The
// index tells them apart, so doubles must not be merged.
inline constexpr std::array<std::u16string_view, 71> kFukidashiText = {
    u"売り切れか",   u"これだ!!",   u"これこれ",   u"ＴＶで見た", u"いい香り",   u"絶品!!",
    u"うーん",       u"楽しみ",     u"がんばるぞ", u"ありがとう", u"こねこね",   u"よっと",
    u"あついなぁ",   u"さむいなぁ", u"ほー",       u"おっ",       u"もぐもぐ",   u"ドキドキ",
    u"いい天気",     u"おぉ!",      u"美しい",     u"おいしそう", u"完璧!!",     u"もうちょい",
    u"ぱくぱく",     u"ごくり",     u"最高!!",     u"閉店します", u"お疲れ様",   u"お土産♪",
    u"いい豆",       u"ｼｭﾜｰ",       u"いい生地",   u"安い!!",     u"また来よう", u"こんでる",
    u"サクッ",       u"フワッ",     u"あちち",     u"ひんやり",   u"甘すぎる",   u"ヘルシー!!",
    u"高すぎる",     u"おいしい!",  u"やったー",   u"感動した",   u"天国だ…",    u"極上ハーモニー",
    u"まんぷく",     u"なかなか",   u"いいね!!",   u"気に入った", u"にこにこ",   u"帰ろう",
    u"むむう",       u"惜しかった", u"…",          u"おはよう",   u"ふう疲れた", u"がんばった!",
    u"おつかれさま", u"なるほど",   u"ふむふむ",   u"変化なし",   u"おやつ",     u"ハラペコ",
    u"早すぎた",     u"ドキドキ",   u"まだかな",   u"おはよう",   u"楽しみ",
};

inline constexpr int32_t COLOR_SELECT_FILL = ColorOfRGB(249, 145, 156);
// Not pure black; COLOR_COMMAND_TEXT is the one with all channels at 0.
inline constexpr int32_t COLOR_TEXT_BLACK = ColorOfRGB(20, 20, 20);
inline constexpr int32_t COLOR_TEXT_BLUE = ColorOfRGB(25, 85, 255);
inline constexpr int32_t COLOR_TEXT_DARK_BLUE = ColorOfRGB(10, 55, 146);
inline constexpr int32_t COLOR_TEXT_AQUA = ColorOfRGB(0, 128, 255);
inline constexpr int32_t COLOR_TEXT_RED = ColorOfRGB(234, 52, 52);
// Slightly tinted, unlike COLOR_MENU_TEXT_ACTIVE, which is full white, so the two are not
// interchangeable.
inline constexpr int32_t COLOR_TEXT_WHITE = ColorOfRGB(245, 255, 241);
inline constexpr int32_t COLOR_TEXT_LIGHT_ORANGE = ColorOfRGB(255, 212, 191);
inline constexpr int32_t COLOR_TEXT_GRAY = ColorOfRGB(143, 143, 143);
inline constexpr int32_t COLOR_TEXT_ORANGE = ColorOfRGB(255, 113, 6);
inline constexpr int32_t COLOR_TEXT_BROWN = ColorOfRGB(140, 71, 34);
inline constexpr int32_t COLOR_TEXT_GREEN = ColorOfRGB(36, 162, 69);
inline constexpr int32_t COLOR_MENU_TEXT_ACTIVE = ColorOfRGB(255, 255, 255);
inline constexpr int32_t COLOR_MENU_BACK_ACTIVE = ColorOfRGB(180, 36, 48);
inline constexpr int32_t COLOR_MENU_TEXT_NOT_ACTIVE = ColorOfRGB(68, 29, 38);
inline constexpr int32_t COLOR_MENU_BACK_NOT_ACTIVE = ColorOfRGB(244, 240, 250);
inline constexpr int32_t COLOR_TALK_DIALOG_TEXT = ColorOfRGB(55, 55, 55);
inline constexpr int32_t COLOR_TALK_DIALOG_NAME = ColorOfRGB(92, 71, 45);
inline constexpr int32_t COLOR_MENU_SELECT_FILL = ColorOfRGB(255, 190, 60);
inline constexpr int32_t COLOR_COMMAND_BG = ColorOfRGB(245, 181, 105);
inline constexpr int32_t COLOR_COMMAND_TEXT = ColorOfRGB(0, 0, 0);

// Game-clock step per simulation tick in each time band, and the customer
// arrival and passer-by tuning.
inline constexpr int32_t EARLY_MORNING_FRAME_TIME = 350;
inline constexpr int32_t MORNING_FRAME_TIME = 100;
inline constexpr int32_t AFTERNOON_FRAME_TIME = 95;
// The smallest step, so a stretch of game time lasts longest here: 3400 units take 40 ticks at 85,
// 34 at 100 and 9 at 400. Raising a step shortens its band.
inline constexpr int32_t SUCRET_FRAME_TIME = 85;
inline constexpr int32_t EVENING_FRAME_TIME = 95;
inline constexpr int32_t NIGHT_FRAME_TIME = 100;
inline constexpr int32_t CLOSE_FRAME_TIME = 400;
inline constexpr int32_t PASSER_RATIO = 3;
inline constexpr int32_t CUSTOMER_RATIO = 5;
// The six band values are not shares of a whole: they add up to 410. Night and close are 0.
inline constexpr int32_t CUSTOMER_MORNING_RATIO = 70;
inline constexpr int32_t CUSTOMER_AFTERNOON_RATIO = 100;
inline constexpr int32_t CUSTOMER_EVENING_RATIO = 40;
inline constexpr int32_t CUSTOMER_SUCRET_RATIO = 200;
inline constexpr int32_t CUSTOMER_NIGHT_RATIO = 0;
inline constexpr int32_t CUSTOMER_CLOSE_RATIO = 0;
inline constexpr int32_t EARLY_MORNING_PASSER_COUNT = 0;
inline constexpr int32_t MORNING_PASSER_COUNT = 0;
inline constexpr int32_t AFTERNOON_PASSER_COUNT = 1;
inline constexpr int32_t EVENING_PASSER_COUNT = 0;
inline constexpr int32_t NIGHT_PASSER_COUNT = 0;
inline constexpr int32_t CLOSE_PASSER_COUNT = 0;

// Record names: row 0 the two records of store 0, row 1 the read-only
// resource records of store 1 by their RSRES_ number.
inline constexpr std::array<std::u16string_view, 2> kRsSystemNames = {u"system", u"save1"};
// The position is the record number and must match RsRes: "sound" is entry 7 and RSRES_SOUND is 7.
// No assertion compares the two lists.
inline constexpr std::array<std::u16string_view, 17> kRsResourceNames = {
    u"xls",       u"com",   u"head",     u"body_lower", u"body_upper", u"back",
    u"furniture", u"sound", u"material", u"event",      u"effect",     u"title",
    u"combo",     u"shelf", u"box",      u"lineup",     u"banner",
};
enum RsRes : int32_t {
    // The values count up from 0 without gaps, so a new record belongs at the end, together with
    // its name.
    RSRES_XLS = 0,
    RSRES_COM,
    RSRES_HEAD,
    RSRES_BODY_LOWER,
    RSRES_BODY_UPPER,
    RSRES_BACK,
    RSRES_FURNITURE,
    RSRES_SOUND,
    RSRES_MATERIAL,
    RSRES_EVENT,
    RSRES_EFFECT,
    RSRES_TITLE,
    RSRES_COMBO,
    RSRES_SHELF,
    RSRES_BOX,
    RSRES_LINEUP,
    RSRES_BANNER,
};

// Downloaded data files, and for file n the number of store-1 records before its own.
inline constexpr std::array<std::u16string_view, 10> kDataFileNames = {
    u"data0", u"data1", u"data2", u"data3", u"data4",
    u"data5", u"data6", u"data7", u"data8", u"data9",
};
// File n begins at record kDataFileHead[n] and ends before the next file's head. File 2 holds
// records 2 and 3, file 3 only record 4, and file 4 records 5 and 6. File 9 begins at 12 and has
// no next entry, so code that reads n + 1 must treat it apart; records 12 to 16 remain of the 17
// names.
inline constexpr std::array<int32_t, 10> kDataFileHead = {0, 1, 2, 4, 5, 7, 8, 9, 10, 12};

// Sound resources.
enum ResSound : int32_t {
    // The order forms two blocks that the lists below rely on: 0 to 8 are in kBgm and 9 to 32 in
    // kSe, which leaves 33 for the last. A value inserted among them moves later sounds out of
    // step with the literals.
    RESSOUND_SND_MAIN = 0,
    RESSOUND_SND_MAKING_1,
    RESSOUND_SND_MAKING_2,
    RESSOUND_SND_CONCOUR,
    RESSOUND_SND_MAIN_NIGHT,
    RESSOUND_SND_URA_CONCOUR,
    RESSOUND_SND_BOSS,
    RESSOUND_SND_BOSS2,
    RESSOUND_SND_DENDOU,
    RESSOUND_SND_YOROKOBI,
    RESSOUND_SND_KANASHIMI,
    RESSOUND_SND_SE01,
    RESSOUND_SND_SE02,
    RESSOUND_SND_SE03,
    RESSOUND_SND_SE04,
    RESSOUND_SND_REGI_SE01,
    RESSOUND_SND_REGI_SE02,
    RESSOUND_SND_REGI_SE03,
    RESSOUND_SND_REGI_SE04,
    RESSOUND_SND_REGI_SE05,
    RESSOUND_SND_REGI_SE06,
    RESSOUND_SND_SE_KIRAN,
    RESSOUND_SND_SE_PICO,
    RESSOUND_SND_SE_LVUP,
    RESSOUND_SND_SE_CLOSE,
    RESSOUND_SND_SE_OPEN,
    RESSOUND_SND_SE_CHIME,
    RESSOUND_SND_SE_PON,
    RESSOUND_SND_SE_DAMAGE,
    RESSOUND_SND_SE_DEATH,
    RESSOUND_SND_SE_DRUMROLL,
    RESSOUND_SND_SE_DRUMROLL_SHORT,
    RESSOUND_SND_SE_DRUMROLL_LONG,
    RESSOUND_SND_SE_REGI_TURBO,
};
// Music tracks and sound effects; the register turbo sound is in neither.
inline constexpr std::array<int32_t, 9> kBgm = {0, 1, 2, 3, 4, 5, 6, 7, 8};
// Runs without gaps from RESSOUND_SND_YOROKOBI (9) to RESSOUND_SND_SE_DRUMROLL_LONG (32), which
// makes 24 entries.
inline constexpr std::array<int32_t, 24> kSe = {9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                                21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};

// Sprites of the common set used by the counter frames.
inline constexpr int32_t RESCOM_SEB_NUMBER2 = 93;
inline constexpr int32_t RESCOM_SEB_MEDAL_FRAME = 156;

}  // namespace game::state::tables

// A forgotten entry would leave the last slot an empty view and fail here, while one too many does
// not fit the array. Two entries swapped in the middle pass unnoticed.
static_assert(game::state::tables::kSoftLabels[47] == u"ﾎﾞｰﾅｽ");
static_assert(game::state::tables::kFukidashiText[70] == u"楽しみ");
static_assert(game::state::tables::kRsResourceNames[16] == u"banner");
