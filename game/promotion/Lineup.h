#pragma once
// The game's lineup of the makers' other games, and the start-up screen that
// recommends one of them.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/Object.h"
#include "framework/resource/ResourceManager.h"
#include "framework/text/TextLayout.h"
#include "framework/ui/LineupManager.h"
#include "game/boot/MyFormBase.h"

namespace tovel::vanta::ui {
class TextLayout;
}  // namespace tovel::vanta::ui

namespace game::promotion {

class MyLineup : public tovel::vanta::lineup::LineupManager {
  public:
    // The lineup, made on the first call.
    static MyLineup* GetInstance();
    void Start() { LineupManager::Start(1); }

  private:
    MyLineup() = default;
};

class LineupForm : public boot::MyFormBase {
  public:
    static constexpr int32_t FORMID_LINEUP = 904;
    static constexpr int32_t TYPE_MAIN = 0;
    static constexpr int32_t RESLINEUPLAY_SEB_BG = 0;
    static constexpr std::array<std::array<int32_t, 2>, 1> configData_{{{0, 0}}};

    // What a frame's keys do.
    enum class KeyAction { None, Close, OpenLink };

    explicit LineupForm(int32_t type);
    // Nothing calls it.
    LineupForm();

    bool Init() override;
    bool Update() override;
    void Draw(Graphics* g) override;
    bool Finish() override;
    bool Resume() override;
    int32_t GetTouchValue(int32_t type, int32_t index) override;
    void SetTouchValue(int32_t type, int32_t value) override;
    bool CheckMainWindow() { return false; }
    core::String ToString() const;
    void SetSoftlabel();

    // The keys of one frame, tested up, down, select, with n entries.
    static KeyAction Keys(int32_t n, int32_t& select, bool up, bool down, bool decide);
    // The reveal heights of a description of the given laid-out height.
    static std::vector<int32_t> RevealHeights(int32_t height);
    // The reveal's step at this frame (-1 before it begins), capped at the last height.
    static int32_t RevealStep(int32_t frame, size_t heights);
    // The reveal has run all its steps: the form takes input from here.
    static bool RevealDone(int32_t frame, size_t heights) {
        return frame >= 10 && (frame - 10) / 10 >= int32_t(heights);
    }

    int32_t Select() const { return select_; }
    bool TakesInput() const { return push_; }
    int32_t Frame() const { return frame_; }
    const std::vector<int32_t>& Clip() const { return clip_; }
    const std::vector<tovel::vanta::lineup::LineupEntry>& Entries() const { return linups_; }

  private:
    // The reveal at this frame: push_ once it has run its steps; the band's height.
    int32_t Reveal();

    int32_t type_ = TYPE_MAIN;
    int32_t select_ = 0;
    int32_t loopCounter_ = 0;
    int32_t frame_ = 0;
    std::vector<tovel::vanta::lineup::LineupEntry> linups_;
    std::unique_ptr<tovel::vanta::ui::TextLayout> lay_;
    std::vector<int32_t> clip_;
    bool push_ = false;

    static inline core::Ref<tovel::vanta::ui::ResourceManager> resLineupLayout_;
};

// The service hub's start-up step: the lineup screen pushed, null when the
// form manager is not there.
core::Ref<tovel::vanta::form::FormBase> PushLineupForm();

}  // namespace game::promotion
