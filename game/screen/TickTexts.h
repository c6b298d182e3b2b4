/*
 * Holds fixed Japanese texts as compile-time UTF-16 arrays: articles and their titles, talks,
 * questions, notices and button captions, plus one character number. Nothing here runs; a text
 * carries its own layout as markup for whatever shows it: <br> for a line break, <co=rrggbb> and
 * </co> around coloured words, and <0> where a value is to be filled in. Long texts are split over
 * adjacent literals, which the compiler joins with nothing between them, so a cut may fall inside
 * a word or even a tag.
 */
#pragma once
// The texts of the frame update, the tick and the dialog step, byte for byte
// (they are also the translation keys). In the texts "\t" separates the
// pages of a talk and the captions of a dialog's buttons.

#include <cstdint>

namespace game::screen::tick_texts {

// The single <0> names the entrant. Each paragraph opens with a full-width space that belongs to
// the text, so trimming it would change the key.
inline constexpr char16_t kContestLoseArticle[] =
    u"　今回は、先日行われたお菓子コンクールのレポートをお届けします。<br>"
    u"　町おこしの一環として行われた小さなコンクールではありましたが、プロアマ問わずたくさんの出場"
    u"者が集まり、会場は熱気にあふれていました。<br>　コンクール初出場の<0>"
    u"ですが、初出場と思えぬ落ち着いた様子で戦ったものの、強豪店にあと一歩及ばず敗退してしまいまし"
    u"た。<br>"
    u"　コンクールには何度でも挑戦できるので、自信作のお菓子ができたら再度出場してみるといいでしょ"
    u"う。<br>"
    u"　参加できるコンクールは今後増えていくようですので、出展するお菓子をどんどん創作して頂きたい"
    u"ものですね。";
// Three <0> markers stand for the same name; filling in only the first would leave two raw markers
// in the article.
inline constexpr char16_t kAllWinArticle[] =
    u"　快進撃を続ける<0>が快挙です!!"
    u"先ほどすべてのコンクールで優勝を果たしたといううれしいニュースが飛び込んできました。<br>"
    u"　知らせを受け商店街では優勝セールが行われましたが、あまりに盛大だった為、｢どこのチームが優勝"
    u"したの？｣と近隣住民に聞かれる一幕も。<br>　<0>"
    u"は感謝の気持ちを込めて買い物客らにクッキーを振る舞い、ますますファンを増やしていました。<br>"
    u"　<0>"
    u"を開店当初から追いかけてきた編集部でもお祭り騒ぎとなり、騒ぎすぎてうっかり原稿にお茶をこぼし"
    u"た編集長が青ざめていました。<br>　なにはともあれ、コンクール制覇本当におめでとうございます!!";
// The last full sentence is preceded by a <br> cut into "<" and "br>" over two literals. They form
// one tag only while the two literals stay adjacent, so rewrapping must not put anything between
// them.
inline constexpr char16_t kTovelArticle[] =
    u"　不動の人気を誇る<0>"
    u"ですが、久しぶりに和菓子のレシピが仲間入りするとウワサを聞きつけました。<br>"
    u"　最近芋ようかんを作って欲しいという投書があった後、近所の農家の方から大量にさつま芋をいただ"
    u"いて開発に結び付いたとのことでした。<br>"
    u"　さっそく太っ腹な農家の方を直撃すると｢なーに、ほんの気まぐれですよ｣と麦わら帽子がうまくかぶ"
    u"れない黄色いロボットが話してくれ、かたわらには書き損じた投書のようなものが転がっていました。<"
    u"br>　まるでお菓子の宝石箱のような<0>に今後も目がはなせませんね。<br>　";
inline constexpr char16_t kRuvelArticle[] =
    u"　レシピの宝庫と称賛されている<0>"
    u"ですが、この度ちょっと風変わりなレシピを作り出すことに成功したようです。<br>"
    u"　開発したというパティシエに話を聞くと｢私の手にかかればこんなものですよ。ﾌﾌﾌ｣と四角い茶色の顔"
    u"をした彼は不敵な笑みを浮かべ去って行きました。<br>"
    u"　なおこの風変わりなレシピはチョコレートケーキになっており、全国のチョコ好きにはたまらない一"
    u"品になっているとのこと。<br>　新たなヒット商品となるのでしょうか。引き続き<0>"
    u"に注目していきたいと思います。";
// Unlike the other articles this one has no <0>, so it needs no value filled in.
inline constexpr char16_t kMedalInfoArticle[] =
    u"　みなさん、もう満足メダルがだいぶ貯まってきたのではないでしょうか。<br>"
    u"　満足メダルの使い道の１つとして、食材を強化できることはご存じですか？<br>"
    u"　素材そのものの質を高めることで、現在ある商品レシピのお菓子の質もグッとよくなるようですよ。<"
    u"br>　まだ、食材の強化をしたことがないお店は試してみる価値はありそうですね。";
inline constexpr char16_t kJellyArticle[] =
    u"　ぷるぷるとした食感。つるんとしたのどごし。見た目もかわいいデザート、ゼリーが<0>"
    u"の新作のお菓子として登場しました。<br>"
    u"　さっそく注文したお客さんは、目を輝かせ｢まるでカラフルな宝石のようで食べるのがもったいない｣"
    u"と言っていたので、私がかわりに食べてあげました。口の中でぷるるんと踊って、味も最高だと教えて"
    u"あげましたが、にらまれてしまいました。<br>"
    u"　お客さんを飽きさせないために、これからもどんどん新作を発表してもらいたいものです。";
// Two tabs give three pages: the letter arrives, the praise, the grant. The five letters differ in
// the rank mark and the last page. C, A and S are full-width letters while AAA and SSS are plain
// ASCII; the width is part of the key, so the marks must not be unified.
inline constexpr char16_t kLetterC[] =
    u"店長!!<br>"
    u"パティシエ協会からお手紙が届いてましたよ。\tＣランク以上のお菓子を制作した事に対する激励のお"
    u"言葉の数々でした。\tなんと奨励金もいただいております！今後とも頑張っていきたいですね。";
inline constexpr char16_t kLetterA[] =
    u"店長!!<br>"
    u"パティシエ協会からお手紙が届いてましたよ。\tＡランク以上のお菓子を制作した事に対する激励のお"
    u"言葉の数々でした。\t前回に続き今回も奨励金をいただきました。ありがたい事ですね。今後も頑張り"
    u"ましょう！";
inline constexpr char16_t kLetterAAA[] =
    u"店長!!<br>"
    u"パティシエ協会からお手紙が届いてましたよ。\tAAAランク以上のお菓子を制作した事に対する激励のお"
    u"言葉の数々でした。\t奨励金をいただいております！ありがたくお店の発展に使わせてもらいましょう"
    u"。";
inline constexpr char16_t kLetterS[] =
    u"店長!!<br>"
    u"パティシエ協会からお手紙が届いてましたよ。\tＳランク以上のお菓子を制作した事に対する激励のお"
    u"言葉の数々でした。\tあ、お待ちかねの奨励金もいただいておりますよ！";
inline constexpr char16_t kLetterSSS[] =
    u"店長!!<br>"
    u"パティシエ協会からお手紙が届いてましたよ。\tSSSランク以上のお菓子を制作した事に対する激励のお"
    u"言葉の数々でした。\tさあ、今回はいくら奨励金をもらえるでしょうか！";
inline constexpr char16_t kTrendBimyou[] =
    u"あ、<co=0066cc>微妙</"
    u"co>と表示されてるお菓子がありますよ!!"
    u"\tこれは、お菓子が微妙な訳でなく、今の季節には合っていないという意味です。\t棚のお菓子を流行"
    u"のものに変えると売上アップが狙えそうです。";
inline constexpr char16_t kAura[] =
    u"あっ!!<br>お客さんにオーラが発生していますよ!!"
    u"\tオーラが発生するといつもよりお菓子をたくさん買ってくれますよ。\tお菓子の<co=333399>｢香り｣</"
    u"co>が高いと発生しやすいようです。";
inline constexpr char16_t kAddInvest[] =
    u"店長！<br>"
    u"経営計画が追加されたみたいですよ。\t新しい客層を開拓できるので、資金に余裕があれば投資してい"
    u"きましょう!!";
inline constexpr char16_t kRivalTalk[] =
    u"こんにちは!!\t先日は熱きコンクールの戦い<br>どうもありがとうございました!!"
    u"このお店のお菓子に感動しました。雇ってください!!";
inline constexpr char16_t kRivalEvent[] = u"ﾗｲﾊﾞﾙ店の店員２人を<br>雇用可能になりました!!";
// Each talk is an entry and a key of its own instead of a page behind a tab. The entries are plain
// pointers, so sizeof on one says nothing about its text; only the terminating zero marks the end.
inline constexpr const char16_t* kFinalContestTalks[] = {
    u"こんにちは。キングデビルトヴェルと申します。",
    u"全宇宙のお菓子を支配しに遠い世界から電車に乗ってはるばるやって来ました。",
    u"あ、ちなみに美味しいケーキが弱点なので阻止するつもりなら[コンクール]"
    u"から勝負を挑んで来て下さい。"};
inline constexpr char16_t kFinalContestAfter[] = u"なんと凄そうな敵が現れてしまいましたね…。";
inline constexpr char16_t kFinalContestFate[] =
    u"全宇宙の運命は<0>にかかっています。美味しいお菓子で満足させましょう！";
// <0> takes the amount of the grant, which the letters above mention without a figure.
inline constexpr char16_t kGrantEvent[] = u"奨励金<0>を<br>もらいました!!";
// The limit of 99 is written into the text, so changing the limit means changing this text and its
// translations too. <0> sits inside the colour tags, so the name filled in is coloured with them.
inline constexpr char16_t kEquipLimit[] =
    u"なんと<co=0066cc><0></"
    u"co>"
    u"の所持数が99個になりました。\tこれ以上は増やせませんので、食材の成長に使ったり、アイテム合成"
    u"をして数を減らしても良さそうでよ。";
inline constexpr char16_t kMakePointFull[] = u"創作ﾎﾟｲﾝﾄは満タンです。";
// The price of one ticket is fixed in the wording, not a marker: the question is true only while a
// refill costs exactly one.
inline constexpr char16_t kHealQuestion[] =
    u"<co=0000ff>ﾌﾟﾚﾐｱﾁｹｯﾄ</co>を１枚消費して<br>創作ﾎﾟｲﾝﾄを全回復しますか？";
inline constexpr char16_t kFirstMake1[] = u"新しい商品は創作しただけでは店頭に並びません。";
inline constexpr char16_t kFirstMake2[] =
    u"店内をタッチすると棚を追加でき、新商品を並べることができますよ。";
inline constexpr char16_t kMailOrderDone[] = u"通販が無事終了したようです！結果をみてみましょう！";
// The order matters: the second talk takes back the first, a greeting meant for customers, and the
// last sends the player to the menu.
inline constexpr const char16_t* kOpeningTalks[] = {
    u"いらっしゃいませ!!<br>ご注文は何ですか？",
    u"間違えた…こんにちは!!<br>私は店長サポート役のzovvuvです。よろしくね。",
    u"ここは商店街に新規オープンしたばかりの小さなお菓子屋さんです。",
    u"お客さんが満足するお菓子を作って、日本一の人気店をめざしましょう!!",
    u"まずはメニューの｢<co=0066cc>お菓子</co>｣で新しい商品を作りましょう。"};
inline constexpr char16_t kOpenQuestion[] = u"開店しますか？";
inline constexpr char16_t kFirstMonthEnd1[] =
    u"今月の営業が無事に終わり、満足ﾒﾀﾞﾙも手に入りました。";
inline constexpr char16_t kFirstMonthEnd2[] =
    u"満足ﾒﾀﾞﾙはこのあと重要な役割を持ってきますよ。さあ来月も頑張りましょう。";
inline constexpr char16_t kAwardSoon[] =
    u"今年もショップアワードが近づいてきました。どの部門にエントリーしましょうか？";
inline constexpr char16_t kAwardResult[] =
    u"先日登録したお菓子アワードの結果が発表されるそうです…<br>はたして何位でしょうか!!";
inline constexpr char16_t kNoServerTimeTrip[] =
    u"現在時刻の取得ができていません。通信状態の良い場所で再起動してください。";
inline constexpr char16_t kRemoveShelfQuestion[] = u"この棚を撤去しますか？";
// The break here is a real newline character, where the other texts use <br>.
inline constexpr char16_t kNotifyBonus[] = u"ﾌﾟｯｼｭ通知により\nﾎﾞｰﾅｽが届きました";
inline constexpr char16_t kReformShort[] = u"満足ﾒﾀﾞﾙが足りませんよ。";
inline constexpr char16_t kReformPaid[] =
    u"はい、ばっちり代金をいただきました!!"
    u"\t改装は次の開店前に蜂みつをなめながら一瞬でリフォームしますので楽しみにお待ち下さいませ。ペ"
    u"ロリ";
inline constexpr char16_t kReformOrdered[] = u"改装を依頼しました";
inline constexpr char16_t kReformAsk[] =
    u"満足ﾒﾀﾞﾙを<co=0000ff><0>枚</co></co>払って<br>ﾘﾌｫｰﾑしますか？";
inline constexpr char16_t kReformNothing[] = u"どこも改装する所はないみたいですよ。";
inline constexpr char16_t kReformPreparing[] =
    u"現在改装の準備中です!!<br>もうしばらくお待ち下さい。";
inline constexpr char16_t kReformLeave[] = u"改装を行わず<br>お店画面に戻ります";
// The tab makes two captions, yes first and no second; swapping them would swap the meaning of the
// buttons.
inline constexpr char16_t kYesNo[] = u"はい\tいいえ";
inline constexpr char16_t kContestWinTitle[] = u"コンクール優勝";
inline constexpr char16_t kContestLoseTitle[] = u"コンクール出場";
// The leading full-width space is part of this title.
inline constexpr char16_t kSeventhWinTitle[] = u"　頭角を現す";
inline constexpr char16_t kAllWinTitle[] = u"偉業達成";
inline constexpr char16_t kTovelTitle[] = u"すてきな和菓子";
inline constexpr char16_t kRuvelTitle[] = u"不思議なレシピ";
inline constexpr char16_t kMedalInfoTitle[] = u"満足メダルの使い道";
inline constexpr char16_t kJellyTitle[] = u"ぷるるんゼリー";
inline constexpr int32_t kReformCharacter = 67;

}  // namespace game::screen::tick_texts
