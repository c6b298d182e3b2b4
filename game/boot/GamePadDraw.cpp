// The keypad frame's drawing: the strips above and below the game view, the
// keys of the current mode, the clock, the battery and the version.

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <string_view>

#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/app/MyConfig.h"
#include "framework/core/Config.h"
#include "framework/core/JCalendar.h"
#include "framework/core/JSystem.h"
#include "framework/lang/Language.h"
#include "framework/render/Canvas.h"
#include "framework/render/Font.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "game/boot/GamePad.h"
#include "game/boot/GameView.h"
#include "game/boot/SubFormBase.h"
#include "game/state/AppData.h"

namespace game::boot {

using tovel::common::cfg::Config;
using tovel::vanta::form::FormManagerBase;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Font;

namespace {

// One bit per key, the value AddTouch registers and OnTouchEvent passes to the canvas. The
// developer keys use the lower bits 1, 16, 64 and 1024, clear of these.
constexpr int32_t KEY_LEFT = 0x10000, KEY_UP = 0x20000, KEY_RIGHT = 0x40000, KEY_DOWN = 0x80000,
                  KEY_SELECT = 0x100000, KEY_SOFT1 = 0x200000, KEY_SOFT2 = 0x400000,
                  KEY_SOFT3 = 0x800000, KEY_SOFT4 = 0x1000000;

bool Capturing() {
    FormManagerBase* m = FormManagerBase::GetInstance();
    return m && m->IsCapturing();
}

bool NonEmpty(const core::String& s) {
    return !s.IsNull() && s.size() > 0;
}

// Folds A to Z and leaves other characters alone, so "SITE" matches "site" while the kana name has
// to match exactly.
bool SameIgnoringCase(std::u16string_view a, std::u16string_view b) {
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [&lower](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

bool MenuWindowOnTop() {
    FormManagerBase* m = FormManagerBase::GetInstance();
    const auto top = m ? m->GetTopForm() : core::Ref<tovel::vanta::form::FormBase>();
    if (!top || top->GetId() != state::AppData::FORMID_SUB)
        return false;
    // The cast guards against a form that has this id without being a SubFormBase. w is a bare
    // pointer, valid because top holds the reference.
    auto* w = dynamic_cast<SubFormBase*>(top.get());
    return w && w->IsMenu();
}

}  // namespace

bool GamePad::Web() const {
    const core::String& left = Canvas::GetInstance()->GetSoftLabelL();
    if (left.IsNull())
        return false;
    for (const char16_t* name : WEB_NAMES)
        if (SameIgnoringCase(left.view(), name))
            return true;
    return false;
}

void GamePad::DrawScaledImage(Graphics* g, float x, float y, float w, float h, int32_t imgId) {
    if (imgId < 0 || imgId >= TEX_COUNT)
        return;
    const Texture& t = TEXTURES[size_t(imgId)];
    Image* image = GetImage(t.img);
    if (!image || image->GetWidth() <= 0)
        return;  // a missing picture draws nothing
    const float r = float(image->GetWidth()) / float(IMAGE_WIDTH[size_t(t.img)]);
    // Rounds to whole pixels of the loaded picture: at 768 over 512 the factor is 1.5 and u 75
    // becomes 113. The offsets and the target size are in drawing units, so the factor is not
    // applied to them.
    const auto round = [r](int32_t v) { return int32_t(std::floor(r * float(v) + 0.5f)); };
    g->DrawScaledImage(image, x + float(t.x), y + float(t.y), w, h, round(t.u), round(t.v),
                       round(t.w), round(t.h));
}

void GamePad::DrawImage(Graphics* g, float x, float y, int32_t imgId) {
    // Keys without a picture pass -1, which has to stop here before the table is indexed.
    if (imgId < 0 || imgId >= TEX_COUNT)
        return;
    const Texture& t = TEXTURES[size_t(imgId)];
    DrawScaledImage(g, x, y, float(t.w), float(t.h), imgId);
}

void GamePad::Draw(Graphics* g) {
    const Font saved = g->GetFont();
    const float ox = g->GetOriginFX(), oy = g->GetOriginFY();
    Font::PushLocalizeSetting(false);
    // Declared after the push, so its destructor pops the setting however Draw ends, exceptions
    // included. It refers to saved, which is declared earlier and so outlives it.
    struct Restore {
        Graphics* g;
        const Font& font;
        float ox, oy;
        ~Restore() {
            g->SetOrigin(ox, oy);
            g->Scale(100);
            g->ClearRenderRect();
            Font::PopLocalizeSetting();
            g->SetFont(font);
        }
    } restore{g, saved, ox, oy};
    g->SetRenderRect(GetX(), GetY(), GetWidth(), GetHeight());
    g->Scale(100);
    g->SetFont(font_);
    const bool web = Web();

    const GameView* view = GameView::GetInstance();
    // gap is the strip above the game view and J the strip below it. A pad 800 high from 0 with a
    // view from 50 to 650 gives gap 50 and J 150.
    const int32_t gap = view->GetY() - GetY();
    const int32_t J = (GetY() + GetHeight()) - (view->GetY() + view->GetHeight());
    const float fw = float(GetWidth()), fh = float(GetHeight());
    if (gap >= 1) {
        // A strip taller than the 50 high picture stretches it. A shorter one keeps the picture's
        // height and aligns its bottom to the view: gap 30 draws at y -20, and the render
        // rectangle cuts off the top.
        const int32_t h = TEXTURES[TEX_BG_HIDE2_TOP].h;
        if (gap >= h)
            DrawScaledImage(g, 0, 0, fw, float(gap), TEX_BG_HIDE2_TOP);
        else
            DrawScaledImage(g, 0, float(gap - h), fw, float(h), TEX_BG_HIDE2_TOP);
    }
    if (mode_ == MODE_FULL) {
        DrawScaledImage(g, 0, fh - float(J) - 0.5f, fw, float(J), TEX_BG_SHOW);
    } else if (mode_ == MODE_PLAIN && J >= 1) {
        // The picture is 90 high. With J 60 it is drawn 91 high and the rest falls outside the
        // render rectangle; with J 120 it stretches to 121.
        const int32_t h = TEXTURES[TEX_BG_HIDE2_BOTTOM].h;
        DrawScaledImage(g, 0, fh - float(J) - 1, fw, float(J >= h ? J + 1 : h + 1),
                        TEX_BG_HIDE2_BOTTOM);
    }

    const float ratio = GetScaleRatio();
    g->Scale(ratio);
    // Converts to the pad's units for the mode methods. At ratio 300 a surface 960 wide and 2400
    // high with J 270 gives N 320, M 800 and L 90; fractions are cut off.
    const int32_t L = int32_t(float(J) * 100 / ratio);
    const int32_t M = int32_t(fh * 100 / ratio);
    const int32_t N = int32_t(fw * 100 / ratio);
    switch (mode_) {
        case MODE_FULL:
            DrawFull(g, L, M, web);
            break;
        case MODE_PLAIN:
            DrawPlain(g, L, M, N, web);
            break;
        case MODE_OVERLAP:
            DrawOverlap(g, M, N, web);
            break;
        default:
            break;
    }
}

void GamePad::DrawSideKeys(Graphics* g, float leftX, float rightX, float y, float noticeX,
                           float noticeY, bool web) {
    const Canvas* canvas = Canvas::GetInstance();
    if (web) {
        // Both left keys send KEY_SOFT1; the separate id brings the icon and the long press in
        // OnTouchEvent. Web() has already matched the label, so no empty check is needed.
        AddTouch(g, leftX, y, ID_WEB, KEY_SOFT1, true);
        DrawImage(g, noticeX, noticeY,
                  tovel::vanta::util::Language::Japanese() ? TEX_COPYLIGHT : TEX_COPYLIGHT_EN);
    } else {
        AddTouch(g, leftX, y, ID_SOFT1, KEY_SOFT1, NonEmpty(canvas->GetSoftLabelL()));
    }
    AddTouch(g, rightX, y, ID_SOFT2, KEY_SOFT2, NonEmpty(canvas->GetSoftLabelR()));
}

void GamePad::DrawFull(Graphics* g, int32_t L, int32_t M, bool web) {
    // Moves y 0 to the top of the lower strip. AddTouch adds this origin back in when it registers
    // the areas.
    g->SetOrigin(0, float(M - L));
    AddTouch(g, 104, 0, ID_UP, KEY_UP, true);
    AddTouch(g, 106, 107, ID_DOWN, KEY_DOWN, true);
    AddTouch(g, 79, 27, ID_LEFT, KEY_LEFT, true);
    AddTouch(g, 186, 25, ID_RIGHT, KEY_RIGHT, true);
    AddTouch(g, 121, 41, ID_SELECT, KEY_SELECT, true);
    if (Config::DEBUG && !hideDebugButton_ && !Capturing()) {
        AddTouch(g, 5, 80, ID_DEBUG, 1, true);
        AddTouch(g, 243, 110, ID_SKIP, 16, true);
        if (!Config::PTW) {
            AddTouch(g, 243, 90, ID_DIALOG, 64, true);
            AddTouch(g, 243, 64, ID_HITTEST, 0, true);
        }
    }
    DrawSideKeys(g, 5, 243, 7, 15, 48, web);
    DrawWatch(g, 320, 143);
    DrawBattery(g, 292, 142);
}

void GamePad::DrawPlain(Graphics* g, int32_t L, int32_t M, int32_t N, bool web) {
    g->SetOrigin(0, float(M - L));
    const float row = Config::DEBUG ? 4 : 7;
    DrawSideKeys(g, 5, 243, row, 15, 48, web);

    const Canvas* canvas = Canvas::GetInstance();
    const core::String& label2 = canvas->GetSoftLabel(2);
    const core::String& label3 = canvas->GetSoftLabel(3);
    if (!label2.IsNull() && !label3.IsNull()) {
        // With N 320 the centres are 121 and 198.5, so the 73 wide buttons start at 85 and 162.5
        // and fit between the side keys at 5 and 243.
        const float c1 = GetDivisionArea(5, float(N - 5), 0, 1, 4).center;
        const float c2 = GetDivisionArea(5, float(N - 5), 0, 2, 4).center;
        AddTouch(g, c1 - 36, row, ID_SOFT3, KEY_SOFT3, NonEmpty(label2));
        AddTouch(g, c2 - 36, row, ID_SOFT4, KEY_SOFT4, NonEmpty(label3));
    } else if (!label2.IsNull() || !label3.IsNull()) {
        // A label that isn't null takes the slot even if it is empty; NonEmpty then greys the key.
        // The key value goes with the label chosen.
        const bool two = !label2.IsNull();
        AddTouch(g, float(N / 2 - 36), row, ID_SOFTM, two ? KEY_SOFT3 : KEY_SOFT4,
                 NonEmpty(two ? label2 : label3));
    }

    if (hide_) {
        // A bare strip that brings the developer row back.
        AddTouchComponent(ID_HIDE, 0, L + (M - L) - 30, GetWidth(), 35, 0);
    } else if (Config::DEBUG && !hideDebugButton_ && !Capturing()) {
        static constexpr std::array<std::array<int32_t, 7>, 2> pages{{
            {ID_OPTION, ID_HITTEST, ID_LAYOUT, ID_DEBUG, ID_SKIP, ID_SLOW, ID_HIDE},
            {ID_OPTION, ID_CAPTCHA, ID_PAUSE, -1, ID_SKIP, -1, -1},
        }};
        // SetOptionPage stores whatever it is given, so the index is clamped before use.
        const auto& slots = pages[size_t(std::clamp(optionPage_, 0, 1))];
        for (int32_t k = 0; k < 7; ++k) {
            const int32_t id = slots[size_t(k)];
            if (id < 0)
                continue;
            const Division cell = GetDivisionArea(3, float(N - 3), 0, k, 7);
            // 19 is half the 38 wide small button. With N 320 the cell for k = 1 runs from 47 to
            // 92, which puts x at 50.5.
            const float x = k == 0 ? cell.left : k == 3 ? cell.right - 38 : cell.center - 19;
            // Keys registered with 0 send nothing to the canvas; OnTouchEvent acts on their id
            // instead.
            const int32_t key = id == ID_DEBUG ? 1 : id == ID_SKIP ? 16 : id == ID_SLOW ? 1024 : 0;
            AddTouch(g, x, float(L - 21), id, key, true);
        }
    }
    DrawVersion(g);
}

void GamePad::DrawOverlap(Graphics* g, int32_t M, int32_t N, bool web) {
    // The origin isn't moved in this mode, so positions are taken back from M and N: the 85 by 46
    // frames go into the two lower corners.
    DrawImage(g, 0, float(M - 46), TEX_SOFT1_FRAME);
    DrawImage(g, float(N - 85), float(M - 46), TEX_SOFT2_FRAME);
    DrawSideKeys(g, 3, float(N - 76), float(M - 39), 13, float(M - 59), web);
    if (Config::DEBUG)
        AddTouch(g, float(N - 76), float(M - 69), ID_SKIP, 16, true);
    if (MenuWindowOnTop()) {
        DrawWatch(g, float(N + 2), float(M - 58));
        DrawBattery(g, float(N - 26), float(M - 59));
    }
}

void GamePad::DrawWatch(Graphics* g, float x, float y) {
    const int64_t now = java::lang::JSystem::CurrentTimeMillis();
    // Both bounds start at 0, so the first call reads the calendar, and the lower bound also
    // catches a clock set back. At 12:34:56.789 the range starts 56789 ms ago and lasts 60000 ms.
    if (now < watchRangeMin_ || now >= watchRangeMax_) {
        static core::Ref<java::util::JCalendar> calendar = java::util::JCalendar::GetInstance();
        calendar->SetTimeInMillis(now);
        ++calendarReads_;
        watchHour_ = calendar->Get(java::util::JCalendar::HOUR_OF_DAY);
        watchMinute_ = calendar->Get(java::util::JCalendar::MINUTE);
        watchRangeMin_ = now - int64_t(calendar->Get(java::util::JCalendar::SECOND)) * 1000 -
                         calendar->Get(java::util::JCalendar::MILLISECOND);
        watchRangeMax_ = watchRangeMin_ + 60000;
    }
    int32_t h = watchHour_;
    const int32_t m = watchMinute_;
    if (twelveHourClock_) {
        if (h < 12)
            DrawImage(g, x - 81, y, TEX_AM);
        else
            DrawImage(g, x - 81, y + 5, TEX_PM);
        // 13 becomes 1 and 12 becomes 0, so noon reads 0:00 with the PM mark.
        h %= 12;
    }
    DrawImage(g, x - 61, y, TEX_0 + h % 10);
    if (h >= 10)
        DrawImage(g, x - 70, y, TEX_0 + h / 10);
    DrawImage(g, x - 52, y, TEX_COLON);
    DrawImage(g, x - 38, y, TEX_0 + m % 10);
    DrawImage(g, x - 47, y, TEX_0 + m / 10);
}

void GamePad::DrawBattery(Graphics* g, float x, float y) {
    // The plug-in is asked at most once a second: its answer is a new array.
    const int64_t now = java::lang::JSystem::CurrentTimeMillis();
    // INT64_MIN is tested first, since subtracting it from now would overflow. The last test reads
    // again when the clock has been set back.
    if (batteryReadAt_ == INT64_MIN || now - batteryReadAt_ >= 1000 || now < batteryReadAt_) {
        batteryReadAt_ = now;
        auto* app = tovel::vanta::ui::IApplication::GetCurrentApp();
        batteryCharging_ = app && app->IsBatteryCharging();
        batteryLevel_ = app ? app->GetBattery() : 0;
    }
    if (batteryCharging_) {
        DrawImage(g, x, y, TEX_BATTERY_CHARGE);
        return;
    }
    // Integer steps over 14 pictures: 50 gives 7, and 100 gives 14, which the clamp brings back to
    // 13.
    DrawImage(g, x, y, TEX_BATTERY0 + std::clamp(batteryLevel_ * 14 / 100, 0, 13));
}

void GamePad::DrawVersion(Graphics* g) {
    if (cfg::MyConfig::SCREENSHOT_TAKE || !versionVisible_)
        return;
    static const core::String text = [] {
        std::string number = std::to_string(state::AppData::APPLI_VERSION);
        // The point goes after the first digit, so a version number of 105 would read 1.05. The
        // text is built once, on first use.
        number.insert(1, ".");
        return core::String::FromUtf8("ver " + number);
    }();
    const int32_t color = g->GetColor();
    g->SetColor(255, 255, 255);
    g->DrawText(text, 247, Config::DEBUG ? 42 : 45, 60, Graphics::ANCHOR_CENTER);
    g->SetColor(color);
    // The label font stays at the small preset from here on, for every
    // later frame too.
    font_.SetSize(Font::SIZE_SMALL, true);
    g->SetFont(font_);
}

}  // namespace game::boot
