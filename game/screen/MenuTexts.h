/*
 * Provides the sub-menu table and message texts as compile-time constants. Line breaks, colours
 * and the numbered placeholder are written inside the strings as marks, so they must survive any
 * edit.
 */
#pragma once
// The sub-menu pages and the texts of the sub-menu actions, byte for byte
// (they are also the translation keys).

#include <string_view>

namespace game::screen::menu_texts {

inline constexpr char16_t kServerTimeFailed[] =
    u"現在時刻が取得できませんでした…通信状態の良い場所で再起動してください。";
inline constexpr char16_t kAreaChanging[] =
    u"ただいま産地変更の手続をしています。創作経験値は変更前の産地に足されますのでご了承下さい。";
inline constexpr char16_t kMakeFirst[] =
    u"ここではお店に並べる、とっておきの新作レシピを開発することが出来ます!!"
    u"\t途中でアプリを終了しちゃうと創作ポイントだけ消費されちゃうのでご注意下さいね。";
// The closing colour mark is split over two adjacent literals and becomes whole only when the
// compiler joins them; nothing may be put between the two.
inline constexpr char16_t kBoxFull[] =
    u"ﾚｼﾋﾟBOXがいっぱいです。<br><co=0000ff>BOXを拡張</co>するか、<co=0000ff>売却</"
    u"co>して<br>SP(ｼｭｶﾞｰﾎﾟｲﾝﾄ)を手に入れちゃいましょう!!";
inline constexpr char16_t kPlanRunning[] =
    u"現在実行中の経営計画があります。そちらが終わるまで待ちましょう。";
inline constexpr char16_t kAreaQuality[] =
    u"産地の品質はいままで創作されたお菓子にも反映されますよ。";
inline constexpr char16_t kAreaReserved[] =
    u"現在<co=0066cc><0></co>からお取り寄せの準備中です。来月までお待ちください。";
inline constexpr char16_t kLabBusy[] = u"既にレシピの強化中です!!<br>完了するまでお待ちください。";
inline constexpr char16_t kTripRecipes[] = u"行商にはお菓子のレシピが３つ以上必要です。";
inline constexpr char16_t kPreparing[] =
    u"食材に使える便利アイテムは、ただいま準備中です!!<br>少々お待ち下さいませ…";
inline constexpr char16_t kMerchantWelcome[] = u"いらっしゃいませ。<br>本日は何をお求めですか。";
inline constexpr char16_t kMerchantSoldOut[] =
    u"おっと、只今品切れ状態です。次回の入荷をお待ち下さい…";
inline constexpr char16_t kCharaMake1[] =
    u"店長!!<br>"
    u"フレンドのアプリから見たときの店長の姿を決める時がやってまいりましたよ。\t一度決めると<co="
    u"ff0000>変更できない</co>みたいなので注意深くコーディネートしたいですね。";
inline constexpr char16_t kCharaMake2[] =
    u"ステキです!!"
    u"ほれぼれしちゃいますよ…ありがとうございました。\tこれからは全国にいるライバル店長に負けない活"
    u"躍をしていきたいですね!!";
// The entries of the five pages of the bottom bar, identified by text.
inline constexpr std::u16string_view kPages[5][5] = {
    {u"菓子創作", u"食材情報", u"コンクール", u"殿堂ﾁｬﾚﾝｼﾞ", u"当店のｵｽｽﾒ"},
    {u"店員教育２", u"店員教育", u"経営計画", u"産地変更", u"レシピラボ"},
    {u"行商に出発", u"現在行商中", u"過去の結果"},
    {u"食材強化", u"店員に使う", u"ｱｲﾃﾑ合成", u"現在準備中"},
    {u"ﾀｰﾛｳ商会", u"ﾊﾟﾃｨくじ", u"無料ﾁｹｯﾄ"},
};
// Filled entries per row of kPages. The second row has five here, while kMenu in MainMenu.cpp has
// four and lacks the first of them, so an index into one table does not fit the other on that
// page.
inline constexpr int kPageSizes[5] = {5, 5, 3, 4, 3};

}  // namespace game::screen::menu_texts
