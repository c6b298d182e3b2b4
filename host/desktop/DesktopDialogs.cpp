// The in-window dialogs: a nested loop on the UI thread over the last frame, dimmed,
// with a box drawn at window resolution. The caller stays blocked, as on the phone;
// sound goes on, since the device's callback runs on its own thread.
//
// A close request while a dialog is open answers the dialog as Escape does and is not
// kept: the window is closed by answering the quit question, not behind it.

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "host/desktop/DesktopHost.h"

namespace host::desktop {

namespace {

// Drawing on a 32-bit window surface in its own pixel format.
struct Canvas {
    // Borrowed from the window. The canvas neither locks nor frees it, so the caller locks the
    // surface first and stops drawing before it unlocks.
    SDL_Surface* s;
    // Takes a colour as 0xRRGGBB and moves each byte to the surface's own place. With red at shift
    // 0 and blue at 16, 0xd0603a becomes 0x3a60d0. Or-ing Amask makes the pixel opaque where the
    // format has alpha and changes nothing where the mask is 0.
    uint32_t Pack(uint32_t rgb) const {
        const auto* f = s->format;
        return (((rgb >> 16) & 0xffu) << f->Rshift) | (((rgb >> 8) & 0xffu) << f->Gshift) |
               ((rgb & 0xffu) << f->Bshift) | f->Amask;
    }
    // The pitch counts bytes and may be larger than four times the width, so the step is taken on
    // bytes before the cast. There is no check of y: callers clip first.
    uint32_t* Row(int y) const {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) +
                                           size_t(y) * size_t(s->pitch));
    }
    // Clips the rectangle to the surface, so callers may pass one that sticks out: x -5 with width
    // 20 fills columns 0 to 14.
    void Fill(RectInt r, uint32_t rgb) const {
        const int x0 = std::max(r.x, 0), x1 = std::min(r.x + r.width, s->w);
        const int y0 = std::max(r.y, 0), y1 = std::min(r.y + r.height, s->h);
        const uint32_t p = Pack(rgb);
        for (int y = y0; y < y1; ++y) {
            // A rectangle wholly to the right has x0 beyond x1 (300 against 240, say). Taking the
            // larger as the end makes that an empty range; otherwise std::fill would run from a
            // start behind its end.
            std::fill(Row(y) + x0, Row(y) + std::max(x0, x1), p);
        }
    }
    // Four bars laid inside the rectangle, so a frame takes no room beyond r. The corners are
    // painted twice, which does not show because Fill is opaque.
    void Frame(RectInt r, int t, uint32_t rgb) const {
        Fill({r.x, r.y, r.width, t}, rgb);
        Fill({r.x, r.y + r.height - t, r.width, t}, rgb);
        Fill({r.x, r.y, t, r.height}, rgb);
        Fill({r.x + r.width - t, r.y, t, r.height}, rgb);
    }
    // Each call halves what is there, so a redraw needs a fresh frame under it: a second pass over
    // the same pixels would leave a quarter of the brightness.
    void Dim() const {
        const uint32_t keep = s->format->Amask;
        for (int y = 0; y < s->h; ++y) {
            uint32_t* row = Row(y);
            for (int x = 0; x < s->w; ++x) {
                // Halves all the channels in one shift. The mask clears the bit that each byte
                // drops into the top of its neighbour, so 0xf4 becomes 0x7a and nothing leaks
                // across; alpha is then put back at full.
                row[x] = ((row[x] >> 1) & 0x7f7f7f7fu & ~keep) | keep;
            }
        }
    }
};

// What BlendGlyph receives through its void pointer: the canvas, the text's origin in surface
// pixels and the ink as 0xRRGGBB. It lives on the caller's stack and has to outlast the
// VisitGlyphs call.
struct GlyphTarget {
    const Canvas* canvas;
    int ox, oy;
    uint32_t rgb;
};

// Mixes the ink into the surface by the glyph's coverage, 0 to 255 a pixel, with rows of coverage
// pitch bytes apart. The glyph's offset is added to the origin, and whatever falls outside the
// surface is dropped pixel by pixel, so text too long for the box cannot write beyond the window.
void BlendGlyph(void* ctx, int gx, int gy, int w, int h, const uint8_t* cov, int pitch) {
    const auto* t = static_cast<GlyphTarget*>(ctx);
    SDL_Surface* s = t->canvas->s;
    const auto* f = s->format;
    const int tr = int((t->rgb >> 16) & 0xff), tg = int((t->rgb >> 8) & 0xff),
              tb = int(t->rgb & 0xff);
    for (int y = 0; y < h; ++y) {
        const int py = t->oy + gy + y;
        if (py < 0 || py >= s->h) {
            continue;
        }
        uint32_t* row = t->canvas->Row(py);
        for (int x = 0; x < w; ++x) {
            const int px = t->ox + gx + x;
            const int a = cov[y * pitch + x];
            if (px < 0 || px >= s->w || a == 0) {
                continue;
            }
            const uint32_t d = row[px];
            // A weighted mean of old and ink, with 127 added to round to the nearest. Old 100, ink
            // 42 and coverage 128 give (100 * 127 + 42 * 128 + 127) / 255 = 71; coverage 255 gives
            // exactly the ink.
            const auto mix = [&](int shift, int c) {
                const int o = int((d >> shift) & 0xff);
                return uint32_t((o * (255 - a) + c * a + 127) / 255) << shift;
            };
            row[px] = mix(f->Rshift, tr) | mix(f->Gshift, tg) | mix(f->Bshift, tb) | f->Amask;
        }
    }
}

// Written as 0xRRGGBB whatever the window's format; Pack or BlendGlyph puts the bytes in place.
constexpr uint32_t kBoxFill = 0xf4efe6, kBoxEdge = 0x5a4636, kInk = 0x2a211a,
                   kButtonFill = 0xe4d8c8, kFocus = 0xd0603a, kFieldFill = 0xffffff;

// The right and bottom edges are left out, so two list rows that touch never both claim a point: a
// row at y 20 with height 15 covers 20 to 34.
bool Inside(const RectInt& r, int x, int y) {
    return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
}

}  // namespace

// Paints the whole dialog anew and hands back where things landed, in surface pixels, for the
// caller's hit tests. fieldRect is written only when there is a field, and a focus of -1
// highlights no button.
void DesktopHost::DrawDialog(const std::string& title, const std::vector<std::string>& lines,
                             const std::vector<DialogButton>& buttons, int focus,
                             const TextField* field, std::vector<RectInt>& buttonRects,
                             RectInt& fieldRect) {
    Present();  // the last frame, then dimmed under the box
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    // The canvas writes whole 32-bit pixels, so any other depth stops here with the rectangles as
    // they were.
    if (!s || s->format->BytesPerPixel != 4) {
        return;
    }
    if (SDL_MUSTLOCK(s)) {
        SDL_LockSurface(s);
    }
    const Canvas c{s};
    c.Dim();
    const PictureRect pic = CurrentPicture();
    // One unit is a pixel of a picture 240 wide, and never less than one window pixel. A picture
    // 480 wide gives u = 2, text of 24 pixels and padding of 16. RunMessage wraps its text by the
    // same sums, so change both together.
    const double u = std::max(1.0, pic.width / 240.0);
    const int px = int(std::lround(12 * u));
    const int pad = int(std::lround(8 * u));
    const int edge = std::max(1, int(u));
    const Font* font = text_.DefaultFont().get();
    const int lineH = text_.LineHeight(font, px) + int(2 * u);
    // The picture's width less a margin on each side, at least four paddings, and last of all
    // capped to what the window can hold. A 480 picture with padding 16 gives 448.
    const int boxW = std::min(std::max(pic.width - 2 * pad, 4 * pad), s->w - 2 * pad);
    const bool hasTitle = !title.empty();
    const int buttonH = lineH + pad;
    // Adds up the same steps that y takes in the drawing below; a new element has to be added in
    // both places. With padding 8 and lines of 16, a title and two lines make 8 + 20 + 32 + 8 + 24
    // + 8 = 100.
    int boxH =
        pad + (hasTitle ? lineH + pad / 2 : 0) + int(lines.size()) * lineH + pad + buttonH + pad;
    if (field) {
        boxH += lineH + pad;
    }
    // A box larger than the window starts at 0, so its title stays in view and the far end is
    // clipped.
    const int x0 = std::max(0, (s->w - boxW) / 2);
    const int y0 = std::max(0, (s->h - boxH) / 2);
    c.Fill({x0, y0, boxW, boxH}, kBoxFill);
    c.Frame({x0, y0, boxW, boxH}, edge, kBoxEdge);
    // The result of VisitGlyphs is passed on because the field below uses it as the width drawn,
    // to place the cursor.
    const auto text = [&](int x, int y, const std::string& t, FontStyle style, uint32_t rgb) {
        GlyphTarget g{&c, x, y, rgb};
        return text_.VisitGlyphs(font, px, style, t, BlendGlyph, &g);
    };
    int y = y0 + pad;
    if (hasTitle) {
        text(x0 + pad, y, title, FontStyle::Bold, kInk);
        y += lineH + pad / 2;
    }
    for (const std::string& line : lines) {
        text(x0 + pad, y, line, FontStyle::Normal, kInk);
        y += lineH;
    }
    y += pad;
    if (field) {
        fieldRect = {x0 + pad, y, boxW - 2 * pad, lineH};
        c.Fill(fieldRect, kFieldFill);
        c.Frame(fieldRect, edge, kBoxEdge);
        // Cursor() is used as an index into the string, so it must not pass the end, where substr
        // throws.
        const std::string before = field->Text().substr(0, field->Cursor());
        const std::string after = field->Text().substr(field->Cursor());
        int tx = fieldRect.x + edge * 2;
        const int ty = fieldRect.y + int(u);
        tx += int(std::lround(text(tx, ty, before, FontStyle::Normal, kInk)));
        if (!field->Composition().empty()) {
            // The IME's composition, not yet committed: underlined at the cursor.
            const int w =
                int(std::lround(text(tx, ty, field->Composition(), FontStyle::Normal, kFocus)));
            c.Fill({tx, ty + lineH - int(3 * u), w, edge}, kFocus);
            tx += w;
        }
        c.Fill({tx, ty, edge, lineH - int(2 * u)}, kInk);  // the cursor
        // Starts one edge to the right, so the cursor bar does not cover the next character.
        text(tx + edge, ty, after, FontStyle::Normal, kInk);
        y += lineH + pad;
    }
    buttonRects.clear();
    const int n = int(buttons.size());
    // n buttons share the width with n + 1 paddings. A box of 224 with padding 8 and two buttons
    // gives (224 - 24) / 2 = 100 each, at offsets 8 and 116. The test for n avoids a division by
    // zero.
    const int bw = n > 0 ? (boxW - pad * (n + 1)) / n : 0;
    for (int i = 0; i < n; ++i) {
        const RectInt r{x0 + pad + i * (bw + pad), y, bw, buttonH};
        // Pushed in the order of the buttons, since callers take the index of the rectangle hit as
        // the index of the button.
        buttonRects.push_back(r);
        c.Fill(r, kButtonFill);
        c.Frame(r, i == focus ? 2 * edge : edge, i == focus ? kFocus : kBoxEdge);
        const float tw =
            text_.MeasureWidth(font, px, FontStyle::Normal, buttons[size_t(i)].caption);
        text(r.x + (r.width - int(tw)) / 2, r.y + pad / 2, buttons[size_t(i)].caption,
             FontStyle::Normal, kInk);
    }
    if (SDL_MUSTLOCK(s)) {
        SDL_UnlockSurface(s);
    }
    SDL_UpdateWindowSurface(window_);
    // Kept for the observer, which is called last so that it finds the title, captions and
    // rectangles of the dialog now on the window.
    dialogButtons_ = buttonRects;
    dialogCaptions_.clear();
    for (const DialogButton& b : buttons) {
        dialogCaptions_.push_back(b.caption);
    }
    dialogTitle_ = title;
    if (dialogObserver_) {
        dialogObserver_();
    }
}

// Blocks until a button is chosen and returns that button's answer, not its index. Escape, a close
// request, DialogsEnd() and a call while another dialog is open all give the answer EscapeAnswer
// picks. With no buttons nothing is shown and the result is kButtonOk.
int DesktopHost::RunMessage(const std::string& title, const std::string& message,
                            const std::vector<DialogButton>& buttons) {
    if (buttons.empty()) {
        return kButtonOk;
    }
    const int escape = EscapeAnswer(buttons);
    if (inDialog_ || !window_) {
        return escape;  // one dialog at a time
    }
    inDialog_ = true;
    // Clears the flag on every way out, an exception included; a flag left set would refuse all
    // later dialogs.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{inDialog_};
    int focus = 0, pressed = -1;
    bool dirty = true;
    std::vector<RectInt> rects;
    RectInt unused;
    for (;;) {
        if (dirty) {
            // Measured and wrapped again at each redraw, since a resized window changes the
            // picture and with it the text size.
            const PictureRect pic = CurrentPicture();
            const double u = std::max(1.0, pic.width / 240.0);
            const int px = int(std::lround(12 * u));
            // The box's width less its inner padding: a 480 picture gives 480 - 32 - 32 = 416. The
            // floor of 32 keeps the wrapping width above zero in a tiny window.
            const float inner = float(std::max(pic.width - 2 * int(std::lround(8 * u)), 32)) -
                                float(2 * std::lround(8 * u));
            const Font* font = text_.DefaultFont().get();
            const auto lines = WrapText(message, inner, [&](std::string_view t) {
                return text_.MeasureWidth(font, px, FontStyle::Normal, t);
            });
            DrawDialog(title, lines, buttons, focus, nullptr, rects, unused);
            dirty = false;
        }
        if (DialogsEnd()) {
            return escape;
        }
        SDL_Event e;
        // Wakes after at most 100 ms without events, so that DialogsEnd() above is still asked
        // when the player does nothing.
        if (!SDL_WaitEventTimeout(&e, 100)) {
            continue;
        }
        const double k = PointScale();
        switch (e.type) {
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    return escape;
                }
                // Any other window event, a resize or an uncovering among them, may have spoilt
                // what is shown, so all of them redraw.
                dirty = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.button != SDL_BUTTON_LEFT) {
                    break;
                }
                // Events come in window points while the rectangles are in surface pixels: at
                // scale 2, the point 150, 100 is pixel 300, 200.
                const int mx = int(e.button.x * k), my = int(e.button.y * k);
                int hit = -1;
                for (size_t i = 0; i < rects.size(); ++i) {
                    if (Inside(rects[i], mx, my)) {
                        hit = int(i);
                    }
                }
                // The press only marks the button and moves the focus. The answer falls on the
                // release, and only over the same button, so sliding off before letting go
                // cancels.
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    pressed = hit;
                    if (hit >= 0) {
                        focus = hit;
                        dirty = true;
                    }
                } else if (hit >= 0 && hit == pressed) {
                    return buttons[size_t(hit)].answer;
                } else {
                    pressed = -1;
                }
                break;
            }
            case SDL_KEYDOWN: {
                const SDL_Keycode key = e.key.keysym.sym;
                const int n = int(buttons.size());
                // Shift+Tab has to be tested before the plain Tab below. Adding n keeps the
                // remainder from going negative: from button 0 of 3, (0 + 3 - 1) % 3 is 2.
                if (key == SDLK_LEFT || (key == SDLK_TAB && (e.key.keysym.mod & KMOD_SHIFT))) {
                    focus = (focus + n - 1) % n;
                    dirty = true;
                } else if (key == SDLK_RIGHT || key == SDLK_TAB) {
                    focus = (focus + 1) % n;
                    dirty = true;
                } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE) {
                    return buttons[size_t(focus)].answer;
                } else if (key == SDLK_ESCAPE) {
                    return escape;
                }
                break;
            }
            default:
                break;
        }
    }
}

// Edits a line of text until it is accepted or given up. The first member of the result says
// which; the second is the field's text as it stands, also after a cancel, so callers must look at
// the flag.
FepResult DesktopHost::RunTextInput(const TextAsk& ask, InputMode mode) {
    TextField field(ask.text, ask.maxLength, mode);
    if (inDialog_ || !window_) {
        return {false, field.Text()};
    }
    inDialog_ = true;
    // The order matters: a click on index 0 is what counts as acceptance below.
    const std::vector<DialogButton> buttons = {
        {ask.positive.empty() ? "OK" : ask.positive, kButtonOk},
        {ask.negative.empty() ? "キャンセル" : ask.negative, kButtonCancel}};
    std::vector<RectInt> rects;
    RectInt fieldRect;
    int pressed = -1;
    bool dirty = true;
    // SDL sends typed text and IME events only while text input is on. The guard below turns it
    // off again on every way out.
    SDL_StartTextInput();
    struct Reset {
        bool& flag;
        ~Reset() {
            SDL_StopTextInput();
            flag = false;
        }
    } reset{inDialog_};
    for (;;) {
        if (dirty) {
            // No button has the focus here: Return accepts and Escape cancels, and the arrows
            // belong to the field.
            DrawDialog(ask.title, {}, buttons, -1, &field, rects, fieldRect);
            // The IME's candidate window goes by the field, in window points.
            const double k = PointScale();
            // The reverse of the mouse conversion: surface pixels divided by the scale.
            SDL_Rect r{int(fieldRect.x / k), int(fieldRect.y / k), int(fieldRect.width / k),
                       int(fieldRect.height / k)};
            SDL_SetTextInputRect(&r);
            dirty = false;
        }
        if (DialogsEnd()) {
            return {false, field.Text()};
        }
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, 100)) {
            continue;
        }
        switch (e.type) {
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    return {false, field.Text()};
                }
                dirty = true;
                break;
            case SDL_TEXTEDITING:
                field.SetComposition(e.edit.text);
                dirty = true;
                break;
            case SDL_TEXTINPUT:
                // The committed text takes the composition's place, so that goes first; left
                // there, the same characters would be drawn twice.
                field.SetComposition({});
                field.Insert(e.text.text);
                dirty = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.button != SDL_BUTTON_LEFT) {
                    break;
                }
                const double k = PointScale();
                const int mx = int(e.button.x * k), my = int(e.button.y * k);
                int hit = -1;
                for (size_t i = 0; i < rects.size(); ++i) {
                    if (Inside(rects[i], mx, my)) {
                        hit = int(i);
                    }
                }
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    pressed = hit;
                } else if (hit >= 0 && hit == pressed) {
                    return {hit == 0, field.Text()};
                }
                break;
            }
            case SDL_KEYDOWN: {
                if (!field.Composition().empty()) {
                    break;  // the IME owns the keys while it composes
                }
                const SDL_Keycode key = e.key.keysym.sym;
                const bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
                dirty = true;
                if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
                    return {true, field.Text()};
                } else if (key == SDLK_ESCAPE) {
                    return {false, field.Text()};
                } else if (key == SDLK_BACKSPACE) {
                    field.Backspace();
                } else if (key == SDLK_DELETE) {
                    field.Delete();
                } else if (key == SDLK_LEFT) {
                    field.Left();
                } else if (key == SDLK_RIGHT) {
                    field.Right();
                } else if (key == SDLK_HOME) {
                    field.Home();
                } else if (key == SDLK_END) {
                    // Ctrl is required because a plain v is ordinary typing and arrives as
                    // SDL_TEXTINPUT.
                    field.End();
                } else if (ctrl && key == SDLK_v) {
                    // SDL hands over ownership of the clipboard string, so it is released with
                    // SDL_free once it has been inserted.
                    if (char* clip = SDL_GetClipboardText()) {
                        field.Insert(clip);
                        SDL_free(clip);
                    }
                }
                break;
            }
            default:
                break;
        }
    }
}

// Returns the index of the chosen name, or -1 when the list is empty, a dialog is already open,
// there is no window or the player backs out.
int DesktopHost::RunList(const std::string& title, const std::vector<std::string>& names,
                         int index) {
    if (names.empty() || inDialog_ || !window_) {
        return -1;
    }
    inDialog_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{inDialog_};
    // A starting index out of range goes to the nearest end: 9 among five names starts at 4. The
    // clamp relies on the list not being empty.
    int chosen = std::clamp(index, 0, int(names.size()) - 1);
    int top = 0, pressed = -1;
    bool dirty = true;
    std::vector<RectInt> rows;
    for (;;) {
        // Fetched on each turn because SDL drops the old surface when the window is resized.
        SDL_Surface* s = SDL_GetWindowSurface(window_);
        const PictureRect pic = CurrentPicture();
        const double u = std::max(1.0, pic.width / 240.0);
        const int px = int(std::lround(12 * u)), pad = int(std::lround(8 * u));
        const Font* font = text_.DefaultFont().get();
        const int lineH = text_.LineHeight(font, px) + int(4 * u);
        // The rows that fit under the title, at least one and no more than there are names. A
        // picture 320 high with padding 8 and lines of 18 gives (320 - 32 - 18) / 18 = 15.
        const int visible =
            std::max(1, std::min(int(names.size()), (pic.height - 4 * pad - lineH) / lineH));
        // Scrolls just far enough to keep the choice in view and leaves no blank rows at the end.
        // With 20 names, 15 rows, choice 17 and top 0, the bounds are 3 and 5, so top becomes 3.
        top = std::clamp(top, std::max(0, chosen - visible + 1),
                         std::min(chosen, int(names.size()) - visible));
        if (dirty && s && s->format->BytesPerPixel == 4) {
            Present();
            if (SDL_MUSTLOCK(s)) {
                SDL_LockSurface(s);
            }
            const Canvas c{s};
            c.Dim();
            const int boxW = std::min(std::max(pic.width - 2 * pad, 4 * pad), s->w - 2 * pad);
            const int boxH = pad + lineH + pad / 2 + visible * lineH + pad;
            const int x0 = std::max(0, (s->w - boxW) / 2), y0 = std::max(0, (s->h - boxH) / 2);
            c.Fill({x0, y0, boxW, boxH}, kBoxFill);
            c.Frame({x0, y0, boxW, boxH}, std::max(1, int(u)), kBoxEdge);
            const auto text = [&](int x, int y, const std::string& t, FontStyle style) {
                GlyphTarget g{&c, x, y, kInk};
                text_.VisitGlyphs(font, px, style, t, BlendGlyph, &g);
            };
            text(x0 + pad, y0 + pad, title, FontStyle::Bold);
            rows.clear();
            for (int i = 0; i < visible; ++i) {
                const RectInt r{x0 + pad, y0 + pad + lineH + pad / 2 + i * lineH, boxW - 2 * pad,
                                lineH};
                rows.push_back(r);
                if (top + i == chosen) {
                    c.Fill(r, kButtonFill);
                    c.Frame(r, std::max(1, int(u)), kFocus);
                }
                text(r.x + pad / 2, r.y + int(2 * u), names[size_t(top + i)], FontStyle::Normal);
            }
            if (SDL_MUSTLOCK(s)) {
                SDL_UnlockSurface(s);
            }
            SDL_UpdateWindowSurface(window_);
            dialogButtons_ = rows;
            // Only the names in view, one for each rectangle in dialogButtons_.
            dialogCaptions_.assign(names.begin() + top, names.begin() + top + visible);
            dialogTitle_ = title;
            dirty = false;
            if (dialogObserver_) {
                dialogObserver_();
            }
        }
        if (DialogsEnd()) {
            return -1;
        }
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, 100)) {
            continue;
        }
        const int n = int(names.size());
        switch (e.type) {
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    return -1;
                }
                dirty = true;
                break;
            case SDL_MOUSEWHEEL:
                // Rolling up gives a positive y and so a smaller index; the ends hold.
                chosen = std::clamp(chosen - e.wheel.y, 0, n - 1);
                dirty = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.button != SDL_BUTTON_LEFT) {
                    break;
                }
                const double k = PointScale();
                int hit = -1;
                for (size_t i = 0; i < rows.size(); ++i) {
                    if (Inside(rows[i], int(e.button.x * k), int(e.button.y * k))) {
                        // Stored as an index into names, not as a row, so after a scroll between
                        // press and release the same row no longer counts as the same choice.
                        hit = top + int(i);
                    }
                }
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    pressed = hit;
                    if (hit >= 0) {
                        chosen = hit;
                        dirty = true;
                    }
                } else if (hit >= 0 && hit == pressed) {
                    return hit;
                }
                break;
            }
            case SDL_KEYDOWN: {
                const SDL_Keycode key = e.key.keysym.sym;
                if (key == SDLK_UP) {
                    // The choice stops at either end, unlike the button focus in RunMessage, which
                    // wraps round.
                    chosen = std::max(chosen - 1, 0);
                } else if (key == SDLK_DOWN) {
                    chosen = std::min(chosen + 1, n - 1);
                } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE) {
                    return chosen;
                } else if (key == SDLK_ESCAPE) {
                    return -1;
                }
                dirty = true;
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace host::desktop
