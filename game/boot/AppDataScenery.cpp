// The shop's wall layers, speech balloons, the sweet mini icon, the
// popularity badge, the size word and the general sprite-frame drawing.

#include <algorithm>

#include "framework/core/Finally.h"
#include "framework/lang/Language.h"
#include "framework/render/Graphics.h"
#include "framework/text/Balloon.h"
#include "game/boot/GameView.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"

namespace game::state {

namespace {

using drawing::DrawSet;
using tovel::vanta::ui::Graphics;

// Furniture sets of the wall layers, each framed by an interior style.
constexpr int32_t kGenkan = 5, kYane = 6, kHashira = 7, kHisashi = 8, kKadan = 9, kInnerShop = 12;

// Runs draw with the origin at the shop scene's top left.
template <class F>
void AtShopOrigin(const Paint& g, F&& draw) {
    // Centres a scene 216 pixels high in the view, then applies the platform offset and a fixed
    // lift of 61. A view height of 240 with an offset of 0 gives 12 - 61 = -49.
    const int32_t y =
        (boot::GameView::ViewGameHeight() - 216) / 2 + WorldState::Get().ANDROID_Y_ADJUST - 61;
    g->PushOrigin(0, float(y));
    // The origin is popped when the scope ends, even if draw throws, so pushes and pops stay
    // paired.
    core::Finally restore{[&] { g->PopOrigin(); }};
    draw();
}

}  // namespace

void AppData::DrawShopBackGenkan(const Paint& g) {
    AtShopOrigin(
        g, [&] { DrawSet(*g, Context().resFurniture_.get(), 0, 0, kGenkan, GetInteriorGenkan()); });
}

void AppData::DrawShopBack(const Paint& g) {
    AtShopOrigin(g, [&] {
        auto* furniture = Context().resFurniture_.get();
        // Later layers cover earlier ones, so the order of these calls is part of the picture. The
        // interior style chosen for each part is the frame number within its set.
        DrawSet(*g, furniture, 0, 0, kYane, GetInteriorYane());
        DrawSet(*g, furniture, 0, 0, kHashira, GetInteriorHashira());
        DrawSet(*g, furniture, 0, 0, kHisashi, GetInteriorHisashi());
        const int32_t month = GetSaveInt(SAVEI_MONTH);
        // The snow goes over the three layers above and under the kadan layer below, in months 11
        // and 0 only.
        if (month == 11 || month == 0)
            drawing::DrawSetRunning(*g, Context().resBack_.get(), 0, 22, RESBACK_SEB_YANE_SNOW);
        DrawSet(*g, furniture, 0, 0, kKadan, GetInteriorKadan());
    });
}

void AppData::DrawShopInnerBack(const Paint& g) {
    AtShopOrigin(g, [&] {
        DrawSet(*g, Context().resFurniture_.get(), 0, 0, kInnerShop, GetInteriorInnerShop());
    });
    // AtShopOrigin has already popped its origin here, so 109 is measured from the caller's origin
    // and not from the shop scene's.
    drawing::DrawSetRunning(*g, Context().resBack_.get(), 0, 109, RESBACK_SEB_STOCK_TABLE);
}

namespace {

using core::String;

// The balloon of a text id as the shop shows it now: made once, and anew for
// a new language or a new balloon picture.
tovel::vanta::ui::Balloon& Fukidashi(size_t id) {
    // The source texts are made once; people talk every frame.
    static std::array<String, tables::kFukidashiText.size()> sources;
    // id must be below the table's size, as nothing here tests it; DrawFukidashi filters its ids
    // and PrepareBalloons loops within the range.
    String& source = sources[id];
    if (source.IsNull())
        source = String(tables::kFukidashiText[id]);
    using tovel::vanta::ui::Balloon;
    // The balloons belong to the current game context, while the source texts above are shared by
    // all contexts. The list is sized once, on first use, so the references into it stay valid
    // afterwards.
    auto& kept = GameContext::Current().fukidashi_;
    if (kept.empty())
        kept.resize(tables::kFukidashiText.size());
    auto& [text, object, stamp] = kept[id];
    using tovel::vanta::util::Language;
    // Asked again only when the language may answer anew.
    const uint64_t now = Language::TranslateStamp();
    if (!object || text.IsNull() || stamp != now) {
        const String shown = Language::LT(source, String());
        // A new stamp does not have to mean a new text. If the translation reads the same, the
        // balloon is kept and only the stamp moves on, which spares the lookup on the next frame.
        if (!object || text.IsNull() || text.view() != shown.view()) {
            object = core::New<Balloon>(shown, AppData::COLOR_BALLOON_FRAME);
            text = shown;
        }
        stamp = now;
    }
    auto* balloon = static_cast<Balloon*>(object.get());
    const auto& services = Balloon::GetServices();
    // The picture can change while the text and the stamp stay as they are, so it gets its own
    // test. The balloon is then rebuilt from the text already kept, without asking for a
    // translation. The service may be unset, in which case the balloon stays as it is.
    if (services.defaultSeb && balloon->Seb_ != services.defaultSeb()) {
        object = core::New<Balloon>(text, AppData::COLOR_BALLOON_FRAME);
        balloon = static_cast<Balloon*>(object.get());
    }
    // The kept entry owns the balloon. The reference holds until a later call for the same id
    // replaces the object, so callers use it at once and do not store it.
    return *balloon;
}

}  // namespace

// Runs every id through Fukidashi just for its side effect: translation and construction are done
// here, and later draws find the balloons ready unless the language or picture changes.
void drawing::PrepareBalloons() {
    for (size_t id = 0; id < tables::kFukidashiText.size(); ++id)
        (void)Fukidashi(id);
}

void AppData::DrawFukidashi(const Paint& g, int32_t x, int32_t y, int32_t fukidashi_id) {
    const WorldState& world = WorldState::Get();
    // No balloon shows while either of these world flags is set.
    if (world.selectChelfFlag_ || world.setSweetsNow_)
        return;
    if (fukidashi_id < 0 || size_t(fukidashi_id) >= tables::kFukidashiText.size())
        return;
    g->DrawBalloon(Fukidashi(size_t(fukidashi_id)), float(x), float(y));
}

int32_t AppData::MiniIconMainFrame(int32_t mainId) {
    // Indexed by main id, 0 to 54. Ids 39 to 54 run in step with frames 9 to 24, the earlier ones
    // are scattered, and id 0 has the last frame, 25. Ids without an icon of their own share frame
    // 0, as do ids outside the table.
    static constexpr int32_t kMain[55] = {25, 5,  6,  0,  0,  4,  2,  0,  0,  0,  0,  0,  0,  0,
                                          0,  0,  0,  0,  0,  0,  0,  7,  0,  0,  0,  0,  0,  0,
                                          0,  0,  3,  0,  0,  0,  1,  8,  0,  0,  0,  9,  10, 11,
                                          12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    return mainId < 0 || mainId > 54 ? 0 : kMain[mainId];
}

int32_t AppData::MiniIconDishFrame(int32_t dishId) {
    switch (dishId) {
        case 12:
            return 1;
        case 15:
            return 2;
        case 19:
            return 3;
        case 55:
            return 4;
        case 90:
            return 5;
        case 89:
            return 6;
        case 74:
            return 7;
        case 77:
            return 8;
        case 91:
            return 9;
        // All other ids share frame 0, so each dish id yields a frame that can be drawn.
        default:
            return 0;
    }
}

void AppData::DrawSucretMiniIcon(const Paint& g, int32_t x, int32_t y, int32_t mainId,
                                 int32_t dishId, bool dishOnly) {
    auto* box = Context().resBox_.get();
    const int32_t dish = MiniIconDishFrame(dishId);
    DrawSet(*g, box, float(x), float(y), RESBOX_SEB_MINI_ICON_DISH, dish);
    // The main part is drawn after the dish so that it lies on top. Dish frame 2, which belongs to
    // dish id 15, lifts it by one pixel.
    if (!dishOnly)
        DrawSet(*g, box, float(x), float(dish == 2 ? y - 1 : y), RESBOX_SEB_MINI_ICON_MAIN,
                MiniIconMainFrame(mainId));
}

int32_t AppData::PopSumRankFrame(int32_t popSum) {
    // Frames 6 and 7 of the badge set are not used.
    static constexpr std::pair<int32_t, int32_t> kSteps[] = {
        {3999, 10}, {3599, 9}, {2999, 8}, {2599, 5}, {1999, 4}, {1499, 3}, {999, 2}, {499, 1}};
    // The steps run from high to low and the first match wins, so their order must be kept. The
    // comparison is strict: 4000 gives frame 10 and 3999 gives 9, while 500 gives 1 and 499 falls
    // through to 0.
    for (auto [above, frame] : kSteps)
        if (popSum > above)
            return frame;
    return 0;
}

void AppData::DrawPopSumRank(const Paint& g, int32_t x, int32_t y, int32_t popSum) {
    DrawSet(*g, drawing::Common(), float(x), float(y), RESCOM_SEB_GRADE, PopSumRankFrame(popSum));
}

void AppData::DrawSize(const Paint& g, int32_t id, int32_t x, int32_t y) {
    String word;
    switch (id) {
        case 0:
            word = String(u"無");
            break;
        case 1:
            word = String(u"小");
            break;
        case 2:
            word = String(u"中");
            break;
        case 3:
            word = String(u"大");
            break;
        default:
            // An id outside 0 to 3 draws nothing at all.
            return;
    }
    g->DrawString(word, float(x), float(y), Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
}

// Draws one frame with all its layers taken from the single picture img; the texture id of a
// sprite is not consulted.
void AppData::DrawSeb(const Paint& g, int32_t x, int32_t y, Seb& seb,
                      tovel::vanta::ui::SebImage* img, int32_t frame) {
    auto draw = [&](const int32_t* sp) {
        // The two mirror flags combine into one mode: 1 for horizontal, 2 for vertical, 3 for
        // both.
        const int32_t flip = sp[Seb::SP_REVERS_U] + 2 * sp[Seb::SP_REVERS_V];
        if (flip != 0)
            g->SetFlipMode(flip);
        g->DrawImage(img, float(x + sp[Seb::SP_TRANS_X]), float(y + sp[Seb::SP_TRANS_Y]),
                     sp[Seb::SP_U], sp[Seb::SP_V], sp[Seb::SP_W], sp[Seb::SP_H]);
        if (flip != 0)
            g->SetFlipMode(0);
    };
    // Most frames are read from the animation's table, without copies.
    if (const auto table = seb.TableFrame(frame); !table.empty()) {
        for (const Seb::Record& r : table)
            if (r[Seb::SP_FRAME_NO] >= 0)  // a layer with no key at this frame
                draw(r.data());
        // Without this return the sprites would be drawn a second time by the loop below.
        return;
    }
    for (const int32_t* sp : seb.GetSprites(frame))
        if (sp)
            draw(sp);
}

// Draws a frame cut to a share of its size, in thousandths, and answers the right edge it reaches.
// The picture is cropped from its top left, not shrunk. A sprite 64 wide with w1000 = 500 shows 32
// pixels; at x = 10 with an offset of 3 the answer is 45.
int32_t AppData::DrawSeb(const Paint& g, int32_t x, int32_t y, Seb& seb, const SebImages& imgs,
                         int32_t frame, int32_t w1000, int32_t h1000, int32_t maxWidth,
                         int32_t maxHeight) {
    const int32_t w = std::clamp(w1000, 0, 1000), h = std::clamp(h1000, 0, 1000);
    // With no width or height left, nothing is drawn and the edge stays at x.
    if (w < 1 || h < 1)
        return x;
    int32_t right = x;
    for (const int32_t* sp : seb.GetSprites(frame)) {
        if (!sp)
            continue;
        // -1 stands for the sprite's own size; any other value replaces it before the share is
        // taken. The 64-bit product cannot overflow.
        const int64_t mw = maxWidth == -1 ? sp[Seb::SP_W] : maxWidth;
        const int64_t mh = maxHeight == -1 ? sp[Seb::SP_H] : maxHeight;
        const int32_t dw = int32_t(mw * w / 1000), dh = int32_t(mh * h / 1000);
        const int32_t tex = sp[Seb::SP_TEX_ID];
        // A sprite without a picture of the list draws nothing but still
        // reaches as far as it would.
        if (tex >= 0 && tex < imgs.size())
            g->DrawImage(imgs[tex].get(), float(x + sp[Seb::SP_TRANS_X]),
                         float(y + sp[Seb::SP_TRANS_Y]), sp[Seb::SP_U], sp[Seb::SP_V], dw, dh);
        right = std::max(right, x + dw + sp[Seb::SP_TRANS_X]);
    }
    return right;
}

// Stretches every sprite to width by height, with -1 keeping that sprite's own measure. Only the
// size is scaled: the sprite offsets are added as they are, so a frame of several sprites keeps
// its original spacing.
void AppData::DrawSebScale(const Paint& g, int32_t x, int32_t y, Seb& seb, int32_t frame,
                           int32_t width, int32_t height) {
    for (const int32_t* sp : seb.GetSprites(frame)) {
        if (!sp || sp[Seb::SP_TEX_ID] < 0)
            continue;
        const float dw = float(width == -1 ? sp[Seb::SP_W] : width);
        const float dh = float(height == -1 ? sp[Seb::SP_H] : height);
        g->DrawScaledImage(seb.GetImage(sp[Seb::SP_TEX_ID]), float(x + sp[Seb::SP_TRANS_X]),
                           float(y + sp[Seb::SP_TRANS_Y]), dw, dh, sp[Seb::SP_U], sp[Seb::SP_V],
                           sp[Seb::SP_W], sp[Seb::SP_H]);
    }
}

AppData::Rect4 AppData::GetBRectSeb(const Seb& seb, int32_t x, int32_t y, int32_t) {
    const auto& r = seb.GetBoundingRect();
    // Only the corner moves with x and y; the size is passed through. The last parameter is
    // ignored, so its value never alters the result.
    return {x + r[0], y + r[1], r[2], r[3]};
}

void AppData::DrawHuman(const Paint& g, int32_t x, int32_t y, int32_t w, int32_t h,
                        const core::Object*) {
    // Sets no colour, so the block takes the one the painter holds; the object passed in is
    // ignored.
    g->FillRect(float(x), float(y), float(w), float(h));
}

void AppData::AddLifeImage(const ResourceManager& res) {
    // Nothing checks for duplicates: a resource added twice is listed, and walked by
    // LifeImgSubLife, twice.
    Context().lifeImg_.push_back(res.img);
}

void AppData::LifeImgSubLife() {
    // Images keep no life count here: the walk touches each and changes
    // nothing, as the form manager expects after every update.
    for (const SebImages& images : Context().lifeImg_)
        for (int32_t i = images.size() - 1; i >= 0; --i)
            (void)images[i];
}

}  // namespace game::state
