#include "game/sweets/ProductionBonus.h"

#include <climits>

#include "game/data/ProductionAreaTables.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"

namespace game::sweets {

using state::AppData;
using state::WorldState;

namespace {

bool GameLoaded() {
    const AppData* app = AppData::GetInstance();
    return app && app->HasSaveData();
}

int32_t NowArea() {
    return AppData::GetInstance()->GetSaveInt(AppData::SAVEI_PRODUCTION);
}

// 1 + the current area's quality in percent; an area outside the table adds none.
double NowAreaFactor() {
    const int32_t id = NowArea();
    if (id < 0 || id >= data::tables::kAreas)
        return 1.0;
    const int32_t quality = data::tables::AreaQuality(data::tables::kArea[size_t(id)],
                                                      WorldState::Get().productionLv_[size_t(id)]);
    return 1.0 + double(quality) / 100.0;
}

// From level 1, 4 and 9 of an area: its bonus per kind; kNone where the step
// names no value for the area.
constexpr int32_t kNone = INT_MIN;
constexpr int32_t N = kNone;
// [kind][step][area]
constexpr int32_t kSkillAffect[5][3][11] = {
    // sweetness
    {{1, N, N, -1, N, N, N, 2, N, -2, N},
     {N, N, 2, N, 2, N, -2, N, N, N, N},
     {N, N, N, N, N, N, N, 4, N, N, N}},
    // texture
    {{N, N, 1, N, N, -1, 2, N, -2, N, N},
     {N, N, N, N, N, N, N, N, -2, N, 5},
     {N, -2, 3, N, 2, N, N, N, N, N, N}},
    // price
    {{N, 20, N, N, N, N, N, N, N, N, N},
     {N, N, N, 40, N, 80, N, N, N, N, N},
     {40, N, N, N, N, N, 200, N, 250, N, 500}},
    // temperature
    {{N, N, N, N, N, N, N, N, N, N, N},
     {N, 3, N, N, N, N, N, N, N, -10, N},
     {N, N, N, N, N, 10, N, N, N, N, N}},
    // calories
    {{N, N, N, N, -10, N, N, N, N, N, -50},
     {-10, N, N, N, N, N, N, -60, N, N, N},
     {N, N, N, -30, N, N, N, N, N, -100, N}},
};
constexpr int32_t kStepLevel[3] = {1, 4, 9};

}  // namespace

int32_t GetProductionSkillAffect(int32_t affect_kind) {
    if (affect_kind < 0 || affect_kind > 4)
        return 0;
    if (!GameLoaded())
        return 0;
    // The area and its level come from the game record: outside the table, no bonus.
    const int32_t area = NowArea();
    const auto& levels = WorldState::Get().productionLv_;
    if (area < 0 || area > 10 || size_t(area) >= levels.size())
        return 0;
    const int32_t level = levels[size_t(area)];
    int32_t bonus = 0;
    for (int32_t step = 0; step < 3; ++step) {
        const int32_t v = kSkillAffect[affect_kind][step][area];
        if (level >= kStepLevel[step] && v != kNone)
            bonus = v;
    }
    return bonus;
}

double GetNowProductionFactor(int32_t) {
    // The three parameters take the same factor.
    return GameLoaded() ? NowAreaFactor() : 1.0;
}

double GetNowProductionBoost() {
    return GameLoaded() ? NowAreaFactor() : 1.0;
}

}  // namespace game::sweets
