#pragma once
// The achievement table over the platform's trophy operations, which do
// nothing on the phones this runs on. Meant for the UI thread; no locks.

#include <array>
#include <cstdint>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::native {

class Trophy {
  public:
    Trophy() = delete;

    static constexpr int32_t TROPHY_GRADE_BRONZE = 0, TROPHY_GRADE_SILVER = 1,
                             TROPHY_GRADE_GOLD = 2, TROPHY_GRADE_PLATINUM = 3, TROPHY_GRADE_MAX = 4;

    class TrophyData final : public core::Object {
      public:
        // Id, grade, hide (1: hidden), title and explanation, TAB-separated;
        // only the fields present are read.
        void Load(const core::String& src);
        int32_t id_ = 0;
        int32_t grade_ = 0;
        bool hide_ = false;
        core::String title_ = core::String::Empty();
        core::String explain_ = core::String::Empty();
        int64_t getDate_ = -1;  // unlock time, ms since 1970; -1 not unlocked
    };

    static void Initialise();
    static void Terminate();
    // Below 1 keeps the table; else trophyMax entries with only their ids set.
    static void SetData(int32_t trophyMax);
    static const core::JArray<core::Ref<TrophyData>>& GetData() { return trophyDatas_; }
    // Exactly four points, by grade; any other count is logged and ignored.
    static void SetPoints(const core::JArray<int32_t>& points);
    static void Unlock(int32_t trophyId, bool checkOnetime);
    // Whether the trophy's unlock time is set.
    static bool IsUnlock(int32_t trophyId);
    static int32_t GetGradePoint(int32_t grade);
    // All unlocked trophies' points, or one trophy's when it is unlocked.
    static int32_t GetUnlockPoint();
    static int32_t GetUnlockPoint(int32_t trophyId);
    static void ResetForTest();

  private:
    static int32_t _getUnlockPoint(int32_t trophyId);
    static inline std::array<int32_t, 4> trophyPoints_{3, 6, 18, 36};
    static inline core::JArray<core::Ref<TrophyData>> trophyDatas_;
};

}  // namespace tovel::vanta::native
