#pragma once
// The person part of the record-reader fuzz target, shared with the test that
// replays its inputs in every build: a fresh person of the place the second
// byte names (bit 7: a clerk) reads the rest as its saved record, then runs
// its script for ten updates on a fresh test world with a new game's record,
// as every person of the game runs beside one. The first byte picks the
// stream kind as for the other readers. A damaged record must end in the
// system's exception; whatever loads must run without a crash or a hang.

#include <cstddef>
#include <cstdint>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/Exception.h"
#include "game/persons/Human.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "tests/fuzz/RecordReaders.h"

namespace fuzz {

// True when the record loaded and its script ran.
inline bool RunPersonReaders(const uint8_t* data, size_t size) {
    if (size < 2 || size > (1u << 20))
        return false;
    static const core::Ref<game::state::AppData> app = [] {
        core::Ref<game::state::AppData> a = game::state::AppData::Create({});
        a->InitSystemSaveData();
        return a;
    }();
    app->SetSaveData(game::state::AppData::NewSaveData());
    game::state::WorldState::Reset();
    core::ByteArray record = core::ByteArray::CopyOf(data + 2, int32_t(size - 2));
    core::Ref<java::io::InputStream> in = core::New<java::io::ByteArrayInputStream>(record);
    if (data[0] & 1)
        in = core::New<HiddenLengthStream>(in, 1 + (data[0] >> 1));
    game::persons::Human h;
    const bool clerk = (data[1] & 0x80) != 0;
    h.flagClerk_ = clerk;
    h.id_ = clerk ? 1 + data[1] % 20 : (data[1] & 0x7F) % 85;
    try {
        h.Deserialize(*in);
    } catch (const core::Exception&) {
        return false;  // refused as damaged: the contract
    }
    game::state::WorldState::Get().autoDoorOpenFrame_ = data[0] % 20;
    for (int update = 0; update < 10; ++update)
        h.Script();
    return true;
}

}  // namespace fuzz
