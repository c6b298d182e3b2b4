#pragma once
// The friends' shops: one page per friend slot with the friend's sweet and
// its data, the friend as a customer, the hall-of-fame points, a view of the
// friend's shop and the purchase of the friend's recipe for satisfaction
// medals. Each opening uploads the player's shop and downloads the friends'
// rows on a worker; the rows are applied to the slots on the UI thread.

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "framework/core/JThread.h"
#include "framework/core/String.h"
#include "game/boot/MyFormBase.h"
#include "game/state/AppData.h"

namespace game::sweets {
class Sweets;
}
namespace game::persons {
class Human;
}
namespace game::windows {
class SubForm;
}

namespace game::online {

class MatchForm : public boot::MyFormBase, public java::lang::JRunnable {
  public:
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"MatchForm");
        return name;
    }

    static constexpr int32_t FORMID_MATCH = 903;
    static constexpr int32_t TYPE_MATCHING = 0, TYPE_RANKING = 1;
    static constexpr int32_t THTYPE_MATCHING = 0, THTYPE_RANKING = 1, THTYPE_DOWNLOAD = 2;
    static constexpr int32_t THSTATE_NONE = 0, THSTATE_RUN = 1, THSTATE_SUCCESS = 2,
                             THSTATE_FAILURE = 3;
    static constexpr int32_t USER_MAX = 10, TOPRANK_MAX = 7, ARROR_WIDTH = 84;
    static constexpr int32_t TOUCH_SELECT = 0x20000, TOUCH_COMMAND = 0x30000,
                             TOUCH_SCROLL = 0x40000, TOUCH_FRIEND_SELECT = 0x170000;

    struct UserRecord {
        int32_t rank_ = 0, friendId_ = 0, number_ = 0;
        int64_t visitor_ = 0;
        String innName_, name_;
        int32_t year_ = 0, month_ = 0, week_ = 0;
        int64_t money_ = 0;
        int32_t country_ = 0;
        core::Ref<core::Object> image_;
    };

    MatchForm() : MatchForm(TYPE_MATCHING) {}
    explicit MatchForm(int32_t type);
    ~MatchForm() override;

    // Nothing calls it; no table keys the forms by hash.
    int32_t GetHashCode() const { return GetId(); }
    core::String ToString() const override;
    int32_t GetTouchValue(int32_t type, int32_t index) override;
    void SetTouchValue(int32_t type, int32_t value) override;
    bool Init() override;
    void Draw(Graphics* g) override;
    bool Update() override;
    bool Resume() override { return boot::MyFormBase::Resume(); }
    bool Finish() override;
    bool CheckMainWindow() override { return false; }
    void Run() override;

    void ThreadStart(int32_t kind);
    static bool CheckNowExistFriendList(int32_t friendId);
    static bool& drawOnlyShop() { return drawOnlyShop_; }

    // The page map from the first ten friend ids (-1: none).
    void SetTempFriendArray(const std::array<int32_t, 10>& ids);
    int32_t GetDrawFriendArrayId(int32_t page) const;
    sweets::Sweets& GetFriendSweets(int32_t page);
    String GetFriendName(int32_t page) const;
    String GetFriendShopName(int32_t page) const;
    bool CheckFriendEmpty(int32_t page) const;
    bool CheckFriendNotRegist(int32_t page) const;
    int32_t GetFriendSweetsPrice(int32_t page);
    void AddFriendRecipeToHaveRecipe(int32_t page);
    // Nothing calls these three.
    int32_t GetFriendSaleWeek(int32_t page) const;
    static String GetSaleWeekString(int32_t week);
    void CheckAndEraseHuman() {}

    int32_t Page() const { return page_; }
    int32_t FriendSelect() const { return friendSelect_; }
    int32_t ThreadState() const { return threadState_.load(std::memory_order_acquire); }
    const std::array<int32_t, 10>& PageMap() const { return tempFriendArray_; }
    const std::array<std::vector<UserRecord>, 2>& RankList() const { return rankList_; }
    size_t RowsAsked() const { return rowsAsked_; }

  private:
    void _update();
    void _draw(Graphics* g);
    void SetSoftlabel();
    void Purchase();
    void DrawPage(Graphics* g, int32_t slot);
    void DrawParamData(Graphics* g, sweets::Sweets& s);
    void DrawFriendCharacter(Graphics* g, int32_t slot, int32_t x, int32_t y);
    void DrawFriendDendouPoint(Graphics* g, int32_t points, int32_t x, int32_t y);
    void DrawButtons(Graphics* g, int32_t price);
    void Fail(const std::exception* e);

    int32_t type_ = TYPE_MATCHING;
    int32_t page_ = 0;
    int32_t scrollPageNow_ = 0;
    int32_t friendSelect_ = 0;
    std::array<int32_t, 10> tempFriendArray_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<int32_t, 10> tempRestFriendArray_{};
    int32_t threadType_ = THTYPE_MATCHING;
    std::atomic<int32_t> threadState_{THSTATE_NONE};
    String error_;
    core::Ref<java::lang::JThread> th_;
    bool uploadFlag_ = false;
    bool draw_ = false;
    bool untilActiveHide_ = true;
    int32_t frame_ = 0, loopCounter_ = 0;
    std::array<int32_t, 8> tempInterior_{};
    int32_t select_ = 0, command_ = 0;
    std::array<std::vector<UserRecord>, 2> rankList_;
    std::vector<UserRecord> userList_;
    int32_t dlUser_ = 0;
    int32_t x_ = 0, y_ = 0;
    // What the worker fetched, applied by the update once it succeeded.
    state::AppData::FriendRecords rows_;
    std::array<int32_t, 10> ids_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    size_t rowsAsked_ = 0;
    bool dialogPending_ = false;
    // The last friend sweet looked up: a page without a slot gives it again.
    core::Ref<sweets::Sweets> tSweets_;
    // The copy the data pages draw (the detail lines write into it).
    core::Ref<sweets::Sweets> shown_;
    static inline bool drawOnlyShop_ = false;
};

}  // namespace game::online
