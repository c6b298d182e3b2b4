// Shared routines of the screens: the game's random sequence, rounding, the
// game clock, sound cues, soft keys, clamps and the pause for memory (the
// jingle and the pop-up sweeps are boot's, game/boot/AppDataForms.cpp).

#include <exception>
#include <functional>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/JSystem.h"
#include "framework/core/JThread.h"
#include "framework/render/Canvas.h"
#include "framework/resource/RecordStore.h"
#include "game/state/AppData.h"
#include "game/state/ShopSounds.h"

namespace game::state {

void AppData::SetRandomSeed(int64_t seed) {
    Context().random_.SetSeed(seed);
}

int32_t AppData::GetRandInt(int32_t range) {
    if (range == 0)
        return 0;
    return ReduceDraw(Context().random.NextInt(), range);
}

void AppData::PlayBgm(int32_t bgm) {
    if (bgm != -1 && IsSoundPlaying(bgm))
        return;
    for (int32_t id : tables::kBgm)
        if (IsSoundPlaying(id))
            StopSound(id);
    if (bgm != -1)
        PlaySound(bgm);
}

void AppData::PlaySe(int32_t se) {
    if (se != -1) {
        PlaySound(se);
        return;
    }
    for (int32_t id : tables::kSe)
        if (IsSoundPlaying(id))
            StopSound(id);
}

bool AppData::IsPushSoftLabel(int32_t softlabel, int32_t key) {
    if (softlabel < 0 || softlabel >= int32_t(tables::kSoftLabels.size()))
        throw core::IndexOutOfRangeException();
    auto* canvas = tovel::vanta::ui::Canvas::GetInstance();
    // Most frames pulse no key: then no check below can answer true.
    if (!canvas->KeyPulsePending(KEY_SOFT1 | KEY_SOFT2 | KEY_SOFT3) &&
        (key == 0 || !canvas->KeyPulsePending(key)))
        return false;
    const std::u16string_view label = tables::kSoftLabels[size_t(softlabel)];
    // Texts are compared, so labels with the same text answer for each other.
    auto shows = [&](int32_t which) {
        const core::String& shown = canvas->GetSoftLabel(which);
        return !shown.IsNull() && shown.view() == label;
    };
    auto pulsed = [&](int32_t mask) { return canvas->CheckKeyPulse(mask); };
    const bool keyPulsed = key != 0 && pulsed(key);
    return (shows(0) && pulsed(KEY_SOFT1)) || keyPulsed || (shows(1) && pulsed(KEY_SOFT2)) ||
           (shows(2) && pulsed(KEY_SOFT3));
}

void AppData::ResourceReDownload() {
    if (tovel::common::cfg::Config::APPLI_TYPE == 1)
        return;
    SetSysInt(SYSSAVEI_FLAG, GetSysInt(SYSSAVEI_FLAG) & ~1);
    SetSysInt(SYSSAVEI_DLCNT, 0);
    std::exception_ptr failure;
    core::Ref<tovel::vanta::util::RecordStore> store;
    try {
        store = tovel::vanta::util::RecordStore::OpenRecordStore(1);
        store->RemoveAllRecord();
    } catch (...) {
        failure = std::current_exception();
    }
    if (store) {
        try {
            store->CloseRecordStore();
        } catch (const std::exception&) {
            // closing has nothing left to lose
        }
    }
    SaveSystem();
    if (failure)
        std::rethrow_exception(failure);
}

void AppData::Gc() {
    java::lang::JSystem::Gc();
    java::lang::JThread::Yield();
    try {
        java::lang::JThread::Sleep(100);
    } catch (const core::Exception&) {
        // an interrupted pause is no error
    }
}

}  // namespace game::state
