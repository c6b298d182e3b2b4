// The business plans: the master table of plans 4..51 and paying for one.

#include "game/data/Invest.h"

#include <array>
#include <string_view>

#include "game/state/AppData.h"
#include "game/state/WorldState.h"

namespace game::data {

namespace {

// One row of the plan table. It holds no id: the position gives it, so a row added, removed or
// moved shifts the id of each row after it. A person of -1 means the plan brings nobody.
struct Plan {
    std::u16string_view name;
    int32_t cost;
    std::u16string_view caption;
    int32_t person;
};

// Ids 4..51 in order; 26, 27 and 28 are no plans. The odd values (plan 44's
// cost, the numbers in the names of 49 and 50) are the game's own.
constexpr std::array<Plan, 48> kPlans{{
    {u"", 3000, u"チラシを配り知名度を上げます", -1},                        // 4
    {u"", 20000, u"TVCMを行い知名度を上げます", -1},                         // 5
    {u"折込チラシ配布", 50000, u"新しい客層を開拓します", 24},               // 6
    {u"店頭で宣伝", 55000, u"新しい客層を開拓します", 25},                   // 7
    {u"ﾎｰﾑﾍﾟｰｼﾞ作成", 70000, u"新しい客層を開拓します", 26},                 // 8
    {u"球場に看板設置", 150000, u"新しい客層を開拓します", 27},              // 9
    {u"子供用ｹｰｷ研究", 220000, u"新しい客層を開拓します", 28},               // 10
    {u"男性誌に掲載", 250000, u"新しい客層を開拓します", 29},                // 11
    {u"ﾀﾞｲﾚｸﾄﾒｰﾙ配布", 280000, u"新しい客層を開拓します", 30},               // 12
    {u"美容室に差入れ", 320000, u"新しい客層を開拓します", 31},              // 13
    {u"ﾊﾞｰｽﾃﾞｰｹｰｷ販売", 290000, u"新しい客層を開拓します", 32},              // 14
    {u"魚屋とｺﾗﾎﾞ開発", 322000, u"新しい客層を開拓します", 33},              // 15
    {u"老人ﾎｰﾑ訪問", 402000, u"新しい客層を開拓します", 34},                 // 16
    {u"町役場に差し入れ", 500000, u"新しい客層を開拓します", 35},            // 17
    {u"生クリーム増量", 1150000, u"新しい客層を開拓します", 36},             // 18
    {u"虫歯について考える", 3690000, u"新しい客層を開拓します", 37},         // 19
    {u"大食い大会を実施", 2200000, u"新しい客層を開拓します", 38},           // 20
    {u"和菓子の研究", 6500000, u"新しい客層を開拓します", 39},               // 21
    {u"ポスターを飾る", 15000000, u"新しい客層を開拓します", 40},            // 22
    {u"ｵﾓﾁｬ付お菓子販売", 17100000, u"新しい客層を開拓します", 41},          // 23
    {u"洋菓子強化", 19800000, u"新しい客層を開拓します", 42},                // 24
    {u"ちんどん屋を呼ぶ", 22100000, u"新しい客層を開拓します", 43},          // 25
    {u"null", 100000, u"", -1},                                              // 26
    {u"null", 100000, u"", -1},                                              // 27
    {u"null", 100000, u"", -1},                                              // 28
    {u"お店のブログ開設", 3000, u"新しい客層を開拓します", 47},              // 29
    {u"試食品の提供", 13500, u"新しい客層を開拓します", 48},                 // 30
    {u"持ち歩き用ｹｰｷ開発", 50000, u"新しい客層を開拓します", 49},            // 31
    {u"ﾀﾞｲｴｯﾄ商品開発", 60000, u"新しい客層を開拓します", 50},               // 32
    {u"女性誌に掲載", 150000, u"新しい客層を開拓します", 51},                // 33
    {u"3つ星ｼｪﾌに弟子入り", 200000, u"新しい客層を開拓します", 52},          // 34
    {u"ｷｬﾝﾍﾟｰﾝ実施", 360000, u"新しい客層を開拓します", 53},                 // 35
    {u"巨大ｹｰｷ作成", 390000, u"新しい客層を開拓します", 54},                 // 36
    {u"犬用ｹｰｷ開発", 240000, u"新しい客層を開拓します", 55},                 // 37
    {u"人気ｱｲﾄﾞﾙに差入れ", 285000, u"新しい客層を開拓します", 56},           // 38
    {u"大通りでチラシ配布", 380000, u"新しい客層を開拓します", 57},          // 39
    {u"ラジオでCMを流す", 460000, u"新しい客層を開拓します", 58},            // 40
    {u"漫画家にロゴ依頼", 1210000, u"新しい客層を開拓します", 59},           // 41
    {u"映画の舞台になる", 2500000, u"新しい客層を開拓します", 60},           // 42
    {u"店のｷｬｯﾁｺﾋﾟｰを作る", 3850000, u"新しい客層を開拓します", 61},         // 43
    {u"ﾌﾘｰﾍﾟｰﾊﾟｰに掲載", 5000600, u"新しい客層を開拓します", 62},            // 44
    {u"立て看板設置", 14250000, u"新しい客層を開拓します", 63},              // 45
    {u"ﾗｯﾋﾟﾝｸﾞﾊﾞｽ広告", 16700000, u"新しい客層を開拓します", 64},            // 46
    {u"ｳｴﾃﾞｨﾝｸﾞｹｰｷ開発", 18890000, u"新しい客層を開拓します", 65},           // 47
    {u"テレビでCMを流す", 23900000, u"新しい客層を開拓します", 66},          // 48
    {u"バイト募集の宣伝２", 18000, u"説明", -1},                             // 49
    {u"バイト募集の宣伝１", 7500, u"説明", -1},                              // 50
    {u"セレブ秘書の招待", 90000000, u"セレブな秘書に招待状を出します", 74},  // 51
}};

// Ids count from FIRST_ID: plan 6 is row 2, plan 51 is row 47, the last of 48. The range test
// comes before the cast to size_t, where a negative offset would turn huge. The row is static, so
// the pointer stays valid; null means no such id.
const Plan* Find(int32_t id) {
    return id >= Invest::FIRST_ID && id <= Invest::LAST_ID ? &kPlans[size_t(id - Invest::FIRST_ID)]
                                                           : nullptr;
}

// Takes a pointer and a length, so s should view characters that outlive the string; the table's
// literals last as long as the program.
core::String Text(std::u16string_view s) {
    return core::String::Static(s.data(), int32_t(s.size()));
}

}  // namespace

// Name and cost are looked up once, here. An unknown id still builds a plan, with the name "null"
// and cost 100000. caption_ stays at its default; GetCaption answers by id.
Invest::Invest(int32_t id) : id_(id), name_(GetName(id)), cost_(GetCost(id)) {}

core::String Invest::GetName(int32_t id) {
    const Plan* p = Find(id);
    // The word null as text, not a null string. Plans 26 to 28 hold the same word, while 4 and 5
    // have an empty name.
    return p ? Text(p->name) : core::String(u"null");
}

int32_t Invest::GetCost(int32_t id) {
    const Plan* p = Find(id);
    return p ? p->cost : 100000;
}

core::String Invest::GetCaption(int32_t id) {
    const Plan* p = Find(id);
    return p ? Text(p->caption) : core::String(u"");
}

int32_t Invest::GetCharacterId(int32_t id) {
    const Plan* p = Find(id);
    // Being in range does not promise a person: 26 to 28, 49 and 50 hold -1 too, so callers must
    // expect it past plan 6.
    return p && id >= INVEST_NEW_MAN_4 ? p->person : -1;
}

bool Invest::CheckActCondition() {
    state::AppData& app = *state::AppData::GetInstance();
    // Tested before anything is changed. With a cost of 3000, money of 3000 passes and leaves 0;
    // 2999 returns false.
    if (app.GetNowMoney() < cost_)
        return false;
    // Each successful call pays again, so call it once per purchase. Both figures take the same
    // cost_, which keeps the month's investment equal to the money spent. timeNow_ is left to Act.
    app.SubMoney(cost_);
    app.AddThisMonthInvestCost(cost_);
    state::WorldState::Get().StartInvestDevelopCount(id_);
    return true;
}

}  // namespace game::data
