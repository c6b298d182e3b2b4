/*
 * Looks up the fixed data of a contest at one level: texts, needs, reward id, entry fee and
 * judges. The constructor fills an object by copying its row out of the contest tables, while the
 * static functions answer from an id and a level alone. Ids and levels are checked before they
 * index a table, and bad ones give empty or zero results.
 */
#include "game/contest/Concours.h"

#include "framework/core/IntMath.h"
#include "game/contest/ContestTables.h"

namespace game::contest {

namespace {

namespace tables = contest;

core::String Text(std::u16string_view s) {
    return core::String::Static(s.data(), int32_t(s.size()));
}

bool IsContest(int32_t id) {
    return id >= 1 && id <= tables::kContests;
}
bool IsLevel(int32_t lv) {
    return lv >= 1 && lv <= tables::kLevels;
}

}  // namespace

Concours::Concours(int32_t id, int32_t lv) : lv_(lv), reward_(GetReward(id, lv)), id_(id) {
    SetConcoursData(id);
}

void Concours::SetConcoursData(int32_t id) {
    name_ = GetName(id);
    // Id 0 passes this test but not the one in GetName, so contest 0 has a caption and an empty
    // name.
    if (id < 0 || id > tables::kContests)
        return;
    caption_ = Text(tables::kNames[size_t(id)].caption);
    const tables::Needs* n = nullptr;
    if (id == 0) {
        // Overrides the level passed in; reward_ was already worked out and stays REWARD_NOTHING.
        lv_ = 1;
        n = &tables::kNeedsOfContest0;
    } else if (IsLevel(lv_)) {
        // Rows run by contest and then by level, three to a contest: contest 2 at level 3 reads
        // row 5.
        n = &tables::kNeeds[size_t((id - 1) * tables::kLevels + lv_ - 1)];
    }
    if (!n)
        return;
    needAppearance_ = n->appearance;
    needTaste_ = n->taste;
    needFlavor_ = n->flavor;
    needComboAmount_ = n->combo;
    needColorAmount_ = n->colors;
    needCalory_ = n->calory;
    needHeight_ = n->height;
    needTex_ = n->tex;
    needSweet_ = n->sweet;
}

core::String Concours::GetName(int32_t id) {
    return IsContest(id) ? Text(tables::kNames[size_t(id)].name) : core::String(u"");
}

int32_t Concours::GetReward(int32_t id, int32_t lv) {
    return IsContest(id) && IsLevel(lv) ? 3 * (id - 1) + lv : REWARD_NOTHING;
}

int32_t Concours::GetExpense(int32_t id, int32_t lv) {
    if (!IsContest(id) || !IsLevel(lv))
        return 0;
    const int32_t base = tables::kFeeBase[size_t(id - 1)][size_t(lv - 1)];
    switch (lv) {
        case 1:
            return core::DoubleToInt(base * 0.5);
        case 2:
            return base;
        default:
            return base * 2;
    }
}

Concours::Judges Concours::GetConcoursHuman(int32_t id) {
    if (id < 0 || id > tables::kContests)
        return {0, 0, 0};
    return tables::kJudges[size_t(id)];
}

}  // namespace game::contest
