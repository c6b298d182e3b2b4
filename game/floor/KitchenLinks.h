#pragma once
// The kitchen line's operations the clerks use: the production rules sit
// after the floor, so start-up points these at them. Unset, the line is empty:
// no sweets on the conveyor, nothing to remove.

#include <cstdint>

namespace game::floor {

struct KitchenLinks {
    int32_t (*availableSucretKindAmount)(int32_t kind) = nullptr;
    int32_t (*seekRareSucretKind)(int32_t kind, int32_t takeAmount) = nullptr;
    void (*removeConveyorSucretKind)(int32_t kind, int32_t amount) = nullptr;
    void (*removeDough)() = nullptr;

    static KitchenLinks& Get();

    int32_t AvailableKind(int32_t kind) const {
        return availableSucretKindAmount ? availableSucretKindAmount(kind) : 0;
    }
    int32_t SeekRare(int32_t kind, int32_t take) const {
        return seekRareSucretKind ? seekRareSucretKind(kind, take) : 0;
    }
    void RemoveKind(int32_t kind, int32_t amount) const {
        if (removeConveyorSucretKind)
            removeConveyorSucretKind(kind, amount);
    }
    void RemoveDough() const {
        if (removeDough)
            removeDough();
    }
};

}  // namespace game::floor
