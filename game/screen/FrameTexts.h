/*
 * Holds the wording of the frame update: warnings, hints, login rewards and the weekday notices.
 * Texts with <0> need a number put in before they are shown, while other numbers are written out
 * in the words. The weekday table is read by day, then 0 for the header or 1 for the text; its
 * entries are plain pointers, so unlike the arrays they do not carry their length.
 */
#pragma once
// The texts of the frame update, byte for byte (they are also the
// translation keys).

namespace game::screen::frame_texts {

inline constexpr char16_t kNoServerTime[] =
    u"時刻が取得できていません。再度通信状態の良い場所で起動して下さいね。";
inline constexpr char16_t kStaminaOut[] =
    u"すみません、行商中に体力不足に陥ってしまいました。<br>残念ですが帰還致します!!";
inline constexpr char16_t kDendouFailed[] =
    u"惜しかったですね…<br>"
    u"食材を強化しておくと殿堂ﾁｬﾚﾝｼﾞの食材にも影響があるみたいなので、\tまた成長してから再挑戦しま"
    u"しょう!!";
inline constexpr char16_t kRegisterBusy[] = u"店長!!お客さんが増えてレジが忙しくなってきました…!!";
// Neighbouring literals are joined without a gap, so the closing </co> that is split over two
// lines here is whole in the text.
inline constexpr char16_t kHireHint[] =
    u"だいぶ盛況のようですね。<br>画面下の｢<co=0066cc>経営｣-｢店員教育｣</"
    u"co>から新しい店員を雇うこともできますよ。";
inline constexpr char16_t kManualHint[] =
    u"店長!!<br>営業コマンドが使えるようになりましたよ!!"
    u"\tさっそく画面左下の「切替」ボタンを押してみましょう。";
// The slot takes the total number of login days.
inline constexpr char16_t kLoginThanks[] =
    u"店長!!<br>本日もログインありがとうございます、通算<co=0000ff><0>日目</co>ですね。";
// Here the slot is the number of tickets, not the days.
inline constexpr char16_t kLoginGift[] =
    u"ﾊﾟﾃｨｼｴ協会からログイン回数記念品が届いています。<br>今回は<co=0000ff>ﾌﾟﾚﾐｱﾁｹｯﾄ<0>枚</"
    u"co>です!!";
inline constexpr char16_t kLoginHint10[] =
    u"なお、ログイン10日目にはステキな<co=0066cc>新機能</"
    u"co>が登場する可能性がありますよ、お楽しみに。";
inline constexpr char16_t kLoginHint20[] =
    u"さて関係者への取材によると…実は20日目にも何かステキな<co=0066cc>新機能</"
    u"co>が登場するらしいです!!<br>お楽しみにね♪";
// The 3 tickets are part of the text rather than a slot, so another amount needs a new text and a
// new translation key.
inline constexpr char16_t kShortcakeDay[] =
    u"あ、そうそう…\t今日はショートケーキの日らしいので…\t協会から<co=0066cc>プレミアチケット</"
    u"co>が<br><co=0066cc>3枚</co>到着しました!!美味しいお菓子を作りに活かしましょう。";
// The 10 days are fixed in the wording, as are 20 in kLaboUnlock and 5 in kCompositionUnlock; the
// conditions that open these talks have to agree with them.
inline constexpr char16_t kDendouUnlock[] =
    u"さらに何か封筒が届きました。ログイン通算<co=0066cc>10日</"
    u"co>特典で…<br><co=0066cc>殿堂ﾁｬﾚﾝｼﾞ</"
    u"co>"
    u"開催のお知らせと書いてあります。\t未発見の食材も自由に組み合わせて調理を楽しめる会で、なんと"
    u"賞品も出るみたいです!!\tさっそく画面下の、<br>｢<co=0066cc>お菓子</"
    u"co>｣-｢<co=0066cc>殿堂ﾁｬﾚﾝｼﾞ</co>｣を選んでみましょう!!";
inline constexpr char16_t kDendouPopup[] = u"ﾒﾆｭｰに「殿堂ﾁｬﾚﾝｼﾞ」を追加";
inline constexpr char16_t kLaboUnlock[] =
    u"こんにちは。<br>ログイン通算が<co=0066cc>20日</"
    u"co>を達成したと聞いてやって来ました。\t長く遊んで頂いている感謝の気持ちを込めて…<co=0066cc>"
    u"レシピラボ</"
    u"co>を開設しました。私はそこの受付です!!"
    u"\tレシピラボでは一度作られたお店の商品を、更に磨くことができちゃいます!!"
    u"\tコンクールであと一歩だった…<br>そんなときは、ぜひ画面下の<br>｢<co=0066cc>経営</"
    u"co>｣からラボをご利用下さいませ。では失礼します。";
inline constexpr char16_t kLaboPopup[] = u"レシピラボが追加されました";
inline constexpr char16_t kCompositionUnlock[] =
    u"おめでとうございます。ログインが<co=0066cc>5日</"
    u"co>を超えましたね。ここでなんと…\t<co=0066cc>ｱｲﾃﾑ合成</"
    u"co>が使用可能になったみたいですよ!!画面下の｢ｱｲﾃﾑ｣から開いてみましょう。\t今後も<co=0066cc>"
    u"ログイン日数</"
    u"co>"
    u"が増えるとステキなコマンドが追加される可能性があるとかないとか噂されております。お楽しみに。";
inline constexpr char16_t kCompositionPopup[] = u"ｱｲﾃﾑ合成が使用可能";
// The weekday notices, Sunday first: header and text.
inline constexpr const char16_t* kWeekly[7][2] = {
    {u"日曜ﾎﾞｰﾅｽ",
     u"<co=ccffcc>殿堂ﾁｬﾚﾝｼﾞ ﾚｱｱｲﾃﾑ率UP<co=0000ff><br></co>珍しいｱｲﾃﾑが出やすくなるよ"},
    {u"月曜ﾎﾞｰﾅｽ", u"<co=ccffcc>食材強化経験値UP<co=0000ff><br></co>たくさん経験値がもらえるよ"},
    {u"火曜ﾎﾞｰﾅｽ",
     u"<co=ccffcc>コンクール挑戦費用 半額<co=0000ff><br></co>この機会に挑戦してみよう"},
    {u"水曜ﾎﾞｰﾅｽ",
     u"<co=ccffcc>ﾚｼﾋﾟﾗﾎﾞ３周目ｽﾀｰﾄ<co=0000ff><br></co>お気に入りのﾚｼﾋﾟを強化してみよう"},
    {u"木曜ﾎﾞｰﾅｽ", u"<co=ccffcc>営業コマンド効果UP<co=0000ff><br></co>たくさん売上ちゃおう"},
    {u"金曜ﾎﾞｰﾅｽ",
     u"<co=ccffcc>行商のレアアイテム率UP<co=0000ff><br></co>あんなｱｲﾃﾑが手に入っちゃうかも"},
    {u"土曜ﾎﾞｰﾅｽ", u"<co=ccffcc>創作経験値1.5倍<co=0000ff><br></co>産地を育てるチャンス！"},
};

}  // namespace game::screen::frame_texts
