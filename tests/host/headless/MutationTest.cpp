// Damaged inputs for every parser of outside bytes in the host: seeded random
// mutations of valid files must be refused or decoded, never crash or over-read
// (the sanitizer build checks the latter).

#include <gtest/gtest.h>

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "host/headless/AtomicFile.h"
#include "host/headless/FileStores.h"
#include "host/headless/SilentAudio.h"
#include "host/soft/Jpeg.h"
#include "host/soft/Png.h"
#include "tests/host/headless/TempDir.h"

namespace host::headless {
namespace {

// Flips, overwrites, truncates and duplicates bytes.
std::vector<uint8_t> Mutate(const std::vector<uint8_t>& in, std::mt19937& rng) {
    std::vector<uint8_t> b = in;
    const int edits = 1 + int(rng() % 4);
    for (int e = 0; e < edits && !b.empty(); ++e) {
        const size_t at = rng() % b.size();
        switch (rng() % 4) {
            case 0:
                b[at] ^= uint8_t(1u << (rng() % 8));
                break;
            case 1:
                b[at] = uint8_t(rng());
                break;
            case 2:
                b.resize(at);
                break;
            default:
                b.insert(b.begin() + ptrdiff_t(at), b.begin() + ptrdiff_t(at), b.end());
                break;
        }
    }
    return b;
}

// Recomputes the checksum of every whole chunk, so that damage reaches libpng itself.
void FixCrcs(std::vector<uint8_t>& b) {
    size_t at = 8;
    while (b.size() >= 12 && at <= b.size() - 12) {
        const uint32_t len = (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) |
                             (uint32_t(b[at + 2]) << 8) | b[at + 3];
        if (len > b.size() - at - 12) {
            return;
        }
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), &b[at + 4], uInt(len + 4));
        for (int i = 0; i < 4; ++i) {
            b[at + 8 + len + size_t(i)] = uint8_t(crc >> (24 - 8 * i));
        }
        at += 12 + len;
    }
}

TEST(Mutations, PngAndJpegDecodersRefuseOrDecode) {
    std::vector<uint32_t> px(64);
    for (size_t i = 0; i < px.size(); ++i) {
        px[i] = uint32_t(i * 0x01030507u);
    }
    const auto png = soft::EncodePng(8, 8, px);
    std::mt19937 rng(1);
    int decoded = 0;
    for (int i = 0; i < 3000; ++i) {
        auto m = Mutate(png, rng);
        if (i % 2 == 0) {
            FixCrcs(m);
        }
        if (auto img = soft::DecodePng(m)) {
            ASSERT_EQ(img->pixels.size(), size_t(img->width) * size_t(img->height));
            ++decoded;
        }
        // Any bytes handed to the JPEG decoder as well: a PNG is no JPEG.
        EXPECT_FALSE(soft::DecodeJpeg(m));
    }
    EXPECT_LT(decoded, 3000);
}

TEST(Mutations, OggLengthAndPreferencesRefuseOrParse) {
    // A stream of three pages: identification header, a body page and the last page.
    std::vector<uint8_t> ogg;
    auto page = [&](uint64_t granule, std::vector<uint8_t> body) {
        const uint8_t head[6] = {'O', 'g', 'g', 'S', 0, 0};
        ogg.insert(ogg.end(), head, head + 6);
        for (int i = 0; i < 8; ++i) {
            ogg.push_back(uint8_t(granule >> (8 * i)));
        }
        ogg.insert(ogg.end(), 12, 0);
        ogg.push_back(1);
        ogg.push_back(uint8_t(body.size()));
        ogg.insert(ogg.end(), body.begin(), body.end());
    };
    std::vector<uint8_t> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2, 0x44, 0xac, 0, 0};
    id.resize(30, 0);
    page(0, id);
    page(22050, std::vector<uint8_t>(100, 1));
    page(44100, std::vector<uint8_t>(50, 2));
    ASSERT_NEAR(*OggLengthSeconds(ogg), 1.0, 1e-9);
    std::mt19937 rng(2);
    for (int i = 0; i < 5000; ++i) {
        const auto len = OggLengthSeconds(Mutate(ogg, rng));
        if (len) {
            ASSERT_GE(*len, 0.0);
        }
    }

    testing::TempDir dir;
    const std::string path = dir / "prefs.dat";
    std::vector<uint8_t> good;
    {
        FilePreferences p(path);
        p.SetInt("a", 1);
        p.SetFloat("b", 2);
        p.SetString("c", "three");
        p.Save();
        good = ReadFileBytes(path);
    }
    for (int i = 0; i < 300; ++i) {
        const auto m = Mutate(good, rng);
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(m.data()), std::streamsize(m.size()));
        FilePreferences p(path);
        // Whatever survived reads with its default type rules; nothing throws.
        (void)p.GetString("c", "");
        (void)p.GetInt("a", 0);
        std::error_code ec;
        std::filesystem::remove(path + ".damaged", ec);
    }
}

}  // namespace
}  // namespace host::headless
