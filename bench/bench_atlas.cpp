// Atlas packing through the manager: a batch of 500 images with sides of 8 to
// 64 pixels into 1024 x 1024 atlases, fresh (hole and skyline search) and again
// with the hint of the first run (placement by name), pixel copies included.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/render/Image.h"
#include "framework/resource/ImageAtlasManager.h"
#include "tests/framework/render/ImageFixtures.h"

namespace {

using core::Ref;
using core::String;
using tovel::vanta::ui::Image;
using tovel::vanta::ui::ImageAtlasManager;

struct Batch {
    core::JArray<Ref<Image>> images = core::JArray<Ref<Image>>(500);
    std::vector<Ref<Image>> keep;
    Batch() {
        std::mt19937 rnd(11);
        for (int i = 0; i < 500; ++i) {
            const int w = 8 + int(rnd() % 57), h = 8 + int(rnd() % 57);
            auto img = Image::CreateImage(w, h, Image::Format::ARGB32, Image::Filter::Point);
            core::JArray<int32_t> px(w * h);
            for (int k = 0; k < w * h; ++k)
                px[k] = int32_t(0xFF000000u | uint32_t(i * 2654435761u + uint32_t(k)));
            img->SetARGBPixels(0, 0, w, h, px, 0);
            img->SetName(String::FromUtf8("img" + std::to_string(i)));
            images[i] = img;
            keep.push_back(img);
        }
    }
};

void Pack(benchmark::State& state, bool withHint) {
    imagetest::ImageRig rig;
    ImageAtlasManager::ResetForTest();
    auto& man = ImageAtlasManager::GetInstance();
    Batch batch;
    String hint;
    if (withHint) {
        man.ImageToAtlas(0, 4, 1024, batch.images, String());
        hint = man.GetAtlas(0)->GetHint();
        man.Dispose();
    }
    for (auto _ : state) {
        man.ImageToAtlas(0, 4, 1024, batch.images, hint);
        state.PauseTiming();
        man.Dispose();  // every image gets its own texture back
        state.ResumeTiming();
    }
    ImageAtlasManager::ResetForTest();
}

void BM_AtlasBatchFresh(benchmark::State& state) {
    Pack(state, false);
}
BENCHMARK(BM_AtlasBatchFresh)->Unit(benchmark::kMillisecond);

void BM_AtlasBatchHinted(benchmark::State& state) {
    Pack(state, true);
}
BENCHMARK(BM_AtlasBatchHinted)->Unit(benchmark::kMillisecond);

}  // namespace
