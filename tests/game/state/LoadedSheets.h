#pragma once
// Loaded sets of solid sheets and the check of a picture by pixels: what the
// game draws and what it should, drawn straight from the same sets, each over
// black on the headless screen.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "framework/render/Graphics.h"
#include "framework/resource/ResourceManager.h"
#include "tests/game/state/CommonSheets.h"
#include "tests/game/state/DrawingFixture.h"

namespace sweetshop::test {

// A loaded set whose listed (slot, frames) are solid sheets w x h, frame f of
// a slot in SheetColour(slot, f), so that a wrong sprite, frame or place shows
// in the pixels. The other slots hold sprites that draw nothing, as the
// pictures a check leaves out.
inline core::Ref<tovel::vanta::ui::ResourceManager> SolidSet(
    int32_t size, std::initializer_list<std::pair<int32_t, int32_t>> slots, int32_t w = 6,
    int32_t h = 8) {
    auto set = SpriteSets::MakeLoaded(size);
    for (int32_t slot = 0; slot < size; ++slot)
        SpriteSets::Put(*set, slot, "frames 16\nlayer\n");
    for (auto [slot, frames] : slots)
        SpriteSets::Put(*set, slot, SolidSheets(slot, frames, w, h));
    return set;
}

// Success when drawn and expected leave the same screen; else how many
// pixels differ.
inline ::testing::AssertionResult SamePictures(
    const std::function<uint32_t(int, int)>& pixel,
    const std::function<void(tovel::vanta::ui::Graphics*)>& drawn,
    const std::function<void(tovel::vanta::ui::Graphics*)>& expected) {
    const auto a = ScreenAfter(pixel, drawn), b = ScreenAfter(pixel, expected);
    const int32_t apart = PixelsApart(a, b);
    if (apart == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << apart << " pixels differ";
}

}  // namespace sweetshop::test
