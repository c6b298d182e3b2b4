/*
 * Holds the one shared table of functions that find animations and images by slot. The defaults
 * ask the application's framework set at each call, and a caller of Get may put in its own
 * functions until Reset.
 */
#include "framework/forms/LibraryPictures.h"

#include "framework/app/AppHooks.h"
#include "framework/resource/ResourceManager.h"

namespace tovel::vanta::form {

namespace {

ui::ResourceManager* FrameworkSet() {
    auto& h = ui::AppHooks::Get();
    // An empty std::function would throw when called, so an unset hook is answered with null.
    if (!h.frameworkResource)
        return nullptr;
    // Held by the application for the life of the process.
    return dynamic_cast<ui::ResourceManager*>(h.frameworkResource().get());
}

LibraryPictures Defaults() {
    LibraryPictures p;
    p.animation = [](int32_t slot) -> ui::Seb* {
        ui::ResourceManager* r = FrameworkSet();
        // Slots are checked here because callers pass fixed numbers without knowing how many the
        // set holds.
        if (!r || r->seb.IsNull() || slot < 0 || slot >= r->seb.Length())
            return nullptr;
        return r->seb[slot].get();
    };
    p.image = [](int32_t slot) -> ui::Image* {
        ui::ResourceManager* r = FrameworkSet();
        if (!r || r->img.IsNull() || slot < 0 || slot >= r->img.Length())
            return nullptr;
        return r->img[slot].get();
    };
    p.drawConnecting = [](ui::Graphics&, int32_t, int32_t, bool) {};
    return p;
}

}  // namespace

LibraryPictures& LibraryPictures::Get() {
    static LibraryPictures p = Defaults();
    return p;
}

void LibraryPictures::Reset() {
    // Assigns into the same object, so references obtained from Get stay valid and see the
    // defaults.
    Get() = Defaults();
}

}  // namespace tovel::vanta::form
