#pragma once
// The developer menu of debug builds: five pages of rows, each a label and
// a value read from the live game, which the direction keys select and
// change and the decide key runs; a second state previews a person's
// sprites. The rows themselves are one declared table (DebugRows.cpp).

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "framework/core/String.h"
#include "game/boot/MyFormBase.h"
#include "game/data/Character.h"
#include "game/persons/Human.h"

namespace game::debug {

class DebugForm : public boot::MyFormBase {
  public:
    static constexpr int32_t STATE_MAIN = 0, STATE_CHARA_IMG = 1;
    static constexpr int32_t PAGES = 5;
    static constexpr int32_t WINDOW_ROWS = 15;
    static constexpr int32_t CHARA_FIRST = 20, CHARA_LAST = 74;
    static constexpr int32_t CONV_CHECK_MAX = 9;
    // Rows of pages 0 to 3; page 4 lists nothing but has two positions.
    static constexpr std::array<int32_t, PAGES> kPageRows{56, 15, 13, 7, 0};
    static constexpr int32_t kPage4Positions = 2;

    using Row = std::pair<String, String>;  // label, value
    using Page = std::vector<Row>;

    DebugForm();

    bool Init() override;
    bool Update() override;
    void Draw(Graphics* g) override;
    bool Resume() override;
    bool Finish() override;
    bool CheckMainWindow() override { return false; }
    String ToString() const override { return String(u"DebugForm"); }

    // The message line, for 20 frames. Nothing calls it.
    void ShowText(const String& str);
    // Every page's rows with their values as they are now. The labels are
    // made once; each call formats the values only.
    const std::array<Page, PAGES>& GetText();
    // The contest-talk test: the contests of case id made available, and
    // the shop's next clock step told to look for new ones.
    static void SetConvCheck(int32_t id);

    // Set by the contest-talk test; the shop clock's first step clears it.
    static inline bool contestConvCheckFlag_ = false;

    // Rows per position count of a page (page 4: its two positions).
    static int32_t Positions(int32_t page) {
        return page == PAGES - 1 ? kPage4Positions : kPageRows[size_t(page)];
    }

    int32_t page_ = 0;
    int32_t select_ = 0;
    int32_t scrollValue_ = 0;
    int32_t state_ = STATE_MAIN;
    int32_t frame_ = 0;
    String text_{u""};
    int32_t wait_ = 0;
    int32_t contestConvCheck_ = 0;
    int32_t talkNum_ = 0;
    int32_t selectHumanMenu_ = 0;
    int32_t charaSelect_ = CHARA_FIRST;
    int32_t selectState_ = 0;
    static constexpr std::array<int32_t, 3> stateList{1, 14, 15};
    int32_t selectDir_ = 0;
    int32_t selBodyLower_ = 0, selBodyUpper_ = 0, selHead_ = 0;
    core::Ref<persons::Human> debugHuman;
    // By row of the rows' table: the number each numeric value was last made
    // from (rows::FillValues).
    std::vector<std::optional<int64_t>> shownNumbers_;

    // The handlers' view of the keys of this frame.
    struct Keys {
        bool left = false, right = false, decide = false;
    };

  private:
    bool UpdateMain();
    void UpdateCharaImg();
    void KeepSelectionShown();
    void DrawMain(Graphics* g);
    void DrawCharaImg(Graphics* g);
    void DrawKeyBar(Graphics* g);
    void DrawPage4(Graphics* g);

    std::array<Page, PAGES> pages_;
    data::Character chara_{0};
    core::Ref<persons::Human> otherHuman_;
};

// The rows' table (DebugRows.cpp): fills every value of the pages, and runs
// the selected row of a page for this frame's keys; true when the rest of
// the frame's menu handling is to be skipped.
namespace rows {
void MakeLabels(std::array<DebugForm::Page, DebugForm::PAGES>& pages);
void FillValues(DebugForm& form, std::array<DebugForm::Page, DebugForm::PAGES>& pages);
bool Run(DebugForm& form, int32_t page, int32_t row, const DebugForm::Keys& keys);
// The talk row over count texts: a step wrapping at both ends, and its value.
int32_t TalkStep(int32_t num, int32_t delta, int32_t count);
core::String TalkValue(int32_t num, int32_t count);
}  // namespace rows

}  // namespace game::debug
