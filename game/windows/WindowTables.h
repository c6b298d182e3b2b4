#pragma once
// The window class's fixed tables: the per-kind soft labels and offset, the
// menu labels, the settings rows, award thresholds, clear points, recipe-lab
// costs, trip plan times, effect positions and the spotlight sway. All
// constant and built at compile time.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/windows/WindowKinds.h"

namespace game::windows {

// Entries of the game state's soft-label table (state::tables::kSoftLabels).
enum SoftLabel : int32_t {
    SOFT_NONE = 0,
    SOFT_SYURYOU = 2,
    SOFT_MODORU = 3,
    SOFT_SAVE = 7,
    SOFT_SITE = 11,
    SOFT_RECIPE = 16,
    SOFT_SHELF = 21,
    SOFT_CHANGE = 23,
    SOFT_TEKKYO = 26,
    SOFT_ERASE = 27,
    SOFT_HAZUSU = 33,
    SOFT_RENAME = 37,
    SOFT_KYOUKA = 40,
    SOFT_CHEER = 43,
    SOFT_GET = 45,
    SOFT_BONUS = 47,
};

// One row of configData_: left and right soft label, and how far the window
// sits lower while the shop screen is the bottom form.
struct KindConfig {
    int32_t left;
    int32_t right;
    int32_t offsetY;
};

constexpr std::array<KindConfig, WindowKinds::KIND_COUNT> MakeConfigData() {
    std::array<KindConfig, WindowKinds::KIND_COUNT> rows{};
    for (auto& row : rows)
        row = {SOFT_NONE, SOFT_MODORU, 13};
    for (int32_t k :
         {0,  8,  9,  10, 19, 24,  40,  41,  44,  53,  55,  56,  57,  58,  61,  71,  88,
          89, 92, 95, 96, 97, 102, 103, 104, 105, 107, 115, 116, 118, 119, 120, 121, 122})
        rows[size_t(k)] = {SOFT_NONE, SOFT_NONE, 13};
    rows[4] = {SOFT_SITE, SOFT_MODORU, 13};
    rows[5] = {SOFT_SAVE, SOFT_MODORU, 13};
    rows[11] = {SOFT_RECIPE, SOFT_MODORU, 13};
    rows[17] = {SOFT_ERASE, SOFT_MODORU, 13};
    rows[31] = {SOFT_TEKKYO, SOFT_MODORU, 13};
    rows[36] = {SOFT_SHELF, SOFT_MODORU, 13};
    rows[37] = {SOFT_CHANGE, SOFT_MODORU, 13};
    rows[49] = {SOFT_RENAME, SOFT_MODORU, 13};
    rows[54] = {SOFT_MODORU, SOFT_MODORU, 13};
    rows[65] = {SOFT_CHEER, SOFT_MODORU, 13};
    rows[90] = {SOFT_SAVE, SOFT_MODORU, 13};
    rows[98] = {SOFT_NONE, SOFT_KYOUKA, 13};
    rows[106] = {SOFT_NONE, SOFT_SYURYOU, 13};
    return rows;
}
inline constexpr std::array<KindConfig, WindowKinds::KIND_COUNT> configData_ = MakeConfigData();

// Menu ids: what a menu row opens, and the label it shows.
enum MenuId : int32_t {
    MENU_SYSTEM = 0,
    MENU_SAVE = 1,
    MENU_CONFIG = 2,
    MENU_TUTORIAL = 3,
    MENU_RANKING = 4,
    MENU_EXIT = 5,
    MENU_INFO = 6,
    MENU_SUCRET = 7,
    MENU_FINISH = 8,
    MENU_RESET = 9,
    MENU_TOSHOP = 11,
    MENU_MAILORDER = 12,
    MENU_CONCOURS = 13,
    MENU_CLERK = 14,
    MENU_BUY = 15,
    MENU_EQUIP = 16,
    MENU_MATERIAL = 17,
    MENU_ACT = 18,
    MENU_SUCRET_MAKE = 19,
    MENU_SUCRET_RECIPE = 20,
    MENU_MATERIAL_INFO = 21,
    MENU_SHELF_INFO = 22,
    MENU_ADVERTISE = 23,
    MENU_DEVELOP = 24,
    MENU_SHOP = 25,
    MENU_RECOMMEND = 26,
    MENU_INVEST = 27,
    MENU_CUSTOMER_DATA = 28,
    MENU_SHOP_INFO = 29,
    MENU_CLERK_TRAINING = 30,
    MENU_CLERK_DATA = 31,
    MENU_RENAME = 32,
    MENU_ERASE = 33,
    MENU_HOME_MAKE = 34,
    MENU_MOVE_SALES_LOG = 35,
    MENU_DESIGN = 36,
    MENU_MENU_HOME = 37,
    MENU_SERVICE = 38,
    MENU_BBS = 39,
    MENU_PRESENT = 40,
    MENU_MOVE_ORDER = 41,
    MENU_PAST_LOG = 42,
    MENU_DENDOU = 43,
    MENU_ITEM_COMPOSITION = 44,
    MENU_TITLE = 45,
    MENU_NORA_CONCOURS = 46,
    MENU_ITEM_TO_CLERK = 47,
    MENU_FRIEND = 48,
    MENU_MATCHING = 49,
    MENU_TAP_JOY = 51,
};

// Indexed by menu id; 10 has no constant and 50 no label.
inline constexpr std::array<std::u16string_view, 52> MENU_STR = {
    u"ｼｽﾃﾑ",       u"セーブ",     u"設定変更",   u"遊び方",   u"ハイスコア", u"ｹﾞｰﾑ終了",
    u"情報",       u"菓子",       u"完成",       u"作り直す", u"ｿｰﾄ",        u"お店",
    u"行商",       u"コンクール", u"店員",       u"購入",     u"設備",       u"菓子材料",
    u"行動",       u"菓子創作",   u"商品一覧",   u"食材強化", u"店内の棚",   u"投資",
    u"産地変更",   u"ショップ",   u"当店のｵｽｽﾒ", u"経営計画", u"お客一覧",   u"店舗情報",
    u"店員教育２", u"店員教育",   u"改名",       u"消去",     u"ﾎｰﾑﾍﾟｰｼﾞ",   u"販売ログ",
    u"デザイン",   u"通販商品",   u"サービス",   u"掲示板",   u"記念品",     u"移動販売",
    u"営業履歴",   u"菓子殿堂",   u"ｱｲﾃﾑ合成",   u"ﾀｲﾄﾙへ",   u"野良ｺﾝｸｰﾙ",  u"店員にｱｲﾃﾑ",
    u"フレンド",   u"他の店舗",   u"",           u"無料ﾁｹｯﾄ",
};

// The settings window: one row per setting, read and changed through the
// form base's touch values.
inline constexpr int32_t CONFIG_QUALITY = 0, CONFIG_BGM = 1, CONFIG_SE = 2;
inline constexpr std::array<std::u16string_view, 3> CONFIG_NAMES = {u"画面", u"BGM", u"効果音"};
inline constexpr std::array<int32_t, 3> CONFIG_VALUES = {0x60000, 0x80000, 0x90000};
inline constexpr std::array<std::array<std::u16string_view, 2>, 3> CONFIG_VALUE_NAMES = {{
    {u"描画優先", u"速度優先"},
    {},
    {},
}};
// A reversed row shows choice (value + 1) mod 2.
inline constexpr std::array<bool, 3> CONFIG_VALUE_REVERSE = {true, false, false};
inline constexpr std::array<int32_t, 3> CONFIG_VALUE_MAX = {2, 6, 6};

// Award ranking thresholds.
inline constexpr std::array<int32_t, 4> RANKING_CLERK = {1500, 2800, 8000, 17500};
inline constexpr std::array<int32_t, 4> RANKING_SATISFACTION = {50, 200, 1000, 5000};
inline constexpr std::array<int32_t, 4> RANKING_MATERIAL = {50, 200, 3500, 20000};

// The clear-point window's ten score lines.
enum PointLine : int32_t {
    POINT_MONEY = 0,
    POINT_EXP_TOTAL_VOLUME = 1,
    POINT_EXP_TOTAL_TASTE = 2,
    POINT_EXP_TOTAL_FLAVOR = 3,
    POINT_TOTAL1 = 4,
    POINT_CUSTOMER = 5,
    POINT_TOTALRANK = 6,
    POINT_MATERIAL_AMOUNT = 7,
    POINT_CONCOUR_WIN = 8,
    POINT_TOTAL2 = 9,
    POINT_END = 10,
};
struct PointText {
    std::u16string_view label;
    std::u16string_view format;
};
inline constexpr std::array<PointText, POINT_END> POINT_STR = {{
    {u"最終資金", u"<0>Ｇ"},
    {u"創作経験値 ﾎﾞﾘｭｰﾑ", u"<0>"},
    {u"創作経験値 おいしさ", u"<0>"},
    {u"創作経験値 香り", u"<0>"},
    {u"小計", u"<0>P"},
    {u"発見したお客", u"<0>回"},
    {u"最高総評ﾗﾝｸ", u"<0>"},
    {u"お菓子材料数", u"<0>個"},
    {u"ｺﾝｸｰﾙ制覇数", u"<0>回"},
    {u"合計", u"<0>P !!"},
}};
inline constexpr std::array<float, POINT_END> POINT_MUL = {
    0.00001f, 0.001f, 0.001f, 0.001f, 1.0f, 100.0f, 1000.0f, 100.0f, 1000.0f, 1.0f};
inline constexpr std::array<int32_t, 2> POINT_PAGE = {5, 10};
inline constexpr std::array<int32_t, 14> POINT_ADD = {1000, 500, 100, 200, 400, 200, 200,
                                                      100,  100, 100, 100, 100, 100, 400};
inline constexpr std::array<int32_t, 13> POINT_LINES = {2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1};
inline constexpr std::array<std::u16string_view, 12> POINT_RANK_LETTERS = {
    u"F", u"E", u"D", u"C", u"B", u"A", u"AA", u"AAA", u"S", u"SS", u"SSS", u"∞"};

// The recipe lab: costs per course step and the reward points, stored from
// course 10 down. Course 9's rare metal (330, 440, 880) lies above course
// 10's first step: that is the course's own data, kept as it is.
inline constexpr std::array<int32_t, 33> KYOUKA_NEED_MAKE_POINT = {
    30, 40, 50, 28, 36, 42, 26, 32, 36, 24, 28, 30, 22, 26, 26, 18, 20,
    24, 14, 18, 22, 12, 16, 18, 8,  12, 16, 6,  8,  14, 4,  6,  10};
inline constexpr std::array<int32_t, 33> KYOUKA_NEED_RAREMETAL = {
    250, 500, 1000, 330, 440, 880, 190, 380, 760, 170, 340, 680, 150, 300, 600, 130, 260,
    520, 120, 240,  480, 100, 200, 400, 80,  160, 320, 60,  120, 240, 50,  100, 200};
inline constexpr double KYOUKA_MAG_RATE = 0.03;
inline constexpr std::array<int32_t, 3> pointReward_ = {1, 3, 5};

// Trip plans: minutes each plan runs.
inline constexpr std::array<int32_t, 5> planTimeAll = {30, 60, 120, 240, 480};

// The item-use effect positions and the explosion's unit lengths.
inline constexpr std::array<int32_t, 5> UP_EFFECT_X = {45, 170, 170, 170, 170};
inline constexpr std::array<int32_t, 5> UP_EFFECT_Y = {50, -16, 5, 26, 46};
inline constexpr double ONE = 1.4285714285714286;
inline constexpr double HALF = 0.7142857142857143;
inline constexpr double ROOT_3 = 2.4743582857142856;
inline constexpr int32_t ARROR_WIDTH = 84;

// Lottery campaigns: version and the first day of each; both end in 2013.
inline constexpr std::array<int32_t, 2> campVer = {2, 3};
inline constexpr std::array<int32_t, 2> campStartYear = {2013, 2013};
inline constexpr std::array<int32_t, 2> campStartMonth = {10, 11};
inline constexpr std::array<int32_t, 2> campStartDay = {28, 9};
inline constexpr int32_t campEndYear = 2013;

// The contest spotlight's sway: up a curve, back down, up again without the
// first step and down without the last.
inline constexpr std::array<int32_t, 34> SPOTLIGHT_CURVE = {
    1,  2,  3,   4,   6,   8,   10,  12,  16,  20,  24,  28,  36,  44,  52,  60,  72,
    84, 96, 108, 116, 124, 132, 140, 144, 148, 152, 156, 158, 160, 162, 164, 165, 166};
constexpr std::array<int32_t, 134> MakeSpotlight() {
    std::array<int32_t, 134> t{};
    size_t n = 0;
    const auto& r = SPOTLIGHT_CURVE;
    for (size_t i = 0; i < r.size(); ++i)
        t[n++] = r[i];
    for (size_t i = r.size(); i-- > 0;)
        t[n++] = r[i];
    for (size_t i = 1; i < r.size(); ++i)
        t[n++] = r[i];
    for (size_t i = r.size(); i-- > 1;)
        t[n++] = r[i];
    return t;
}
inline constexpr std::array<int32_t, 134> spotLight1_x = MakeSpotlight();

// Sizes of the shared arrays that more than one file declares.
inline constexpr int32_t BADGE_INTERIOR = 8, BADGE_INTERIOR_INNER_SHOP = 9;

}  // namespace game::windows
