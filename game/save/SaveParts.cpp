#include "game/save/SaveParts.h"

#include "framework/core/Hooks.h"
#include "game/state/StateLinks.h"

namespace game::save {

namespace {

SaveLinks Defaults() {
    SaveLinks l;
    l.serviceWriteGame = [] { return core::ByteArray(0); };
    l.serviceLoadGame = [](const core::ByteArray&) {};
    l.sendCoinLog = [](const std::vector<std::array<int64_t, 2>>&, bool) {};
    l.startAsyncConnect = [] {};
    l.setErrorId = [](int32_t step) { main::StateLinks::Get().setLoadStep(step); };
    l.setLinearFilter = [](bool) {};
    l.healMakePointOffline = [](int64_t) {};
    l.runOnUiThread = [](const std::function<void()>& task) { core::Hooks::RunOnUiThread(task); };
    return l;
}

}  // namespace

RecordKinds& RecordKinds::Get() {
    static RecordKinds kinds;
    return kinds;
}

void RecordKinds::Reset() {
    Get() = RecordKinds();
}

SaveLinks& SaveLinks::Get() {
    static SaveLinks links = Defaults();
    return links;
}

void SaveLinks::Reset() {
    Get() = Defaults();
}

}  // namespace game::save
