#pragma once
// The bodies of the fuzz targets for files the host reads from the data
// folder and the packaged assets: the preferences file (prefs.dat), Ogg
// sounds and font files. Shared with the test that replays their committed
// seeds in every build. A crash, a hang, an escaping exception or a result
// out of proportion to its input is a fault; a refusal is the contract.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "host/headless/FileStores.h"
#include "host/headless/VorbisDecoder.h"
#include "host/soft/FreeTypeText.h"

namespace fuzz {

// A scratch file of this process, rewritten for each input.
inline const std::string& ScratchFile(const char* name) {
    static const std::string folder = [] {
        const auto dir = std::filesystem::temp_directory_path() /
                         ("sweetshop-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir.string();
    }();
    static std::string path;
    path = folder + "/" + name;
    return path;
}

inline void WriteScratch(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

// prefs.dat: read at start; a damaged file is set aside, never half-read.
// Whatever it read survives a save and a second read.
inline void RunPrefsFile(const uint8_t* data, size_t size) {
    if (size > (1u << 20))
        return;
    const std::string path = ScratchFile("prefs.dat");
    std::error_code ec;
    std::filesystem::remove(path + ".damaged", ec);
    WriteScratch(path, data, size);
    static const char* const kKeys[] = {"",       "a",   "_language_pack", "_language_pack_locale",
                                        "volume", "lang"};
    int32_t ints[6];
    std::string strings[6];
    {
        host::headless::FilePreferences prefs(path);
        for (int i = 0; i < 6; ++i) {
            ints[i] = prefs.GetInt(kKeys[i], -7);
            strings[i] = prefs.GetString(kKeys[i], "-");
            prefs.GetFloat(kKeys[i], 0.5f);
        }
        if (prefs.LoadedDamagedFile())
            return;
        prefs.Save();
    }
    host::headless::FilePreferences again(path);
    if (again.LoadedDamagedFile())
        std::abort();
    for (int i = 0; i < 6; ++i)
        if (again.GetInt(kKeys[i], -7) != ints[i] || again.GetString(kKeys[i], "-") != strings[i])
            std::abort();
}

// An Ogg Vorbis sound: decoded whole or refused, within its frame limit.
inline void RunOggSound(const uint8_t* data, size_t size) {
    if (size > (1u << 20))
        return;
    constexpr int64_t kMaxFrames = int64_t(1) << 20;
    const auto audio =
        host::headless::DecodeOggVorbis(std::span<const uint8_t>(data, size), kMaxFrames);
    if (!audio)
        return;
    if (audio->channels < 1 || audio->channels > 255 || audio->rate <= 0 ||
        audio->Frames() > kMaxFrames || audio->samples.size() % size_t(audio->channels) != 0)
        std::abort();
}

// A font file: loaded or refused; a loaded one measures and draws a line.
inline void RunFontFile(const uint8_t* data, size_t size) {
    if (size > (4u << 20))
        return;
    host::soft::FreeTypeText text;
    text.RegisterFontData("Fonts/fuzz", std::vector<uint8_t>(data, data + size));
    const auto font = text.LoadFont("Fonts/fuzz");
    if (!font)
        return;
    for (const int px : {1, 12, 40}) {
        const char* line = "Aあｱ菓子 0.";
        text.MeasureWidth(font.get(), px, host::FontStyle::Normal, line);
        text.LineHeight(font.get(), px);
        text.Ascent(font.get(), px);
        const auto image =
            text.RenderText(font.get(), px, host::FontStyle::Normal, line, 0xFF000000u);
        if (image.width < 1 || image.height < 1 ||
            image.pixels.size() != size_t(image.width) * size_t(image.height))
            std::abort();
    }
}

}  // namespace fuzz
