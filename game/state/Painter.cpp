/*
 * Draws for the game's shared routines over one Graphics, held by a plain pointer that is not
 * owned here, so the Graphics must outlive the painter. Translations, modes, clips and origins are
 * changed in push and pop or begin and end pairs, and the caller must close each pair or the
 * change stays for later drawing. DrawFormatted stands apart: it works on any Painter, recorders
 * included, and uses the font calls to place text by a format string. GetGraphics is the way past
 * the interface, so it first breaks a sprite run.
 */
#include "game/state/Painter.h"

#include "game/state/FormattedText.h"

#include "framework/lang/Language.h"
#include "framework/render/Graphics.h"
#include "framework/text/Balloon.h"
#include "framework/text/TextFormat.h"
#include "framework/text/TextLayout.h"

namespace game::state {

using tovel::vanta::ui::Graphics;

// In Japanese the format is ignored and the caller's x, y and anchor are used as given. In other
// languages the parsed format turns them into the final position and anchor, and may ask for its
// own font size for this one string.
void DrawFormatted(Painter& p, std::u16string_view format, const core::String& s, float x, float y,
                   int32_t anchor) {
    if (tovel::vanta::util::Language::Japanese()) {
        p.DrawString(s, x, y, anchor);
        return;
    }
    const auto* lf = tovel::vanta::ui::TextFormat::Create(
        core::String::Static(format.data(), int32_t(format.size())));
    const int32_t size = lf->GetFont(), kept = p.FontSize();
    // A size of -1 means the format asks for none. With a current size of 12, a format size of 10
    // draws at 10 and then puts 12 back; -1 or 12 leaves the font alone and spares both changes.
    const bool resize = size != -1 && size != kept;
    if (resize)
        p.SetFontSize(size);
    p.DrawString(s, lf->GetX(x), lf->GetY(y), lf->GetAnchor(anchor));
    if (resize)
        p.SetFontSize(kept);
}

GraphicsPainter::GraphicsPainter(Graphics* g) : g_(g) {}

bool GraphicsPainter::CheckLocalMatrix() {
    return g_->CheckLocalMatrix();
}
void GraphicsPainter::PushTranslation(float x, float y) {
    g_->PushMatrix(&tovel::vanta::graphics::Matrix::TranslateTemporary(x, y));
}
void GraphicsPainter::PopMatrix() {
    g_->PopMatrix();
}
// x and y go on by reference, so Graphics can rewrite the caller's variables; draw with the values
// they hold after the call. BeginLocalCoordinationAt passes copies and leaves the caller's values
// as they were.
void GraphicsPainter::BeginLocalCoordination(float& x, float& y) {
    g_->BeginLocalCoordinationRef(x, y);
}
void GraphicsPainter::BeginLocalCoordinationAt(float x, float y) {
    g_->BeginLocalCoordination(x, y);
}
void GraphicsPainter::EndLocalCoordination() {
    g_->EndLocalCoordination();
}
int32_t GraphicsPainter::GetRenderModeOperator() {
    return g_->GetRenderModeOperator();
}
int32_t GraphicsPainter::GetRenderModeSrcRatio() {
    return g_->GetRenderModeSrcRatio();
}
void GraphicsPainter::PushRenderMode(int32_t op, int32_t srcRatio, int32_t dstRatio) {
    g_->PushRenderMode(op, srcRatio, dstRatio);
}
void GraphicsPainter::PopRenderMode() {
    g_->PopRenderMode();
}
void GraphicsPainter::PushBlendMode(int32_t mode, int32_t color) {
    g_->PushBlendMode(mode, color);
}
void GraphicsPainter::PopBlendMode() {
    g_->PopBlendMode();
}
void GraphicsPainter::SetColor(int32_t argb) {
    g_->SetColor(argb);
}
int32_t GraphicsPainter::GetColor() {
    return g_->GetColor();
}
void GraphicsPainter::FillRect(float x, float y, float w, float h) {
    g_->FillRect(x, y, w, h);
}
void GraphicsPainter::DrawRect(float x, float y, float w, float h) {
    g_->DrawRect(x, y, w, h);
}
void GraphicsPainter::DrawLine(float x1, float y1, float x2, float y2, float lineWidth) {
    g_->DrawLine(x1, y1, x2, y2, lineWidth);
}
void GraphicsPainter::SetFlipMode(int32_t mode) {
    g_->SetFlipMode(mode);
}
void GraphicsPainter::DrawImage(tovel::vanta::ui::SebImage* image, float dx, float dy, int32_t sx,
                                int32_t sy, int32_t width, int32_t height) {
    // A missing image draws nothing, so callers can pass an empty slot without a test of their
    // own.
    if (image)
        g_->DrawImage(image, dx, dy, sx, sy, width, height);
}
void GraphicsPainter::DrawScaledImage(tovel::vanta::ui::SebImage* image, float dx, float dy,
                                      float width, float height, int32_t sx, int32_t sy,
                                      int32_t swidth, int32_t sheight) {
    if (image)
        g_->DrawScaledImage(image, dx, dy, width, height, sx, sy, swidth, sheight);
}
void GraphicsPainter::SetDepth(float depth) {
    g_->SetDepth(depth);
}
void GraphicsPainter::BeginSpriteRun() {
    g_->BeginSpriteRun();
}
void GraphicsPainter::EndSpriteRun() {
    g_->EndSpriteRun();
}
tovel::vanta::ui::Graphics* GraphicsPainter::GetGraphics() {
    // The break comes before the pointer is handed out, because the caller can then change state
    // without the painter seeing it.
    if (g_)  // null on the making screen's recorded passes
        g_->BreakSpriteRun();
    return g_;
}

void GraphicsPainter::DrawString(const String& s, float x, float y, int32_t anchor) {
    g_->DrawString(s, x, y, anchor);
}
int32_t GraphicsPainter::StringWidth(const String& s) {
    return g_->StringWidth(s);
}
int32_t GraphicsPainter::FontHeight() {
    return g_->CurrentFont().GetHeight();
}
int32_t GraphicsPainter::FontSize() {
    return g_->CurrentFont().GetSize();
}
void GraphicsPainter::SetFontSize(int32_t size) {
    // The size is changed in the current font itself, then that font is set again so that Graphics
    // takes up the change; the order matters, since SetFont is given the font as it stands.
    g_->CurrentFontRef().SetSize(size, true);
    g_->SetFont(g_->CurrentFont());
}
void GraphicsPainter::DrawTextBox(const String& s, float x, float y, float w, float h,
                                  int32_t color, int32_t lineSpace, int32_t anchor) {
    tovel::vanta::ui::TextLayout::Draw(*g_, s, x, y, w, h, color, lineSpace, anchor);
}
void GraphicsPainter::DrawBalloon(tovel::vanta::ui::Balloon& balloon, float x, float y) {
    balloon.Draw(*g_, x, y);
}
void GraphicsPainter::PushClip(float x, float y, float w, float h) {
    g_->ClipRect(x, y, w, h, true);
}
void GraphicsPainter::PopClip() {
    g_->PopClip();
}
const int32_t* GraphicsPainter::GetClip() {
    return g_->GetClip();
}
float GraphicsPainter::GetScale() const {
    return g_->GetScale();
}
int32_t GraphicsPainter::GetOriginX() const {
    return g_->GetOriginX();
}
int32_t GraphicsPainter::GetOriginY() const {
    return g_->GetOriginY();
}
void GraphicsPainter::PushOrigin(float x, float y) {
    g_->PushOrigin(x, y, false);
}
void GraphicsPainter::PopOrigin() {
    g_->PopOrigin();
}

}  // namespace game::state
