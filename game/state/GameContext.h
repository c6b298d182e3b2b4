#pragma once
// The game state's class-wide fields and its two random sources, in one
// object that a test rebuilds so that cases stay independent: a game's part,
// which a new game, a load and the title's return put back, and the
// process's part, which the boot fills once. The rest of the game reaches it
// through AppData::Context.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/core/JCalendar.h"
#include "framework/core/JRandom.h"
#include "framework/core/Object.h"
#include "framework/resource/ResourceManager.h"

namespace game::state {

// What a game sets as it is played: a game that begins after another starts
// from these values (GameSession).
struct GameContextOfGame {
    int32_t nowWeek_ = -1;  // no real weekday yet
    bool gatyaCampaignNow_ = false;
    // Set by the shop screen's tick; from then on the form manager runs the
    // real-time step after every update.
    bool culcRealTime_ = false;
    // Material::huttobiNow_: the pieces of a sweet are flying off it.
    bool huttobiNow_ = false;
    // Human::sousouCount_, cleared when a syrup lands on the making screen.
    int32_t sousouCount_ = 0;
    // The sweet being made (a sweets::Sweets; the sweets sit above this
    // folder) and the sweets' class-level fields.
    core::Ref<core::Object> sharedSweet_;
    bool sweetsInfoNow_ = false;
    bool dendouEndFrameExtend_ = false;
    int32_t chanceBonus = 0;
    int32_t icon_zure_x = -4;
    int32_t icon_zure_y = -2;
    std::array<double, 6> gaugeMag_{1, 1, 1, 1, 1, 1};
    std::array<int32_t, 6> gaugeEnd_{};
    // The real wall clock shown to the player (set from the calendar by
    // SetTodayWeek, advanced by the real-time step), and today's and
    // tomorrow's month (1..12) and day.
    int64_t appliTimeHour_ = 0;
    int64_t appliTimeMinute_ = 0;
    int64_t appliTimeSecond_ = 0;
    int64_t appliTimeMonth_ = 0;
    int64_t appliTimeDay_ = 0;
    int64_t appliTimeNextMonth_ = 0;
    int64_t appliTimeNextDay_ = 0;
    // Unreadable texts met since the last load began.
    int32_t useReadStringError = 0;
    int64_t offlineAppliTime = 0;  // seconds spent away from the game
    // Shared by both counter frames; only ever 0 or 70.
    int32_t medal_frame_off_x = 0;
    // 1000: the award was never entered.
    std::array<int32_t, 13> allAwardResult_{1000, 1000, 1000, 1000, 1000, 1000, 1000,
                                            1000, 1000, 1000, 1000, 1000, 1000};
    std::array<int32_t, 13> allAwardResultScore_{};
    std::array<bool, 8> interiorAvailYane_{};
    std::array<bool, 8> interiorAvailHisashi_{};
    std::array<bool, 8> interiorAvailHashira_{};
    std::array<bool, 8> interiorAvailGenkan_{};
    std::array<bool, 8> interiorAvailKadan_{};
    std::array<bool, 8> interiorAvailShutter_{};
    std::array<bool, 8> interiorAvailTable_{};
    std::array<bool, 9> interiorAvailInnerShop_{};
    std::array<bool, 10> friendAddList_{};
    std::array<int32_t, 10> tempSortIdList_{};
};

// What the process keeps from game to game: the boot's resource sets and the
// images counted with them, caches keyed by what they hold, and the random
// sources, which run on from one game into the next as on a phone.
struct GameContextOfProcess {
    // SetTodayWeek's calendar, kept while the device's zone id stays: the
    // clock asks for the date every real second.
    core::Ref<java::util::JCalendar> todayCalendar_;
    core::String todayZone_;
    // The boot's draw of the interstitial, read by the service's start.
    bool InterstitialVisible = false;

    // Image arrays registered for life counting (AppData::AddLifeImage).
    std::vector<tovel::vanta::ui::SebImages> lifeImg_;

    // The shop's balloons by text id (AppData::DrawFukidashi), each with the
    // translation it was made from and the language's stamp then: people
    // talk every frame.
    struct Fukidashi {
        core::String text;
        core::Ref<core::Object> balloon;
        uint64_t stamp = 0;
    };
    std::vector<Fukidashi> fukidashi_;

    // random_ is the one sequence of every game rule (AppData::Random);
    // random feeds AppData::GetRandInt. Both are seeded from the clock, or
    // with 0 while JRandom's fixed-seed switch is on.
    java::util::JRandom random_;
    java::util::JRandom random;
    // Tests script AppData::Random here (bound in, draw out); unset, the
    // sequence above answers.
    std::function<int32_t(int32_t n)> randomScript_;

    // The resource sets loaded at boot, by what they hold; null until loaded.
    using ResourceSet = core::Ref<tovel::vanta::ui::ResourceManager>;
    ResourceSet resCom_, resHead_, resBodyLower_, resBodyUpper_, resBack_, resFurniture_,
        resMaterial_, resEvent_, resEffect_, resCombo_, resShelf_, resBox_;
};

struct GameContext : GameContextOfGame, GameContextOfProcess {
    // The game's part back to its start; the process's part stays.
    void ResetGame() { static_cast<GameContextOfGame&>(*this) = GameContextOfGame{}; }

    // The current context, made on first use.
    static GameContext& Current() { return current_ ? *current_ : Make(); }
    // Replaces the current context with a fresh one; lets the context go (the
    // next use makes one, its random sources seeded from the clock then, as
    // in a process that never held one). Nothing calls these two; the tests do.
    static void Rebuild();
    static void Drop();

  private:
    static GameContext& Make();
    // The held context, read on every game rule's draw.
    static inline GameContext* current_ = nullptr;
};

}  // namespace game::state
