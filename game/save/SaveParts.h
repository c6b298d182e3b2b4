#pragma once
// What the game record carries beyond the game state's own fields: the
// records that write and read themselves (customers and clerks, install
// bonuses, as SavedRecord), the trip timelines, and the window class's trip
// settings and strengthened sweet.

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "framework/core/InputStream.h"
#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/OutputStream.h"
#include "game/state/WorldState.h"
#include "game/sweets/ItemData.h"
#include "game/sweets/Sweets.h"
#include "game/trip/MoveSellOccurence.h"

namespace game::save {

// A record written and read in place by its own class.
class SavedRecord : public core::Object {
  public:
    ~SavedRecord() override { destroyed_.fetch_add(1, std::memory_order_relaxed); }
    virtual void Serialize(java::io::OutputStream& os) const = 0;
    virtual void Deserialize(java::io::InputStream& is) = 0;
    // Records destroyed so far. A list holding the same addresses as before
    // holds the same records only while this has not moved: a record made
    // later may take a freed one's address, and be of another kind.
    static uint64_t Destroyed() { return destroyed_.load(std::memory_order_relaxed); }

  private:
    static inline std::atomic<uint64_t> destroyed_{0};
};

// The world's part of this folder (WorldState::Part).
struct HeldWorld {
    std::vector<core::Ref<SavedRecord>> humans_;  // the customer pool
    std::vector<core::Ref<SavedRecord>> clerk_;
    // The window class's sweet being strengthened (the world's other sweets
    // are sweets::WorldSweets).
    sweets::Sweets tempKyoukaSweets;
    // The running (or last) trip and the four before it, newest first.
    trip::Timeline allMoveSellOccurenece_, movePastLog1_, movePastLog2_, movePastLog3_,
        movePastLog4_;
    // One entry per owned unit (the record's form). The count per id is
    // asked per conveyor sweet per tick, so it is kept beside the list: the
    // production rules' AddHaveItem and SubHaveItem keep it in step, and
    // anything else that changes the list calls ItemsChanged.
    std::vector<core::Ref<sweets::ItemData>> haveItem_;
    // Owned items of an id; 0 outside the item ids.
    int32_t ItemCount(int32_t id);
    // Keeps the counts in step with an id added (+1) or taken (-1).
    void ItemCounted(int32_t id, int32_t change);
    void ItemsChanged() { itemCountValid_ = false; }
    // How often the counts were asked: the conveyor asks once a pass.
    uint64_t ItemCountAsks() const { return itemCountAsks_; }
    // The trip plan: the equipment slots, the strategy plan (element 0;
    // -1 none), the place and the minutes. The one copy: the planning
    // windows, the simulation and the record all use these.
    std::array<int32_t, 5> equipItemNow_{-1, -1, -1, -1, -1};
    std::array<int32_t, 7> planNow_{0, -1, -1, -1, -1, -1, -1};
    int32_t thisPlaceId_ = 0;
    int32_t thisPlanTime_ = 30;

    static HeldWorld& Get() { return state::WorldState::Get().Part<HeldWorld>(); }

  private:
    std::array<int32_t, sweets::ItemData::AMOUNT_KIND> itemCount_{};
    size_t countedItems_ = 0;
    uint64_t itemCountAsks_ = 0;
    bool itemCountValid_ = true;
};

}  // namespace game::save
