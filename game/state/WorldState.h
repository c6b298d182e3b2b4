#pragma once
// The shop screen's world state: class-level fields of the shop screen, one
// copy per process, read and written in place by the shop screen, the windows,
// the people on the floor and the game state. It sits here, below the
// screens, because the game state and the sweets read it too. Only the fields
// used so far exist; the rest join this struct, never a second one.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/Object.h"

namespace game::main {

struct WorldState {
    static constexpr int32_t FLAG_CHECK_NEW_GATYA = 157;
    static constexpr int32_t FLAG_ALL = 168;

    std::array<bool, FLAG_ALL> flag_list{};  // story flags
    std::array<int32_t, 12> salesAll2_{};    // monthly sales marks
    bool resumeNow_ = false;                 // set on resume, cleared by the real-time step
    // Debug switches (acting only with Config DEBUG): every weekly bonus at
    // once, and the time shift added to the real clock.
    bool allWeekly_ = false;
    bool timeChangeEnable_ = false;
    int64_t timeChangeValue_ = 0;  // milliseconds

    // New-style marks of the remodel menus, per interior kind.
    std::array<bool, 8> newFlagInteriorYane_{};
    std::array<bool, 8> newFlagInteriorHisashi_{};
    std::array<bool, 8> newFlagInteriorHashira_{};
    std::array<bool, 8> newFlagInteriorGenkan_{};
    std::array<bool, 8> newFlagInteriorKadan_{};
    std::array<bool, 8> newFlagInteriorShutter_{};
    std::array<bool, 8> newFlagInteriorTable_{};
    std::array<bool, 9> newFlagInteriorInnerShop_{};

    // The 162 master material pieces (index = id), held as objects because
    // the sweets sit above this folder: data::MaterialList gives them typed.
    std::vector<core::Ref<core::Object>> materialAll_;
    std::array<bool, 162> availList_{};  // the player owns material id i

    // The process's world state, made on first use.
    static WorldState& Get() {
        if (!Slot())
            Slot() = std::make_unique<WorldState>();
        return *Slot();
    }
    // A fresh one (tests, a full reset).
    static void Rebuild() { Slot() = std::make_unique<WorldState>(); }

  private:
    static std::unique_ptr<WorldState>& Slot() {
        static std::unique_ptr<WorldState> current;
        return current;
    }
};

}  // namespace game::main
