// A pack over a generated template of 3,000 records for a 300 KB "text.txt"
// of 5,000 lines: converting that file, converting a file the pack does not
// patch (returned without being decoded), and a whole load (template,
// parsing, formulas, index, built-in rows, the two tables reloaded and the
// automatic font scale with a font of fixed advances).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "framework/core/Config.h"
#include "framework/lang/LanguagePack.h"
#include "tools/mkarchive/ArchiveWriter.h"

namespace {

using core::String;
using tovel::vanta::util::Language;

core::ByteArray Bytes(const std::string& s) {
    return core::ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(s.data()), int32_t(s.size()));
}

// The inputs come from one generator so that they agree with each other: the templates, the pack
// over them, the text file to convert, and an archive that holds the same text.
struct Data {
    std::string templ, templJa, pack, text;
    std::vector<uint8_t> xls;
};

// Built on the first call and kept for the whole process, so the reference captured by the
// resource service stays valid and repetitions do not generate the data again.
const Data& Generated() {
    static const Data d = [] {
        Data d;
        for (int line = 0; line < 5000; ++line) {
            char buf[160];
            std::snprintf(buf, sizeof buf,
                          "key %05d\tThe shop sells sweet number %05d today%s\tx\n", line, line,
                          line % 3 ? "" : ", with a longer tail of words to read");
            d.text += buf;
        }
        while (d.text.size() < 300 * 1024)
            d.text += "filler\tline\n";
        for (int r = 1; r <= 3000; ++r) {
            const int line = (r - 1) * 5000 / 3000;
            char src[160], to[200];
            std::snprintf(src, sizeof src, "The shop sells sweet number %05d today%s", line,
                          line % 3 ? "" : ", with a longer tail of words to read");
            std::snprintf(to, sizeof to, "La boutique vend le bonbon numero %05d aujourd'hui%s",
                          line, line % 3 ? "" : ", avec une plus longue suite de mots a lire");
            // The third field is line and column, both counted from 0 here, so column 1 is the
            // sentence after the key. Record 2 becomes "2,text,1-1,The shop sells sweet number
            // 00001 today", word for word what the text holds there.
            d.templ += std::to_string(r) + ",text," + std::to_string(line) + "-1," + src + "\n";
            // Each 47th record is a formula pointing at the record before it, such as #47,=#46.
            // Two multiples of 47 are never neighbours, so a formula's target has its own text and
            // no chain arises.
            d.pack += (r % 47 == 0 ? "#" + std::to_string(r) + ",=#" + std::to_string(r - 1)
                                   : "\"#" + std::to_string(r) + "\",\"" + to + "\"") +
                      "\n";
        }
        d.templ += "3001,lib.language,0-0,OK\n";
        d.templJa = "3001,lib.language,0-0,\xE7\xA2\xBA\xE8\xAA\x8D\n";
        d.pack = "@language,fr-fr\n@scale,auto\n" + d.pack + "#3001,D'accord\n";
        sweetshop::tools::ArchiveWriter w;
        w.Add("text.txt", d.text);
        w.Add("softkey.txt", std::string("\xE6\xB1\xBA\xE5\xAE\x9A\tGo\n"));
        d.xls = w.Build();
        return d;
    }();
    return d;
}

// Each benchmark calls this before it loads a pack, since the load takes its templates, tables and
// font measure from these services. Other resource names get a null array.
void Install() {
    const Data& d = Generated();
    tovel::common::cfg::Config::LANGUAGE = Language::ENGLISH;
    auto& s = Language::GetServices();
    s.readResource = [&d](const String& name) -> core::ByteArray {
        if (name == u"language_pack_template_en.txt")
            return Bytes(d.templ);
        if (name == u"language_pack_template_ja.txt")
            return Bytes(d.templJa);
        if (name == u"xls.dat")
            return core::ByteArray::CopyOf(d.xls.data(), int32_t(d.xls.size()));
        return nullptr;
    };
    // Six per UTF-16 unit whatever the letter, so "OK" measures 12 and "D'accord" 48, and the
    // automatic scale does not depend on a real font.
    s.newFontMeasure = [] {
        return std::function<int32_t(const String&)>([](const String& t) { return 6 * t.size(); });
    };
    Language::SetLanguagePackFormats(
        Language::ReadLangPackFormats(String(u"text,10,9\nsoftkey,10,9")));
}

void BM_LoadLanguagePack(benchmark::State& state) {
    Install();
    // Copied once outside the loop, so the time is the load's own, including the resource copies
    // it asks for.
    const core::ByteArray pack = Bytes(Generated().pack);
    for (auto _ : state)
        Language::LoadLanguagePack(pack, nullptr);
    state.counters["scale"] = Language::GetLanguagePackScale();
}

void BM_ConvertText(benchmark::State& state) {
    Install();
    Language::LoadLanguagePack(Bytes(Generated().pack), nullptr);
    const core::ByteArray file = Bytes(Generated().text);
    const String name(u"text.txt");
    for (auto _ : state)
        benchmark::DoNotOptimize(Language::ConvertLanguagePack(name, file));
    // Widened before multiplying: at over 300 KB a pass, a 32-bit product would overflow after
    // about 7,000 passes.
    state.SetBytesProcessed(int64_t(state.iterations()) * file.size());
}

void BM_ConvertUnpatchedFile(benchmark::State& state) {
    Install();
    Language::LoadLanguagePack(Bytes(Generated().pack), nullptr);
    const core::ByteArray file = Bytes(Generated().text);
    const String name(u"manual.txt");
    for (auto _ : state) {
        core::ByteArray out = Language::ConvertLanguagePack(name, file);
        // The same address means the input array itself came back. The input stays alive
        // throughout, so a new buffer cannot land on its address.
        if (out.data() != file.data())
            state.SkipWithError("an unpatched file was decoded");
        benchmark::DoNotOptimize(out);
    }
}

BENCHMARK(BM_ConvertText)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ConvertUnpatchedFile)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadLanguagePack)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
