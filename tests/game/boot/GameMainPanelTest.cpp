// The game's text-entry panel: its defaults over the framework's panel.

#include <string>
#include <vector>

#include "framework/app/PluginLink.h"
#include "framework/ui/FepPanel.h"
#include "game/boot/GameMainPanel.h"
#include "tests/framework/forms/FormsRig.h"

namespace formstest {
namespace {

using String = core::String;

class Messages : public tovel::vanta::ui::PluginLink {
  public:
    int32_t ShowDialog(int32_t, const String&, const String& msg, const String&) override {
        lines.push_back(msg.ToUtf8());
        return 1;
    }
    std::vector<std::string> lines;
};

struct Entry {
    Entry() {
        AppHooks::Get().plugin = [this]() -> tovel::vanta::ui::PluginLink& { return messages; };
    }
    // Shows the panel without blocking, answering with each text in turn.
    String Run(game::boot::MainPanel& panel, std::vector<const char*> answers) {
        for (const char* a : answers)
            rig.host.Phone().AnswerFep({true, a});
        String result = u"<none>";
        panel.Show(Canvas::GetInstance(), [&](const String& r) { result = r; });
        for (size_t i = 0; i < answers.size() && tovel::vanta::panel::FepPanel::Current(); ++i)
            tovel::vanta::panel::FepPanel::Current()->Update();
        return result;
    }
    Rig rig;
    Messages messages;
};

TEST(GamePanel, FourteenFullWidthCellsByDefault) {
    Entry e;
    auto panel = core::New<game::boot::MainPanel>(String(u"名前"), String(u""));
    EXPECT_EQ(panel->GetMaxLength(), 14);
    // Full-width entry (mode 2): seven characters fit, eight do not; the
    // accepted name carries the edit mark.
    const String name = e.Run(*panel, {"ケーキ屋さんです", "ケーキ屋さんだ"});
    EXPECT_EQ(name.ToUtf8(), "ケーキ屋さんだ\b");
    EXPECT_EQ(e.messages.lines, std::vector<std::string>{"全角7文字以内にして下さい"});
}

TEST(GamePanel, AGivenMaximumLength) {
    Entry e;
    auto panel = core::New<game::boot::MainPanel>(String(u"名前"), String(u"x"), 18);
    EXPECT_EQ(panel->GetMaxLength(), 18);
    EXPECT_EQ(e.Run(*panel, {"ケーキ屋さんですよ"}).ToUtf8(), "ケーキ屋さんですよ\b");
}

}  // namespace
}  // namespace formstest
