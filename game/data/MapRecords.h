#pragma once
// The tile map of the shop grounds and its small records. No screen builds
// a map and the game state's chip-model list stays empty, so these take no
// part in play; they keep the data layer whole.

#include <cstdint>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/core/Vector.h"
#include "game/sweets/BaseData.h"

namespace game::state {
class AppData;
}

namespace game::data {

class Job final : public core::Object {};

class Interior final : public core::Object {
  public:
    static constexpr int32_t INTERIOR_TYPE_WALL = 0;
    static constexpr int32_t INTERIOR_TYPE_HISASHI = 1;
    static constexpr int32_t INTERIOR_TYPE_SHUTTER = 2;
    static constexpr int32_t INTERIOR_TYPE_HASHIRA = 3;
    static constexpr int32_t INTERIOR_TYPE_YUKA = 4;
    static constexpr int32_t INTERIOR_SHUTTER_YOKO_TERASU = 0;
    static constexpr int32_t INTERIOR_SHUTTER_TATE_SHUTTER = 1;
    template <class G>
    void Draw(G&) {}
    int32_t type_ = 0, id_ = 0, x_ = 0, y_ = 0;
};

class ChipModel final : public sweets::BaseData {
  public:
    static constexpr int32_t FLAG_INIT = 1;
    static constexpr int32_t FLAG_BUILDING = 2;
    ChipModel(int32_t /*no*/, const core::String& /*src*/) {}
    void Load(int32_t /*no*/, const core::String& /*src*/) {}
    void NewGame() {}

    core::String name_;
    int32_t type_ = 0;
    std::vector<std::vector<int32_t>> structureTest_, structure_;
    int32_t depth_ = 0, seb_ = 0, frame_ = 0, sizeWidth_ = 0, sizeHeight_ = 0, haveNum_ = 0;
};

class Building final : public core::Object {
  public:
    Building() : Building(0, 0) {}
    Building(int32_t xi, int32_t yi) { Init(xi, yi); }
    void Init(int32_t xi, int32_t yi);
    // Looks the model up (an id outside the list raises IndexOutOfRange) and
    // keeps only the frame: the model itself is never stored.
    // Nothing calls it.
    void SetModelId(int32_t id, int32_t frame);
    core::Ref<ChipModel> GetModel() const { return model_; }

    // Nothing calls it: no screen builds a building.
    static state::AppData*& apdat_();
    core::String name_;
    core::Ref<ChipModel> model_;
    int32_t frame_ = 0, xi_ = 0, yi_ = 0;
};

class MapChip final : public core::Object {
  public:
    // Nothing calls these two: no screen builds a map.
    MapChip() : MapChip(0, 0) {}
    MapChip(int32_t xi, int32_t yi) { Init(xi, yi); }
    void Init(int32_t xi, int32_t yi);
    int32_t GetFrame() const { return frame_; }
    int32_t GetFrame(bool) const { return frame_; }
    core::Ref<ChipModel> GetModel() const { return building_ ? building_->model_ : model_; }
    core::Ref<ChipModel> GetModel(bool building) const {
        return building && building_ ? building_->model_ : model_;
    }
    // Checks the id against the chip-model list and changes nothing.
    // Nothing calls these two.
    void SetModelId(int32_t id, int32_t frame);

    static state::AppData*& apdat_();
    core::Ref<ChipModel> model_;
    int32_t frame_ = 0;
    core::Ref<Building> building_;
    java::util::Vector<> underStack_;
    int32_t xi_ = 0, yi_ = 0, drawX_ = 0, drawY_ = 0, graphicID_ = 0;
    int32_t parentXi_ = -1, parentYi_ = -1, hp_ = 0;
};

class Map final : public core::Object {
  public:
    static constexpr int32_t STEP_X = 30, STEP_Y = 30, WORLD_W = 12, WORLD_H = 11, SIZE_W = 20,
                             SIZE_H = 20;
    // Nothing calls these two: no screen builds a map.
    Map();
    // The source is not read: a 100 x 100 grid with chips in its 10 x 10 corner.
    void LoadMap(const core::String& source);
    void Init(const core::String& source);
    int32_t GetWidthNum() const { return mapchips_.empty() ? 0 : int32_t(mapchips_[0].size()); }
    int32_t GetHeightNum() const { return int32_t(mapchips_.size()); }
    bool CheckLot(int32_t xi, int32_t yi) const {
        return xi >= lotLeft_ && xi <= lotRight_ && yi >= lotTop_ && yi <= lotBottom_;
    }

    state::AppData* apdat_ = nullptr;
    java::util::Vector<> buildings_;  // never created
    java::util::Vector<> cache_;
    int32_t viewX_ = 0, viewY_ = 0, viewW_ = 0, viewH_ = 0;
    bool loading_ = false;
    int32_t lotLeft_ = 0, lotTop_ = 0, lotRight_ = 0, lotBottom_ = 0;
    std::vector<std::vector<core::Ref<MapChip>>> mapchips_;
};

}  // namespace game::data
