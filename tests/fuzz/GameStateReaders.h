#pragma once
// The body of the game-state fuzz target, shared with the test that replays
// its committed inputs in every build.
//
// The first input byte picks the reader (bits 0-1) and the stream kind (bit
// 2: one that hides its length and delivers short reads); the rest is what
// the reader gets: texts of a record, coin-log records, pop-up entries, or a
// stored system record; reader 3 with bit 2 takes the rest as the stored
// time-zone id (UTF-8), which must end in a zone. Expected failures are the system's exceptions and
// a system record reported as damaged; anything else escaping, a crash, a hang or a large
// allocation is a fault.

#include <cstddef>
#include <cstdint>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/Exception.h"
#include "game/state/AppData.h"
#include "tests/fuzz/RecordReaders.h"
#include "tests/game/NoSaveStore.h"

namespace fuzz {

// Serves one record 0 of store 0: the bytes as read after the checksum.
class OneSystemRecord final : public sweetshop::test::NoSaveStore {
  public:
    int32_t GetNumRecords(int32_t rsId) override { return rsId == 0 && !payload.IsNull() ? 1 : 0; }
    core::ByteArray ReadRecord(int32_t, int32_t) override { return payload; }
    core::ByteArray payload;
};

inline void RunGameStateReaders(const uint8_t* data, size_t size) {
    using game::state::AppData;
    if (size == 0 || size > (1u << 20))
        return;
    const core::ByteArray body = core::ByteArray::CopyOf(data + 1, int32_t(size - 1));
    const int reader = data[0] & 3;
    if (reader == 3) {
        static core::Ref<OneSystemRecord> store = core::New<OneSystemRecord>();
        static core::Ref<AppData> app = [] {
            game::state::AppDataSetup setup;
            setup.store = store;
            return AppData::Create(setup);
        }();
        if (data[0] & 4) {
            app->InitSystemSaveData();
            app->SetSysString(
                AppData::SYSSAVES_TIME_ZONE,
                core::String::FromUtf8(std::string_view(reinterpret_cast<const char*>(body.data()),
                                                        size_t(body.Length()))));
            if (app->GetTimeZone().IsNull())
                __builtin_trap();
            return;
        }
        store->payload = body;
        if (app->LoadSystem() == AppData::SystemLoad::Loaded)
            app->SaveSystem();  // whatever loaded can be written again
        return;
    }
    core::Ref<java::io::InputStream> in = core::New<java::io::ByteArrayInputStream>(body);
    if (data[0] & 4)
        in = core::New<HiddenLengthStream>(in, 1 + (data[0] >> 3));
    try {
        for (int step = 0; step < 10000; ++step) {
            switch (reader) {
                case 0:
                    AppData::ReadStringA(*in);
                    break;
                case 1:
                    core::New<game::state::CoinLogRecord>()->Deserialize(*in);
                    break;
                default:
                    core::New<AppData::Popup>()->Deserialize(*in);
                    break;
            }
        }
    } catch (const core::Exception&) {
        // Damaged records end in the system's errors; that is the contract.
    }
}

}  // namespace fuzz
