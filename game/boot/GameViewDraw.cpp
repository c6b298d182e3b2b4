// The game view's drawing: the forms through the form manager, the
// developer overlays, and the control textures with the tap effects that
// start from them.

#include <exception>
#include <string>

#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/HostContext.h"
#include "framework/core/JavaPlugin.h"
#include "framework/core/Log.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/resource/JarInflater.h"
#include "game/boot/GameView.h"
#include "game/boot/TouchEffect.h"
#include "host/api/Host.h"

namespace game::boot {

using tovel::common::cfg::Config;
using tovel::vanta::form::FormManagerBase;
using tovel::vanta::ui::Image;

namespace {
// Both texture slots live in one function-local static, so they are shared by the whole process
// and built on first use. An empty slot means that the picture was missing or not loaded, and
// readers must expect null.
std::array<core::Ref<Image>, 2>& Images() {
    static std::array<core::Ref<Image>, 2> images;
    return images;
}

// Read ratio of a texture's image: its width over the width the table is written for.
float Ratio(const Image* image, int32_t index) {
    // Without a usable image the ratio falls back to 1, so callers still get finite coordinates.
    // For a table written for 256 pixels, a 512 pixel image gives 2.0 and a table column of 10 is
    // read at 20.
    if (!image || image->GetWidth() <= 0)
        return 1.0f;
    return float(image->GetWidth()) / float(GameView::IMAGE_WIDTH[size_t(index)]);
}

// Every lookup by picture id goes through this range check; a negative or too large id gives null,
// and the callers then draw nothing or start an effect without a picture.
const std::array<int32_t, 7>* Row(int32_t imgId) {
    if (imgId < 0 || size_t(imgId) >= GameView::TEXTURES.size())
        return nullptr;
    return &GameView::TEXTURES[size_t(imgId)];
}

core::String Text(const std::string& s) {
    return core::String::FromUtf8(s);
}
}  // namespace

void GameView::ResetImages() {
    Images() = {};
}

// The old pictures are released before anything is read, so a failure halfway leaves the slots
// filled so far and the rest empty, never a mix with the previous set. The slot index is not
// checked here: FILENAMES must not hold more names than Images() has slots.
void GameView::Load(tovel::vanta::util::JarInflater& jar) {
    auto& images = Images();
    images = {};
    try {
        for (size_t i = 0; i < FILENAMES.size(); ++i) {
            const core::String name{std::u16string_view(FILENAMES[i])};
            if (jar.GetSize(name) != -1)
                images[i] =
                    Image::Load(jar.GetData(name), Image::Format::Default, Image::Filter::Default);
        }
    } catch (const std::exception& e) {
        // The view then draws its controls without pictures.
        tovel::vanta::util::Log::Print(Text(std::string("GameView::Load: ") + e.what()));
    }
}

// The pointer is borrowed from the slot. ResetImages or the next Load drops the slot's reference,
// so don't keep it across either.
Image* GameView::GetImage(int32_t index) {
    if (index < 0 || size_t(index) >= Images().size())
        return nullptr;
    return Images()[size_t(index)].get();
}

// The destination offset comes from the table times TEXTURE_SCALE, while the source rectangle is
// scaled by the image's own ratio, so a larger picture can replace a smaller one without touching
// the table. Adding 0.5 before the cast rounds to the nearest pixel: a ratio of 1.5 and a table
// value of 15 give 22.5, read as 23.
void GameView::DrawScaledImage(Graphics* g, float x, float y, float w, float h, int32_t imgId) {
    const auto* row = Row(imgId);
    if (!row)
        return;
    const auto& t = *row;
    Image* image = GetImage(t[T_IMG]);
    const float r = Ratio(image, t[T_IMG]);
    // A missing picture is logged by the drawing itself.
    g->DrawScaledImage(image, x + TEXTURE_SCALE * float(t[T_X]), y + TEXTURE_SCALE * float(t[T_Y]),
                       w, h, int32_t(r * float(t[T_U]) + 0.5f), int32_t(r * float(t[T_V]) + 0.5f),
                       int32_t(r * float(t[T_W]) + 0.5f), int32_t(r * float(t[T_H]) + 0.5f));
}

void GameView::DrawImage(Graphics* g, float x, float y, int32_t imgId) {
    const auto* row = Row(imgId);
    if (!row)
        return;
    DrawScaledImage(g, x, y, TEXTURE_SCALE * float((*row)[T_W]), TEXTURE_SCALE * float((*row)[T_H]),
                    imgId);
}

// Gives the offset and size that DrawImage uses, relative to the draw position. An unknown id
// yields four zeros, an empty rectangle.
std::array<float, 4> GameView::GetImageRect(int32_t imgId) {
    const auto* row = Row(imgId);
    if (!row)
        return {};
    const auto& t = *row;
    return {TEXTURE_SCALE * float(t[T_X]), TEXTURE_SCALE * float(t[T_Y]),
            TEXTURE_SCALE * float(t[T_W]), TEXTURE_SCALE * float(t[T_H])};
}

// Both public variants end here and differ only in offset: true shifts the effect by the table's
// own offset, so it starts where DrawImage would put the picture, and false starts it exactly at
// x, y. An unknown picture id still starts an effect, only without a picture.
TouchEffect* GameView::StartEffect(int32_t id, int32_t x, int32_t y, int32_t imgId,
                                   const TouchComponent* c, bool offset) {
    TouchEffectManager* m = TouchEffectManager::GetInstance();
    const auto* row = Row(imgId);
    if (!row)
        return m->AddEffect(this, id, float(x), float(y), c);
    const auto& t = *row;
    Image* image = GetImage(t[T_IMG]);
    const float r = Ratio(image, t[T_IMG]);
    const float fx = float(x) + (offset ? TEXTURE_SCALE * float(t[T_X]) : 0.0f);
    const float fy = float(y) + (offset ? TEXTURE_SCALE * float(t[T_Y]) : 0.0f);
    TouchEffect* effect = m->AddEffect(this, id, fx, fy, c);
    // Destination size first, then the source rectangle. The source figures stay fractional here,
    // unlike in DrawScaledImage, which rounds them.
    effect->SetPicture(
        image, {TEXTURE_SCALE * float(t[T_W]), TEXTURE_SCALE * float(t[T_H]), r * float(t[T_U]),
                r * float(t[T_V]), r * float(t[T_W]), r * float(t[T_H])});
    return effect;
}

TouchEffect* GameView::AddEffect(int32_t id, int32_t x, int32_t y, int32_t imgId,
                                 const TouchComponent* c) {
    return StartEffect(id, x, y, imgId, c, true);
}

TouchEffect* GameView::AddEffectCommand(int32_t id, int32_t x, int32_t y, int32_t imgId,
                                        const TouchComponent* c) {
    return StartEffect(id, x, y, imgId, c, false);
}

int32_t GameView::GetSideSoftWidth() {
    GamePad* pad = GamePad::GetInstance();
    if (!pad || pad->mode_ != GamePad::MODE_OVERLAP)
        return 0;
    // Converts 82 units at the pad's scale into the view's units: with the pad at 150 and the view
    // at 100 this is 123. The added 0.01 keeps a quotient that falls just under a whole number
    // from being cut to the one below.
    return int32_t(pad->GetScaleRatio() * 82 / GetScaleRatio() + 0.01f);
}

void GameView::Draw(Graphics* g) {
    g->SetRenderRect(GetX(), GetY(), GetWidth(), GetHeight());
    g->Scale(GetScaleRatio());
    {
        const tovel::vanta::ui::Font saved = g->GetFont();
        // The destructor undoes font, scale and render rectangle even when a form's drawing
        // throws. It refers to the saved font, which is declared first and so outlives it.
        struct Restore {
            Graphics* g;
            const tovel::vanta::ui::Font& font;
            ~Restore() {
                g->SetFont(font);
                g->Scale(100);
                g->ClearRenderRect();
            }
        } restore{g, saved};
        g->SetFont(font_);
        if (FormManagerBase* m = FormManagerBase::GetInstance())
            m->Draw(g);
    }
    // Runs after the block has closed, so the overlays are drawn at scale 100, without the view's
    // render rectangle and with the font that was set before this call.
    DrawOverlays(g);
}

void GameView::DrawOverlays(Graphics* g) {
    FormManagerBase* m = FormManagerBase::GetInstance();
    const float x = float(GetX()), y = float(GetY());
    const float s = GetScaleRatio();
    if (m && !m->IsPause() && !GamePad::hide_) {
        if (GamePad::visibleTouchRange_) {
            g->SetColor(255, 0, 0);
            // Touch positions are in view units and the scale is a percentage, so they are
            // converted by hand: at 200 a touch at 50 is marked 100 pixels from the view's edge.
            g->FillRect(x, y + s * float(lastTouchY) / 100, float(GetWidth()), 1);
            g->FillRect(x + s * float(lastTouchX) / 100, y, 1, float(GetHeight()));
        }
        if (Config::SHOW_FPS) {
            g->PushRenderMode(1, 128, 128);
            g->SetColor(0, 0, 0);
            g->FillRect(x, y, 14, 14);
            const core::String memory =
                Text(std::to_string(java::native::JavaPlugin::FreeMemory()));
            g->FillRect(x + 15, y, float(g->StringWidth(memory) + 2), 14);
            // The mode is popped before the text, so it affects just the black boxes and not the
            // white figures on them.
            g->PopRenderMode();
            g->SetColor(255, 255, 255);
            g->DrawString(Text(std::to_string(m->GetFps())), x + 1, y + 1);
            g->DrawString(memory, x + 16, y + 1);
        }
    }
    if (Config::DEBUG && m && !m->IsCapturing()) {
        const auto* app = tovel::vanta::ui::IApplication::GetCurrentApp();
        const core::String ratio =
            Text(std::to_string(app ? app->GetResolutionScaleRatio() : 1.0f));
        float dpi = 0;
        if (host::Host* h = core::HostContext::Get())
            dpi = h->GetScreen().Dpi();
        const core::String dots = Text(std::to_string(int32_t(dpi)));
        const float right = x + float(GetWidth());
        const float rw = float(g->StringWidth(ratio) + 4);
        g->PushRenderMode(1, 128, 128);
        g->SetColor(0, 0, 0);
        g->FillRect(right - rw, y, rw, 14);
        g->FillRect(right - rw - 26, y, 26, 14);
        const int32_t n = m->GetFormsNum();
        // Rows are 14 pixels apart and the last one needs no gap: three forms give a box 41 high.
        // With no forms the height would be -1, hence the check.
        if (n > 0)
            g->FillRect(x + 1, y + 16, 128, float(14 * n - 1));
        g->PopRenderMode();
        g->SetColor(255, 255, 255);
        g->DrawString(ratio, right - rw / 2, y + 1, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
        g->DrawString(dots, right - rw - 18, y + 1, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
        for (int32_t i = 0; i < n; ++i)
            if (auto f = m->GetForm(i))
                g->DrawString(f->ToString(), x + 2, y + 17 + float(14 * i));
    }
}

}  // namespace game::boot
