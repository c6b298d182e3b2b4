// Drawing a sweet in layers: plates behind their cake, rings around it,
// front decorations over it; the window-framed forms, the combo effects and
// labels of the making screen, and the small icons.

#include <algorithm>

#include "game/state/AppData.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"

namespace game::sweets {

namespace {

// A single piece with one of these ids switches the whole stack to the layered centre pass.
bool LayeredBase(int32_t id) {
    return id == 21 || id == 35 || id == 44 || id == 49 || id == 51;
}

// Decides which clip window DrawCentre uses. Id 106 counts only when the stack is layered.
bool WaterSauce(int32_t id, bool layered) {
    return id == 31 || id == 32 || id == 33 || id == 76 || (layered && id == 106);
}

bool Layered(const SweetPieces& s) {
    return std::any_of(s.begin(), s.end(), [](const Material& m) { return LayeredBase(m.id_); });
}

// The centre pass of a layered stack: pieces 0 and 1 in place, then the big
// circle decorations above them, then the rest, each group in stack order.
// Called every frame: the order is built without the heap for usual stacks.
template <class F>
void LayeredOrder(SweetPieces& s, F&& visit) {
    const int32_t n = s.Size();
    // The min keeps stacks of zero or one piece in range. With five pieces and a big circle
    // decoration at 3, the visits run 0, 1, 3, 2, 4.
    for (int32_t i = 0; i < std::min(n, 2); i++)
        visit(s[i]);
    for (int32_t i = 2; i < n; i++)
        if (Sweets::CheckBigCircleDeco(s[i].id_))
            visit(s[i]);
    for (int32_t i = 2; i < n; i++)
        if (!Sweets::CheckBigCircleDeco(s[i].id_))
            visit(s[i]);
}

// Remembers the origin found at construction. There is no destructor to put it back, so each user
// must call Restore on every path that moved the origin.
struct Origin {
    Origin(tovel::vanta::ui::Graphics* g, data::effect::SweetContext& ctx) : g(g), ctx(ctx) {
        ctx.GetOrigin(g, x, y);
    }
    void Restore() { ctx.SetOrigin(g, x, y); }
    tovel::vanta::ui::Graphics* g;
    data::effect::SweetContext& ctx;
    float x = 0, y = 0;
};

}  // namespace

// In the info view the inner Draw moves the origin to 0, 0, so x and y have no effect there. Its
// Restore returns to x, y and this one to the caller's origin.
void Sweets::Draw(Graphics* g, int32_t x, int32_t y, data::effect::SweetContext& ctx) {
    Origin o(g, ctx);
    ctx.SetOrigin(g, float(x), float(y));
    Draw(g, ctx);
    o.Restore();
}

void Sweets::Draw(Graphics* g, data::effect::SweetContext& ctx) {
    const bool info = ctx.World().infoViewNow_;
    Origin o(g, ctx);
    if (info)
        ctx.SetOrigin(g, 0, 0);
    DrawLayers(g, DrawForm::Full, ctx);
    if (info)
        o.Restore();
}

// Takes the plain form, so sauces are neither clipped nor hidden, and the info view does not
// change the position.
void Sweets::DrawWithoutEffect(Graphics* g, int32_t x, int32_t y, data::effect::SweetContext& ctx) {
    Origin o(g, ctx);
    ctx.SetOrigin(g, float(x), float(y));
    DrawLayers(g, DrawForm::Plain, ctx);
    o.Restore();
}

void Sweets::DrawCentre(Graphics* g, Material& m, bool layered, data::effect::SweetContext& ctx) {
    const bool sauce = m.genre_ == Material::GENRE_SAUCE;
    // A sauce alone in the stack has no piece above it to set the limit, so it is drawn whole.
    const bool clip = sauce && haveMaterial_.Size() >= 2;
    if (clip) {
        // Only the part above the top piece's resting row shows.
        const int32_t r = int32_t(haveMaterial_.LastElement().groundNow_);
        // Both windows end at the same row: for r = 100 the first runs from 0 with height 94, the
        // second from 50 with height 44. For a small r such as 40 the heights stop at 46 and 0,
        // never negative.
        if (WaterSauce(m.id_, layered))
            ctx.SetClip(g, 0, 0, 240, float(std::max(r - 52, 0) + 46));
        else
            ctx.SetClip(g, 0, 50, 240, float(std::max(r - 56, 0)));
    }
    // The making screen's switch hides sauces only; other pieces on this path are still drawn.
    if (!(sauce && ctx.Making().sause_water_visible != 0))
        m.Draw(g, ctx);
    if (clip)
        ctx.ClearClip(g);
}

// Paints from back to front, so the order of the loops decides what covers what. Only the full
// form goes through DrawCentre, which clears the clip when done; the plain form must stay off that
// path or it would lose the window set by DrawFramed.
void Sweets::DrawLayers(Graphics* g, DrawForm form, data::effect::SweetContext& ctx) {
    const bool layered = Layered(haveMaterial_);
    const bool full = form == DrawForm::Full;
    for (Material& m : haveMaterial_)
        if (m.imgDepth_ == Material::DEPTH_BACK && m.exist_)
            m.Draw(g, ctx);
    if (!layered) {
        for (Material& m : haveMaterial_)
            if (m.imgDepth_ == Material::DEPTH_CENTER && m.exist_) {
                if (full)
                    DrawCentre(g, m, false, ctx);
                else
                    m.Draw(g, ctx);
            }
    } else {
        LayeredOrder(haveMaterial_, [&](Material& m) {
            if (!m.exist_)
                return;
            const bool centre = m.imgDepth_ == Material::DEPTH_CENTER;
            // A ring may have another depth than centre, so it is let in by id here and keeps its
            // place between base and upper pieces.
            const bool ring = CheckBigCircleDeco(m.id_);
            if (full) {
                // A back plate is drawn again here, behind the layered base.
                if (centre || m.genre_ == Material::GENRE_DISH)
                    DrawCentre(g, m, true, ctx);
                else if (ring)
                    m.Draw(g, ctx);
            } else if (centre || ring) {
                m.Draw(g, ctx);
            }
        });
    }
    for (Material& m : haveMaterial_)
        if (m.imgDepth_ == Material::DEPTH_FRONT && m.exist_)
            m.Draw(g, ctx);
    // The front part of each ring comes after the pieces it surrounds, while the earlier draw lies
    // behind them. Moving this before the centre pass would let the cake cover it.
    for (Material& m : haveMaterial_)
        if (CheckBigCircleDeco(m.id_) && m.exist_)
            m.DrawFront(g, ctx);
    for (Material& m : haveMaterial_)
        if (m.imgDepth_ == Material::DEPTH_1ST_FRONT && m.exist_)
            m.Draw(g, ctx);
}

// With clip false the four window values are ignored. The clip is cleared at the end either way,
// so a caller's own clip does not survive the call.
void Sweets::DrawFramed(Graphics* g, float ox, float oy, bool clip, int32_t cx, int32_t cy,
                        int32_t cw, int32_t ch, data::effect::SweetContext& ctx) {
    Origin o(g, ctx);
    ctx.SetOrigin(g, ox, oy);
    if (clip)
        ctx.SetClip(g, float(cx), float(cy), float(cw), float(ch));
    DrawLayers(g, DrawForm::Plain, ctx);
    o.Restore();
    ctx.ClearClip(g);
}

// The two unnamed numbers are ignored. Offsets 10 and 100 put the origin at 69, 45.
void Sweets::DrawSucretConcour(Graphics* g, int32_t, int32_t, int32_t ofsX, int32_t ofsY,
                               data::effect::SweetContext& ctx) {
    DrawFramed(g, float(ofsX + 59), float(ofsY - 55), true, 14, 40, 94, 137, ctx);
}

// This form sets no window of its own, so a clip left by earlier drawing is removed first or it
// would cut the sweet.
void Sweets::DrawSucretDetailInfo(Graphics* g, int32_t drawZureY, data::effect::SweetContext& ctx) {
    ctx.ClearClip(g);
    DrawFramed(g, -10, float(drawZureY - 136), false, 0, 0, 0, 0, ctx);
}

void Sweets::DrawSucretKyoukaPoint(Graphics* g, int32_t drawZureX, int32_t drawZureY,
                                   data::effect::SweetContext& ctx) {
    DrawFramed(g, float(drawZureX + 3), float(drawZureY - 136), true, 7, 100, 108, 71, ctx);
}

// Does not use DrawFramed because the background has to go inside the clip but before the layers.
// It is drawn twice, the second copy 8 further left.
void Sweets::DrawSucretDetailCustomerLike(Graphics* g, int32_t x, int32_t y,
                                          data::effect::SweetContext& ctx) {
    Origin o(g, ctx);
    ctx.SetOrigin(g, float(x), float(y));
    ctx.SetClip(g, 11, 103, 101, 60);
    ctx.DrawSeb(g, data::effect::SpriteSet::Com, float(x), 103, RESCOM_SEB_SUCRET_INFO_BACK, 0);
    ctx.DrawSeb(g, data::effect::SpriteSet::Com, float(x - 8), 103, RESCOM_SEB_SUCRET_INFO_BACK, 0);
    DrawLayers(g, DrawForm::Plain, ctx);
    o.Restore();
    ctx.ClearClip(g);
}

void Sweets::DrawSucretShelfInfo(Graphics* g, int32_t offY, data::effect::SweetContext& ctx) {
    DrawFramed(g, 9, float(offY + 22), true, 15, 109, 92, 62, ctx);
}

// ---- combo effects and labels ----

void Sweets::DrawComboEffectAll(Graphics* g, data::effect::SweetContext& ctx) {
    // Leaving here also skips DrawComboIcon, so the combo counters and medals stand still during
    // the info view. The return comes before BeginGLRender, which keeps begin and end paired.
    if (ctx.World().infoViewNow_)
        return;
    ctx.BeginGLRender(g);
    for (Material& m : haveMaterial_)
        m.DrawEffect(g, ctx);
    DrawComboIcon(g, ctx);
    ctx.EndGLRender(g);
}

// Besides drawing, each call moves the combo counters on one step, so calling it twice in a frame
// would run them at double speed.
void Sweets::DrawComboIcon(Graphics* g, data::effect::SweetContext& ctx) {
    state::MakingState& m = ctx.Making();
    for (int32_t k = 0; k < COMBO_ALL; k++) {
        int32_t& made = haveCombo_[size_t(k)];
        // Hit leaves a new combo at 1. This call adds the medal and the icon, and the step below
        // makes it 2, so both happen once per combo.
        if (made == 1) {
            m.medalAmount_++;
            // Over the sweet being made, whichever sweet is drawn; an empty
            // one puts the icon where its plate would stand.
            const Sweets& shared = GetInstance();
            int32_t x = 0, y = 0;
            if (!shared.haveMaterial_.Empty()) {
                x = int32_t(shared.haveMaterial_.LastElement().x_);
                y = int32_t(shared.haveMaterial_.LastElement().y_);
            }
            // The chance flag still holds the value from the previous call, as it is refreshed
            // only after this loop. With an empty sweet the icon lands at 50, -32.
            effectCombo_.emplace_back(data::effect::Effect::ID_COMBO, k, beforeChanceMode_ ? 2 : 1,
                                      x + 50, y - 32, ctx);
        }
        // Counts from 1 up to 30 and rests there; 0 means not made and stays 0.
        if (made >= 1 && made <= 29)
            made++;
    }
    beforeChanceMode2_ = m.chanceMode_;
    // All labels get the same length, which grows with their number: three labels give 70 frames.
    const int32_t frames = int32_t(comboPop_.size()) * 20 + 10;
    for (data::effect::ComboPopup& label : comboPop_)
        label.maxDrawFrame_ = frames;
    beforeChanceMode_ = beforeChanceMode2_;
    DrawEffect(g, ctx);
}

void Sweets::DrawEffect(Graphics* g, data::effect::SweetContext& ctx) {
    for (data::effect::Effect& e : effectCombo_)
        e.Draw(g, ctx);
}

// An empty sweet counts as finished, since all_of is true when there is nothing to test.
bool Sweets::CheckAllEffectEnd() const {
    return std::all_of(haveMaterial_.begin(), haveMaterial_.end(),
                       [](const Material& m) { return m.CheckEndEffect(); });
}

// Draws only; the labels get their frame limit in DrawComboIcon.
void Sweets::DrawComboPopup(Graphics* g, int32_t off_y, data::effect::SweetContext& ctx) {
    for (const data::effect::ComboPopup& label : comboPop_)
        label.Draw(g, off_y, ctx);
}

// ---- icons ----

int32_t Sweets::GetSweetSeb(int32_t param) {
    // Values below 3 give 2, 3 to 5 give 1 and 6 or more give 0. The bands match those of
    // DrawLevelIcon, but the numbers run the other way.
    return param < 3 ? 2 : param <= 5 ? 1 : 0;
}

int32_t Sweets::GetKindSeb(int32_t param) {
    // The result is not simply the kind minus one: 2 and 3 are swapped, and so are 4 and 5. Kind 0
    // takes the last number, and unknown kinds share 0 with kind 1.
    switch (param) {
        case 1:
            return 0;
        case 2:
            return 2;
        case 3:
            return 1;
        case 4:
            return 4;
        case 5:
            return 3;
        case 0:
            return 5;
        default:
            return 0;
    }
}

namespace {

void DrawLevelIcon(tovel::vanta::ui::Graphics* g, int32_t seb, int32_t v, int32_t x, int32_t y,
                   data::effect::SweetContext& ctx) {
    const float dx = float(x + Sweets::icon_zure_x()), dy = float(y + Sweets::icon_zure_y());
    // Frame 0 goes down first as the base, then the level frame on top at the same spot. A value
    // of 4 picks frame 2.
    ctx.DrawSeb(g, data::effect::SpriteSet::Com, dx, dy, seb, 0);
    ctx.DrawSeb(g, data::effect::SpriteSet::Com, dx, dy, seb, v < 3 ? 1 : v <= 5 ? 2 : 3);
}

}  // namespace

void Sweets::DrawTexIcon(Graphics* g, int32_t tex, int32_t x, int32_t y,
                         data::effect::SweetContext& ctx) {
    DrawLevelIcon(g, RESCOM_SEB_ICON_TEX, tex, x, y, ctx);
}

void Sweets::DrawSweetIcon(Graphics* g, int32_t sweet, int32_t x, int32_t y,
                           data::effect::SweetContext& ctx) {
    DrawLevelIcon(g, RESCOM_SEB_ICON_SWEET, sweet, x, y, ctx);
}

void Sweets::DrawImageColorSample(Graphics* g, int32_t x, int32_t y,
                                  data::effect::SweetContext& ctx) const {
    // The colour number starts at 1 and the frames at 0, hence the minus one.
    ctx.DrawSeb(g, data::effect::SpriteSet::Com, float(x), float(y), RESCOM_SEB_COLOR_SAMPLE,
                imageColor_ - 1);
}

// Drawing changes the sweet: the colour number stored here is what DrawImageColorSample shows
// afterwards.
void Sweets::DrawImageColorSquare(Graphics* g, int32_t x, int32_t y, int32_t w, int32_t h,
                                  data::effect::SweetContext& ctx) {
    // The black rectangle reaches one pixel past each side and forms the border: 20 by 10 at 5, 5
    // becomes 22 by 12 at 4, 4.
    ctx.FillRect(g, x - 1, y - 1, w + 2, h + 2, 0, 0, 0);
    // As the game has it: the square takes the selected shelf's number.
    imageColor_ = ctx.World().selectShelf_;
    struct Rgb {
        int32_t r, g, b;
    };
    static constexpr Rgb kColors[] = {{255, 0, 0},   {0, 255, 0}, {0, 0, 255}, {255, 255, 0},
                                      {255, 0, 255}, {0, 0, 0},   {0, 0, 0}};
    // This check keeps the index within the seven entries. For any other number only the black
    // rectangle remains, which looks the same as 6 or 7.
    if (imageColor_ >= 1 && imageColor_ <= 7) {
        const Rgb& c = kColors[imageColor_ - 1];
        ctx.FillRect(g, x, y, w, h, c.r, c.g, c.b);
    }
}

void Sweets::DrawMiniIcon(Graphics* g, int32_t x, int32_t y, bool dishOnly) const {
    state::AppData::DrawSucretMiniIcon(g, x, y, GetMainMaterialId(), GetDishMaterialId(), dishOnly);
}

}  // namespace game::sweets
