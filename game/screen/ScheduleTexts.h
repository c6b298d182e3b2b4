/*
 * Holds the UTF-16 texts shown for monthly and yearly events of the shop, such as rescues,
 * contests, awards and bills. The constants are inline, so several sources can include the header
 * and share one definition. Inside a text, <0> marks the slot for a value, <br> a line break and
 * <co=...> a coloured run up to </co>. Neighbouring literals are joined with nothing between them,
 * so a tag may be split across two source lines. Changing a single character also changes the
 * translation key.
 */
#pragma once
// The texts of the clock and the hourly schedule, byte for byte (they are
// also the translation keys). In the texts "\t" separates the pages of a
// talk and the captions of a dialog's buttons.

namespace game::screen::schedule_texts {

inline constexpr char16_t kContinueQuestion[] =
    u"創作Pを<co=0000ff><0>ﾎﾟｲﾝﾄ</co>消費して<br>来月もチャレンジしますか？";
// The yes caption comes first, in line with the dialog step, which reads answer 0 as はい.
inline constexpr char16_t kYesNo[] = u"はい\tいいえ";
// Three tabs make this one talk of four pages.
inline constexpr char16_t kSecondRescueTalk[] =
    u"あ…店長。<br>またしても赤字です…<br>"
    u"お菓子の評判は良いのに経営危機でございます。\t解決策をオカシーネットで検索してみましょう…ﾋﾟﾋﾟ"
    u"ﾋﾟ\t『良い産地は維持費も高くなります。経営に困ったら他の産地に変えてみましょう。新しい発見も"
    u"あるかもしれません』\tなるほど!!<br>"
    u"他にも行商とかして利益を上げると良いみたいですよ…あ、こんなところにへそくりが!!";
// The amount is written out rather than filled into a slot, so it must be kept equal to the money
// actually given.
inline constexpr char16_t kRescueEvent[] = u"現金50,000Ｇをもらいました!!";
// The last page breaks off after "あ、" and kFirstRescueTalk2 carries the sentence on, so the two
// belong together in this order.
inline constexpr char16_t kFirstRescueTalk1[] = u"資金が少なくなってきましたね…経営危機です…\tあ、";
inline constexpr char16_t kFirstRescueTalk2[] =
    u"そうだ、実はレジの下に…へそくりが残っていました!!";
inline constexpr char16_t kFirstRescueTalk3[] =
    u"今後資金が不足した時は店員さんや棚の数を減らすなど、維持費を考慮するといいかもしれません。\t"
    u"店員さんはそのままの能力で、また雇用できるからご安心下さいね。";
inline constexpr char16_t kContestStartTalk[] =
    u"応募していたコンクールの開催時刻になりました…会場に向かいましょう!!";
inline constexpr char16_t kFullShelvesTitle[] = u"よりよい棚に";
inline constexpr char16_t kFullShelvesArticle[] =
    u"　着々とレシピと常連客を増やす<0>"
    u"ですが、ついに店内が棚で埋め尽くされたと小耳にはさみました。<br>"
    u"　オープン当初1つ2つあるだけだった店内も、いまではたくさんのお菓子が陳列され、賑わっています"
    u"。<br>"
    u"　しかし、そろそろお客さんも増えてきて、小さめの棚では間に合わないのではないでしょうか。<br>"
    u"　需要と供給のバランスを考えて、現状にあったよりよい棚をチョイスするといいかもしれませんね。";
inline constexpr char16_t kMedalTalk1[] =
    u"画面右上に表示されている満足メダルが貯まってきましたね!!";
inline constexpr char16_t kMedalTalk2[] =
    u"満足メダルは食材の<co=0066cc>ﾚﾍﾞﾙｱｯﾌﾟ</co>や<co=0066cc>棚の追加</"
    u"co>など色々な使い道があるんですよ。";
inline constexpr char16_t kMedalTalk3[] =
    u"気に入った食材をどんどんﾚﾍﾞﾙｱｯﾌﾟすれば、よりおいしい商品の開発も夢ではありません。";
inline constexpr char16_t kRemodelTalk[] =
    u"おはようございます!!"
    u"\t店舗の改装工事にやってきました。息付く間もなく一瞬でリフォームして差し上げましょう。そりゃ"
    u"！";
inline constexpr char16_t kAllContestsTalk1[] =
    u"店長！今度こそ・・・やっと見事に全コンクールを制覇したのですね。感無量です。";
inline constexpr char16_t kAllContestsTalk2[] =
    u"ここまでやってこれたのも店長のお陰です。これからも美味しいお菓子をたくさん作っていきましょう"
    u"ね！";
inline constexpr char16_t kAwardFirstTalk[] =
    u"今年もショップアワードが近づいてきました。どの部門にエントリーしましょうか？\t上位に入れば満"
    u"足ﾒﾀﾞﾙや豪華賞品がもらえるので得意な分野にエントリーしたいですね!!";
// This is word for word the first page of kAwardFirstTalk, without the page about the prizes.
inline constexpr char16_t kAwardTalk[] =
    u"今年もショップアワードが近づいてきました。どの部門にエントリーしましょうか？";
inline constexpr char16_t kKokoroeTalk[] =
    u"こんにちは。<br>この度有名なコンサルタント会社を通じて｢<co=0000ff>上級ﾊﾟﾃｨｼｴの心得</"
    u"co>"
    u"｣を入荷しました。\tこの心得を取得すると、お皿にシロップをデコレーションできちゃいます。買わな"
    u"い手はありませんね。\tつまりえーと・・・\t買ってくれると嬉しいな、って思います。それではター"
    u"ロウ商会でお待ちしています!!";
// The slot takes the amount alone, as the currency sign is already part of the text.
inline constexpr char16_t kBillsPopup[] = u"維持費 <0>Ｇ が引かれました";

}  // namespace game::screen::schedule_texts
