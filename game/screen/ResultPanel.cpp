// The selected shelf's sweet in detail: the panel the shop screen's bottom
// information shows while the information view is on.

#include <string>

#include "framework/render/Graphics.h"
#include "game/data/ShopObjects.h"
#include "game/screen/GameForm.h"
#include "game/state/ScenePictures.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"

namespace game::screen {

namespace {

using tovel::vanta::ui::Graphics;

// RESCOM_SEB_SHELF_INFO is an index into the SceneSet::Com pictures and is meaningful only
// together with that set.
constexpr int32_t RESCOM_SEB_SHELF_INFO = 46;
constexpr int32_t kBlack = int32_t(0xFF000000u);

template <size_t N>
core::String Lit(const char16_t (&text)[N]) {
    // N counts the literal's terminating zero, so the length passed is N - 1: u" kcal" has N = 6
    // and gives 5 characters.
    return core::String::Static(text, int32_t(N - 1));
}

// Nothing calls these four: only the panel nothing shows uses them.
core::String Number(int64_t v) {
    return core::String::FromUtf8(std::to_string(v));
}

// v / 100 "." v % 100, the part after the point without zero padding.
core::String Fraction(int32_t v) {
    return core::String::FromUtf8(std::to_string(v / 100) + "." + std::to_string(v % 100));
}

core::String StyleName(int32_t style) {
    // Styles outside 0 to 2 give a default-constructed string, which the panel tests with IsNull
    // to leave the style line out.
    switch (style) {
        case 0:
            return Lit(u"和菓子");
        case 1:
            return Lit(u"洋菓子");
        case 2:
            return Lit(u"駄菓子");
        default:
            return core::String();
    }
}

// The copy the panel draws; its storage is reused from call to call.
sweets::Sweets& PanelSweet() {
    // One object serves the whole process, so each draw overwrites the previous sweet and a
    // reference kept from an earlier call shows the new one.
    static sweets::Sweets copy;
    return copy;
}

}  // namespace

void GameForm::DrawResultGameForm(const state::Paint& g) {
    // The counter goes back to 0 from 2147483646, one short of the int32_t maximum, so the
    // addition cannot overflow.
    temp_loop = temp_loop >= 2147483646 ? 0 : temp_loop + 1;
    g->PushOrigin(0, 0);
    // The guard pops the origin on every way out, including the early return for a bad shelf
    // index. Without it that return would leave the origin stack one level deeper after each
    // frame.
    struct Restore {
        const state::Paint& g;
        ~Restore() { g->PopOrigin(); }
    } restore{g};
    g->SetColor(kBlack);
    auto& shelves = data::ShopObjects::Get().shelf_;
    const int32_t at = state::WorldState::Get().selectShelf_;
    // The selection can lie outside the shelves, since the preparation phase's cursor may set it
    // to 10. Nothing is drawn then.
    if (at < 0 || size_t(at) >= shelves.size())
        return;
    const sweets::Sweets& goods = shelves[size_t(at)].goods_;
    sweets::Sweets& copy = PanelSweet();
    // CopySweets writes into its argument, so the shelf's goods are the source and stay unchanged.
    // The picture and most figures come from the copy, while the name and price are read from the
    // goods.
    goods.CopySweets(copy);
    if (Graphics* gr = g->GetGraphics())
        copy.Draw(gr);
    state::DrawSetSeb(g->GetGraphics(), state::SceneSet::Com, RESCOM_SEB_SHELF_INFO,
                      state::kRunningFrame, 125, 25);

    const int32_t center = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP;
    const int32_t right = Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP;
    const int32_t left = Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP;
    // The colour is set before each string, so a text does not depend on what the drawing before
    // it left behind.
    auto text = [&](const core::String& s, int32_t x, int32_t y, int32_t anchor) {
        g->SetColor(kBlack);
        g->DrawString(s, float(x), float(y), anchor);
    };
    const core::String style = StyleName(copy.sucret_);
    if (!style.IsNull())
        text(LT(style), 184, 57, left);
    // The name is centred by hand on a width of 240 and then drawn with the left anchor: a name
    // 100 wide starts at x = 70.
    text(goods.name_, (240 - g->StringWidth(goods.name_)) / 2, 7, left);
    text(state::AppData::CommaSeparate(goods.sellPrice_) + state::AppData::GetCurrncy(), 201, 71,
         center);
    text(Number(copy.calory_) + Lit(u" kcal"), 201, 85, center);
    text(Number(copy.appearance_), 196, 122, right);
    text(Number(copy.taste_), 234, 122, right);
    text(Fraction(copy.appearanceBoost_), 196, 138, right);
    text(Fraction(copy.tasteBoost_), 234, 138, right);
    // Each nonzero entry adds a tenth to the displayed factor: three combos give 100 + 30 = 130,
    // shown as 1.30.
    int32_t combos = 0;
    for (int32_t c : copy.haveCombo_)
        combos += c != 0;
    text(Fraction(100 + 10 * combos), 200, 154, center);
    text(Number(copy.finalAppearance_), 196, 170, right);
    text(Number(copy.finalTaste_), 234, 170, right);
}

}  // namespace game::screen
