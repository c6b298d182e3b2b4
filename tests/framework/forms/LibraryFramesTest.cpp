// The dialog and the language list drawn over a form on the headless host,
// written as PNGs (SWEETSHOP_KEEP_PNG=<folder> keeps them) and probed.

#include <filesystem>
#include <fstream>

#include "framework/app/Dialog.h"
#include "framework/forms/DialogForm.h"
#include "framework/forms/LanguageSelectForm.h"
#include "framework/forms/LibraryPictures.h"
#include "framework/resource/ResourceManager.h"
#include "tests/framework/forms/FormsRig.h"

namespace formstest {
namespace {

using tovel::vanta::form::DialogForm;
using tovel::vanta::form::LanguageSelectForm;
using String = core::String;

class Backdrop : public FormBase {
  public:
    Backdrop() : FormBase(1) {}
    void Draw(Graphics* g) override { g->FillRect(0, 0, 240, 300, int32_t(0xFF4080C0u)); }
};

TEST(LibraryFrames, DialogOverAForm) {
    Rig rig;
    rig.forms.Push(core::New<Backdrop>());
    rig.forms.Push(core::New<DialogForm>(tovel::vanta::ui::Dialog::DIALOG_YESNO, core::Utf8("確認"),
                                         core::Utf8("セーブしますか？<br>二行目の文です。"),
                                         String(), false));
    rig.Frames(3);
    rig.SavePng("dialog.png");
    // The backdrop under the shade: 63/255 of it.
    EXPECT_EQ(rig.Rgb(2, 2), 0x10202Fu);
    EXPECT_EQ(rig.Rgb(16, 90), 0x6A4020u);    // the box's left edge
    EXPECT_EQ(rig.Rgb(200, 170), 0xF4E8D0u);  // its middle, right of the message
    EXPECT_EQ(rig.Rgb(60, 90), 0x284890u);    // the title bar
    EXPECT_EQ(rig.Rgb(28, 205), 0xFFF0C0u);   // the selected first button
    EXPECT_EQ(rig.Rgb(215, 205), 0xD8C8A8u);  // the second
    // The message is drawn in its box at (x0, y0 + 25), and nothing below the window.
    int ink = 0, stray = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 240; ++x) {
            const uint32_t c = rig.Rgb(x, y);
            const bool dark = (c >> 16) < 0x80 && ((c >> 8) & 255) < 0x60 && (c & 255) < 0x40;
            if (dark && x >= 20 && x < 220 && y >= 110 && y < 150)
                ++ink;
            if (y >= 226 && c != 0x10202Fu)
                ++stray;
        }
    EXPECT_GT(ink, 40);
    EXPECT_EQ(stray, 0);
}

TEST(LibraryFrames, LanguageListOverAForm) {
    Rig rig;
    rig.forms.Push(core::New<Backdrop>());
    core::JArray<String> names{core::Utf8("日本語"), String(u"English"), String(u"Français")};
    rig.forms.Push(core::New<LanguageSelectForm>(names, 0, String()));
    rig.Frames(2);
    rig.Key(Canvas::KEY_DOWN);
    rig.Frames(2);
    rig.SavePng("languages.png");
    // One column of three: box 152 x 108 about the centre, x0 44, y0 96.
    EXPECT_EQ(rig.Rgb(2, 2), 0x204060u);      // half the backdrop
    EXPECT_EQ(rig.Rgb(100, 100), 0x284890u);  // the title bar
    EXPECT_EQ(rig.Rgb(60, 126), 0x90C890u);   // the language in use
    EXPECT_EQ(rig.Rgb(62, 154), 0xFFF0C0u);   // the selected one
    EXPECT_EQ(rig.Rgb(62, 182), 0xD8C8A8u);   // the other
}

}  // namespace
}  // namespace formstest

namespace formstest {
namespace {

// The packaged assets beside the test programs (build/assets).
std::vector<uint8_t> Packaged(const char* name) {
    const auto path = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
                      "assets" / "Data" / name;
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

TEST(LibraryFrames, TheFrameworkSetDrawsTheForms) {
    Rig rig;
    const auto bytes = Packaged("razeduda");
    ASSERT_FALSE(bytes.empty());
    auto set = core::New<tovel::vanta::ui::ResourceManager>();
    set->Load(core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())), 0);
    AppHooks::Get().frameworkResource = [set] { return core::Ref<core::Object>(set); };
    using tovel::vanta::form::LibraryPictures;
    LibraryPictures::Reset();  // the set the application loaded
    ASSERT_NE(LibraryPictures::Window(), nullptr);
    ASSERT_NE(LibraryPictures::Get().image(LibraryPictures::IMG_LANGUAGE_NAMES), nullptr);

    rig.forms.Push(core::New<Backdrop>());
    rig.forms.Push(core::New<DialogForm>(tovel::vanta::ui::Dialog::DIALOG_YESNOCANCEL,
                                         core::Utf8("確認"), core::Utf8("セーブしますか？"),
                                         String(), false));
    rig.Frames(3);
    rig.SavePng("dialog_set.png");
    EXPECT_NE(rig.Rgb(120, 150), 0x10202Fu);  // the window covers the shade
    rig.forms.Pop();
    rig.Frames(2);

    core::JArray<String> names{core::Utf8("日本語"), String(u"English"),  core::Utf8("ไทย"),
                               core::Utf8("हिंदी"),   String(u"Français"), String(u"Deutsch"),
                               String(u"Español")};
    rig.forms.Push(core::New<LanguageSelectForm>(names, 1, String()));
    rig.Frames(3);
    rig.SavePng("languages_set.png");
    EXPECT_NE(rig.Rgb(120, 150), 0x204060u);
}

}  // namespace
}  // namespace formstest
