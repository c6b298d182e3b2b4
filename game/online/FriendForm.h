#pragma once
// The friends screen: one form whose type selects one of twelve screens
// (nickname entry, rename, the list, search, the request and approval
// dialogs and reports, the explanation, an error report). Screens open each
// other by pushing new forms. Every request runs on a worker thread of its
// own, which pushes the next screen or an error window itself; meanwhile the
// form draws only the connecting overlay and takes no input.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/core/JThread.h"
#include "framework/core/String.h"
#include "game/boot/MyFormBase.h"
#include "game/online/FriendData.h"

namespace tovel::vanta::ui {
class ResourceManager;
class TextLayout;
class TouchEvent;
}  // namespace tovel::vanta::ui

namespace game::online {
class InputPanel;
}

namespace game::online {

class FriendForm : public boot::MyFormBase {
  public:
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"FriendForm");
        return name;
    }

    static constexpr int32_t FORMID_FRIEND = 901;
    static constexpr int32_t TYPE_INPUT_NAME = 0, TYPE_RENAME = 1, TYPE_FRIEND_LIST = 2,
                             TYPE_SEARCH = 3, TYPE_APPLY = 4, TYPE_APPLY_CONFIRM = 5,
                             TYPE_APPROVE = 6, TYPE_APPROVE2 = 7, TYPE_REFUSE = 8, TYPE_REFUSE2 = 9,
                             TYPE_ERROR_MSG = 10, TYPE_ABOUT_FRIEND = 11;
    static constexpr int32_t TYPE_END = 12;
    static constexpr int32_t FRIEND_LIST_MAX = 5;
    // Touch-value types: the cursor, and the second cursor.
    static constexpr int32_t VALUE_SELECT = 0x20000;
    static constexpr int32_t VALUE_SELECT2 = 65536000;
    // The approval report takes input from this frame on.
    static constexpr int32_t APPROVE_WAIT = 24;
    static constexpr int32_t SE_APPROVE = 11;
    // Sprites of the friend set.
    static constexpr int32_t RESFRIEND_SEB_OBJ00 = 0, RESFRIEND_SEB_FRAME00 = 1,
                             RESFRIEND_SEB_OBJ01 = 2, RESFRIEND_SEB_EXCLAMATION_MARK00 = 3,
                             RESFRIEND_SEB_EFFECT00 = 4, RESFRIEND_SEB_FOUNDATION = 5,
                             RESFRIEND_SEB_JUMP_ASSIST01 = 7, RESFRIEND_SEB_TALK_ASSIST00D = 8,
                             RESFRIEND_SEB_TALK_ASSIST01R = 11;
    static constexpr int32_t RESFRIEND_SEB_COUNT = 19;

    explicit FriendForm(int32_t type);
    FriendForm() : FriendForm(TYPE_INPUT_NAME) {}
    ~FriendForm() override;

    bool Init() override;
    bool Update() override;
    void Draw(Graphics* g) override;
    bool Resume() override { return boot::MyFormBase::Resume(); }
    bool Finish() override { return boot::MyFormBase::Finish(); }
    int32_t GetTouchValue(int32_t type, int32_t index) override;
    void SetTouchValue(int32_t type, int32_t value) override;
    bool OnTouchEvent(tovel::vanta::ui::TouchEvent&) override { return true; }
    core::String ToString() const override;

    // The error window: a dialog for a one-part text, an error report for
    // "main&second"; the default text when msg is empty. Names in args are
    // drawn literally.
    core::Ref<tovel::vanta::form::FormBase> MakeErrorDialog() {
        return MakeErrorDialog(String(), String());
    }
    core::Ref<tovel::vanta::form::FormBase> MakeErrorDialog(const String& msg, const String& args);
    static core::Ref<FriendForm> MakeErrorMsgForm(const String& msg, const String& msgSub);

    // The hub's nickname entry at start-up, pushed on the form stack.
    static core::Ref<FriendForm> PushNicknameEntry();

    // ---- the list's rows
    enum class RowKind { Request, Friend, Find, None };
    struct Row {
        RowKind kind = RowKind::None;
        int32_t friendIndex = -1;
    };
    // What entry index shows, by the list sizes and the maximum.
    static Row EntryOf(int32_t index, int32_t friends, int32_t applies, int32_t max);

    // ---- drawing (FriendFormDraw.cpp)
    // The random-friend card at (center, top): its rectangle {x, y, w, h},
    // the same array every call; null without the set or a random friend.
    static const int32_t* DrawRandomFriend(Graphics* g, int32_t center, int32_t top);
    static void LoadResource();
    static tovel::vanta::ui::ResourceManager* Resource();
    // Nothing calls these two in the game: tests hand the screen its pictures.
    static void ResetResourceForTest();
    static void SetResourceForTest(core::Ref<tovel::vanta::ui::ResourceManager> set);
    static void FillRect(Graphics* g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t color);
    static void DrawRect(Graphics* g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t color);
    static void FillRect2(Graphics* g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t color1,
                          int32_t color2);
    static void DrawGradation(Graphics* g, int32_t dx, int32_t dy, int32_t sx, int32_t sy,
                              int32_t w, int32_t h, int32_t sr, int32_t sg, int32_t sb, int32_t dr,
                              int32_t dg, int32_t db);
    // 123456789 as "123,456,789"; "" when the id has no digits only.
    static String GroupedId(const String& id);

    void SetSoftLabel(int32_t left, int32_t right);

    // The screen's state, read by its drawing and its tests.
    int32_t type_;
    int32_t frame_ = 0;
    int32_t select_ = 0;
    int32_t select2_ = 0;
    int32_t page_ = 0;
    int32_t loopCounter_ = 0;
    core::Ref<FriendForm> next_;
    String text_ = String(u"");
    String text2_ = String(u"");
    std::unique_ptr<tovel::vanta::ui::TextLayout> textLay_;
    FriendData* friendData_ = nullptr;
    FriendRef friend_;

    // A worker is running (its outcome not yet taken).
    bool Working() const { return running_.load(std::memory_order_acquire); }

  private:
    using Work = std::function<void(FriendForm&)>;
    using Fail = std::function<void(FriendForm&, const String& serverText)>;
    // Starts a worker; on an exception, fail runs on the worker with the
    // thread's error text.
    void StartWorker(Work work, Fail fail);
    // Takes an ended worker; true while one runs.
    bool PollWorker();
    void SetTypeSoftLabels();
    void Step();
    void StepInputName();
    void StepRename();
    void StepList();
    void StepSearch();
    void StepApply();
    void StepApplyConfirm();
    void StepApprove();
    void StepApprove2();
    void StepRefuse();
    void StepRefuse2();
    bool Back();
    bool Toggle(bool vertical);
    // The nickname checks: the message of the first that fails, null when all pass.
    String CheckName() const;
    void ShowPanel(const char16_t* label, int32_t max, int32_t mode, const char16_t* item);
    void SendInvitation();
    void PushError(const String& msg, const String& args);
    void Close() { Pop(); }
    FriendForm* Open(int32_t type, const FriendRef& fr);
    bool BootFormBelow() const;
    int32_t ListCursorFix(int32_t sel) const;

    // Drawing of each type (FriendFormDraw.cpp).
    void DrawBody(Graphics* g);
    void DrawPanel(Graphics* g);
    void DrawList(Graphics* g);
    void DrawDialog(Graphics* g);
    void DrawApplyConfirm(Graphics* g);
    void DrawApprove2(Graphics* g);
    void DrawErrorMsg(Graphics* g);
    void DrawAbout(Graphics* g);
    void DrawEntryBox(Graphics* g, int32_t y, const String& empty, int32_t marginTop,
                      int32_t marginBottom);
    void DrawCursor(Graphics* g, int32_t x, int32_t y);
    void SelectArea(Graphics* g, const std::array<int32_t, 4>& r, int32_t item, int32_t left,
                    int32_t right, int32_t top, int32_t bottom);
    std::array<int32_t, 4> Command(Graphics* g, const String& text, int32_t x, int32_t y,
                                   int32_t color, bool second, bool active, int32_t margin,
                                   bool cursor);

    core::Ref<java::lang::JThread> th_;
    std::atomic<bool> running_{false};
    bool soundPlayed_ = false;
    core::Ref<game::online::InputPanel> panel_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game::online
