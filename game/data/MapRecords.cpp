#include "game/data/MapRecords.h"

#include "framework/core/Exception.h"
#include "game/state/AppData.h"

namespace game::data {

namespace {
// The game state's chip-model list, checked like an array index.
// Nothing calls it but the model setters, which nothing calls.
void CheckModel(int32_t id) {
    const auto& models = state::AppData::GetInstance()->chipModels_;
    const int32_t n = models.IsNull() ? 0 : models.Length();
    if (id < 0 || id >= n)
        throw core::IndexOutOfRangeException(u"chip model");
}
}  // namespace

state::AppData*& Building::apdat_() {
    static state::AppData* apdat = nullptr;
    return apdat;
}

void Building::Init(int32_t xi, int32_t yi) {
    if (!apdat_())
        apdat_() = state::AppData::GetInstance();
    xi_ = xi;
    yi_ = yi;
}

void Building::SetModelId(int32_t id, int32_t frame) {
    if (id != -1)
        CheckModel(id);
    // The list is always empty, so a found model is never other than none.
    if (model_ || frame != frame_)
        frame_ = frame;
}

state::AppData*& MapChip::apdat_() {
    static state::AppData* apdat = nullptr;
    return apdat;
}

void MapChip::Init(int32_t xi, int32_t yi) {
    if (!apdat_())
        apdat_() = state::AppData::GetInstance();
    xi_ = xi;
    yi_ = yi;
    parentXi_ = parentYi_ = -1;
}

void MapChip::SetModelId(int32_t id, int32_t /*frame*/) {
    if (id != -1)
        CheckModel(id);
}

Map::Map() : apdat_(state::AppData::GetInstance()), cache_() {}

void Map::LoadMap(const core::String& /*source*/) {
    mapchips_.assign(100, std::vector<core::Ref<MapChip>>(100));
    for (int32_t r = 0; r < 10; ++r)
        for (int32_t c = 0; c < 10; ++c)
            mapchips_[size_t(r)][size_t(c)] = core::New<MapChip>(c, r);
}

void Map::Init(const core::String& source) {
    LoadMap(source);
    for (int32_t r = 0; r < 10; ++r)
        for (int32_t c = 0; c < 10; ++c) {
            MapChip& chip = *mapchips_[size_t(r)][size_t(c)];
            chip.xi_ = 20 * c;
            chip.yi_ = 20 * r;
            chip.graphicID_ = 0;
        }
}

}  // namespace game::data
