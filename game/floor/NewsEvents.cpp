// The shop's dated storyline: the town paper's articles, the tips and the
// story events, each a row of data (date and hour, condition, windows in
// order, effect) run by one evaluator. A row may be skipped because earlier
// rows of its table ran; that, too, is data.

#include <algorithm>
#include <span>

#include "game/data/ShopObjects.h"
#include "game/floor/Customers.h"
#include "game/floor/Progress.h"
#include "game/floor/ProgressWindows.h"
#include "game/floor/StoryTexts.h"
#include "game/making/MaterialLists.h"
#include "game/making/OwnedItems.h"
#include "game/making/ProductionWindowKinds.h"
#include "game/persons/Roster.h"
#include "game/state/WorldState.h"
#include "game/sweets/ItemData.h"
#include "game/sweets/SweetMaterial.h"
#include "game/trip/TripState.h"

namespace game::floor {

using namespace persons;

using state::Flag;
using state::WorldState;
using namespace progress;

namespace {

// Matches the given year, month and hour against three tables of rows, and for each row that holds
// shows its windows and applies its effect. CheckPublishNews runs the dated news and then the
// tips; CheckActEvent runs the story events. Run passes through a table in order and keeps a mask
// of the rows that ran, which later rows consult; the mask lasts for one table and one call. What
// must not repeat over the whole game is kept in flags, saved values or owned items. Many dated
// rows have no such guard, so the checks are to be called once per game hour, or their windows and
// effects come twice.
constexpr int32_t kMerchant = 71, kDriver = 126;
// Stands for any year or any month in an At row. The hour uses -1 instead, which leaves 0 free as
// an exact hour. OnAfter rows compare year and month as plain numbers and give this value no
// special meaning.
constexpr int32_t kAny = 0;

// ---- texts, byte for byte
constexpr char16_t kN1Head[] =
    u"　こんにちは、全国のお菓子好きの皆さまにホットな情報をお届けするｽｲｰﾂ通信です<br>"
    u"　さてスイーツ店を待ち望んでいた商店街に、ついに待望のお菓子屋さんがオープンしたようです。<"
    u"br>";
// The "<0>" is filled with the shop's name by the ShopArticle branch of Show, after N1 has joined
// the parts.
constexpr char16_t kN1Tail[] = u"<br>　小紙はこれからの<0>に注目していきたいと思います。";
constexpr char16_t kN2[] =
    u"　みなさん経営は順調にお進みでしょうか。<br>"
    u"　最近お客さんがなかなか満足してくれなくて困っているという声をお聞きして、今回は繁盛店からお"
    u"客さんを満足させるポイントを聞いてみました。<br>"
    u"　まずは｢お客さんにも好みがあるからさ、好みに合わせたお菓子を作ってあげたらいいんじゃない？｣"
    u"と割と軽いノリで教えてくれました。<br>"
    u"　ランクの高いお菓子を作るのも大事ですが、お客さんの好みに合わせたお菓子を作るのも重要なポイ"
    u"ントだと言えそうですね。";
constexpr char16_t kN3[] =
    u"　<0>もすっかり商店街になじみ、常連客もふえてきたようですね。<br>"
    u"　｢お客さんは増えてきたけどなかなかコンクールで勝てないんだよね｣というそこのあなた。｢独創性｣"
    u"について考えたことはあるでしょうか。コンクールではおいしさや香り、ボリューム以外に独創性を求"
    u"められたりします。<br>"
    u"　極端に甘かったり、硬かったり、高さがあったりする、ちょっと個性的なお菓子は独創性が高くなる"
    u"傾向があるようです。<br>"
    u"　今まで無難なお菓子しか作っていないお店は、チャレンジしてみるといいかもしれませんね。";
constexpr char16_t kN4Head[] =
    u"　みなさん、陳列できる棚も増え、店内もにぎやかになってきたのではないでしょうか。<br>"
    u"　ところで、陳列するお菓子は何を基準に選んでますか？<br>";
constexpr char16_t kN4Tail[] =
    u"<br>"
    u"　流行も大事な要素の１つですが、それにとらわれすぎてランクの低いお菓子ばかり並べておくと、な"
    u"かなかお客さんが来店してくれません…。流行も意識しつつ、ランクの高いお菓子を陳列して、お客さん"
    u"をたくさん呼び込めるといいですね。";
// Holds "<0>" twice, so its row has to be a ShopArticle; the plain Article branch of Show replaces
// nothing.
constexpr char16_t kN5[] =
    u"　最近<0>にお客さんからファンレターが届いたようですので、さっそくご紹介したいと思います。<br>"
    u"「お店のお菓子食べました!!ちょーおいしくって驚きました!!"
    u"ほんとは毎日食べたいけど、テストが赤点でおこづかいを減らされたので、店外にもれる甘い香りをビ"
    u"ニール袋に詰めて持ち帰ってます。これからもおいしいお菓子を作ってくださいね。かしこ｣<br>　<0>"
    u"は着実にお店のファンを増やしていっているようですね。これからもお客さんに愛されるお菓子を作っ"
    u"て欲しいものです。";
constexpr char16_t kN6[] =
    u"　突然ですが、産地スキルというモノがあったのを覚えていますか？<br>"
    u"　各産地はﾚﾍﾞﾙが上がると産地スキルを覚えます。その産地を選択中に創作したお菓子の食感や甘さな"
    u"どが大きく変わりますよ。<br>"
    u"　今まで勝てなくてやきもきしたコンテストも、この産地スキルで独創性を伸ばして優勝しちゃいまし"
    u"ょう！";
constexpr char16_t kN7a[] = u"どうもこんにちは。<br>今日は新商品のお知らせにやってきました。";
// Its "<0>" is an item name, not the shop's. N7b fills it, since the Talk branch of Show passes a
// text on unchanged.
constexpr char16_t kN7b[] =
    u"<co=0066cc><0></"
    u"co>を入荷しました。<br>これ買うとお店に設置できる棚の数が増えますよ!!"
    u"\tぜひ買いにいらしてください。では、失礼します。";
constexpr char16_t kN8[] =
    u"　こんにちは、ついに殿堂ﾁｬﾚﾝｼﾞが開催されましたね。<br>"
    u"　景品にはターロウ商会でも取り扱いが難しいという、<co=0066cc>激レアなお菓子セット</"
    u"co>もゲットできちゃうとのことで、全国のパティシエ達が我先にと会場に向かっているようです。";
constexpr char16_t kN9[] =
    u"　☆行商耳より情報ｺｰﾅｰ☆<br>"
    u"行商でやってくるお客には好みがあります。好みのお菓子があるお客ほど来店しやすく、来店時の消費"
    u"する体力も減ります。<br>"
    u"　好みのお菓子がないとお客の態度が露骨に悪くなるので体力をたくさん消費してしまいます。<br>"
    u"　それと、ｸﾁｺﾐが上がりｸﾁｺﾐLVが変わると来店するお客さんも変わります。<br>"
    u"　事前に販売場所のお客情報を調べておくといいかもしれませんね。";
constexpr char16_t kN10[] =
    u"　☆行商耳より情報ｺｰﾅｰ☆<br>行商でお客さんからもらえる宝箱の持てる数はご存じですか？<br>"
    u"　行商ﾚﾍﾞﾙが上がると、荷台の最大量が増えます。この最大量こそが運べるお宝の数です。<br>"
    u"　しかし装備するｱｲﾃﾑには重さがあり、たくさんｱｲﾃﾑを装備すると荷台が圧迫されてしまいます。<br>"
    u"　世の中には荷台を拡張する装備もあるとの事です、手に入れたらぜひ使ってみたいものですね。";
constexpr char16_t kN11[] =
    u"　☆行商耳より情報ｺｰﾅｰ☆<br>"
    u"行商中に各営業場所によって特定のｲﾍﾞﾝﾄが発生するのは知っていましたか？<br>"
    u"　発生するｲﾍﾞﾝﾄには２種類あり、一定時間ごとに発動するものと、ランダムに発生するものがあります"
    u"。<br>"
    u"　ｲﾍﾞﾝﾄの効果には様々な物があるので気になったら行商の過去ログを見てみるのもいいですね。";
constexpr char16_t kN12[] =
    u"　☆行商耳より情報ｺｰﾅｰ☆<br>"
    u"行商の営業場所にはそれぞれ達成率があります。来店したお客・もらえるお宝が判明すればするほどど"
    u"んどん上がります。<br>"
    u"　たくさん達成率が上がるといい事があるかもしれませんね。ないかもしれません。嘘です、あります"
    u"。";
constexpr char16_t kN13[] =
    u"　☆行商耳より情報ｺｰﾅｰ☆<br>"
    u"そろそろ行商に慣れてきた頃だと思います。ここら辺で既にクリア済の販売場所に行ってみるのはどう"
    u"でしょうか？<br>"
    u"　装備でｸﾁｺﾐを高めておけば最初から高いｸﾁｺﾐLVで始める事ができ、珍しいお客がくるかもしれません"
    u"。<br>"
    u"　ｺﾝｸｰﾙで優勝したお菓子や、総合ランクが高いお菓子を持って行ってもｸﾁｺﾐや魅力は上がるみたいです"
    u"よ。";

constexpr char16_t kE1[] =
    u"なかなか順調にお客さんが来てくれますね。しかし、まだお客さんを増やしていきたいところです…\tそ"
    u"ういえば、ワイドショーで最近はゼリー系のお菓子がブームになっているようですよ!!"
    u"\tさっそく業者と話をつけてきましたので、新しい商品メニューの開発をしてみるといいんじゃないで"
    u"しょうか!!";
constexpr char16_t kE2a[] =
    u"こんにちは、<br>"
    u"わたしは全国を巡りお菓子作りに役立つ設備を売るﾊﾆｰﾀｰﾛｳ商会と申します。\tステキなお菓子屋さんが"
    u"誕生したとの情報を聞きつけて今日はご挨拶に参りました。";
constexpr char16_t kE2b[] =
    u"今後は、<br>ﾒﾆｭｰの｢<co=0066cc>ｼｮｯﾌﾟ</"
    u"co>｣からお気軽にお越しくださいませ。\t調理に役立つナイス商品を取りそろえておりますぞ。";
// Said about the merchant after he has left, so its window names no speaker while the two before
// it name kMerchant.
constexpr char16_t kE2c[] =
    u"あれ、なにか落として行かれましたよ…チラシですね、ふむふむ。\t店長!!<br>"
    u"お菓子の生産量がアップするアイテムが大安売りしてるようですよ!!"
    u"\tこれはぜひとも手に入れたいですね!!<br>ショップに急ぎましょう!!";
constexpr char16_t kE3[] =
    u"棚に商品を補充しきれていないようですね…\tﾒﾆｭｰの<co=0000ff>｢経営｣-｢店員教育｣</"
    u"co>から店員を教育するといいかもしれません。";
constexpr char16_t kE4[] =
    u"ウチの店もそろそろ少し大きめの棚を揃えませんか？<br>"
    u"陳列できる商品数が増えて、売上アップに繋がりますよ。\t小さな棚を撤去して、大きめの棚を選んで"
    u"みましょう!!";
constexpr char16_t kE6a[] = u"店長!!<br>郵便ポストに謎のパンフレットが入っていました。";
constexpr char16_t kE6b[] = u"えーと、なになに…";
// Last of three talks in the E6 row, which fills all the windows a row has; a fourth would need a
// larger array in Row.
constexpr char16_t kE6c[] =
    u"あ、各地で開催されるお菓子コンクールの案内ですね。私たちのお店も有名になったものです…\tさっそ"
    u"く、<br>画面下の｢<co=0066cc>お菓子</co>｣からコンクールに出品してみましょう!!";
constexpr char16_t kE11[] =
    u"こんにちは。<br>この度有名なコンサルタント会社を通じて｢<co=0066cc>営業コマンド</"
    u"co>"
    u"｣を入荷しました。\tこちらは経営の幅がぐんと広がるのでおススメですよ。売り切れる前にぜひｼｮｯﾌﾟ"
    u"にお立ちより下さい。では失礼。";
constexpr char16_t kE12a[] =
    u"店長!!なんと私の知り合いからお菓子の行商トラックを譲り受けました!!"
    u"\tこれを利用すればお店にきたお客さん以外にもお菓子の販売が可能になります。\tしかし私は原付免"
    u"許しかなく、<br>店内のスタッフも忙しくて行商に出かけられませんね…";
constexpr char16_t kE12bHead[] = u"こんにちは!!<br>";
constexpr char16_t kE12bTail[] =
    u"\tあ、お駄賃は結構です。余りもののお菓子をこっそり頂きますので。\t下の「<co=0066cc>行商</"
    u"co>」ボタンをタッチしてご用命ください。";
constexpr char16_t kE13[] =
    u"こんにちは。<br>この度有名なコンサルタント会社を通じて｢<co=0000ff>店頭看板</"
    u"co>"
    u"｣を入荷しました。\tこちらを店頭に置くと、全国のパティシエ仲間にお店を宣伝できるようになります"
    u"。\tぜひターロウ商会でご購入頂けると幸いです。<br>ではアディオス。";
constexpr char16_t kE14[] =
    u"　巷で評判の<0>ですが、そろそろお菓子のレシピは増えてきたのではないでしょうか。<br>"
    u"　ではお菓子のパラメータにはそれぞれどんな効果があるかお伝えしたいと思います。<br>"
    u"　まずボリュームはお客さんの買う量が増えます。次においしさはお客さんが食べた時に満足しやすく"
    u"なります。最後に香りはお客さんのオーラの発生率が上がります。<br>"
    u"　どれも大事な要素ですが、組合せや素材の強化などで上手に上げていきたいものですね。";

// Joined when the window is shown, because the middle part comes from story_texts. "<0>" stays in
// the result, so that Show can translate the whole text first and put in the shop's name after.
String N1() {
    return S(kN1Head) + S(story_texts::kOpeningVoice) + S(kN1Tail);
}
String N4() {
    return S(kN4Head) + S(story_texts::kCriticVoice) + S(kN4Tail);
}
// Hands back a finished text, translated and with the name in place. The name is that of item 5,
// the same id the N7 row puts in stock with Stock<5>; change both together.
String N7b() {
    return LT(S(kN7b)).Replace(S(u"<0>"), LT(sweets::ItemData::GetName(5)));
}
// Returns the joined text untranslated, and the Talk branch of Show passes it on as it is.
String E12b() {
    return S(kE12bHead) + S(story_texts::kDriverHello) + S(kE12bTail);
}

// ---- the rows
struct Call {
    int32_t year, month, hour;
};

enum class When : uint8_t {
    At,       // this year and month (kAny for any), this hour (-1 any)
    OnAfter,  // from this year and month on, this hour (-1 any)
};

// ShopArticle differs from Article in that Show translates the text and puts the shop's name in
// for "<0>".
enum class Win : uint8_t { None, Article, ShopArticle, Talk, NewMaterial };

// One window of a row. The defaults make an empty one of kind None, which Show skips, so a row
// lists only the windows it needs.
struct Window {
    Win kind = Win::None;
    const char16_t* text = nullptr;  // or the text's maker below
    // Wins over text when both are set.
    String (*make)() = nullptr;
    const char16_t* topic = nullptr;
    // Serves two purposes by kind: E1's NewMaterial window puts material 2 here. A talk that
    // leaves it out passes -1 to Talk.
    int32_t speaker = -1;  // a talk's speaker; the new material's id
};

// One line of a table. The function pointers may be null, and Run tests each before calling it.
// They are plain pointers, so a condition or effect that needs a value gets it as a template
// argument, as in TripRow and Stock.
struct Row {
    const char* key;
    When when;
    int32_t year, month, hour;
    bool (*holds)(const Call&);  // null: the date alone
    // Bits follow the position in the table, not the key: E5 is bit 4. A row inserted or moved
    // shifts those after it, and the Bits lists that name them must follow. With 32 bits, a table
    // can hold 32 rows at most.
    uint32_t unlessRan;          // earlier rows of the table (by bit) that stop this one
    std::array<Window, 3> windows;
    // For a state change that must be in place before the windows open. E2 marks the merchant as
    // come this way.
    void (*before)();  // before the windows are made
    void (*after)();
    // Leaves the rest of the table untested once this row has run; E12 is the row that sets it.
    bool endsCall;
};

// Turns row positions into a mask: Bits({4, 5}) gives 16 + 32 = 48. Positions must be 0 to 31 for
// the shift to be valid.
constexpr uint32_t Bits(std::initializer_list<int32_t> rows) {
    uint32_t m = 0;
    for (int32_t r : rows)
        m |= 1u << r;
    return m;
}

bool DateHolds(const Row& r, const Call& c) {
    // The hour is tested for both kinds of row, so an OnAfter row with an hour holds at that hour
    // of each later day, not at all times.
    if (r.hour >= 0 && r.hour != c.hour)
        return false;
    // The month counts only within the starting year. For a start in year 1, month 10, month 9 of
    // year 1 fails, while month 1 of year 2 holds.
    if (r.when == When::OnAfter)
        return c.year > r.year || (c.year == r.year && c.month >= r.month);
    return (r.year == kAny || r.year == c.year) && (r.month == kAny || r.month == c.month);
}

void Show(const Window& w) {
    if (w.kind == Win::None)
        return;
    // A maker is called only now, when its row has been chosen. A NewMaterial window has neither
    // maker nor text, gets the empty string and does not use it.
    const String text = w.make ? w.make() : w.text ? S(w.text) : String(u"");
    switch (w.kind) {
        case Win::Article:
            Article(text, S(w.topic));
            break;
        case Win::ShopArticle:
            // Translation comes before the replacement, so LT receives the fixed text with "<0>"
            // in it and not one that differs with each shop's name. S(w.topic) is made only in the
            // two article branches, as the other kinds leave topic null.
            Article(LT(text).Replace(S(u"<0>"), App().GetShopName()), S(w.topic));
            break;
        case Win::Talk:
            Talk(text, w.speaker);
            break;
        case Win::NewMaterial:
            // The speaker field holds a material id here.
            Open(making::MakeGetNewMaterialForm(sweets::Material(w.speaker)),
                 windows::WindowKinds::TYPE_GET_NEW_MATERIAL, String(u""));
            break;
        case Win::None:
            break;
    }
}

// Runs the table in order; the rows that ran, by bit.
uint32_t Run(std::span<const Row> rows, const Call& c) {
    uint32_t ran = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        // The cheap tests come first: the condition, which may walk the pool or the shelves, is
        // asked only when the mask and the date allow the row. It is asked as the row is reached,
        // so it sees what earlier rows changed in the same call.
        if ((ran & r.unlessRan) != 0 || !DateHolds(r, c) || (r.holds && !r.holds(c)))
            continue;
        // Marked even for a row without windows, since later rows may depend on its effect alone
        // having run.
        ran |= 1u << i;
        if (r.before)
            r.before();
        for (const Window& w : r.windows)
            Show(w);
        // Runs after Show has been called for each window, and for rows without windows as well.
        // Flags that stop a repeat are mostly set here.
        if (r.after)
            r.after();
        // The row's own windows and effects are complete by now; only the rows below are given up.
        if (r.endsCall)
            break;
    }
    return ran;
}

WorldState& W() {
    return WorldState::Get();
}
bool Flag_(Flag f) {
    return W().GetFlag(f);
}
int32_t TripLv() {
    return trip::Trip::GetMoveSaleLv();
}

// Condition of the fan letter row N5. That row is open from month 10 of year 1 on, so the flag is
// what limits the letter to one. The flag test also spares the walk through the pool once the
// letter has come.
bool AnyoneAboveLevel2(const Call&) {
    if (Flag_(Flag::FLAG_FUN_LETTER_1))
        return false;
    const PoolPass pool;
    // Entries of the pool can be null and are passed over. The level must be 3 or more.
    for (int32_t i = 0; i < kPoolSize; ++i)
        if (const Human* h = pool[i]; h && h->money_lv_ > 2)
            return true;
    return false;
}

// The first available shelf, counted with those before it, holds fewer than 4.
bool ShelfShort(const Call&) {
    if (Flag_(Flag::FLAG_SHELF_SUCRET_LESS))
        return false;
    int32_t total = 0;
    for (const auto& s : data::ShopObjects::Get().shelf_) {
        if (!s.available_)
            continue;
        // The total runs on from shelf to shelf. Amounts of 3 and 20 stop at the first with 3 and
        // return true; 5 and 0 give 5 twice and return false. With no available shelf the answer
        // is false.
        total += s.amountsOfGoods_;
        if (total < 4)
            return true;
    }
    return false;
}

// Condition of E4, whose row has no hour and stays open from month 8 of year 2. The flag its
// effect sets keeps the advice from returning at each later check while a small shelf is still in
// use.
bool SmallShelfInUse(const Call&) {
    if (Flag_(Flag::FLAG_STILL_SET_NORMAL_SHELF))
        return false;
    for (const auto& s : data::ShopObjects::Get().shelf_)
        if (s.available_ && s.kind_ == data::Shelf::KIND_NORMAL_SMALL)
            return true;
    return false;
}

// A row can name one month or any month, not a list, so E10 leaves year and month open and the
// dates are picked here: three in year 1 and four in year 2. From year 3 on it is always false.
bool NightBoostDate(const Call& c) {
    if (c.hour != 2)
        return false;
    if (c.year == 1)
        return c.month == 6 || c.month == 9 || c.month == 12;
    if (c.year == 2)
        return c.month == 2 || c.month == 6 || c.month == 9 || c.month == 12;
    return false;
}

// Each flag and level pair makes a separate plain function that fits Row::holds. The level test is
// "at least", so a row still comes if the level jumps past its number or was reached long before;
// the flag alone ends it.
template <Flag F, int32_t Level>
bool TripRow(const Call&) {
    return !Flag_(F) && TripLv() >= Level;
}

// Used as a row's effect, with the same flag its condition tests. If the two differ, the row runs
// again at each date that fits.
template <Flag F>
void SetFlag() {
    W().SetFlag(F);
}

template <int32_t Id>
void AddConcour() {
    W().AddAvailConcour(Id);
}

// A row has a single after pointer, so both steps sit in one function. The E9 rows need the flag
// because their level condition stays true once reached, and they would otherwise add the contest
// at each 10 o'clock.
template <Flag F, int32_t Id>
void AddConcourAndFlag() {
    W().AddAvailConcour(Id);
    W().SetFlag(F);
}

// Puts the item in the merchant's stock. The player does not own it through this, unlike with
// Truck, which calls AddHaveItem.
template <int32_t Id>
void Stock() {
    making::AddItemStock(Id, 1);
}

// ---- CheckPublishNews, step 1: N1..N4 a chain; N5 and N6 when none of it
// ran; N7 only when N6 did not.
const Row kDatedNews[] = {
    {"N1",
     When::At,
     1,
     4,
     17,
     nullptr,
     0,
     {{{Win::ShopArticle, nullptr, &N1, u"春のさわやか創刊号"}}},
     nullptr,
     nullptr,
     false},
    {"N2",
     When::At,
     2,
     4,
     17,
     nullptr,
     Bits({0}),
     {{{Win::Article, kN2, nullptr, u"お客さんの好み"}}},
     nullptr,
     nullptr,
     false},
    {"N3",
     When::At,
     4,
     6,
     17,
     nullptr,
     Bits({0, 1}),
     {{{Win::ShopArticle, kN3, nullptr, u"独創性とは"}}},
     nullptr,
     nullptr,
     false},
    {"N4",
     When::At,
     3,
     6,
     17,
     nullptr,
     Bits({0, 1, 2}),
     {{{Win::Article, nullptr, &N4, u"陳列するお菓子"}}},
     nullptr,
     nullptr,
     false},
    {"N5",
     When::OnAfter,
     1,
     10,
     11,
     &AnyoneAboveLevel2,
     Bits({0, 1, 2, 3}),
     {{{Win::ShopArticle, kN5, nullptr, u"ファンレター"}}},
     nullptr,
     &SetFlag<Flag::FLAG_FUN_LETTER_1>,
     false},
    {"N6",
     When::At,
     16,
     9,
     17,
     nullptr,
     Bits({0, 1, 2, 3}),
     {{{Win::ShopArticle, kN6, nullptr, u"産地スキル"}}},
     nullptr,
     nullptr,
     false},
    {"N7",
     When::At,
     5,
     2,
     15,
     nullptr,
     Bits({0, 1, 2, 3, 5}),
     {{{Win::Talk, kN7a, nullptr, nullptr, kMerchant},
       {Win::Talk, nullptr, &N7b, nullptr, kMerchant}}},
     nullptr,
     &Stock<5>,
     false},
};

// N8 has no date and no hour, so the article comes at the first check after the hall of fame
// appears. If that is at hour 12, its bit holds back all the tips; their flags stay unset, so the
// first one due comes at a later 12 o'clock. When several tips are due at once, the masks let them
// out one per check, lowest first: a trip level of 7 gives N9, N10 and N11 on three separate
// checks.
bool HallOfFameOpened(const Call&) {
    return Flag_(Flag::FLAG_DENDOU_APPEAR) && !Flag_(Flag::FLAG_DENDOU_NEWS);
}

// Step 2: the hall-of-fame article at any hour, else at 12:00 the first tip
// due; one window at most.
const Row kTips[] = {
    {"N8",
     When::At,
     kAny,
     kAny,
     -1,
     &HallOfFameOpened,
     0,
     {{{Win::Article, kN8, nullptr, u"パティシエの殿堂"}}},
     nullptr,
     &SetFlag<Flag::FLAG_DENDOU_NEWS>,
     false},
    {"N9",
     When::At,
     kAny,
     kAny,
     12,
     &TripRow<Flag::FLAG_GYOUSYOU_NEWS_1, 3>,
     Bits({0}),
     {{{Win::Article, kN9, nullptr, u"行商TIPS その①"}}},
     nullptr,
     &SetFlag<Flag::FLAG_GYOUSYOU_NEWS_1>,
     false},
    {"N10",
     When::At,
     kAny,
     kAny,
     12,
     &TripRow<Flag::FLAG_GYOUSYOU_NEWS_2, 5>,
     Bits({0, 1}),
     {{{Win::Article, kN10, nullptr, u"行商TIPS その②"}}},
     nullptr,
     &SetFlag<Flag::FLAG_GYOUSYOU_NEWS_2>,
     false},
    {"N11",
     When::At,
     kAny,
     kAny,
     12,
     &TripRow<Flag::FLAG_GYOUSYOU_NEWS_3, 7>,
     Bits({0, 1, 2}),
     {{{Win::Article, kN11, nullptr, u"行商TIPS その③"}}},
     nullptr,
     &SetFlag<Flag::FLAG_GYOUSYOU_NEWS_3>,
     false},
    {"N12",
     When::At,
     kAny,
     kAny,
     12,
     &TripRow<Flag::FLAG_GYOUSYOU_NEWS_4, 9>,
     Bits({0, 1, 2, 3}),
     {{{Win::Article, kN12, nullptr, u"行商TIPS その④"}}},
     nullptr,
     &SetFlag<Flag::FLAG_GYOUSYOU_NEWS_4>,
     false},
    {"N13",
     When::At,
     kAny,
     kAny,
     12,
     &TripRow<Flag::FLAG_GYOUSYOU_NEWS_5, 14>,
     Bits({0, 1, 2, 3, 4}),
     {{{Win::Article, kN13, nullptr, u"行商TIPS その⑤"}}},
     nullptr,
     &SetFlag<Flag::FLAG_GYOUSYOU_NEWS_5>,
     false},
};

// Guarded by a saved value instead of a WorldState flag; 0 means he has not come.
bool MerchantNotYetCome(const Call&) {
    return App().GetSaveInt(state::AppData::SAVEI_TARROW_COME) == 0;
}
// Runs as the before step of E2, so the saved value is already 1 when his talks are shown.
void MerchantComes() {
    App().SetSaveInt(state::AppData::SAVEI_TARROW_COME, 1);
}
// The id must match the 2 in E1's NewMaterial window, which shows the material this makes
// available.
void JellyMaterial() {
    making::AddAvailMaterial(2);
}
void ItemMenu() {
    making::EnableUseItemMenu();
}
// Effect of E6. Adds contest 1 along with the flag; contests 2 and 3 come from the dated rows E7
// and E8, and 8 to 11 from the trip levels in the E9 rows.
void ContestsOpen() {
    W().AddAvailConcour(1);
    W().SetFlag(Flag::FLAG_CONCOUR_AVAILABLE);
}
void NightBoost() {
    AddShopPopAll(3);
}
// Gives item 67 outright, without a purchase, after the two talks of E12.
void Truck() {
    making::AddHaveItem(67);
}
// Item 40 is the sign that E13 puts in stock, so the offer is left out for a shop that has it.
// Owning the same item starts the countdown in ShopAddFriendUse.
bool NoShopSign(const Call&) {
    return !making::CheckHaveItem(40);
}

// E5 is row 4; E6 row 5; E7 row 6.
const Row kEvents[] = {
    {"E1",
     When::At,
     1,
     6,
     15,
     nullptr,
     0,
     {{{Win::Talk, kE1}, {Win::NewMaterial, nullptr, nullptr, nullptr, 2}}},
     nullptr,
     &JellyMaterial,
     false},
    {"E2",
     When::At,
     1,
     8,
     10,
     &MerchantNotYetCome,
     0,
     {{{Win::Talk, kE2a, nullptr, nullptr, kMerchant},
       {Win::Talk, kE2b, nullptr, nullptr, kMerchant},
       {Win::Talk, kE2c}}},
     &MerchantComes,
     nullptr,
     false},
    {"E3",
     When::OnAfter,
     1,
     6,
     -1,
     &ShelfShort,
     0,
     {{{Win::Talk, kE3}}},
     nullptr,
     &SetFlag<Flag::FLAG_SHELF_SUCRET_LESS>,
     false},
    {"E4",
     When::OnAfter,
     2,
     8,
     -1,
     &SmallShelfInUse,
     0,
     {{{Win::Talk, kE4}}},
     nullptr,
     &SetFlag<Flag::FLAG_STILL_SET_NORMAL_SHELF>,
     false},
    {"E5", When::At, 1, 11, 12, nullptr, 0, {}, nullptr, &ItemMenu, false},
    {"E6",
     When::At,
     1,
     7,
     10,
     nullptr,
     Bits({4}),
     {{{Win::Talk, kE6a}, {Win::Talk, kE6b}, {Win::Talk, kE6c}}},
     nullptr,
     &ContestsOpen,
     false},
    {"E7", When::At, 2, 1, 10, nullptr, Bits({4, 5}), {}, nullptr, &AddConcour<2>, false},
    {"E8", When::At, 2, 4, 10, nullptr, Bits({4, 5, 6}), {}, nullptr, &AddConcour<3>, false},
    {"E9",
     When::At,
     kAny,
     kAny,
     10,
     &TripRow<Flag::FLAG_ADD_CONCOUR_8, 6>,
     0,
     {},
     nullptr,
     &AddConcourAndFlag<Flag::FLAG_ADD_CONCOUR_8, 8>,
     false},
    {"E9",
     When::At,
     kAny,
     kAny,
     10,
     &TripRow<Flag::FLAG_ADD_CONCOUR_9, 7>,
     0,
     {},
     nullptr,
     &AddConcourAndFlag<Flag::FLAG_ADD_CONCOUR_9, 9>,
     false},
    {"E9",
     When::At,
     kAny,
     kAny,
     10,
     &TripRow<Flag::FLAG_ADD_CONCOUR_10, 8>,
     0,
     {},
     nullptr,
     &AddConcourAndFlag<Flag::FLAG_ADD_CONCOUR_10, 10>,
     false},
    {"E9",
     When::At,
     kAny,
     kAny,
     10,
     &TripRow<Flag::FLAG_ADD_CONCOUR_11, 9>,
     0,
     {},
     nullptr,
     &AddConcourAndFlag<Flag::FLAG_ADD_CONCOUR_11, 11>,
     false},
    {"E10", When::At, kAny, kAny, 2, &NightBoostDate, 0, {}, nullptr, &NightBoost, false},
    {"E11",
     When::At,
     3,
     4,
     12,
     nullptr,
     0,
     {{{Win::Talk, kE11, nullptr, nullptr, kMerchant}}},
     nullptr,
     &Stock<38>,
     false},
    {"E12",
     When::At,
     2,
     1,
     12,
     nullptr,
     0,
     {{{Win::Talk, kE12a}, {Win::Talk, nullptr, &E12b, nullptr, kDriver}}},
     nullptr,
     &Truck,
     true},
    {"E13",
     When::At,
     5,
     4,
     11,
     &NoShopSign,
     0,
     {{{Win::Talk, kE13, nullptr, nullptr, kMerchant}}},
     nullptr,
     &Stock<40>,
     false},
    {"E14",
     When::At,
     2,
     8,
     17,
     nullptr,
     0,
     {{{Win::ShopArticle, kE14, nullptr, u"お菓子の要素"}}},
     nullptr,
     nullptr,
     false},
};

}  // namespace

void CheckPublishNews(int32_t year, int32_t month, int32_t hour) {
    const Call c{year, month, hour};
    // The two tables are separate runs with separate masks, so a dated article does not hold back
    // the tips table: at hour 17, N1 and N8 can both appear in one call, N1 first.
    Run(kDatedNews, c);
    Run(kTips, c);
}

void CheckActEvent(int32_t year, int32_t month, int32_t hour) {
    // Several events can run in one call, in table order. The four E9 rows do not exclude each
    // other: a trip level of 9 with none of their flags set adds contests 8, 9, 10 and 11 at the
    // same 10 o'clock.
    Run(kEvents, Call{year, month, hour});
}

}  // namespace game::floor
