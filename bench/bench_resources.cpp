// Loading a generated resource set of 200 PNG pictures (16 x 16 to 96 x 96:
// opaque, cut-out and translucent), 150 sprite animations and 40 one-second
// sounds with ResourceManager::Load from a worker thread, while a UI thread
// runs the loading steps between its frames; timed against its peers in the
// same iteration: libpng alone decoding the same pictures plus the animation
// loader alone on the same files. The medians and their ratio are printed as
// counters. /0 makes every picture while loading; /1 is the boot's load,
// the pictures kept encoded until their first use.

#include <benchmark/benchmark.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/render/Image.h"
#include "framework/resource/ImageAtlasManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/SoundPlayer.h"
#include "framework/text/Seb.h"
#include "host/headless/HeadlessHost.h"
#include "tests/framework/resource/UiThread.h"
#include "tests/host/headless/IdleApp.h"
#include "tools/mkarchive/ArchiveWriter.h"
#include "tools/mkseb/SebFile.h"
#include "tools/oggclip/OggClip.h"

namespace {

using core::ByteArray;
using core::Ref;
using tovel::vanta::ui::ResourceManager;

using NullApp = host::headless::testing::IdleApp;

// Draws a patterned picture and returns it as PNG bytes. Kind 0 has no alpha; kind 1 alternates
// clear and solid squares of 4 x 4 pixels, starting clear at the top left; any other kind fades in
// along the diagonal. At 16 x 16 that fade runs from 0 to 30 * 255 / 32 = 239.
std::vector<uint8_t> Png(int w, int h, int kind, int seed) {
    png_image img;
    // libpng's simplified interface expects a zeroed structure with the version filled in.
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = png_uint_32(w);
    img.height = png_uint_32(h);
    img.format = kind == 0 ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    const int ch = kind == 0 ? 3 : 4;
    std::vector<uint8_t> px(size_t(w) * size_t(h) * size_t(ch));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * size_t(ch)];
            p[0] = uint8_t(x * 7 + seed);
            p[1] = uint8_t(y * 5 + seed * 3);
            p[2] = uint8_t((x ^ y) + seed);
            if (ch == 4)
                p[3] =
                    kind == 1 ? ((x / 4 + y / 4) % 2 ? 255 : 0) : uint8_t((x + y) * 255 / (w + h));
        }
    png_alloc_size_t size = 0;
    // With no buffer, the first call only reports the size needed. The second writes the data and
    // sets size to what was used, and the vector is trimmed to that.
    png_image_write_to_memory(&img, nullptr, &size, 0, px.data(), 0, nullptr);
    std::vector<uint8_t> out(size);
    png_image_write_to_memory(&img, out.data(), &size, 0, px.data(), 0, nullptr);
    out.resize(size);
    return out;
}

// Describes an animation in the text form that ParseSeb reads, with 2 to 6 layers, 4 to 20 frames
// and a key on every second frame. For i = 0 that is two layers of four frames with keys at 0 and
// 2. The texture number wraps at 200, the number of pictures.
std::string SebText(int i) {
    const int layers = 2 + i % 5, frames = 4 + i % 17;
    std::string d = "frames " + std::to_string(frames) + "\n";
    for (int l = 0; l < layers; ++l) {
        d += "layer\n";
        for (int f = 0; f < frames; f += 2)
            d += "key " + std::to_string(f) + " tex=" + std::to_string((i + l) % 200) +
                 " w=16 h=16 x=" + std::to_string(l * 3 + f) + "\n";
    }
    return d;
}

// The pictures and animations are kept twice: packed in the archive for the resource manager, and
// as separate files for Peers, so both sides work on the same bytes.
struct Generated {
    std::string clips;
    ByteArray archive;
    std::vector<std::vector<uint8_t>> pngs, sebs;
};

// Built once on first use and shared by both cases, so generating the set is not timed.
const Generated& Set() {
    static const Generated g = [] {
        Generated s;
        s.clips = (std::filesystem::temp_directory_path() / "sweetshop-bench-resources").string();
        std::filesystem::create_directories(s.clips);
        sweetshop::tools::ArchiveWriter w;
        std::string img, seb, snd;
        for (int i = 0; i < 200; ++i) {
            // Both sides run from 16 to 96. Picture 3, for example, is 16 + 111 % 81 = 46 wide and
            // 16 + 159 % 81 = 94 high. BM_LoadResourceSet repeats the width formula in its check,
            // so the two must change together.
            const int side = 16 + (i * 37) % 81;
            s.pngs.push_back(Png(side, 16 + (i * 53) % 81, i % 3, i));
            const std::string name = "p" + std::to_string(i) + ".png";
            img += name + "\n";
            w.Add(name, s.pngs.back());
        }
        for (int i = 0; i < 150; ++i) {
            s.sebs.push_back(sweetshop::tools::WriteSeb(sweetshop::tools::ParseSeb(SebText(i))));
            const std::string name = "a" + std::to_string(i) + ".seb";
            seb += name + "\n";
            w.Add(name, s.sebs.back());
        }
        for (int i = 0; i < 40; ++i) {
            const std::string name = "s" + std::to_string(i);
            // The sounds are written as files in the clips folder; the archive gets only their
            // names, through snd.inf.
            const auto ogg = sweetshop::tools::MakeOggClip(22050, 22050);
            std::ofstream(s.clips + "/" + name + ".ogg", std::ios::binary)
                .write(reinterpret_cast<const char*>(ogg.data()), std::streamsize(ogg.size()));
            snd += name + ".ogg\n";
        }
        // Drops the last newline, so no list ends in an empty name.
        img.pop_back();
        seb.pop_back();
        snd.pop_back();
        w.Add("img.inf", img).Add("seb.inf", seb).Add("snd.inf", snd);
        const auto bytes = w.Build();
        s.archive = ByteArray::CopyOf(bytes.data(), int32_t(bytes.size()));
        return s;
    }();
    return g;
}

using sweetshop::test::UiThread;

// Returns the milliseconds taken to decode every picture with libpng and then construct every
// animation, one after another on the calling thread. The copy of each animation's bytes is
// included.
double Peers(const Generated& s) {
    const auto t0 = std::chrono::steady_clock::now();
    std::vector<uint8_t> px;
    for (const auto& p : s.pngs) {
        png_image img;
        std::memset(&img, 0, sizeof img);
        img.version = PNG_IMAGE_VERSION;
        png_image_begin_read_from_memory(&img, p.data(), p.size());
        // The format is chosen between the two calls: the first reads the width and height, and
        // the buffer size follows from those and the format. At four bytes a pixel, the 46 x 94
        // picture needs 17,296 bytes.
        img.format = PNG_FORMAT_RGBA;
        px.resize(PNG_IMAGE_SIZE(img));
        png_image_finish_read(&img, nullptr, px.data(), 0, nullptr);
        benchmark::DoNotOptimize(px.data());
    }
    for (const auto& b : s.sebs) {
        auto seb = core::New<tovel::vanta::ui::Seb>(ByteArray::CopyOf(b.data(), int32_t(b.size())));
        benchmark::DoNotOptimize(seb.get());
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Works on its own copy, so the caller's order is kept. It needs at least one value, and for an
// even number it returns the upper of the middle two: 3 for 1, 2, 3 and 4.
double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void BM_LoadResourceSet(benchmark::State& state) {
    const Generated& s = Set();
    tovel::common::cfg::Config::PRINT = false;
    tovel::common::cfg::Config::VANTA_EDITOR = false;
    NullApp app;
    host::headless::HeadlessOptions o;
    o.dataPath = s.clips;
    o.assetsPath = s.clips;
    host::headless::HeadlessHost host(app, o);
    // The host is made current before the hooks are installed and any set is loaded. The scope is
    // declared after the host, so it ends before the host is destroyed.
    core::HostContext::Scope scope(&host);
    tovel::vanta::ui::Image::InstallHooks();
    tovel::vanta::ui::ImageAtlasManager::InstallHooks();
    ResourceManager::InstallHooks();
    const bool deferred = state.range(0) == 1;
    ResourceManager::SetPicturesDeferred(deferred);
    std::vector<double> load, peer;
    for (auto _ : state) {
        // The peers are measured in every iteration, so a slow spell of the machine tends to touch
        // both sides. Their time is also in the benchmark's own time column; load_ms is the load
        // alone.
        peer.push_back(Peers(s));
        UiThread ui;
        Ref<ResourceManager> set = core::New<ResourceManager>();
        const auto t0 = std::chrono::steady_clock::now();
        // Load runs on a thread of its own while ui serves the steps that belong to the UI thread.
        // The join makes the time cover the whole load, thread start included.
        std::thread([&] { set->Load(s.archive, 3); }).join();
        load.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
        state.PauseTiming();
        // Every picture decoded (or waiting to be), every animation and sound made.
        int made = 0;
        for (int32_t i = 0; i < set->img.size(); ++i)
            made += set->img[i] && set->img[i]->GetWidth() == 16 + (i * 37) % 81 &&
                    set->img[i]->IsDeferred() == deferred;
        for (int32_t i = 0; i < set->seb.size(); ++i)
            made += bool(set->seb[i]);
        for (int32_t i = 0; i < set->sound.size(); ++i)
            made += bool(set->sound[i]);
        // 200 pictures, 150 animations and 40 sounds make 390. A picture counts only if its width
        // is right and its deferred state matches the case, so a load that skipped work aborts
        // instead of looking fast.
        if (made != 390) {
            std::fprintf(stderr, "made %d of 390; first picture %d x %d\n", made,
                         set->img[0] ? set->img[0]->GetWidth() : -1,
                         set->img[0] ? set->img[0]->GetHeight() : -1);
            std::abort();
        }
        // The set is disposed of from a worker thread while ui still exists, and outside the timed
        // part.
        std::thread([&] { set->Dispose(); }).join();
        state.ResumeTiming();
    }
    // Medians: on a shared machine a stalled thread now and then would sway a mean.
    const double loadMs = Median(load), peersMs = Median(peer);
    state.counters["load_ms"] = loadMs;
    state.counters["peers_ms"] = peersMs;
    // Above 1, the manager takes longer than its peers. In the deferred case the peers still
    // decode every picture while the load keeps them encoded, so that ratio does not compare equal
    // work.
    state.counters["ratio"] = loadMs / peersMs;
    ResourceManager::ResetStatics();
    tovel::vanta::util::SoundPlayer::ResetForTest();
}
// The argument selects whether pictures are deferred, and the minimum time gathers more samples
// for the medians.
BENCHMARK(BM_LoadResourceSet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
