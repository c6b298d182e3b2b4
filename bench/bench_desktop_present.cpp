// Presenting a frame in the desktop window: scale, flip and convert the 240 x 300
// frame into the window surface and update it, under SDL's offscreen driver.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "host/desktop/Picture.h"
#include "host/desktop/Presenter.h"

namespace {

using host::desktop::ScaleSetting;

void Present(benchmark::State& state, int ww, int wh, ScaleSetting scale) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Asks SDL for a plain software window surface; it has to be set before SDL_GetWindowSurface
    // makes that surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, ww, wh, 0);
    SDL_Surface* s = window ? SDL_GetWindowSurface(window) : nullptr;
    // The null test comes first because the format is read through s; the frame is written as
    // four-byte pixels, so any other depth is skipped.
    if (!s || s->format->BytesPerPixel != 4) {
        state.SkipWithError("no 32-bit window surface");
        SDL_Quit();
        return;
    }
    std::vector<uint32_t> frame(240 * 300);
    // The fixed seed gives the same noise picture on every run.
    std::mt19937 rng(1);
    for (uint32_t& p : frame) {
        p = rng();
    }
    const auto pic = host::desktop::ComputePicture(s->w, s->h, 240, 300, scale);
    host::desktop::Presenter presenter;
    // The view borrows SDL's pixel memory, which stays valid only while the window keeps its size,
    // as it does here.
    const host::desktop::SurfaceView view{static_cast<uint8_t*>(s->pixels),
                                          s->pitch,
                                          s->w,
                                          s->h,
                                          s->format->Rshift,
                                          s->format->Gshift,
                                          s->format->Bshift,
                                          s->format->Amask};
    for (auto _ : state) {
        presenter.Present(frame.data(), 240, 300, pic, view);
        SDL_UpdateWindowSurface(window);
        // Makes the compiler treat the written pixels as read, so the stores must really happen.
        benchmark::ClobberMemory();
    }
    state.counters["picture_px"] = double(pic.width) * pic.height;
    SDL_DestroyWindow(window);
    SDL_Quit();
}

void BM_PresentScale4(benchmark::State& state) {
    // 240 x 4 = 960 and 300 x 4 = 1200, so the window is exactly four frames wide and high.
    Present(state, 960, 1200, {ScaleSetting::Mode::Fixed, 4});
}
void BM_PresentFit1000x1250(benchmark::State& state) {
    // 1000 / 240 and 1250 / 300 are both about 4.17: the frame's proportions are kept, but the
    // scale is not a whole number.
    Present(state, 1000, 1250, {ScaleSetting::Mode::Fit, 1});
}

BENCHMARK(BM_PresentScale4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentFit1000x1250)->Unit(benchmark::kMillisecond);

}  // namespace
