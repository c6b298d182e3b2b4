/*
 * Shows a pick list over a dimmed screen and hands back the row number as text. Draw lays out the
 * rows and registers one touch area for each, with the row number packed into its value. The
 * base's touch code writes that number into select_ and clicks the select key, so a tap and a key
 * press end in the same branch of Update. Update moves select_, fills results_ on a choice or on
 * back, and then pops the form.
 */
#include "framework/forms/LanguageSelectForm.h"

#include "framework/core/Config.h"
#include "framework/core/JString.h"
#include "framework/core/Log.h"
#include "framework/forms/LibraryDrawing.h"
#include "framework/forms/LibraryPictures.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Matrix.h"
#include "framework/text/TextLayout.h"

namespace tovel::vanta::form {

using core::String;
using tovel::common::cfg::Config;
using ui::Canvas;
using ui::Graphics;

LanguageSelectForm::LanguageSelectForm(const core::JArray<String>& languages, int32_t index,
                                       const String& customPackLocation)
    : LibraryFormBase(FORMID_LANGUAGESELECT),
      langs_(languages),
      index_(index),
      location_(customPackLocation),
      draw2rows_(!languages.IsNull() && languages.Length() > 6) {
    if (Config::PRINT)
        util::Log::Info(String(u"langs_.Length = ") +
                            java::lang::JString::ValueOf(langs_.IsNull() ? 0 : langs_.Length()) +
                            String(u"    draw2rows_[") + java::lang::JString::ValueOf(draw2rows_) +
                            String(u"]"),
                        nullptr);
    // select_ is a member of the base, so it cannot stand in the initializer list. Starting it at
    // index puts the highlight on the language in use.
    select_ = index;
}

bool LanguageSelectForm::Init() {
    // The base sets up the touch hook, which calls OnTouchEvent virtually and so reaches the
    // override below.
    LibraryFormBase::Init();
    frame_ = 0;
    SetSoftLabel(String::Empty(), core::Utf8("戻る"), String(), String());
    return true;
}

bool LanguageSelectForm::OnTouchEvent(ui::TouchEvent& e) {
    if (e.component && e.component->id == ID_DLGCMD)
        OnTouchDlgCmd(e.type, e.component->value, e);
    // False also for touches that hit no row, where the base would answer true, so the list takes
    // every touch it is given.
    return false;
}

bool LanguageSelectForm::Update() {
    LibraryFormBase::Update();
    frame_ = (frame_ + 1) % FRAME_MAX;
    const int32_t n = langs_.IsNull() ? 0 : langs_.Length();
    Canvas* c = Canvas::GetInstance();
    // An empty list must skip the moves, since % n would divide by zero.
    if (n > 0) {
        if (!draw2rows_) {
            // Adding n before the remainder wraps the top to the bottom: with 5 languages, up from
            // 0 gives (0 - 1 + 5) % 5 = 4. Up and down are tested apart, so both in one update
            // cancel out.
            if (c->CheckKeyRepeat(Canvas::KEY_UP))
                select_ = (select_ - 1 + n) % n;
            if (c->CheckKeyRepeat(Canvas::KEY_DOWN))
                select_ = (select_ + 1 + n) % n;
        } else {
            // Two entries share a row, so a step of 2 changes the row and a step of 1 the column.
            // With 7 languages, down from 6 gives 8 % 7 = 1, and up from 0 gives -2, then 5.
            int32_t d = 0;
            if (c->CheckKeyRepeat(Canvas::KEY_UP))
                d = -2;
            else if (c->CheckKeyRepeat(Canvas::KEY_DOWN))
                d = 2;
            else if (c->CheckKeyRepeat(Canvas::KEY_LEFT))
                d = -1;
            else if (c->CheckKeyRepeat(Canvas::KEY_RIGHT))
                d = 1;
            // Two steps back from 0 of 1 language would stay negative.
            select_ = ((select_ + d) % n + n) % n;
        }
    }
    // Select is tested first and so wins when both keys pulse in one update. The results are
    // stored before Pop, ready for whoever still holds the form.
    if (c->CheckKeyPulse(Canvas::KEY_SELECT)) {
        results_[0] = java::lang::JString::ValueOf(select_);
        Pop();
    } else if (IsPushSoftLabel(core::Utf8("戻る"), 0)) {
        results_ = core::JArray<String>{String(), String()};
        Pop();
    }
    return true;
}

void LanguageSelectForm::Draw(Graphics* g) {
    LibraryFormBase::Draw(g);
    if (!g)
        return;
    // All positions below count from the screen's corner; the guard puts the old origin back when
    // Draw returns.
    OriginAtZero origin(*g);
    const ScreenSize screen = RenderRectSize(*g);
    const float W = screen.width, H = screen.height;
    const int32_t n = langs_.IsNull() ? 0 : langs_.Length();
    g->SetColor(0, 0, 0, 128);
    g->FillRect(0, 0, W, H);

    int32_t rowH, boxH, colW, boxW;
    float a = 1;
    if (draw2rows_) {
        rowH = 26;
        // An odd count rounds up to a full row: 7 languages give 4 rows and 4 * 26 + 24 = 128. The
        // 24 is the title band, and the rows start below it.
        boxH = ((n + 1) / 2) * 26 + 24;
        // A narrow landscape screen keeps the full layout and shrinks it to three quarters. Other
        // narrow screens keep the scale and cut the columns: W = 300 gives a box of 284 and
        // columns of (300 - 18) / 2 = 141.
        if (W < 400 && W > H) {
            a = 0.75f;
            colW = 150;
            boxW = 302;
        } else if (W - 16 < 302) {
            boxW = int32_t(W) - 16;
            colW = (int32_t(W) - 18) / 2;
        } else {
            colW = 150;
            boxW = 302;
        }
    } else {
        rowH = 28;
        boxH = n * 28 + 24;
        colW = 150;
        boxW = 152;
    }
    const int32_t hw = boxW / 2;
    const float cx = W * 0.5f, cy = H * 0.5f;
    const float x0 = cx - float(hw), y0 = cy - float(boxH / 2);
    float ox = 0, oy = 0, X = x0, Y = y0;
    if (a < 1) {
        ox = cx * (1 - a) + x0;
        oy = cy * (1 - a) + y0;
        g->PushMatrix(&graphics::Matrix::ScaleTemporary(a, a));
        g->BeginLocalCoordination(ox, oy);
        // Within the local coordinates the box starts at 0, so from here on ox and oy alone carry
        // its place.
        X = Y = 0;
    }
    WindowBox(*g, X - 8, Y - 8, boxW + 16, boxH + 16);
    TitleBar(*g, X, Y, boxW);
    g->SetColor(TITLE_COLOR);
    g->DrawString(String(u"Select Language(") + java::lang::JString::ValueOf(n) + String(u")"), cx,
                  Y + 5, Graphics::ANCHOR_CENTER);
    for (int32_t i = 0; i < n; ++i) {
        // Entry 5 in two columns lands in the right column, hw further on, and in row 5 / 2 = 2,
        // which is 52 below the first.
        const float dx = X + (draw2rows_ ? float((i % 2) * hw) : 0);
        const int32_t r = draw2rows_ ? i / 2 : i;
        const float dy = Y + 24 + float(r * rowH);
        const bool selected = i == select_;
        if (i == index_)
            CommandBar(*g, dx + 14, dy + 4, colW - 28, 3);
        else
            CommandBar(*g, dx + 16, dy + 6, colW - 32, selected ? 2 : 1);
        // On the language in use this lies over the marker bar, which reaches 2 pixels further on
        // each side.
        if (selected)
            CommandBar(*g, dx + 16, dy + 6, colW - 32, 2);
        DrawLanguageTitle(*g, langs_[i], dx, dy, colW, rowH,
                          selected ? SELECTED_COLOR : NORMAL_COLOR);
        // Touch areas do not pass through the drawing matrix, so scale and offset are applied by
        // hand: at 0.75 a 150 by 26 cell becomes 112 by 19. Row 3 carries the value 0x20003, which
        // the base splits into the selection type and the number 3.
        AddTouch(ID_DLGCMD, int32_t(ox + a * dx), int32_t(oy + a * dy), int32_t(a * float(colW)),
                 int32_t(a * float(rowH)), VALUE_SELECT | i, nullptr);
    }
    if (a < 1) {
        g->EndLocalCoordination();
        g->PopMatrix();
    }
}

void LanguageSelectForm::DrawLanguageTitle(Graphics& g, const String& title, float dx, float dy,
                                           int32_t width, int32_t height, int32_t color) {
    // The match is on the whole name, so another spelling in the list is drawn as text.
    const bool thai = title == core::Utf8("ไทย");
    if (thai || title == core::Utf8("हिंदी")) {
        ui::Image* names = LibraryPictures::Get().image(LibraryPictures::IMG_LANGUAGE_NAMES);
        g.PushMatrix(&graphics::Matrix::ScaleTemporary(0.333f, 0.333f));
        // 25.333334 is half the width of the 152 pixel cut after scaling to a third, which centres
        // it in the cell. Without the picture the name stays blank, as the text path is not tried.
        if (names)
            g.DrawImage(names, dx + float(width / 2) - 25.333334f, dy + 7, 104, thai ? 210 : 252,
                        152, 42);
        g.PopMatrix();
        return;
    }
    ui::TextLayout::Draw(g, title, dx + 20, dy + 4, float(width - 40), float(height - 8), color, 6,
                         Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
}

}  // namespace tovel::vanta::form
