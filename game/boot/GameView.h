#pragma once
// The game's two touch surfaces: the game view, in which every game form
// registers its touch areas while it draws, and the emulated key pad.
//
// A registration draws the standard controls itself (arrows, plus and minus,
// the track bar knob), widens the area by the margins of its id, fits it to
// the screen and to the drawing scale, draws the touch highlights and pulls
// colliding neighbours apart. The view offers each touch to the top form
// first and turns what the form lets through into key presses or touch
// values by the touched area's id.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "framework/core/Object.h"
#include "framework/input/Surface.h"
#include "framework/input/Touch.h"
#include "framework/render/Font.h"
#include "game/boot/GamePad.h"

namespace tovel::vanta::form {
class FormBase;
}
namespace tovel::vanta::ui {
class Image;
class Seb;
}  // namespace tovel::vanta::ui
namespace tovel::vanta::util {
class JarInflater;
}

namespace game::boot {

class TouchEffect;
class TouchEffectManager;

class GameView : public tovel::vanta::ui::SurfaceBase {
  public:
    using Graphics = tovel::vanta::ui::Graphics;
    using Image = tovel::vanta::ui::Image;
    using Seb = tovel::vanta::ui::Seb;
    using TouchComponent = tovel::vanta::ui::TouchComponent;
    using TouchEvent = tovel::vanta::ui::TouchEvent;
    using TouchOption = tovel::vanta::ui::TouchOption;
    using FormBase = tovel::vanta::form::FormBase;
    // Every form answers touch values.
    using TouchValueAccessor = FormBase;

    // Area ids: what kind of control an area is.
    static constexpr int32_t ID_TITLEMENU = 0, ID_DLGPAGE = 1, ID_DLGCMD = 2, ID_DLGSEL = 3,
                             ID_KEYCLICK = 4, ID_KEYPRESS = 5, ID_KEYDOWN = 6, ID_KEYUP = 7,
                             ID_MAINMENU = 8, ID_SUBMENU = 9, ID_LIST = 10, ID_SLIST = 11,
                             ID_VSCROLLBAR = 12, ID_VSCROLLBTN = 13, ID_VSCROLLBAR2 = 14,
                             ID_VSCROLLBAR3 = 15, ID_UNMARKER = 16, ID_CAMERA = 17, ID_ARROW = 18,
                             ID_TRACKBAR = 19, ID_PLUS = 20, ID_MINUS = 21, ID_OVER = 22,
                             ID_ARROWPRESS = 23, ID_NOTES = 24, ID_NEXT = 25, ID_PREV = 26,
                             ID_NEXT2 = 27, ID_PREV2 = 28, ID_PLUS2 = 29, ID_MINUS2 = 30,
                             ID_ARROWSCROLL = 31, ID_DLGPAGE2 = 32, ID_DRUG_CLICK = 33,
                             ID_DRUG_SEL = 34, ID_ENTER = 35, ID_UP = 36, ID_SCREEN_SHOT = 37;
    static constexpr int32_t ID_COUNT = 38;

    // Columns of TOUCHPARAMS: margins outside the rectangle, whether areas of
    // the id are pulled apart when they overlap, whether they are clipped to
    // the screen.
    static constexpr int32_t TPARAM_LEFT = 0, TPARAM_RIGHT = 1, TPARAM_TOP = 2, TPARAM_BOTTOM = 3,
                             TPARAM_COLLISION = 4, TPARAM_SCREEN = 5;
    static constexpr std::array<std::array<int32_t, 6>, ID_COUNT> TOUCHPARAMS{{
        {10, 10, 10, 10, 1, 1},     // 0 title menu
        {120, 120, 120, 20, 1, 1},  // 1 dialog page
        {31, 31, 18, 18, 1, 1},     // 2 dialog command
        {16, 16, 8, 8, 1, 1},       // 3 dialog choice
        {0, 0, 0, 0, 0, 1},         // 4 key click
        {0, 0, 0, 0, 1, 1},         // 5 key press
        {0, 0, 0, 0, 1, 1},         // 6 key down
        {0, 0, 0, 0, 1, 1},         // 7 key up
        {40, 40, 10, 10, 1, 1},     // 8 main menu
        {40, 40, 10, 10, 1, 1},     // 9 sub-menu
        {240, 240, 10, 10, 1, 1},   // 10 list
        {80, -10, 3, 3, 1, 1},      // 11 scroll list
        {20, 40, 0, 0, 0, 1},       // 12 scroll bar
        {0, 0, 0, 0, 0, 0},         // 13 scroll button
        {20, 40, 0, 0, 0, 1},       // 14 scroll bar 2
        {20, 40, 0, 0, 0, 1},       // 15 scroll bar 3
        {0, 0, 0, 0, 0, 1},         // 16 un-marker
        {0, 0, 0, 0, 0, 1},         // 17 camera
        {0, 0, 0, 0, 1, 1},         // 18 arrow
        {0, 0, 0, 0, 0, 0},         // 19 track bar
        {0, 0, 0, 0, 1, 1},         // 20 plus
        {0, 0, 0, 0, 1, 1},         // 21 minus
        {0, 0, 0, 0, 1, 1},         // 22 over
        {0, 0, 0, 0, 1, 1},         // 23 arrow press
        {0, 0, 0, 0, 1, 1},         // 24 notes
        {0, 0, 0, 0, 1, 1},         // 25 next
        {0, 0, 0, 0, 1, 1},         // 26 previous
        {0, 0, 0, 0, 1, 1},         // 27 next 2
        {0, 0, 0, 0, 1, 1},         // 28 previous 2
        {0, 0, 0, 0, 1, 1},         // 29 plus 2
        {0, 0, 0, 0, 1, 1},         // 30 minus 2
        {0, 0, 0, 0, 0, 0},         // 31 arrow scroll
        {120, 120, 120, 5, 1, 1},   // 32 dialog page 2
        {10, 10, 5, 5, 1, 1},       // 33 drag click
        {0, 0, 0, 0, 1, 1},         // 34 drag choice
        {10, 10, 10, 10, 1, 0},     // 35 enter
        {0, 0, 0, 0, 1, 1},         // 36 up
        {0, 0, 0, 0, 1, 1},         // 37 screen shot
    }};

    // Value kinds, the upper 16 bits of an area's touch value.
    static constexpr int32_t VALUE_KEY = 0x10000, VALUE_SELECT = 0x20000, VALUE_SELMENU = 0x30000,
                             VALUE_SCROLL = 0x40000, VALUE_BUILDCATEGORY = 0x50000,
                             VALUE_QUALITY = 0x60000, VALUE_GAMESPEED = 0x70000,
                             VALUE_BGM_VOLUME = 0x80000, VALUE_SE_VOLUME = 0x90000,
                             VALUE_CURRENCY = 0xA0000, VALUE_ORIENTATION = 0xB0000,
                             VALUE_SELECT_EQUIP = 0xC0000, VALUE_SELECT_MOVESWEETS = 0xD0000,
                             VALUE_SELECT_CLERK = 0xE0000, VALUE_SELECT_EQUIP_ITEM = 0xF0000,
                             VALUE_LIST_DECO_NOW = 0x100000, VALUE_LIST_SAUCE_NOW = 0x110000,
                             VALUE_LIST_MAIN_NOW = 0x120000, VALUE_MAIN_MENU_SELECT = 0x130000,
                             VALUE_INFO_SELECT_NOW = 0x160000, VALUE_SELECT_ROLE = 0x170000,
                             VALUE_SELECT_PLAN = 0x180000, VALUE_SELECT_AND_TOUCH_LIST = 0x190000,
                             VALUE_USE_MEDAL_SELECT = 0x1A0000,
                             VALUE_GAME_MAIN_MENU_SELECT = 0x1B0000,
                             VALUE_GAME_SUB_MENU_SELECT = 0x1C0000, VALUE_SELECT_TIME = 0x1D0000,
                             VALUE_SELECT_INTERIOR = 0x1E0000;

    // Key ids; the key bit is 1 << id.
    static constexpr int32_t KEYID_0 = 0, KEYID_1 = 1, KEYID_2 = 2, KEYID_3 = 3, KEYID_4 = 4,
                             KEYID_5 = 5, KEYID_6 = 6, KEYID_7 = 7, KEYID_8 = 8, KEYID_9 = 9,
                             KEYID_ASTERISK = 10, KEYID_POUND = 11, KEYID_LEFT = 16, KEYID_UP = 17,
                             KEYID_RIGHT = 18, KEYID_DOWN = 19, KEYID_SELECT = 20, KEYID_SOFT1 = 21,
                             KEYID_SOFT2 = 22, KEYID_SOFT3 = 23, KEYID_SOFT4 = 24, KEYID_USER1 = 25,
                             KEYID_USER2 = 26, KEYID_USER3 = 27, KEYID_USER4 = 28, KEYID_USER5 = 29,
                             KEYID_USER6 = 30;

    // The control textures: rows of TEXTURES.
    static constexpr int32_t TEX_LEFT_ARW = 0, TEX_RIGHT_ARW = 1, TEX_LEFT_ARW_L = 2,
                             TEX_RIGHT_ARW_L = 3, TEX_MINUS = 4, TEX_PLUS = 5, TEX_MINUS_L = 6,
                             TEX_PLUS_L = 7, TEX_MARKER_LEFT = 8, TEX_MARKER_CENTER = 9,
                             TEX_MARKER_RIGHT = 10, TEX_TRACK_BAR = 11, TEX_NOTES = 12;
    // Columns: the image, the offset from the point drawn at (design
    // pixels), the source rectangle in an image of IMAGE_WIDTH.
    static constexpr int32_t T_IMG = 0, T_X = 1, T_Y = 2, T_U = 3, T_V = 4, T_W = 5, T_H = 6;
    static constexpr std::array<std::array<int32_t, 7>, 13> TEXTURES{{
        {0, -5, -8, 0, 57, 15, 20},
        {0, -4, -8, 15, 57, 15, 20},
        {0, -9, -12, 31, 57, 20, 26},
        {0, -6, -12, 52, 57, 20, 26},
        {0, -11, -11, 1, 85, 22, 21},
        {0, -11, -11, 24, 85, 22, 21},
        {0, -14, -14, 47, 85, 28, 28},
        {0, -14, -14, 76, 85, 28, 28},
        {0, 0, 0, 70, 1, 7, 26},
        {0, 0, 0, 78, 1, 8, 26},
        {0, 0, 0, 87, 1, 7, 26},
        {0, -2, -13, 73, 57, 9, 23},
        {1, 0, 0, 0, 0, 63, 22},
    }};
    static constexpr std::array<const char16_t*, 2> FILENAMES{u"buttoneffect.png", u"notes.png"};
    static constexpr std::array<int32_t, 2> IMAGE_WIDTH{128, 63};
    // Textures are drawn at three quarters of their design size.
    static constexpr float TEXTURE_SCALE = 0.75f;

    // The installed view, else the one made on first use.
    static GameView* GetInstance();
    // Installs view (not owned; null puts the built-in one back). The class-
    // wide state back to its start: marker, pass counter, the bottom-menu
    // fields, the textures, the tap effects. Nothing calls these two; the
    // tests do (the program keeps its one view for the process).
    static void SetInstance(GameView* view);
    static void ForgetProcess();

    // ---- the shared drawing's registrations ----
    // A touch area with the bounds of a frame of a common sprite set, the
    // frame drawn there unless the view draws its own arrow (the page-arrow
    // ids 1, 18, 23 and 32); nothing when the set has no such frame.
    struct SetTouch {
        int32_t id = 0, x = 0, y = 0, seb = 0, frame = 0, value = 0;
        bool hasMargins = false;
        int32_t marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
    };
    static void AddSetTouch(Graphics* g, const SetTouch& t);
    // A scroll-bar area of id 12, the list's figures as its option's arguments.
    struct ListScroll {
        int32_t x = 0, y = 0, w = 0, h = 0, value = 0;
        int32_t num = 0, showMax = 0, selectValueType = 0;
    };
    static void AddListScroll(Graphics* g, const ListScroll& t);
    static void AddScaledListScroll(double scale, Graphics* g, const ListScroll& t);
    // The installed view's game height.
    static int32_t ViewGameHeight() { return GetInstance()->GetGameHeight(); }

    GameView();
    // Nothing calls it: the built-in view lives for the process.
    ~GameView() override;

    // ---- registration (on the installed view) ----
    // The whole game area, nothing drawn.
    static TouchComponent* AddTouch(int32_t id) { return AddTouch(id, 0, nullptr); }
    static TouchComponent* AddTouch(int32_t id, int32_t value) {
        return AddTouch(id, value, nullptr);
    }
    static TouchComponent* AddTouch(int32_t id, TouchOption* opt) { return AddTouch(id, 0, opt); }
    static TouchComponent* AddTouch(int32_t id, int32_t value, TouchOption* opt);
    // A rectangle in the coordinates of g.
    static TouchComponent* AddTouch(Graphics* g, int32_t id, int32_t x, int32_t y, int32_t w,
                                    int32_t h, int32_t value = 0, TouchOption* opt = nullptr);
    // The image's source rectangle (u, v, w, h) drawn at (x, y), then registered there.
    // Nothing calls it.
    static TouchComponent* AddTouch(Graphics* g, int32_t id, Image* img, int32_t x, int32_t y,
                                    int32_t u, int32_t v, int32_t w, int32_t h, int32_t value = 0,
                                    TouchOption* opt = nullptr);
    // The bounding rectangle of a sprite frame moved by (x, y); page arrows
    // (ids 1, 18, 23, 32) draw the view's arrow there, id 31 the frame itself.
    static TouchComponent* AddTouch(Graphics* g, int32_t id, int32_t x, int32_t y, Seb* seb,
                                    int32_t frame, int32_t value = 0, TouchOption* opt = nullptr);
    // The sprite form; while the making screen suspends its arrows they are
    // drawn and nothing is registered. The scale is not used.
    static TouchComponent* AddScaledTouch(double scale, Graphics* g, int32_t id, int32_t x,
                                          int32_t y, Seb* seb, int32_t frame, int32_t value,
                                          TouchOption* opt);

    // The worker of every registration; null when nothing was registered.
    virtual TouchComponent* _addTouch(Graphics* g, int32_t id, int32_t x, int32_t y, int32_t w,
                                      int32_t h, int32_t value, TouchOption* opt);

    // The form manager closes registration under the top form; two menu
    // windows, one over the other, both register.
    bool CanForceRegistTouch(FormBase* form) override;
    using SurfaceBase::CanForceRegistTouch;
    void BeginTouchRegist(Graphics* g) override;
    void EndTouchRegist(Graphics* g) override;

    // ---- scroll controls ----
    struct ScrollThumb {
        int32_t y = 0, h = 0;
    };
    // Draws the thumb of a bar whose track is (x, y, w, h); value is the
    // first visible row, maximum the last row, largeChange the visible rows,
    // touch whether the bar is dragged, type 0 (id 12) or 1 (id 14). Nothing
    // when the thumb would be under a pixel.
    static std::optional<ScrollThumb> DrawVerticalScroll(Graphics* g, int32_t x, int32_t y,
                                                         int32_t w, int32_t h, int32_t value,
                                                         int32_t maximum, int32_t largeChange,
                                                         bool touch, int32_t type);
    // The scroll-bar registration of the shared scaled drawing; the scale is
    // not used, the second form truncates its coordinates.
    static TouchComponent* AddScaledScrollTouch(double scale, Graphics* g, int32_t id, int32_t x,
                                                int32_t y, int32_t w, int32_t h, int32_t value,
                                                TouchOption* opt);
    // Nothing calls it.
    static TouchComponent* AddScaledScrollTouch2(double scale, Graphics* g, int32_t id, double x,
                                                 double y, double w, double h, int32_t value,
                                                 TouchOption* opt);
    TouchComponent* _addScaledScrollTouch(Graphics* g, int32_t id, int32_t x, int32_t y, int32_t w,
                                          int32_t h, int32_t value, TouchOption* opt);
    // ---- marker ----
    static void ClearMarker();
    static bool CheckMarker(int32_t id, int32_t value) {
        return CheckMarker(TouchComponent::GetKey(id, value));
    }
    static bool CheckMarker(int64_t key);
    // Queues a marker outline {type, x, y, w, h} with g's drawing scale.
    void AddDelayPaintBuffer(Graphics* g, const std::array<int32_t, 5>& paint);

    // ---- touch values ----
    static bool CheckHitRect(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2, int32_t y2,
                             int32_t w2, int32_t h2) {
        return x1 + w1 >= x2 && x2 + w2 >= x1 && y2 + h2 >= y1 && y1 + h1 >= y2;
    }
    // The top form of the form stack (null when empty).
    static TouchValueAccessor* GetTouchValueAccessor();
    static int32_t Get(TouchValueAccessor* va, int32_t type);
    static int32_t Get(int32_t type) { return Get(GetTouchValueAccessor(), type); }
    static void Set(TouchValueAccessor* va, int32_t type, int32_t value, const TouchComponent* c);
    static void Set(TouchValueAccessor* va, int32_t value, const TouchComponent* c) {
        Set(va, Kind(value), int16_t(value & 0xFFFF), c);
    }
    static void Set(int32_t type, int32_t value, const TouchComponent* c) {
        Set(GetTouchValueAccessor(), type, value, c);
    }
    static void Set(int32_t value, const TouchComponent* c) {
        Set(GetTouchValueAccessor(), value, c);
    }
    static constexpr int32_t Join(int32_t type, int32_t v) {
        const int32_t k = (type >= -32768 && type <= 32767) ? type : (type >> 16);
        return int32_t(uint32_t(k) << 16) | (v & 0xFFFF);
    }
    static constexpr int32_t Kind(int32_t value) { return int32_t(uint32_t(value) & 0xFFFF0000u); }

    // ---- dispatch ----
    void OnTouchEvent(TouchEvent& evt) override;
    // The first of the option's keys, else defaultKey.
    static int32_t GetKey(const TouchComponent* c, int32_t defaultKey);
    void OnKeyDown(int32_t /*key*/) override { ClearMarker(); }
    using SurfaceBase::OnKeyDown;

    // ---- drawing and textures ----
    void Draw(Graphics* g) override;
    // The textures from the surface archive; a missing entry stays null.
    static void Load(tovel::vanta::util::JarInflater& jar);
    static Image* GetImage(int32_t index);
    static void DrawScaledImage(Graphics* g, float x, float y, float w, float h, int32_t imgId);
    static void DrawImage(Graphics* g, float x, float y, int32_t imgId);
    // {x offset, y offset, width, height} as drawn. Nothing calls it.
    static std::array<float, 4> GetImageRect(int32_t imgId);
    // A tap effect on this surface with the texture (-1: none).
    TouchEffect* AddEffect(int32_t id, int32_t x, int32_t y, int32_t imgId,
                           const TouchComponent* c);
    // The same, starting at (x, y) without the texture's offset.
    TouchEffect* AddEffectCommand(int32_t id, int32_t x, int32_t y, int32_t imgId,
                                  const TouchComponent* c);
    // The keypad frame's side soft-key strip over the view, in view pixels.
    // Nothing calls it but the unused temporary strip render.
    int32_t GetSideSoftWidth();

    bool IsGameSurface() override { return true; }
    // Nothing calls it: the surface set never asks.
    void RotateClear() override { ClearMarker(); }
    core::String SurfaceName() const override { return core::String(u"GameView"); }

    // Marker and pass state (class-wide through the one view).
    int64_t markComponentKey_ = -1;
    int32_t markComponentFrame_ = 0;
    bool addScrollMargin_ = false;
    int32_t loopFrame_ = 0;
    tovel::vanta::ui::Font font_;

    // The shop screen's bottom menu.
    static inline int32_t beforeAndroidMenu = 0;
    static inline int32_t nowAndroidMenu = 0;
    static inline bool changeAndroidMenu = false;

    // Debug builds: an option registered twice in one pass is a caller's
    // fault, since the registry changes the option in place.
    static inline int32_t duplicateOptionCount_ = 0;

  private:
    using Outline = std::array<int32_t, 6>;  // type, x, y, w, h, scale × 100

    // Nothing calls it; only the tests' ForgetProcess does.
    static void ResetImages();
    TouchComponent* RegisterSprite(Graphics* g, int32_t id, int32_t x, int32_t y, Seb* seb,
                                   int32_t frame, int32_t value, TouchOption* opt, bool registers);
    TouchEffect* StartEffect(int32_t id, int32_t x, int32_t y, int32_t imgId,
                             const TouchComponent* c, bool offset);
    void DrawOverlays(Graphics* g);
    bool RegistersNowAsTop();
    void DrawControls(Graphics* g, int32_t id, int32_t& x, int32_t& y, int32_t& w, int32_t& h,
                      int32_t value, TouchOption* opt);
    void ScrollBarControl(Graphics* g, int32_t id, int32_t& x, int32_t& y, int32_t& w, int32_t& h,
                          int32_t value, TouchOption* opt);
    void ScrollListStep();
    bool RegistersNow();
    void DrawHighlights(Graphics* g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
                        int32_t ox, int32_t oy, int32_t value, TouchOption* opt);
    void SplitOverlaps(TouchComponent* n);
    void PaintMarkers(Graphics* g);
    void NoteOption(TouchOption* opt);
    void MarkerStep(const TouchComponent* c, int32_t key);
    void TapEffect(const TouchComponent* c, int32_t v, int32_t texture);

    void OnTouchTitleMenu(int32_t type, int32_t v, TouchEvent& e);
    void OnTouchDlgPage(int32_t type, int32_t v, TouchEvent& e);
    void OnTouchDlgCmd(int32_t type, int32_t v, TouchEvent& e);
    void OnTouchDlgSel(int32_t type, int32_t v, TouchEvent& e);
    void OnTouchKeyClick(int32_t type, int32_t v, TouchEvent& e);
    void OnTouchKeyPress(int32_t type, int32_t v, TouchEvent& e);
    void OnTouchKeyDown(int32_t type, int32_t v, TouchEvent& e);
    void OnTouchNextPrev(int32_t type, int32_t v, TouchEvent& e);
    void OnTouchNextPrev2(int32_t type, int32_t v, TouchEvent& e);
    void OnTouchTrackBar(int32_t type, int32_t v, TouchEvent& e);
    void OnTouchMainMenu(int32_t type, int32_t v, TouchEvent& e);
    void OnTouchUnMarker(int32_t type, int32_t v, TouchEvent& e);
    void OnTouchScrollList(int32_t type, int32_t v, TouchEvent& e);
    void OnTouchVScrollBar(int32_t type, int32_t v, TouchEvent& e);
    void OnTouchVScrollButton(int32_t type, int32_t v, TouchEvent& e);
    // No drawing registers ids 7, 22 or 31, and id 33 only the unused
    // camera command. Nothing calls these four.
    void OnTouchDrugClick(int32_t type, int32_t v, TouchEvent& e);
    void OnTouchKeyUp(int32_t type, int32_t v, TouchEvent& e);
    void OnTouchArrowScroll(int32_t type, int32_t v, TouchEvent& e);
    void OnTouchOver(int32_t type, int32_t v, TouchEvent& e);

    std::vector<Outline> delayPaintBuffer_;
    std::vector<const TouchOption*> passOptions_;  // debug builds: options of this pass
    bool scaledScroll_ = false;                    // inside _addScaledScrollTouch
};

}  // namespace game::boot
