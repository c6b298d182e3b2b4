#pragma once
// The web account's ranking: a score registered with the account server's
// ranking and its pages opened in the browser, with the identifiers the
// account service encrypts. The steps are frame routines on the host's
// runner, each server procedure waited for before the next; everything runs
// on the UI thread. The game has no screen that uses them: they wait for
// one, so nothing calls this class.

#include <cstdint>

#include "framework/app/IApplication.h"
#include "framework/core/String.h"
#include "game/boot/MyFormBase.h"

namespace tovel::vanta::ui {
class TouchEvent;
}

namespace game::online {

class RankingForm : public game::boot::MyFormBase {
  public:
    // Nothing calls it.
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"RankingForm");
        return name;
    }

    using StepRoutine = tovel::vanta::ui::IApplication::StepRoutine;

    static constexpr int32_t FORMID_RANKING = 912;
    static constexpr int32_t PROC_TYPE_OPEN = 10, PROC_TYPE_OPEN_ALL = 11, PROC_TYPE_SET = 20,
                             PROC_TYPE_SET_VIEW = 21, PROC_TYPE_SET_OPEN = 22,
                             PROC_TYPE_SET_OPEN_ALL = 23;
    static constexpr char16_t ENC_PID_ERR_01[] = u"E201";
    static constexpr char16_t ENC_PID_ERR_02[] = u"E202";
    static constexpr char16_t ENC_USRID_ERR_01[] = u"E211";
    static constexpr char16_t ENC_USRID_ERR_02[] = u"E212";
    static constexpr char16_t ENC_USRID_ERR_03[] = u"E213";
    static constexpr char16_t ENC_RET_ERR_01[] = u"E221";
    static constexpr char16_t ENC_RET_ERR_02[] = u"E222";
    // The button's select area.
    static constexpr int32_t BUTTON_VALUE = 20180209;

    // The constructor stores the application, the main object and the form
    // manager.
    // Nothing calls these four.
    RankingForm();
    bool Init() override;
    bool Finish() override;
    core::String ToString() const override { return String(u"RankingForm"); }

    // The button, its touches (false when a release ran the remembered
    // procedure) and the procedure's routine on the runner.
    // Nothing calls these three.
    static void DrawButton(Graphics* g, int32_t x, int32_t y, int32_t type, const String& value,
                           int32_t proc);
    static bool OnButtonTouchEvent(tovel::vanta::ui::TouchEvent& e);
    static void DoProcRanking(int32_t proc, const String& type, const String& value);

    // Started by DoProcRanking alone; the last two by nothing at all.
    // Nothing calls these six.
    StepRoutine SetRankData(const String& value, const String& type, const String& pid);
    StepRoutine SetAndViewRankData(const String& value, const String& type, const String& pid);
    StepRoutine SetAndOpenRankData(const String& value, const String& type, const String& pid);
    StepRoutine OpenRankPage(const String& type, const String& pid);
    StepRoutine OpenAllRankPage();
    StepRoutine SetAndOpenAllRankData();

    // The last registration reply and error text.
    // Nothing calls these two.
    static String LastReply();
    static String LastMessage();
    // Nothing calls it; the tests' next start-up in one process does.
    static void ForgetProcess();

  private:
    // Nothing calls it.
    void Fail(const char16_t* code);
};

}  // namespace game::online
