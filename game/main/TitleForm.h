#pragma once
// The title screen: the logo easing in, the start entry, the language and
// privacy buttons and the friend card. The start entry continues the saved
// game (after the friends' shops are fetched on a worker thread) or asks for
// the shop's name and builds a new world (NewGame.cpp), then hands over to
// the shop screen.
//
// A save that cannot be loaded does not end the game: the title stays, the
// record is left as it is, and the start entry offers a new game that
// overwrites it only when the player agrees. A loadable previous generation
// is offered back first.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/core/JThread.h"
#include "framework/resource/ResourceManager.h"
#include "game/boot/MyFormBase.h"
#include "game/online/GameDataFriends.h"

namespace game::boot {

class SubFormBase;

}  // namespace game::boot

namespace game::main {
class TitleForm : public boot::MyFormBase {
  public:
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"TitleForm");
        return name;
    }

  public:
    static constexpr int32_t STATE_MENU = 0, STATE_DL_FRIEND = 1;
    static constexpr int32_t MENU_START = 0, MENU_CONTINUE = 1, MENU_RANKING = 2, MENU_FRIEND = 3,
                             MENU_END = 4;
    static constexpr int32_t TITLE_WAIT_TIME = 60;
    static constexpr int32_t RESTITLE_SEB_BG = 0, RESTITLE_SEB_TITLE = 1, RESTITLE_SEB_CURSOR = 2,
                             RESTITLE_SEB_MENU = 3, RESTITLE_SEB_SHOP_YOHAKU = 4;
    static constexpr int32_t TOUCH_SELECT_SAVE = 0x20000, TOUCH_SELMENU = 0x30000;
    static constexpr int32_t FRIEND_CARD_VALUE = 1001;
    static constexpr int32_t POUND_HOLD_FRAMES = 80;
    static constexpr int32_t KEY_UP = 0x20000, KEY_DOWN = 0x80000, KEY_SELECT = 0x100000,
                             KEY_POUND = 2048, KEY_ASTERISK = 1024;
    // What the title's yes/no windows ask (value1_ of the window).
    static constexpr int32_t ASK_EXIT = 0, ASK_RESTORE = 1, ASK_OVERWRITE = 2, ASK_REDOWNLOAD = 3;
    static constexpr std::array<int32_t, 16> fuwafuwa{0, 0, 1,  1,  2,  2,  1,  1,
                                                      0, 0, -1, -1, -2, -2, -1, -1};

    TitleForm();
    ~TitleForm() override;

    bool Init() override;
    bool Update() override;
    void Draw(Graphics* g) override;
    bool OnTouchEvent(tovel::vanta::ui::TouchEvent& e) override;
    bool Resume() override;
    bool Finish() override;
    int32_t GetTouchValue(int32_t type, int32_t index) override;
    void SetTouchValue(int32_t type, int32_t value) override;
    core::String ToString() const override;

    // The saved game into the running one (true when it is in place).
    bool ContinueGame();
    // The name panel; its answer builds the new world (NewGame.cpp).
    void NewGame();
    // The name panel's callback: null does nothing; a name builds the world
    // and hands over. False when the set-up failed (the title stays).
    bool OnNewGameName(const core::String& name);
    // The first nine owned materials.
    static void SetFirstHaveMaterial();
    // The world the new game starts with: a fresh world (WorldState::Reset),
    // then steps 1 to 20; an exception leaves the title to report it.
    static void BuildNewWorld();
    // The title's seven empty shelves of kind 1 in place of the world's.
    static void ResetShelves();
    void exitGame();
    // The loader's current step (its failure reports it).
    static void SetErrorId(int32_t id);
    static int32_t GetErrorId();
    // On a surface h high: the margin strips above the picture, and the
    // height of the band stretched below it (both 0 below 330).
    static std::array<int32_t, 2> Margins(int32_t h) {
        if (h < 330)
            return {0, 0};
        return {((h - 330) / 2) / 19 + 1, (h - 330) / 2 + 1};
    }

    int32_t state_ = STATE_MENU;
    int32_t selMenu_ = MENU_START;
    core::Ref<boot::SubFormBase> dialog_;
    int32_t titleFrame_ = 0;
    int32_t titleFrame2_ = 0;
    int32_t selectSave_ = 0;
    int32_t selectSaveType_ = 1;
    core::String newGameName_;
    int32_t poundPressCnt_ = 0;
    // The save could not be loaded (the start entry asks before a new game
    // overwrites it), or is of a newer version (never overwritten).
    bool saveBroken_ = false;
    bool saveNewer_ = false;
    // The friends' records asked for, and as downloaded, read only once the
    // thread has ended (friendRunning_ cleared last).
    std::vector<online::FriendAsk> friendAsks_;
    state::AppData::FriendRecords friendsRecord_;
    bool friendFailed_ = false;
    core::String friendError_;
    std::atomic<bool> friendRunning_{false};

    static inline core::Ref<tovel::vanta::ui::ResourceManager> resTitle_;

  private:
    void StartFriendDownload();
    void RunFriendDownload();
    void Select();
    void Answer(int32_t ask, int32_t result);
    void Ask(int32_t ask, const core::String& text);
    void HandOver();
    void DisposeTitle();
    void SetSoftLabels();
    int32_t SurfaceHeight() const;

    core::Ref<java::lang::JThread> th_;
};

}  // namespace game::main
