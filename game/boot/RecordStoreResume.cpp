/*
 * Releases resource sets one at a time when a record write fails, flushing the stream again after
 * each release until one flush succeeds. The table kRows drives both halves of the work: its order
 * decides what is given up first, and its record numbers say where each set is read back from. The
 * rows visited are reloaded on the way out, whether the method returns or rethrows.
 */
#include "game/boot/RecordStoreResume.h"

#include <array>
#include <string>

#include "framework/core/Config.h"
#include "framework/core/DataOutputStream.h"
#include "framework/core/Log.h"
#include "framework/resource/ResourceManager.h"
#include "game/state/AppData.h"

namespace game::boot {

namespace {

struct Row {
    state::GameContext::ResourceSet state::GameContext::*set;
    int32_t record;
};
// Freed in this order: the sets whose loss is least felt first.
constexpr std::array<Row, 5> kRows{{
    {&state::GameContext::resCom_, 1},
    {&state::GameContext::resBack_, 5},
    {&state::GameContext::resEvent_, 9},
    {&state::GameContext::resHead_, 2},
    {&state::GameContext::resBodyUpper_, 4},
}};

}  // namespace

bool RecordStoreResume::OnWriteRecordError(const core::Ref<java::io::DataOutputStream>& dos,
                                           const std::exception* /*err*/) {
    using ResourceSet = state::GameContext::ResourceSet;
    state::GameContext& context = state::AppData::Context();
    // Rows reached so far, which limits the reload: sets the loop never came to are still loaded
    // and must be left alone.
    size_t visited = 0;
    auto reload = [&] {
        for (size_t r = 0; r < visited; ++r) {
            const ResourceSet& set = context.*kRows[r].set;
            if (!set)
                continue;
            try {
                set->Load(tovel::vanta::util::RecordStore::ReadRecord(1, kRows[r].record), 3);
            } catch (const std::exception&) {
                // a set that cannot come back stays empty; the write matters more
            }
        }
    };
    bool result = true;
    try {
        for (size_t r = 0; r < kRows.size(); ++r) {
            // Counted before Dispose, so a set whose release throws is still among those reloaded.
            visited = r + 1;
            if (tovel::common::cfg::Config::PRINT)
                tovel::vanta::util::Log::Print(
                    core::String::FromUtf8("書き込み失敗:step-" + std::to_string(r)));
            const ResourceSet& set = context.*kRows[r].set;
            if (!set)
                continue;
            set->Dispose();
            try {
                dos->Flush();
                result = true;
                break;
            } catch (const std::exception&) {
                // A failed flush on an earlier row just moves on to the next set; a failure on the
                // last row settles the result as false.
                if (r + 1 == kRows.size()) {
                    result = false;
                    break;
                }
            }
        }
    } catch (...) {
        // An exception that leaves the loop must not leave the game without its pictures, so the
        // sets are reloaded before it is passed on.
        reload();
        throw;
    }
    reload();
    return result;
}

}  // namespace game::boot
