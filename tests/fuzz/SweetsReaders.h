#pragma once
// The body of the sweets-record fuzz target, shared with the test that
// replays its committed inputs in every build.
//
// The first input byte picks the reader (bit 0: material pieces, else owned
// items) and the stream kind (bit 1: one that hides its length and delivers
// short reads). Records are read one after another into one piece (or item),
// and each one read is used as the game would: its per-id lookups, its
// experience need, its ownership flag, and written again. Expected failures
// are the system's exceptions; anything else escaping, a crash or a hang is
// a fault.

#include <cstddef>
#include <cstdint>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/Exception.h"
#include "game/sweets/ItemData.h"
#include "game/sweets/Material.h"
#include "tests/fuzz/RecordReaders.h"

namespace fuzz {

inline void RunSweetsReaders(const uint8_t* data, size_t size) {
    using game::data::ItemData;
    using game::data::Material;
    if (size == 0 || size > (1u << 20))
        return;
    const core::ByteArray body = core::ByteArray::CopyOf(data + 1, int32_t(size - 1));
    core::Ref<java::io::InputStream> in = core::New<java::io::ByteArrayInputStream>(body);
    if (data[0] & 2)
        in = core::New<HiddenLengthStream>(in, 1 + (data[0] >> 2));
    auto out = core::New<java::io::ByteArrayOutputStream>();
    auto piece = core::New<Material>();
    auto item = core::New<ItemData>(0);
    try {
        for (int step = 0; step < 10000; ++step) {
            if (data[0] & 1) {
                piece->Deserialize(*in);
                if (Material::GetName(piece->id_).IsNull() ||
                    game::data::MaterialList::CheckMaterialHave(piece->id_))
                    __builtin_trap();  // a fresh world owns nothing
                piece->NextLvNeedExp();
                piece->Serialize(*out);
            } else {
                item->Deserialize(*in);
                if (item->name_.IsNull())
                    __builtin_trap();
                item->Serialize(*out);
            }
        }
    } catch (const core::Exception&) {
        // Damaged records end in the system's errors; that is the contract.
    }
}

}  // namespace fuzz
