/*
 * Gives each test a rebuilt world and game context, before and after its body, and turns objects
 * into record bytes and back. Record and ReadInto are templates over whatever has Serialize and
 * Deserialize, so a whole sweet and a single piece take the same path. ReadInto fills the object
 * it is given, so what that object held beforehand can matter to the result.
 */
#pragma once
// A fresh world (material list, ownership flags, random source, links) for
// every case, and byte helpers for the record tests.

#include <gtest/gtest.h>

#include <vector>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "game/state/GameContext.h"
#include "game/state/WorldState.h"
#include "game/sweets/ItemData.h"
#include "game/sweets/SweetMaterial.h"

namespace sweetshop::test {

using core::Ref;
using core::String;
using game::sweets::ItemData;
using game::sweets::Material;
using game::sweets::MaterialList;

class SweetsTest : public ::testing::Test {
  protected:
    SweetsTest() { Fresh(); }
    // Rebuilt on the way out too, so a later test that does not use this class meets no leftovers.
    ~SweetsTest() override { Fresh(); }
    static void Fresh() {
        game::state::WorldState::Rebuild();
        game::state::GameContext::Rebuild();
    }
};

template <class T>
std::vector<uint8_t> Record(T& obj) {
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

// A null string gets a text of its own, so a check can tell null from empty.
inline std::string U8(const String& s) {
    return s.IsNull() ? std::string("<null>") : s.ToUtf8();
}

}  // namespace sweetshop::test
