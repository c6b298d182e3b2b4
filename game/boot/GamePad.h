#pragma once
// The keypad frame: the second touch surface beside the game view, standing
// in for a phone's keypad. It draws the arrows, the decide key and up to four
// soft keys with their labels (a whole keypad, a soft-key bar or two corners
// over the view), registers them as touch areas and turns touches on them
// into the key presses a hardware keypad would make. It also shows a clock,
// the battery, the version and, in debug builds, a row of developer keys.

#include <array>
#include <climits>
#include <cstdint>
#include <functional>

#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/input/Surface.h"
#include "framework/input/Touch.h"
#include "framework/render/Font.h"

namespace tovel::vanta::ui {
class Image;
}
namespace tovel::vanta::util {
class JarInflater;
}

namespace game::boot {

class GamePad : public tovel::vanta::ui::SurfaceBase {
  public:
    using Graphics = tovel::vanta::ui::Graphics;
    using Image = tovel::vanta::ui::Image;
    using TouchEvent = tovel::vanta::ui::TouchEvent;

    static constexpr int32_t MODE_FULL = 0, MODE_PLAIN = 1, MODE_OVERLAP = 2;
    // Heights in frame units the surface manager chooses the mode by.
    static constexpr int32_t SIZE_FULL = 160, SIZE_PLAIN_MIN = 40;
    static inline int32_t SIZE_PLAIN = 90;

    // Rows of TEXTURES.
    static constexpr int32_t TEX_BG_SHOW = 0, TEX_BG_HIDE1 = 1, TEX_BG_HIDE2_TOP = 2,
                             TEX_BG_HIDE2_BOTTOM = 3, TEX_BUTTON = 4, TEX_BUTTON_L = 5,
                             TEX_BUTTON_H = 6, TEX_SBUTTON = 7, TEX_SBUTTON_L = 8,
                             TEX_SBUTTON_H = 9, TEX_UP_L = 10, TEX_DOWN_L = 11, TEX_LEFT_L = 12,
                             TEX_RIGHT_L = 13, TEX_SELECT_L = 14, TEX_TOVEL1 = 15, TEX_TOVEL2 = 16,
                             TEX_COPYLIGHT = 17, TEX_COPYLIGHT_EN = 18, TEX_PAD_ON = 19,
                             TEX_PAD_OFF = 20, TEX_SOFT1_FRAME = 21, TEX_SOFT2_FRAME = 22,
                             TEX_AM = 23, TEX_PM = 24, TEX_0 = 25, TEX_COLON = 35,
                             TEX_BATTERY0 = 36, TEX_BATTERY13 = 49, TEX_BATTERY_CHARGE = 50;
    static constexpr int32_t TEX_COUNT = 51;

    // Rows of COMPONENTS; the developer keys follow the keypad's own.
    static constexpr int32_t ID_SOFT1 = 0, ID_SOFT2 = 1, ID_SOFT3 = 2, ID_SOFT4 = 3, ID_SOFTM = 4,
                             ID_WEB = 5, ID_UP = 6, ID_DOWN = 7, ID_LEFT = 8, ID_RIGHT = 9,
                             ID_SELECT = 10, ID_DEBUG = 11, ID_SKIP = 12, ID_DIALOG = 13,
                             ID_HITTEST = 14, ID_SLOW = 15, ID_OPTION = 16, ID_LAYOUT = 17,
                             ID_PAUSE = 18, ID_CAPTCHA = 19, ID_HIDE = 20, ID_PAD_ON = 21,
                             ID_PAD_OFF = 22;
    static constexpr int32_t ID_COUNT = 23;

    // A picture: which image, the offset from the point it is drawn at, the
    // source rectangle in an image of IMAGE_WIDTH.
    struct Texture {
        int32_t img, x, y, u, v, w, h;
    };
    static const std::array<Texture, TEX_COUNT> TEXTURES;
    // A key: extra touch margins, its picture, lit picture and greyed picture
    // (-1: none).
    struct Component {
        int32_t l, r, t, b, tex, texOn, texHide;
    };
    static std::array<Component, ID_COUNT> COMPONENTS;

    static constexpr std::array<const char16_t*, 3> FILENAMES{u"keypad01.png", u"keypad02.png",
                                                              u"battery.png"};
    // The design width of each picture; a first picture of an unexpected
    // width switches to the alternative design.
    static inline std::array<int32_t, 3> IMAGE_WIDTH{512, 512, 128};
    static constexpr std::array<const char16_t*, 3> WEB_NAMES{u"ｻｲﾄ", u"site", u"web"};
    static inline bool versionVisible_ = true;

    // The result of GetDivisionArea.
    struct Division {
        float left = 0, right = 0, center = 0;
    };

    // The installed frame, else the one made on first use.
    static GamePad* GetInstance();
    // Installs pad (not owned; null puts the built-in one back); the class-
    // wide state back to its start (pictures, widths, switches). Nothing
    // calls these two; the tests do (the program keeps its one pad).
    static void SetInstance(GamePad* pad);
    static void ForgetProcess();

    GamePad();
    // Nothing calls it: the built-in pad lives for the process.
    ~GamePad() override;

    // The three pictures from the surface archive; a missing entry stays empty.
    static void Load(tovel::vanta::util::JarInflater& jar);
    static Image* GetImage(int32_t index);

    int32_t GetMode() const { return mode_; }
    void SetMode(int32_t mode) { mode_ = mode; }
    int32_t GetLayoutMode() const { return layoutMode_; }
    void SetLayoutMode(int32_t mode);
    int32_t GetOptionPage() const { return optionPage_; }
    void SetOptionPage(int32_t page) { optionPage_ = page; }

    // Draws key id at (x, y) and registers its area with the key value.
    void AddTouch(Graphics* g, float x, float y, int32_t id, int32_t value, bool enable);
    void AddTouch(Graphics* g, float x, float y, int32_t id) { AddTouch(g, x, y, id, 0, true); }
    void AddTouch(Graphics* g, float x, float y, int32_t id, int32_t value) {
        AddTouch(g, x, y, id, value, true);
    }
    // Cell index of [left, right] cut into max cells with padding between.
    static Division GetDivisionArea(float left, float right, float padding, int32_t index,
                                    int32_t max);

    void OnTouchEvent(TouchEvent& evt) override;
    void Draw(Graphics* g) override;
    bool IsGameSurface() override { return false; }
    // Nothing calls it: the surface set never asks.
    void RotateClear() override {}
    bool IsPadSurface() const override { return true; }
    core::String SurfaceName() const override { return core::String(u"GamePad"); }

    void DrawImage(Graphics* g, float x, float y, int32_t imgId);
    void DrawScaledImage(Graphics* g, float x, float y, float w, float h, int32_t imgId);
    // The clock right-aligned to x, the battery mark, the version text.
    void DrawWatch(Graphics* g, float x, float y);
    void DrawBattery(Graphics* g, float x, float y);
    void DrawVersion(Graphics* g);

    // The project's own setting: the clock in 12-hour form. Off.
    static inline bool twelveHourClock_ = false;

    int32_t mode_ = MODE_PLAIN;
    int32_t layoutMode_ = 0;
    int32_t optionPage_ = 0, optionPageMax_ = 2;
    int64_t webTouchBegin_ = 0, padTouchBegin_ = 0;
    tovel::vanta::ui::Font font_;
    static inline bool hide_ = false;
    static inline bool hideDebugButton_ = false;
    static inline bool visibleTouchRange_ = false;  // developer overlay of the touch areas

  private:
    bool Web() const;
    // The whole keypad is the player's choice, which every start sets back to
    // the bar and only the pad buttons would change, and no mode registers
    // them. Nothing calls it.
    void DrawFull(Graphics* g, int32_t L, int32_t M, bool web);
    void DrawPlain(Graphics* g, int32_t L, int32_t M, int32_t N, bool web);
    void DrawOverlap(Graphics* g, int32_t M, int32_t N, bool web);
    void DrawSideKeys(Graphics* g, float leftX, float rightX, float y, float noticeX, float noticeY,
                      bool web);
    void DrawLabel(Graphics* g, float x, float y, int32_t id, const Texture& t);
    bool LongPress(int64_t& begin, const TouchEvent& evt, int32_t id, int64_t limit);
    // The pad buttons' click; no mode registers them. Nothing calls it.
    void PadSwitch(int32_t mode);
    void Flash(const TouchEvent& evt);

  public:
    int32_t calendarReads_ = 0;  // how often the clock has read the calendar

  private:
    int64_t batteryReadAt_ = INT64_MIN;  // the battery as last read
    int32_t batteryLevel_ = 0;
    bool batteryCharging_ = false;
    core::String optionText_;  // the page text of the developer row
    int32_t optionTextKey_ = -1;
    // The clock's calendar fields, read once a minute.
    int64_t watchRangeMin_ = 0, watchRangeMax_ = 0;
    int32_t watchHour_ = 0, watchMinute_ = 0;
};

}  // namespace game::boot
