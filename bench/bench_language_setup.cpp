// The legacy Hindi conversion of 100 distinct texts of 20 to 60 units drawn
// every frame (a cache hit, with its allocations counted, and a miss), and
// the language set-up at start over a "language.dat" of 20 packs with its
// settings and a stored pack of 3,000 records.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/CountingAllocator.h"
#include "framework/core/Config.h"
#include "framework/core/HostContext.h"
#include "framework/core/JLocale.h"
#include "framework/lang/LanguagePack.h"
#include "framework/lang/LanguageState.h"
#include "framework/resource/PlayerPrefs.h"
#include "host/headless/HeadlessHost.h"
#include "tests/host/headless/IdleApp.h"
#include "tools/mkarchive/ArchiveWriter.h"

namespace {

using core::String;
using tovel::vanta::util::Language;

core::ByteArray Bytes(const std::string& s) {
    return core::ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(s.data()), int32_t(s.size()));
}

// Devanagari texts with clusters, short i's and rephas.
std::vector<String> HindiTexts() {
    // Rows end in a zero because the append below reads them as C strings; a piece of three units
    // fills its row of four.
    static const char16_t pieces[][4] = {
        {0x0915, 0x093F, 0},         {0x0930, 0x094D, 0x092E, 0}, {0x092A, 0x094D, 0x0930, 0},
        {0x0938, 0x094D, 0x0924, 0}, {0x0928, 0x093E, 0},         {0x0020, 0},
        {0x0939, 0x0948, 0},         {0x0926, 0x0940, 0},         {0x0932, 0x0947, 0},
    };
    std::vector<String> out;
    for (int i = 0; i < 100; ++i) {
        std::u16string t;
        const size_t want = 20 + size_t(i * 41 % 41);
        for (int k = i; t.size() < want; k = k * 7 + 3)
            t += pieces[size_t(k) % std::size(pieces)];
        t += char16_t(0x0966 + i % 10);  // a digit makes each text its own
        // The tens digit completes the mark: text 37 ends in the digits 7 and 3. The pair is
        // unique only while the index stays below 100.
        t += char16_t(0x0966 + i / 10);
        out.emplace_back(t);
    }
    return out;
}

// Puts the language state into Hindi for one benchmark and resets it afterwards, so that the next
// one does not start with this pack. The frame service captures this object's address, so the
// object must not be copied or moved, and must outlive the conversions made with it.
struct Hindi {
    Hindi() {
        Language::ResetForTest();
        tovel::vanta::util::lang::PackState pack;
        pack.code = String(u"hi");
        tovel::vanta::util::lang::SetPack(std::move(pack));
        Language::GetServices().frameCount = [this] { return frame; };
    }
    ~Hindi() { Language::ResetForTest(); }
    // Read through the captured pointer at each call, so a benchmark advances time simply by
    // raising it.
    int32_t frame = 0;
};

void BM_HindiCacheHit(benchmark::State& state) {
    Hindi h;
    const std::vector<String> texts = HindiTexts();
    // Converts every text once before the allocation count is taken. The frame then stays at 0, so
    // no entry ages and the loop below measures hits only.
    for (const String& t : texts)
        Language::UnicodeToChanakya(t);
    size_t i = 0;
    const int64_t before = g_allocations.load();
    int64_t calls = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Language::UnicodeToChanakya(texts[i]));
        i = i + 1 == texts.size() ? 0 : i + 1;
        ++calls;
    }
    state.counters["allocs_per_hit"] = double(g_allocations.load() - before) / double(calls);
}
BENCHMARK(BM_HindiCacheHit);

// Each pass pays for dropping the entry of the pass before and for converting one text in full. A
// text comes round again after 100 passes, which is 2,100 frames later, so it is never still
// cached.
void BM_HindiCacheMiss(benchmark::State& state) {
    Hindi h;
    const std::vector<String> texts = HindiTexts();
    Language::UnicodeToChanakya(texts[0]);  // the tables are prepared once
    size_t i = 0;
    for (auto _ : state) {
        // A new frame 21 frames on: the previous entry is swept, so this misses.
        h.frame += 21;
        benchmark::DoNotOptimize(Language::UnicodeToChanakya(texts[i]));
        i = i + 1 == texts.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_HindiCacheMiss)->Unit(benchmark::kMicrosecond);

// The template, the stored pack and the formats are plain text; the two archives are the bytes of
// "language.dat" and "xls.dat" as the resource service hands them out.
struct Setup {
    std::string templ, stored, formats;
    std::vector<uint8_t> archive, xls;
};

const Setup& Generated() {
    static const Setup s = [] {
        Setup s;
        // The template's records patch "manual", which "xls.dat" here lacks,
        // so the load's table reload converts nothing.
        for (int r = 1; r <= 3000; ++r) {
            char src[120], to[140];
            std::snprintf(src, sizeof src, "The shop sells sweet number %05d today", r);
            std::snprintf(to, sizeof to, "La boutique vend le bonbon numero %05d", r);
            // Template and pack are joined by the record number: record 7 has its source at 7-1 in
            // the template and its French text under "#7" in the pack.
            s.templ += std::to_string(r) + ",manual," + std::to_string(r) + "-1," + src + "\n";
            s.stored += "\"#" + std::to_string(r) + "\",\"" + to + "\"\n";
        }
        // The settings are put in front once the records are complete. The language must equal the
        // code that the loop below forms for pack 0, which is "xa-Ya".
        s.stored =
            "\"@title\",\"Francais\"\n\"@language\",\"xa-Ya\"\n\"@scale\",\"100\"\n" + s.stored;
        // The settings text opens with Japanese at priority 30, above the 20 packs, whose
        // priorities run from 20 for pack 0 down to 1 for pack 19.
        std::string settings = "[language settings]\ncode = ja\npriority = 30\nflag = switch\n";
        sweetshop::tools::ArchiveWriter w;
        // Codes run from "xa-Ya" to "xt-Yt". Only pack 0 carries the 3,000 records; the other 19
        // have a title, a language and one record, so they add to the list of packs but hardly to
        // the parsing.
        for (int p = 0; p < 20; ++p) {
            char code[16];
            std::snprintf(code, sizeof code, "x%c-Y%c", 'a' + p, 'a' + p);
            const std::string name = "pack" + std::to_string(p) + ".csv";
            w.Add(name, p == 0 ? s.stored
                               : "\"@title\",\"T" + std::to_string(p) + "\"\n\"@language\",\"" +
                                     code + "\"\n\"#1\",\"x\"\n");
            settings += std::string("code = ") + code + "\npriority = " + std::to_string(20 - p) +
                        "\nflag = switch\n";
        }
        // Added last because the loop appends to the settings for each pack.
        w.Add("config.inf", settings);
        s.archive = w.Build();
        sweetshop::tools::ArchiveWriter x;
        x.Add("text.txt", std::string("\xE8\xB5\xA4\tRed\n"));
        s.xls = x.Build();
        s.formats = "text.txt,10,9\n";
        return s;
    }();
    return s;
}

using Idle = host::headless::testing::IdleApp;

// Times the language set-up as a start with a pack already chosen sees it. A headless host with
// its own data folder stands behind the preferences, and each pass rebuilds the state untimed
// before the one timed call.
void BM_InitAtStart(benchmark::State& state) {
    const Setup& s = Generated();
    // The process id keeps two runs at the same time out of each other's folder.
    const std::string data =
        (std::filesystem::temp_directory_path() / ("bench-lang-" + std::to_string(getpid())))
            .string();
    std::filesystem::create_directories(data);
    Idle app;
    host::headless::HeadlessOptions options;
    options.dataPath = data;
    host::headless::HeadlessHost host(app, options);
    // Declared after the host, so it is destroyed first and never refers to a host that is gone.
    core::HostContext::Scope scope(&host);
    tovel::common::cfg::Config::PRINT = false;
    tovel::common::cfg::Config::LANGUAGE = Language::JAPANESE;
    using tovel::vanta::util::PlayerPrefs;
    for (auto _ : state) {
        state.PauseTiming();
        // The reset comes before the services are filled in, and both are repeated for each pass,
        // so that no pass starts with the packs loaded by the one before.
        Language::ResetForTest();
        auto& sv = Language::GetServices();
        // Each read hands out a fresh copy, and the reads made during the set-up are part of its
        // measured time.
        sv.readResource = [&s](const String& name) -> core::ByteArray {
            if (name == u"language.dat")
                return core::ByteArray::CopyOf(s.archive.data(), int32_t(s.archive.size()));
            if (name == u"xls.dat")
                return core::ByteArray::CopyOf(s.xls.data(), int32_t(s.xls.size()));
            if (name == u"language_pack_template_en.txt")
                return Bytes(s.templ);
            if (name == u"language_pack_format.txt")
                return Bytes(s.formats);
            return nullptr;
        };
        sv.locale = [] { return core::New<java::util::JLocale>(String(u"ja"), String(u"JP")); };
        sv.newFontMeasure = [] {
            return std::function<int32_t(const String&)>(
                [](const String& t) { return 6 * t.size(); });
        };
        sv.setFontScale = [](int32_t) {};
        sv.setFontOffset = [](float) {};
        // The stored choice is written again for each pass, so every set-up starts from the same
        // values. The last locale, "ja-JP", agrees with the language and country the locale
        // service returns above.
        PlayerPrefs::SetString(String(Language::PREF_BASE_LANG_PACK), String(u"pack0.csv"));
        PlayerPrefs::SetInt(String(Language::PREF_BASE_LANG_MATCH), 1);
        PlayerPrefs::SetString(String(Language::PREF_BASE_LAST_LOCALE), String(u"ja-JP"));
        state.ResumeTiming();
        Language::Init();
    }
    // Checked once after the loop, for the last pass. Without pack 0 in use, the time would
    // describe a start that skipped the 3,000 records.
    if (!(Language::GetLanguagePackFile() == u"pack0.csv"))
        state.SkipWithError("the stored pack was not applied");
    Language::ResetForTest();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_InitAtStart)->Unit(benchmark::kMillisecond);

}  // namespace
