/*
 * Gives each case library state of its own: the constructor and the destructor both run Fresh, so
 * nothing a case sets in either copy of Lib, the word list or the language reaches the next one.
 * Bytes and Stream turn a writer's output into plain bytes and back into a stream.
 */
#pragma once
// Fresh library state and language for every case.

#include <gtest/gtest.h>

#include <vector>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/Config.h"
#include "framework/lang/Language.h"
#include "game/util/Lib.h"

namespace sweetshop::test {

using core::JArray;
using core::Ref;
using core::String;
namespace install = game::util::install;
namespace ext = game::util;

class LibTest : public ::testing::Test {
  protected:
    LibTest() { Fresh(); }
    ~LibTest() override {
        // Fresh sets the language to Japanese, so the -1 has to be written after it.
        Fresh();
        tovel::common::cfg::Config::LANGUAGE = -1;
    }
    void Fresh() {
        install::Lib::ForgetProcess();
        ext::Lib::ForgetProcess();
        game::util::BlockWords::UseProjectList();
        SetLanguage(tovel::vanta::util::Language::JAPANESE);
    }
    static void SetLanguage(int32_t language) {
        tovel::vanta::util::Language::ResetForTest();
        tovel::common::cfg::Config::LANGUAGE = language;
    }
};

inline std::string U8(const String& s) {
    // The marker keeps a null string apart from an empty one in expectations.
    return s.IsNull() ? std::string("<null>") : s.ToUtf8();
}

template <class F>
std::vector<uint8_t> Bytes(F&& write) {
    auto os = core::New<java::io::ByteArrayOutputStream>();
    write(*os);
    auto b = os->ToByteArray();
    return std::vector<uint8_t>(b.begin(), b.end());
}

inline Ref<java::io::ByteArrayInputStream> Stream(const std::vector<uint8_t>& v) {
    return core::New<java::io::ByteArrayInputStream>(
        core::ByteArray::CopyOf(v.data(), int32_t(v.size())));
}

}  // namespace sweetshop::test
