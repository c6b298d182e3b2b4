/*
 * Holds the fixed wording of the dialog step as inline constants, so several sources can include
 * it and still share one definition of each.
 */
#pragma once
// The texts of the dialog step, byte for byte (they are also the translation
// keys).

namespace game::screen::dialog_texts {

// The <0> is a slot for the number of points, while <co=...> and <br> are markup; all must survive
// an edit.
inline constexpr char16_t kContinue[] =
    u"創作Pを<co=0000ff><0>ﾎﾟｲﾝﾄ</co>使って<br>来月もコンテニューしますか？";
inline constexpr char16_t kGiveUp[] =
    u"<co=ff0000>強化中のﾚｼﾋﾟが無くなりますが<br>本当にあきらめますか？";
inline constexpr char16_t kHealHeader[] = u"創作ﾎﾟｲﾝﾄ回復";
inline constexpr char16_t kHealText[] = u"創作ﾎﾟｲﾝﾄが<co=ffff00>全回復</co>しました!!";
inline constexpr char16_t kRobotExplodes[] = u"レシピロボ、爆発します!!";
inline constexpr char16_t kLaboNg[] = u"無念…<br>また挑戦してね!!";
inline constexpr char16_t kTripGiveUp[] = u"では今回は諦めて販売員を帰宅させます!!";
inline constexpr char16_t kNoTickets[] = u"ﾌﾟﾚﾐｱﾁｹｯﾄを持っていません。";
inline constexpr char16_t kTow[] = u"では大至急レッカー車で回収します！";
inline constexpr char16_t kShelfNeeded[] = u"棚に商品を置かないとお客さんが来てくれませんよ。";
inline constexpr char16_t kShelfRemoved[] = u"棚を撤去しました。";
inline constexpr char16_t kPointsShort[] = u"創作ﾎﾟｲﾝﾄが足りません…";
inline constexpr char16_t kThanksMonth[] =
    u"助かりました!!<br>引き続き一カ月かけてレアメタルの採掘に励みます!!";
// Differs from kNoTickets only in its last character, which still makes it a separate translation
// key.
inline constexpr char16_t kNoTicketsLab[] = u"ﾌﾟﾚﾐｱﾁｹｯﾄを持っていません…";

}  // namespace game::screen::dialog_texts
