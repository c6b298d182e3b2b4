#pragma once
// A fresh world for every case (world state, game context, links), a
// scripted random source and byte helpers for the record tests.

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "game/data/ShopObjects.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/WorldState.h"
#include "tests/game/OwnedItemsSetup.h"

namespace sweetshop::test {

using game::data::ShopObjects;
using game::state::GameContext;
using game::state::WorldState;

class ShopTest : public ::testing::Test {
  protected:
    ShopTest() { Fresh(); }
    ~ShopTest() override { Clean(); }
    static void Clean() {
        WorldState::Reset();
        GameContext::Rebuild();
    }
    // A new world; the owned items stay what the case set.
    void Fresh() {
        Clean();
        for (size_t id = 0; id < items_.size(); ++id)
            SetOwnedItems(int32_t(id), items_[id]);
        // The shelves read the game month from the game record.
        auto* app = game::state::AppData::GetInstance();
        app->SetSaveData(game::state::AppData::NewSaveData());
        app->SetSaveInt(game::state::AppData::SAVEI_MONTH, 0);
    }
    // The draws AppData::Random gives from now on, in order (bounds are
    // recorded); past the script it fails the case and answers 0.
    void Script(std::initializer_list<int32_t> draws) {
        draws_.assign(draws);
        GameContext::Current().randomScript_ = [this](int32_t n) {
            bounds_.push_back(n);
            if (draws_.empty()) {
                ADD_FAILURE() << "unscripted draw of bound " << n;
                return 0;
            }
            const int32_t d = draws_.front();
            draws_.pop_front();
            return d;
        };
    }
    // Every draw answers 0.
    void ZeroDraws() {
        GameContext::Current().randomScript_ = [this](int32_t n) {
            bounds_.push_back(n);
            return 0;
        };
    }
    void Own(int32_t itemId, int32_t count) {
        if (items_.size() <= size_t(itemId))
            items_.resize(size_t(itemId) + 1);
        items_[size_t(itemId)] = count;
        SetOwnedItems(itemId, count);
    }
    static ShopObjects& Shop() { return ShopObjects::Get(); }

    std::deque<int32_t> draws_;
    std::vector<int32_t> bounds_;
    std::vector<int32_t> items_;
};

template <class T>
std::vector<uint8_t> Record(const T& obj) {
    auto os = core::New<java::io::ByteArrayOutputStream>();
    obj.Serialize(*os);
    auto bytes = os->ToByteArray();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

template <class T>
void ReadInto(T& obj, const std::vector<uint8_t>& bytes) {
    auto in = core::New<java::io::ByteArrayInputStream>(
        core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())));
    obj.Deserialize(*in);
}

}  // namespace sweetshop::test
