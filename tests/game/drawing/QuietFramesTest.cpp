// Frames drawn on the headless host with the raster switched off keep to the
// frame's thread: the set loader's readers are gone once the sets are in, and
// no helper wakes while frames are drawn (a phone pays for every one).

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <thread>

#include "framework/render/Canvas.h"
#include "framework/resource/JarInflater.h"
#include "game/state/GameContext.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/drawing/BuiltSets.h"

namespace sweetshop::test {
namespace {

using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;

long Threads() {
    return long(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                              std::filesystem::directory_iterator{}));
}

// A joined thread can still be listed for a moment: the kernel wakes its
// joiner before it takes the thread off the list, and on a loaded machine
// that moment can be long. So the count is given time to fall to `want`.
long SettledThreads(long want) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    long n = Threads();
    while (n > want && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        n = Threads();
    }
    return n;
}

double CpuUs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

TEST(QuietFrames, NoOtherThreadWorksWhileFramesAreDrawnWithoutRaster) {
    rendertest::Rig rig(240, 300);
    rig.host.Renderer().SetRasterise(false);
    game::state::GameContext::Rebuild();
    tovel::vanta::ui::Image::InstallHooks();
    tovel::vanta::util::JarInflater::InstallHooks();
    const long threads = Threads();
    ASSERT_TRUE(LoadShopSets(std::filesystem::path(SWEETSHOP_ASSETS_DIR) / "Data"));
    EXPECT_EQ(SettledThreads(threads), threads);  // the readers of the load have ended

    auto& images = game::state::GameContext::Current().resCom_->img;
    auto frame = [&](int f) {
        Graphics* g = Canvas::GetInstance()->BeginPaint();
        for (int32_t i = 0; i < images.Length() && i < 60; ++i)
            if (images[i])
                g->DrawImage(images[i].get(), float((i * 13 + f) % 220), float(i * 5 % 280));
        Canvas::GetInstance()->EndPaint();
    };
    frame(0);
    const double process = CpuUs(CLOCK_PROCESS_CPUTIME_ID), own = CpuUs(CLOCK_THREAD_CPUTIME_ID);
    for (int f = 1; f <= 40; ++f)
        frame(f);
    const double ownUs = CpuUs(CLOCK_THREAD_CPUTIME_ID) - own;
    const double others = CpuUs(CLOCK_PROCESS_CPUTIME_ID) - process - ownUs;
    EXPECT_EQ(SettledThreads(threads), threads);
    // A worker spinning or woken every frame would take a share of the
    // frames' own time; a sanitizer's helper thread takes next to none.
    EXPECT_LT(others, 1000.0 + ownUs / 4) << ownUs << " us drawing";
    game::state::GameContext::Rebuild();
}

}  // namespace
}  // namespace sweetshop::test
