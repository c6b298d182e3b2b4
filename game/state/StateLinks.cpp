#include "game/state/StateLinks.h"

namespace game::main {

namespace {

StateLinks Defaults() {
    StateLinks h;
    h.soundIsPlaying = [](int32_t) { return false; };
    h.soundPlay = [](int32_t) {};
    h.soundStop = [](int32_t) {};
    h.drawCommonSeb = [](StateLinks::Graphics*, float, float, int32_t, int32_t) {};
    h.drawNumImage = [](StateLinks::Graphics*, int32_t, int64_t, int32_t, int32_t, int32_t) {};
    h.softLabel = [](int32_t) { return core::String(); };
    h.keyPulse = [](int32_t) { return false; };
    h.serviceIsInit = [] { return false; };
    h.serviceWrite = [] { return core::ByteArray(0); };
    h.requestAutoSave = [] {};
    h.mainMenuOn = [] { return false; };
    h.shopFloor = []() -> ShopFloor* { return nullptr; };
    h.newPerson = nullptr;
    h.surfaceSetup = [] {};
    return h;
}

StateLinks& Installed() {
    static StateLinks links = Defaults();
    return links;
}

}  // namespace

StateLinks& StateLinks::Get() {
    return Installed();
}

void StateLinks::Reset() {
    Installed() = Defaults();
}

}  // namespace game::main
