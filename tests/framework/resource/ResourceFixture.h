/*
 * Builds resource sets in memory and gives each test a clean resource layer to load them into. The
 * free functions turn short texts and sizes into bytes, the bytes are paired with names as
 * Entries, and Archive packs those into the one ByteArray that ResourceManager::Load takes.
 * ResourceTest puts the class-wide states back before and after each test, and installs the hooks
 * in between. Log lines may arrive from loader and UI threads, so the captured log is reached only
 * under its mutex.
 */
#pragma once
// Resource sets written at set-up: archives from the project's writer, PNGs
// from libpng, animations from the sprite-animation writer and short OGG
// clips; a headless host for textures and clips; the log captured; and a UI
// thread of its own that runs posted steps between its frames.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/AppHooks.h"
#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/JSystem.h"
#include "framework/core/Log.h"
#include "framework/render/Image.h"
#include "framework/resource/AssetReader.h"
#include "framework/resource/ImageAtlasManager.h"
#include "framework/resource/ImageAtlasUtil.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/SoundPlayer.h"
#include "framework/resource/ThreadLoadResource.h"
#include "framework/resource/ThreadPool.h"
#include "framework/text/Seb.h"
#include "host/headless/HeadlessHost.h"
#include "tests/framework/render/ImageFixtures.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/framework/resource/UiThread.h"
#include "tests/framework/text/SebFixture.h"
#include "tests/host/headless/TempDir.h"
#include "tools/mkarchive/ArchiveWriter.h"
#include "tools/oggclip/OggClip.h"

namespace restest {

using core::ByteArray;
using core::Ref;
using core::String;
using tovel::vanta::ui::Image;
using tovel::vanta::ui::ResourceManager;
using tovel::vanta::ui::Seb;
using Entries = std::vector<std::pair<std::string, std::vector<uint8_t>>>;

inline std::vector<uint8_t> Vec(const ByteArray& b) {
    return std::vector<uint8_t>(b.data(), b.data() + b.size());
}
// The bytes go in unchanged, tabs and line feeds included, as the list format depends on both.
inline std::vector<uint8_t> Text(const std::string& s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}
// An opaque w x h PNG of one colour.
inline std::vector<uint8_t> Png(int w, int h, uint8_t shade = 200) {
    // Four bytes for a pixel, so a 3 x 3 picture takes 36. The sizes are widened before they are
    // multiplied, which keeps the product out of int.
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4, shade);
    return Vec(imagetest::Png(w, h, PNG_FORMAT_RGBA, px));
}
inline std::vector<uint8_t> SebFile(std::string_view description) {
    return Vec(sebtest::Build(description));
}
// Frames of one filled rectangle each, at x = frame number.
inline std::string Frames(int n) {
    // All keys go into one layer. Frames(2) gives "frames 2", "layer", then key 0 with x=0 and key
    // 1 with x=1, so a test can read the frame number from the x of a fill.
    std::string d = "frames " + std::to_string(n) + "\nlayer\n";
    for (int f = 0; f < n; ++f)
        d += "key " + std::to_string(f) + " tex=-2 x=" + std::to_string(f) + " w=1 h=1\n";
    return d;
}
inline ByteArray Archive(const Entries& entries) {
    sweetshop::tools::ArchiveWriter w;
    for (const auto& [name, content] : entries)
        w.Add(name, content);
    const auto bytes = w.Build();
    // The builder's bytes end with this function, so the result needs a copy of its own.
    return ByteArray::CopyOf(bytes.data(), int32_t(bytes.size()));
}

using sweetshop::test::UiThread;

// The headless host with a packaged-asset folder of clips, every class-wide
// state of the resource layer put back, and the log captured.
class ResourceTest : public ::testing::Test {
  protected:
    ResourceTest() : host_(app_, Options()), scope_(&host_) {}

    void SetUp() override {
        // Done here as well as in TearDown, so that a test does not depend on what ran before it
        // in the same process.
        Reset();
        tovel::common::cfg::Config::PRINT = true;
        tovel::common::cfg::Config::VANTA_EDITOR = false;
        Image::InstallHooks();
        tovel::vanta::ui::ImageAtlasManager::InstallHooks();
        ResourceManager::InstallHooks();
        // The hook holds a pointer to this fixture, so it must be gone before the fixture is. The
        // Hooks::Reset in TearDown sees to that.
        core::Hooks::Get().debugLog = [this](const String& line) {
            std::lock_guard lock(logMu_);
            log_.push_back(line.ToUtf8());
        };
    }
    void TearDown() override {
        // The thread pool is put back before the states that its tasks may use.
        tovel::vanta::util::ThreadPool::ResetForTest();
        Reset();
        core::Hooks::Reset();
        tovel::common::cfg::Config::ResetForTest();
        // Tests install clock sources that refer to their own local variables, so none may stay
        // set for the next test.
        java::lang::JSystem::ResetClockSource();
    }

    // Log lines that contain `part`.
    int Logged(const std::string& part) {
        // Counts lines, not occurrences: a line that holds the text twice adds one.
        std::lock_guard lock(logMu_);
        int n = 0;
        for (const auto& l : log_)
            n += l.find(part) != std::string::npos;
        return n;
    }
    // For tests that run several cases in one body, where each case has to count from zero.
    void ClearLog() {
        std::lock_guard lock(logMu_);
        log_.clear();
    }
    // Live images' names.
    static std::vector<std::string> LiveNames() {
        // Covers the images of all sets, not just the one under test, so an empty result means
        // that nothing was left behind.
        std::vector<std::string> out;
        for (Image* i : Image::All())
            out.push_back(i->GetName().ToUtf8());
        return out;
    }
    static std::string Clips() {
        // Both statics are set up on the first call and shared by all tests of the process: the
        // clips are written once, and the folder stays until the program ends.
        static host::headless::testing::TempDir dir;
        static const bool written = [] {
            for (const char* name : {"bgm", "voice", "s0", "s1", "s2"}) {
                // 22050 / 4 is 5512 in integers, about a quarter of a second at 22050 samples a
                // second.
                const auto ogg = sweetshop::tools::MakeOggClip(22050 / 4, 22050);
                // The stream is a temporary, so it is closed and its data written out at the end
                // of this statement.
                std::ofstream(dir / (std::string(name) + ".ogg"), std::ios::binary)
                    .write(reinterpret_cast<const char*>(ogg.data()), std::streamsize(ogg.size()));
            }
            return true;
        }();
        (void)written;
        return dir.path();
    }

  private:
    // Called from the constructor's initialiser list, so it may use only members declared before
    // host_, which here is data_.
    host::headless::HeadlessOptions Options() {
        host::headless::HeadlessOptions o;
        o.dataPath = data_.path();
        o.assetsPath = Clips();
        return o;
    }
    static void Reset() {
        ResourceManager::ResetStatics();
        tovel::vanta::util::ThreadLoadResource::ResetForTest();
        tovel::vanta::util::SoundPlayer::ResetForTest();
        Seb::ResetStatics();
        tovel::vanta::ui::ImageAtlasManager::ResetForTest();
        tovel::vanta::util::AssetReader::SetLanguageHooks({});
        Image::ResetStatics();
        tovel::vanta::util::Log::ResetForTest();
        tovel::vanta::ui::AppHooks::Reset();
    }

    // The order of these members matters. data_ must exist before host_ is built from its path,
    // and host_ before scope_ takes its address; in destruction the scope goes first and the
    // folder after the host.
    host::headless::testing::TempDir data_;
    rendertest::NullApp app_;
    host::headless::HeadlessHost host_;
    core::HostContext::Scope scope_;
    std::mutex logMu_;
    std::vector<std::string> log_;
};

}  // namespace restest
