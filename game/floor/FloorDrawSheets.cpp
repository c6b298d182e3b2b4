// The checked sprite lookups of the floor's drawing.

#include <string>

#include "framework/core/Log.h"
#include "framework/render/Image.h"
#include "framework/resource/ResourceManager.h"
#include "framework/text/Seb.h"
#include "game/floor/FloorDraw.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/Painter.h"
#include "game/state/WorldState.h"

namespace game::floor::draw {

namespace {

using tovel::vanta::ui::ResourceManager;

// Looks up sprites by sheet and number, and draws only when the sheet, animation, frame and any
// image asked for exist. The draws share one Faults record: the first failed lookup sets its
// failed flag, and the draws after it return false until the flag is cleared from outside. Get()
// answers with the record of the innermost living InUse, or else with the world's own. Holds
// stands apart: it only answers a question and neither reads nor changes that record.
ResourceManager* SetOf(Sheet s) {
    auto& c = state::GameContext::Current();
    switch (s) {
        case Sheet::Lower:
            return c.resBodyLower_.get();
        case Sheet::Upper:
            return c.resBodyUpper_.get();
        case Sheet::Head:
            return c.resHead_.get();
        case Sheet::Com:
            return c.resCom_.get();
        case Sheet::Box:
            return c.resBox_.get();
        case Sheet::Effect:
            return c.resEffect_.get();
    }
    return nullptr;
}

const char* NameOf(Sheet s) {
    // The names must keep the order of the Sheet enum, since its value is used as the index
    // without a check.
    static constexpr const char* kNames[] = {"body_lower", "body_upper", "head",
                                             "com",        "box",        "effect"};
    return kNames[size_t(s)];
}

uint64_t Key(const Fault& f) {
    // Packs the sheet above three 20-bit fields, so each distinct fault has its own key as long as
    // the numbers fit. A missing number of -1 becomes 0xFFFFF; numbers that differ by a multiple
    // of 1048576 would share a key.
    return uint64_t(f.sheet) << 60 ^ uint64_t(uint32_t(f.seb) & 0xFFFFFu) << 40 ^
           uint64_t(uint32_t(f.frame) & 0xFFFFFu) << 20 ^ uint64_t(uint32_t(f.image) & 0xFFFFFu);
}

// The animation, or null after recording the fault; its set in res.
constexpr int32_t kNoImage = INT32_MIN;

// On an earlier failure this returns before res is set, so callers must test the result before
// they use res. kNoImage differs from -1 because -1 is a wrong image number that has to fail.
tovel::vanta::ui::Seb* Anim(ResourceManager*& res, Sheet sheet, int32_t seb, int32_t frame,
                            int32_t image = kNoImage) {
    Faults& f = Faults::Get();
    if (f.failed)
        return nullptr;
    res = SetOf(sheet);
    tovel::vanta::ui::Seb* a = nullptr;
    if (res && seb >= 0 && seb < res->seb.size())
        a = res->seb[seb].get();
    // A running frame has no number to check, but a missing animation still fails in the test
    // below.
    const bool frameOk = frame == kRunning || (a && frame >= 0 && frame < a->GetMaxFrame());
    const bool imageOk = image == kNoImage || (res && image >= 0 && image < res->img.Length() &&
                                               res->img[image].get() != nullptr);
    if (!a || !frameOk || !imageOk) {
        f.Fail({sheet, seb, frame == kRunning ? -1 : frame, image == kNoImage ? -1 : image});
        return nullptr;
    }
    return a;
}

}  // namespace

void Faults::Fail(const Fault& fault) {
    // Raised before the search for known faults, so a repeated fault stops the drawing just as a
    // new one does; only the log line is left out.
    failed = true;
    ++count;
    last = fault;
    newlyLogged = false;
    const uint64_t k = Key(fault);
    for (int32_t i = 0; i < loggedCount; ++i)
        if (logged[size_t(i)] == k)
            return;
    // With 32 distinct faults kept, a further new one is still counted and stored in last, but no
    // longer logged.
    if (loggedCount >= int32_t(logged.size()))
        return;
    logged[size_t(loggedCount++)] = k;
    newlyLogged = true;
    const std::string line = std::string("Human::Draw: ") + NameOf(fault.sheet) +
                             " seb=" + std::to_string(fault.seb) +
                             " frame=" + std::to_string(fault.frame) +
                             " img=" + std::to_string(fault.image) + " out of range";
    tovel::vanta::util::Log::Info(core::String::FromUtf8(line), nullptr);
}

namespace {
Faults* inUse = nullptr;  // UI thread, as all drawing
}  // namespace

// Remembers the record in use before, so nested guards restore it when they end. They have to end
// in reverse order, and f must outlive the guard, because only its address is kept.
Faults::InUse::InUse(Faults& f) : outer_(inUse) {
    inUse = &f;
}

Faults::InUse::~InUse() {
    inUse = outer_;
}

Faults& Faults::Get() {
    if (inUse)
        return *inUse;
    return state::WorldState::Get().Part<Faults>();
}

bool Part(const state::Paint& g, Sheet sheet, int32_t seb, int32_t image, int32_t frame, int32_t x,
          int32_t y) {
    ResourceManager* res;
    auto* a = Anim(res, sheet, seb, frame, image);
    if (!a)
        return false;
    state::AppData::DrawSeb(g, x, y, *a, res->img.data()[image].get(), frame);  // image checked
    return true;
}

bool Seb(const state::Paint& g, Sheet sheet, int32_t seb, int32_t frame, int32_t x, int32_t y) {
    ResourceManager* res;
    if (!Anim(res, sheet, seb, frame))
        return false;
    if (frame == kRunning)
        res->DrawSeb(*g, float(x), float(y), seb);
    else
        res->DrawSeb(*g, float(x), float(y), seb, frame);
    return true;
}

bool SebLayer(const state::Paint& g, Sheet sheet, int32_t seb, int32_t frame, int32_t layer,
              int32_t x, int32_t y) {
    ResourceManager* res;
    auto* a = Anim(res, sheet, seb, frame);
    if (!a)
        return false;
    // The layer count is known only once the animation is found, so this check records its own
    // fault. The fault has no field for the layer, so two wrong layers of one frame are logged
    // once.
    if (layer < 0 || layer >= a->GetLayersNum()) {
        Faults::Get().Fail({sheet, seb, frame, -1});
        return false;
    }
    res->DrawSeb(*g, float(x), float(y), seb, frame, layer);
    return true;
}

bool Frame(const state::Paint& g, Sheet sheet, int32_t seb, int32_t frame, int32_t x, int32_t y) {
    ResourceManager* res;
    auto* a = Anim(res, sheet, seb, frame);
    if (!a)
        return false;
    a->DrawFrame(*g, float(x), float(y), res->img, frame, -1);
    return true;
}

bool Image(const state::Paint& g, Sheet sheet, int32_t image, int32_t x, int32_t y) {
    // Does its own checks instead of going through Anim, which would fail without an animation
    // number.
    Faults& f = Faults::Get();
    if (f.failed)
        return false;
    ResourceManager* res = SetOf(sheet);
    if (!res || image < 0 || image >= res->img.Length() || !res->img[image]) {
        f.Fail({sheet, -1, -1, image});
        return false;
    }
    auto* img = res->img[image].get();
    g->DrawImage(img, float(x), float(y), 0, 0, img->GetWidth(), img->GetHeight());
    return true;
}

bool Holds(Sheet sheet, int32_t seb, int32_t frames, int32_t image) {
    ResourceManager* res = SetOf(sheet);
    if (!res)
        return false;
    // A negative seb skips the animation check as a negative image skips the image check; with
    // both negative the answer is only whether the sheet is loaded.
    if (seb >= 0) {
        if (seb >= res->seb.size() || !res->seb[seb] || res->seb[seb]->GetMaxFrame() < frames)
            return false;
    }
    return image < 0 || (image < res->img.Length() && res->img[image].get() != nullptr);
}

}  // namespace game::floor::draw
