// The candidate list on the right half of the making screen: its scrolled
// viewport, the material rows with their marks and the preview over the
// sweet, the clerk rows, the names, the detail panel and the scroll bar.
//
// One selection model serves keys, touch and drawing: select_ is an index of
// the whole list and scrollValue_ the first drawn row.

#include <algorithm>
#include <cmath>

#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "game/data/Character.h"
#include "game/data/Shelf.h"
#include "game/making/MakingDraw.h"
#include "game/making/MakingForm.h"
#include "game/making/OwnedItems.h"
#include "game/making/ProductionAreas.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/sweets/ProductionBonus.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"

namespace game::making {

using core::String;
using state::AppData;
using state::MakingState;
using sweets::Material;
using sweets::Sweets;
using tovel::vanta::ui::Graphics;

namespace {

// Draws the list in two passes over rows 23 pixels high: DrawList paints frames, marks and the
// preview, and DrawListString adds the names and the detail panel. Both call SetScrollSetting for
// the clip and the scrolled origin, and both start from scrollValue_. DrawList also brings select_
// into range and stores selectedMaterial_, which the string pass reads, so it has to run first for
// the panel to match the selection. CurrentList picks the material list by category; the clerk
// category has no such list and shows six fixed slots instead.
constexpr int32_t C_CURSOR = 7, C_ROW = 33, C_ROW_EMPTY = 36, C_LV = 71, C_TREND = 89,
                  C_DETAIL = 90, C_USED = 226, C_ROW_COVER = 256, C_TAP = 271, C_LARGE_PLATE = 387;
// N_ITEM_USE and N_SET_ITEM are used in two ways: as the digit set of Digits, and through Com with
// frame 10 or 11 for the signs beside the number.
constexpr int32_t N_LV = 58, N_PRICE_TAG = 69, N_STATUS = 168, N_ITEM_USE = 237, N_SET_ITEM = 266;
// The prefix is the letter handed to Sprite: E_ ids belong to set 'E' and X_ ids to set 'X', so an
// id means nothing without its set.
constexpr int32_t E_ICONS = 4, E_EVOLVE = 6, E_BOTTLE = 8;
constexpr int32_t X_BOX = 0, X_GENRE = 1, X_BASE_FRAME = 4;

template <size_t N>
String Lit(const char16_t (&text)[N]) {
    // N counts the closing zero of the literal, so the length passed is one less: u"価格" has N = 3
    // and gives 2.
    return String::Static(text, int32_t(N - 1));
}

bool Japanese() {
    return AppData::IsJapaneseStyle();
}

const int32_t kSelectFill = state::tables::COLOR_MENU_SELECT_FILL;
const int32_t kBlack = state::tables::ColorOfRGB(0, 0, 0);

// The image size of a material picture, {0, 0} when the set has none.
std::array<int32_t, 2> PictureSize(int32_t imgId) {
    // The set, the index range and the entry itself are checked before the image is touched. With
    // the {0, 0} fallback the preview is merely placed as if it had no size.
    const auto* res = SetOf('M');
    if (!res || imgId < 0 || imgId >= res->img.size() || !res->img[imgId])
        return {0, 0};
    return {res->img[imgId]->GetWidth(), res->img[imgId]->GetHeight()};
}

}  // namespace

// Null means the category has no material list. DrawList then draws nothing, and DrawListString
// goes on to test for the clerk category.
const std::vector<core::Ref<Material>>* MakingForm::CurrentList() {
    auto& lists = sweets::WorldSweets::Get();
    switch (S().selectCategory_) {
        case CATEGORY_MAIN:
            return &lists.availMain_;
        case CATEGORY_DECO:
            return &lists.availDeco_;
        case CATEGORY_SAUCE:
            return &lists.availSauce_;
        default:
            return nullptr;
    }
}

// Each material category keeps its own row in the state, and the pointer leads straight into it,
// so writing through it changes the state. Test for null before use.
int32_t* MakingForm::CurrentFirstRow() {
    MakingState& s = S();
    switch (s.selectCategory_) {
        case CATEGORY_MAIN:
            return &s.listMainNow_;
        case CATEGORY_DECO:
            return &s.listDecoNow_;
        case CATEGORY_SAUCE:
            return &s.listSauceNow_;
        default:
            return nullptr;
    }
}

// This is a borrowed pointer that DrawList refreshes on each pass over a material list; it is null
// when that list was empty.
const Material* MakingForm::SelectedMaterial() const {
    return selectedMaterial_;
}

// One row more than listShowAmount_: a value of 4 gives 4 * 23 + 23 = 115 pixels.
int32_t MakingForm::GetLogViewHeight() const {
    return S().listShowAmount_ * 23 + 23;
}

// Leaves both the clip and the moved origin in force, so the caller has to save its origin
// beforehand and undo both when it is done.
void MakingForm::SetScrollSetting(Graphics* g) {
    MakingState& s = S();
    double f = 0;
    if (s.selectCategory_ == CATEGORY_CLERK) {
        s.logCameraY = 0;
        s.dontShowTiyokoMessage_ = 0;
    } else {
        // Keeps only the part of the camera offset that is less than one row, because whole rows
        // are already carried by scrollValue_. An offset of 50 gives 50 - 46 = 4; truncation keeps
        // the sign, so -30 gives -7.
        f = s.logCameraY - 23 * std::trunc(s.logCameraY / 23);
    }
    // Centres a 240 pixel high area in the game height: a height of 320 gives top = 40.
    const int32_t top = (GameHeight() - 240) / 2;
    Pen pen(g);
    // Zeroing the origin first keeps the clip independent of whatever origin the caller had set.
    pen.SetOrigin(0, 0);
    pen.SetClip(0, top + 32, 240, GetLogViewHeight() + 1);
    pen.SetOrigin(0, top + int32_t(std::trunc(f)) + screenAllOffSet - 38);
}

// Besides drawing, this updates select_, selectedMaterial_, notUseBigMaterial and the position of
// the tap effect. The clerk branch hands back the caller's origin and no clip, while the material
// branch ends with the list origin.
void MakingForm::DrawList(Graphics* g) {
    MakingState& s = S();
    Pen pen(g);
    const int32_t areaX = pen.OriginX(), areaY = pen.OriginY();
    if (s.selectCategory_ == CATEGORY_CLERK) {
        SetScrollSetting(g);
        auto& charas = data::CharacterPool::Get().charas_;
        for (int32_t k = 0; k < 6; ++k) {
            const int32_t y = 32 + 23 * k;
            const persons::Human* clerk = ClerkOfSlot(k);
            if (!clerk) {
                pen.Direct(C_ROW_EMPTY, 127, y);
                continue;
            }
            const bool sel = k == selectClerk_;
            pen.Direct(C_ROW, sel ? 121 : 127, y);
            if (sel)
                pen.Fill(140, 39 + 23 * k, 80, 13, kSelectFill);
            // The head is drawn directly on the Graphics and not through the pen, so a recorder
            // never sees it. An id outside the character pool leaves the row without a head.
            if (g && clerk->id_ >= 0 && size_t(clerk->id_) < charas.size())
                charas[size_t(clerk->id_)].DrawHead(g, sel ? 133 : 139, 63 + 23 * k, 2, false, 0);
        }
        pen.SetOrigin(areaX, areaY);
        pen.ClearClip();
        return;
    }
    const auto* list = CurrentList();
    if (!list)
        return;
    // Cleared on every pass and set again below only if the selected row is a large material that
    // the current plate rules out.
    s.notUseBigMaterial = false;
    SetScrollSetting(g);
    const int32_t listX = pen.OriginX(), listY = pen.OriginY();
    const int32_t n = int32_t(list->size());
    // A selection left over from a longer list falls back to the first row. For an empty list
    // select_ becomes 0 and selectedMaterial_ null, and the two sums below keep their old values.
    if (s.select_ >= n || s.select_ < 0)
        s.select_ = 0;
    selectedMaterial_ = n > 0 ? (*list)[size_t(s.select_)].get() : nullptr;
    if (selectedMaterial_) {
        nowSelectMaterialSweet_ =
            selectedMaterial_->sweet_ + sweets::GetProductionSkillAffect(AFFECT_KIND_SWEET);
        nowSelectMaterialTex_ =
            selectedMaterial_->tex_ + sweets::GetProductionSkillAffect(AFFECT_KIND_TEX);
    }
    const Sweets& sweet = Sweets::GetInstance();
    const bool cant = CantSelectNowIs();
    // The selected row slides 6 pixels to the left only while a choice is possible. Everything
    // drawn on the row adds the same sx so that it moves as one piece.
    const bool shifts = !s.resultNow_ && !cant;
    const int32_t category = s.selectCategory_;
    // Only the first material of the sweet decides this, and the Empty test has to come before the
    // [0].
    const bool bigPlate = !sweet.haveMaterial_.Empty() && sweet.haveMaterial_[0].size_ == 2;
    const bool previewOn = !sweet.haveMaterial_.Empty() && !NoRestTopping() && !s.endPrepare_ &&
                           !s.sucretSetWait_ && !s.sucretSetWaitAdvance_ && !s.dendou_eat_wait &&
                           CheckNunoFullOpen();
    // The loop includes last, so it draws two rows more than listShowAmount_: with 4 and a
    // scrollValue_ of 3 it covers 3 to 8. The surplus fills the gap at the bottom when the view
    // stands between two rows.
    const int32_t last = scrollValue_ + s.listShowAmount_ + 1;
    for (int32_t index = scrollValue_, h = 0; index <= last; ++index, ++h) {
        const int32_t y = 32 + 23 * h;
        // Indexes before or after the list still get an empty frame, so a short list fills the
        // whole view.
        if (index < 0 || index >= n || !(*list)[size_t(index)]) {
            pen.Direct(C_ROW_EMPTY, 127, y);
            continue;
        }
        const Material& m = *(*list)[size_t(index)];
        const bool sel = index == s.select_;
        const int32_t sx = sel && shifts ? -6 : 0;
        if (sel && previewOn) {
            // The bobbing offset changes every 2 frames and runs through 16 steps, so it repeats
            // after 32 frames.
            const int32_t b = fuwafuwa[size_t((frame_ / 2) % 16)];
            // The preview sits at a fixed place over the sweet, so it is drawn from the caller's
            // origin; the list origin must return before the row itself is drawn.
            pen.SetOrigin(areaX, areaY);
            if (category == CATEGORY_SAUCE) {
                pen.Sprite('E', E_BOTTLE, 0, 66, 49 + b);
            } else {
                const auto size = PictureSize(m.imgId_);
                // Centred on a width of 123 with the lower edge at 92 + b: a 40 by 30 picture goes
                // to x = 41, y = 62 + b.
                pen.Sprite('M', m.id_, -1, (123 - size[0]) / 2, 92 + b - size[1]);
            }
            pen.SetOrigin(listX, listY);
        }
        pen.Direct(C_ROW, 127 + sx, y);
        if (m.used_)
            pen.Direct(C_USED, 127 + sx, y);
        if (category != CATEGORY_SAUCE && bigPlate && m.size_ == 3) {
            pen.Direct(C_LARGE_PLATE, 127 + sx, y);
            if (sel)
                s.notUseBigMaterial = true;
        }
        if (sel && !cant) {
            const int32_t w = Japanese() ? 68 : 85;
            if (s.readyToDecide_)
                pen.Fill(140, 36 + 23 * h, w, 16, kSelectFill);
            else
                pen.Outline(140, 36 + 23 * h, w, 16, state::tables::ColorOfRGB(255, 190, 60));
        }
        if (category != CATEGORY_MAIN)
            DrawEvolveInfo(g, m, 223 + sx, 34 + 23 * h);
        if (category == CATEGORY_DECO) {
            PreviewCombo(m);
            pen.Sprite('X', X_GENRE, 1, 133 + sx, 41 + 23 * h);
        } else if (category == CATEGORY_SAUCE) {
            pen.Sprite('X', X_GENRE, 2, 133 + sx, 41 + 23 * h);
        } else {
            pen.Sprite('X', X_BASE_FRAME, 0, 133 + sx, 41 + 23 * h);
            pen.Sprite('X', X_BOX, data::Shelf::GetShelfMaterialDrawID(m.id_), 133 + sx,
                       41 + 23 * h);
        }
        if (m.item_use_amount > 0) {
            // Two digits need more room, so from 10 on the sign moves 3 pixels left and the
            // number's centre 1 pixel left.
            const bool wide = m.item_use_amount > 9;
            pen.Com(N_ITEM_USE, 10, (wide ? 128 : 131) + sx, 35 + 23 * h);
            pen.Digits(N_ITEM_USE, m.item_use_amount, (wide ? 139 : 140) + sx, 35 + 23 * h,
                       Graphics::ANCHOR_CENTER);
        }
        if (category == CATEGORY_MAIN && mode_ == MODE_CREATE) {
            // The mark blinks, 15 frames on and 15 off. first_trend_draw is set to 30 only from 0,
            // so a value still in use is not restarted by the next row or frame.
            if (Sweets::CheckTrendSucretKind(m.sucretKind_) && (frame_ / 15) % 2 == 0) {
                pen.Direct(C_TREND, 126 + sx, 39 + 23 * h);
                if (first_trend_draw == 0)
                    first_trend_draw = 30;
            }
            // Materials 0 and 2 show no coupon count; others without a coupon id show 0.
            if (m.id_ != 0 && m.id_ != 2) {
                const int32_t item = Material::GetCouponIdFromMaterialId(m.id_);
                const int32_t count = item > 0 ? GetKindItem(item) : 0;
                const int32_t cy = 42 + 23 * h;
                // The Japanese layout has one more sign after the number, so the count ends at 224
                // instead of 234.
                if (Japanese()) {
                    pen.Com(N_SET_ITEM, 10, 202 + sx, cy);
                    pen.Digits(N_SET_ITEM, count, 224 + sx, cy, Graphics::ANCHOR_RIGHT);
                    pen.Com(N_SET_ITEM, 11, 202 + sx, cy);
                } else {
                    pen.Com(N_SET_ITEM, 10, 214 + sx, cy);
                    pen.Digits(N_SET_ITEM, count, 234 + sx, cy, Graphics::ANCHOR_RIGHT);
                }
            }
        }
        if (sel && !cant) {
            pen.Com(C_CURSOR, -1, 124 + sx + (frame_ / 4) % 2, 44 + 23 * h);
            if (s.readyToDecide_) {
                // Stored in list coordinates, for DrawEffect to use once the rows are finished.
                effect_x = 127 + sx;
                effect_y = 32 + 23 * h;
                drawEffect_ = true;
            }
        }
        // Drawn last so that it covers the finished row; it needs no sx, which is 0 whenever cant
        // holds.
        if (cant)
            pen.Direct(C_ROW_COVER, 127, y);
    }
    // The clip is lifted so the list edges do not cut the effect, while the list origin its
    // position is measured from still applies. SetScrollSetting then puts the clip back for the
    // scroll bar.
    pen.ClearClip();
    DrawEffect(g);
    SetScrollSetting(g);
    pen.SetOrigin(areaX, areaY);
    if (!s.resultNow_ && !NoRestTopping() && g) {
        if (AppData* app = AppData::GetInstance())
            app->DrawScaledVerticalScroll2(GetNowScale(), g, 236, 39, 4,
                                           s.listShowAmount_ * 23 + 24, scrollValue_, n - 2,
                                           s.listShowAmount_);
    }
    pen.SetOrigin(listX, listY);
}

void MakingForm::DrawListString(Graphics* g) {
    MakingState& s = S();
    Pen pen(g);
    const int32_t areaX = pen.OriginX(), areaY = pen.OriginY();
    SetScrollSetting(g);
    const auto* lf = TenPoint();
    if (const auto* list = CurrentList()) {
        const int32_t n = int32_t(list->size());
        const bool shifts = !s.resultNow_ && !CantSelectNowIs();
        const bool detail = !s.dendou_eat_wait && !s.sucretSetWait_ && !s.sucretSetWaitAdvance_ &&
                            CheckNunoFullOpen() && show_detail;
        const int32_t w = Japanese() ? 64 : 81;
        int32_t c = 0;
        const int32_t last = scrollValue_ + s.listShowAmount_ + 1;
        for (int32_t index = std::max(scrollValue_, 0); index <= last && index < n; ++index) {
            const Material* m = (*list)[size_t(index)].get();
            if (!m)
                continue;
            const bool sel = index == s.select_;
            const int32_t sx = sel && shifts ? -6 : 0;
            if (sel && detail && selectedMaterial_) {
                // The panel reaches outside the list's clip, so the clip is lifted for it and set
                // again before the name is drawn.
                pen.ClearClip();
                ShowSucretDetail(g, *selectedMaterial_);
                SetScrollSetting(g);
            }
            pen.Markup(lf, m->name_, 148 + sx, 37 + 23 * c, w, 14, kBlack, 4,
                       Graphics::ANCHOR_LEFT | Graphics::ANCHOR_MIDDLE);
            ++c;
        }
    } else if (s.selectCategory_ == CATEGORY_CLERK) {
        for (int32_t k = 0; k < 6; ++k) {
            const persons::Human* clerk = ClerkOfSlot(k);
            if (!clerk)
                continue;
            int32_t x = 151;
            if (k == selectClerk_) {
                pen.Fill(142, 35 + 23 * k, 78, 14, kSelectFill);
                x = 145;
            }
            pen.Text(clerk->name_, x, 37 + 23 * k, kBlack,
                     Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
        }
    }
    pen.SetOrigin(areaX, areaY);
    pen.ClearClip();
}

void MakingForm::ShowSucretDetail(Graphics* g, const Material& m) {
    Pen pen(g);
    // Keeps the panel level with the selected row: select_ 5 with scrollValue_ 3 gives a = 46. It
    // relies on the list origin being current.
    const int32_t a = (S().select_ - scrollValue_) * 23;
    pen.Com(C_DETAIL, -1, 4, a + 6);
    pen.Com(C_LV, -1, 12, a + 3);
    pen.Digits(N_LV, m.lv_, 34, a + 3, Graphics::ANCHOR_LEFT);
    const int32_t anchor = Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP;
    pen.Text(LT(Lit(u"価格")), 9, a + 15, kBlack, anchor);
    pen.Text(LT(Lit(u"ﾎﾞﾘｭｰﾑ")), 25, a + 31, kBlack, anchor);
    pen.Text(LT(Lit(u"おいしさ")), 25, a + 47, kBlack, anchor);
    pen.Text(LT(Lit(u"香り")), 25, a + 63, kBlack, anchor);
    pen.PriceTag(N_PRICE_TAG, m.price_, 98, a + 12, Graphics::ANCHOR_RIGHT);
    // The three values are shown with the current production factors applied and the fraction cut
    // off, so 15 at a factor of 1.5 reads 22.
    pen.Digits(N_STATUS, int32_t(m.appearance_ * GetNowProductionAppearance()), 111, a + 30,
               Graphics::ANCHOR_RIGHT);
    pen.Digits(N_STATUS, int32_t(m.taste_ * GetNowProductionTaste()), 111, a + 46,
               Graphics::ANCHOR_RIGHT);
    pen.Digits(N_STATUS, int32_t(m.flavor_ * GetNowProductionFlavor()), 111, a + 62,
               Graphics::ANCHOR_RIGHT);
    for (int32_t i = 0; i < 3; ++i)
        pen.Sprite('E', E_ICONS, i, 9, a + 30 + 16 * i);
}

// Tries the candidate on a scratch copy, so the sweet being made stays unchanged. The scratch
// object is created once and overwritten by each call, so nothing in it lasts from one candidate
// to the next.
int32_t MakingForm::PreviewCombo(const Material& candidate) {
    auto& scratch = O().comboPreview;
    if (!scratch)
        scratch = std::make_unique<Sweets>();
    Sweets::GetInstance().CopySweets(*scratch);
    scratch->AddMaterial(candidate.id_, candidate.appearance_, candidate.taste_);
    return scratch->CheckDecolateComp(true, false, scratch->haveMaterial_.LastElement());
}

void MakingForm::DrawEvolveInfo(Graphics* g, const Material& material, int32_t x, int32_t y) {
    if (!Sweets::GetInstance().CheckEvolveNoAffect(material))
        return;
    Pen pen(g);
    pen.Sprite('E', E_EVOLVE, 1, x - 7, y + 3);
}

void MakingForm::DrawEffect(Graphics* g) {
    if (!drawEffect_)
        return;
    Pen pen(g);
    // Four pictures of 3 frames each, repeating after 12 frames.
    pen.Com(C_TAP, (frame_ / 3) % 4, effect_x, effect_y);
}

}  // namespace game::making
