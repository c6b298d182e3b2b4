#pragma once
// What the shop scene calls in the parts of the screen that later issues
// build: the floor's overlays (table gauges, balloons, trend gauges, the
// command effects), the board-game map, the trip panels, the news page and
// report board, the dark backdrop, the plan gauge, and the screen's drawing
// itself. Every default draws nothing but the weekday banner (the screen's
// own); the game surface's size comes from the form hooks.
//
// The screen's drawing (Draw) is a stand-in until the screen's own drawing
// lands: it shows the off-screen picture as the screen will (the region
// below the top bar stretched over the view) under the screen's top bar,
// with the command window's texts, so headless runs show the time of day.

#include <cstdint>

namespace tovel::vanta::ui {
class Graphics;
}  // namespace tovel::vanta::ui

namespace game::main {

class GameForm;

class SceneCalls {
  public:
    using Graphics = tovel::vanta::ui::Graphics;
    virtual ~SceneCalls() = default;

    // SurfaceBase::GetGameWidth and GetGameHeight of the screen's view.
    virtual int32_t SurfaceWidth();
    virtual int32_t SurfaceHeight();

    // The floor's overlays over the sorted scene.
    // Default: the floor's (FloorCalls).
    virtual void DrawSucretOnTableAllGauge(Graphics* g);
    virtual void DrawAllFukidashi(Graphics* /*g*/) {}
    virtual void DrawAllTrendGauge(Graphics* /*g*/) {}
    virtual void DrawRareMochiEffect(Graphics* /*g*/, int32_t /*v*/) {}
    virtual void DrawCustomerForcedEffect(Graphics* /*g*/, int32_t /*v*/) {}
    virtual void DrawMakeCoffeeEffect(Graphics* /*g*/, int32_t /*v*/) {}
    virtual void DebugDrawRival(Graphics* /*g*/) {}
    // The board game's map.
    virtual void DrawSugorokuMap(Graphics* /*g*/) {}
    // The trip: the truck's departure or return animation runs, the mini
    // panel, the trip's end time and the progress.
    virtual bool CheckMailOrderNow() { return false; }
    virtual void DrawMiniMoveSalesParam(Graphics* /*g*/, int32_t /*y*/, bool /*ended*/) {}
    virtual int64_t GetMoveSalesEndTime() { return 0; }
    virtual void DrawMailOrderProgress(Graphics* /*g*/, int32_t /*h*/) {}
    // The news page with the report board (GameForm::DrawMonthlyNews3); the
    // default is the screen's own (MonthlyReport.h).
    virtual void DrawMonthlyNews3(Graphics* g, bool a, bool b);
    // GameForm::DrawScreenBlack.
    virtual void DrawScreenBlack(Graphics* g);
    // GameForm::HideBottomInfo: the bottom bar is hidden.
    virtual bool HideBottomInfo();
    // The running plan's bar (MonthlyReport.h).
    virtual void DrawInvestProgressGauge(Graphics* g, int32_t x, int32_t y);
    // GameForm::DrawYoubiInfo2 (nothing without a Graphics).
    virtual void DrawYoubiInfo2(Graphics* g, int32_t x, int32_t y, int32_t weekday);

    // GameForm::Draw.
    virtual void Draw(GameForm& form, Graphics* g);

    static SceneCalls& Get() { return *Slot(); }
    static void Install(SceneCalls* calls);

  private:
    static SceneCalls*& Slot();
};

}  // namespace game::main
