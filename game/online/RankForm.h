#pragma once
// The online high-score screen: the player registers the best score of a
// category (clear points or funds) and sees its ranks, or pages through the
// recent week's or the all-time list. Each request runs on a worker of its
// own; the update polls for the reply.

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "framework/core/JThread.h"
#include "framework/core/String.h"
#include "game/boot/MyFormBase.h"
#include "game/online/RankingReply.h"

namespace game::online {

class RankForm : public boot::MyFormBase, public java::lang::JRunnable {
  public:
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"RankForm");
        return name;
    }

    static constexpr int32_t STATE_TOP = 0, STATE_RANK_MENU = 1, STATE_RANK = 2, STATE_MY_RANK = 3;
    static constexpr int32_t TOPMENU_MY_RANK = 0, TOPMENU_RANK = 1;
    static constexpr int32_t MYRANK_TODAY = 0, MYRANK_WEEK = 1, MYRANK_MONTH = 2, MYRANK_ALL = 3;
    static constexpr int32_t RANKFOCUS_MY = 0, RANKFOCUS_HIGH = 1;
    static constexpr int32_t TOUCH_SELECT = 0x20000;
    static constexpr std::array<const char16_t*, 2> TOP_MENU{u"自分の順位を表示",
                                                             u"ランキングを表示"};
    static constexpr std::array<const char16_t*, 2> RANK_MENU{u"最近1週間", u"歴代"};

    RankForm();
    ~RankForm() override;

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
    // The worker: one request, its reply or its error kept for the update.
    void Run() override;

    void ChangeState(int32_t state);
    void Connect(const String& url);
    bool Connecting() const { return running_.load(std::memory_order_acquire); }

    int32_t State() const { return state_; }
    int32_t Page() const { return page_; }
    int32_t RankPageShown() const { return rankPage_; }
    int32_t RankPageNext() const { return rankPageNext_; }
    int32_t RankFocus() const { return rankFocus_; }
    const std::vector<String>& MyRank() const { return myRank_; }
    const std::vector<RankRow>& Rows() const { return rankData_; }
    const String& Url() const { return url_; }
    std::array<int32_t, 2> SoftLabels() const { return labels_; }

  private:
    void Connected();
    void SetLabels(int32_t left, int32_t right);
    void ResetLabels();
    void RequestPage(const String& page, int32_t focus);
    // The category's local best and the score the service holds.
    int64_t LocalBest() const;
    int64_t HeldScore() const;
    String ScoreText(int64_t score) const;
    String Caption() const;
    void DrawTop(Graphics* g);
    void DrawRankMenu(Graphics* g);
    void DrawRank(Graphics* g);
    void DrawMyRank(Graphics* g);
    void DrawCategoryWindow(Graphics* g, int32_t height);
    void DrawChoices(Graphics* g, int32_t y, const std::array<const char16_t*, 2>& items,
                     int32_t select, int32_t touchId);

    int32_t state_ = STATE_TOP;
    int32_t page_ = 0;
    int32_t topMenuSelect_ = TOPMENU_MY_RANK;
    int32_t rankMenuSelect_ = 0;
    std::vector<String> myRank_;
    int32_t rankPage_ = 0, rankPageNext_ = -1;
    std::vector<RankRow> rankData_;
    int32_t rankFocus_ = RANKFOCUS_HIGH, nextRankFocus_ = RANKFOCUS_HIGH;
    String url_;
    core::ByteArray recv_;
    // The worker's own error, kept with the reply: the UI thread's HTTP
    // error fields are not the worker's.
    int32_t errorCode_ = 0;
    String errorText_;
    core::Ref<java::lang::JThread> th_;
    std::atomic<bool> running_{false};
    std::atomic<bool> connected_{false};
    int32_t frame_ = 0;
    std::array<int32_t, 2> labels_{0, 3};
};

}  // namespace game::online
