// Replays the committed seeds of the fuzz targets for files read from the
// data folder and the packaged assets, and checks what the whole ones give.

#include <gtest/gtest.h>

#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/resource/AssetReader.h"
#include "tests/fuzz/AssetFileReaders.h"
#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/HostFileReaders.h"
#include "tests/fuzz/StartFileReaders.h"

namespace {

using Runner = void (*)(const uint8_t*, size_t);

// Runs one fuzz target's reader over its stored inputs, where passing mostly means that no input
// crashes it. The count is a minimum, so seeds can be added freely, while a folder that is empty
// or not found fails here instead of passing with nothing run.
void Replay(const std::string& target, Runner run, size_t seeds) {
    SCOPED_TRACE(target);
    const auto files = fuzz::CorpusFiles("corpus/" + target);
    EXPECT_GE(files.size(), seeds);
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        run(bytes.data(), bytes.size());
    }
    // No minimum here: a target without regression inputs simply runs none.
    for (const auto& [name, bytes] : fuzz::CorpusFiles("regressions/" + target))
        run(bytes.data(), bytes.size());
}

TEST(OutsideFilesCorpus, SeedsReplay) {
    Replay("prefs_file", fuzz::RunPrefsFile, 1);
    Replay("ogg_sounds", fuzz::RunOggSound, 1);
    Replay("font_files", fuzz::RunFontFile, 1);
    Replay("config_inf", fuzz::RunConfigInf, 1);
    Replay("folder_name", fuzz::RunFolderName, 2);
    Replay("asset_files", fuzz::RunAssetFiles, 2);
    // The runners share static state with the rest of the process, so it is put back before
    // another test in this binary can see it.
    core::HostContext::Set(nullptr);
    tovel::vanta::util::AssetReader::ResetForTest();
    core::Hooks::Reset();
}

TEST(OutsideFilesCorpus, TheWholeSeedsReadAsWritten) {
    const auto ogg = fuzz::CorpusFiles("corpus/ogg_sounds");
    ASSERT_FALSE(ogg.empty());
    // Only the first seed is checked, through a reference into the list, which has to stay alive
    // as long as it is used.
    const auto& sound = ogg.begin()->second;
    const auto audio = host::headless::DecodeOggVorbis(sound);
    ASSERT_TRUE(audio.has_value());
    EXPECT_GT(audio->Frames(), 0);

    const auto prefs = fuzz::CorpusFiles("corpus/prefs_file");
    ASSERT_FALSE(prefs.empty());
    const std::string path = fuzz::ScratchFile("prefs-seed.dat");
    const auto& bytes = prefs.begin()->second;
    // The store opens a scratch copy, so nothing it does to its file can touch the committed seed.
    fuzz::WriteScratch(path, bytes.data(), bytes.size());
    EXPECT_FALSE(host::headless::FilePreferences(path).LoadedDamagedFile());

    const auto fonts = fuzz::CorpusFiles("corpus/font_files");
    ASSERT_FALSE(fonts.empty());
    host::soft::FreeTypeText text;
    text.RegisterFontData("Fonts/seed", fonts.begin()->second);
    EXPECT_NE(text.LoadFont("Fonts/seed"), nullptr);
}

}  // namespace
