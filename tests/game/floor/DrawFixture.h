#pragma once
// Person drawing on a recording painter over synthetic sheets: every
// animation's sprite is cut at u = 1000 * sheet + animation and
// v = 1000 * layer + frame, so each recorded image tells the sheet, the
// animation, the frame, the layer, the picture and the place.

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "game/floor/FloorDraw.h"
#include "game/state/AppData.h"
#include "tests/game/floor/FloorFixture.h"
#include "tests/game/floor/VisitFixture.h"
#include "tests/game/state/DrawingFixture.h"

namespace sweetshop::test {

using game::floor::draw::Faults;

// sheet: L lower body, U upper body, H head, C common, B box, E effect;
// b a whole picture of the box sheet (a shop bag).
struct Drawn {
    char sheet;
    int anim, frame, image, x, y;
    int layer = 0;
    bool operator==(const Drawn& o) const {
        return sheet == o.sheet && anim == o.anim && frame == o.frame && image == o.image &&
               x == o.x && y == o.y;
    }
};
inline std::ostream& operator<<(std::ostream& os, const Drawn& d) {
    return os << "{" << d.sheet << d.anim << " f" << d.frame << " #" << d.image << " (" << d.x
              << "," << d.y << ")}";
}

template <class Base>
class DrawTestOf : public Base {
  protected:
    static constexpr const char* kSheets = "LUHCBE";

    struct Anim {
        int anim, frames = 8, layers = 1;
    };
    DrawTestOf() {
        auto& c = game::state::GameContext::Current();
        std::vector<Anim> upper;
        for (int a : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 24, 25, 26, 27})
            upper.push_back({a});
        for (int a = 41; a <= 67; ++a)
            upper.push_back({a, a == 45 ? 113 : 10});
        std::vector<Anim> head;
        for (int a : {0, 1, 2, 3, 10, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31})
            head.push_back({a, 5});
        std::vector<Anim> com;
        for (int a : {12,  32,  58,  59,  82,  86,  87,  94,  95,  97,  98,
                      116, 131, 203, 236, 245, 246, 262, 264, 297, 302, 335})
            com.push_back({a, 12});
        for (int a = 267; a <= 270; ++a)
            com.push_back({a, 2, 4});
        c.resBodyLower_ = Sheet(0, 140, {{0, 4}, {1, 4}, {2, 4}, {3, 4}});
        c.resBodyUpper_ = Sheet(1, 140, upper);
        c.resHead_ = Sheet(2, 140, head);
        c.resCom_ = Sheet(3, 2, com);
        c.resBox_ = Sheet(4, 3, {{0, 80}});
        c.resEffect_ = Sheet(5, 2, {{0}, {2, 3}, {10, 6}, {90, 12}, {91}, {92}, {93}});
        App().SetSaveInt(game::state::SAVEI_LIKE_SCOPE_SELECT, 0);
    }
    ~DrawTestOf() override { game::state::GameContext::Current().randomScript_ = nullptr; }

    static game::state::AppData& App() { return *game::state::AppData::GetInstance(); }

    // A sheet of `images` pictures (16 x 16, named "#i") and the animations
    // given, every key cut from its last picture.
    static core::Ref<tovel::vanta::ui::ResourceManager> Sheet(int sheet, int images,
                                                              const std::vector<Anim>& anims) {
        auto set = SpriteSets::Make(340, images);
        for (const Anim& a : anims) {
            std::string t = "frames " + std::to_string(a.frames) + "\n";
            for (int layer = 0; layer < a.layers; ++layer) {
                t += "layer\n";
                for (int f = 0; f < a.frames; ++f)
                    t += "key " + std::to_string(f) + " tex=" + std::to_string(images - 1) +
                         " w=4 h=4 u=" + std::to_string(1000 * sheet + a.anim) +
                         " v=" + std::to_string(1000 * layer + f) + "\n";
            }
            SpriteSets::Put(*set, a.anim, t);
        }
        return set;
    }
    // Drops an animation, or cuts it to fewer frames.
    static void Cut(int sheet, int anim, int frames) {
        auto& c = game::state::GameContext::Current();
        auto* res = (sheet == 0   ? c.resBodyLower_
                     : sheet == 1 ? c.resBodyUpper_
                     : sheet == 2 ? c.resHead_
                     : sheet == 3 ? c.resCom_
                     : sheet == 4 ? c.resBox_
                                  : c.resEffect_)
                        .get();
        if (frames == 0) {
            res->seb[anim] = nullptr;
            return;
        }
        std::string t = "frames " + std::to_string(frames) + "\nlayer\n";
        for (int f = 0; f < frames; ++f)
            t += "key " + std::to_string(f) +
                 " tex=0 w=4 h=4 u=" + std::to_string(1000 * sheet + anim) +
                 " v=" + std::to_string(f) + "\n";
        SpriteSets::Put(*res, anim, t);
    }

    // Every sprite drawn, and the other calls (fills, lines, texts) apart.
    std::vector<Drawn> Record(const std::function<void(const game::state::Paint&)>& draw) {
        RecordingPainter g;
        draw(g);
        std::vector<Drawn> out;
        others.clear();
        for (const auto& c : g.calls) {
            int image = 0;
            float x, y, u, v, w, h;
            if (std::sscanf(c.c_str(), "image #%d %f %f %f %f %f %f", &image, &x, &y, &u, &v, &w,
                            &h) != 7) {
                others.push_back(c);
            } else if (int(w) == 16) {
                // A whole picture (the shop bags).
                out.push_back({'b', -1, -1, image, int(x), int(y)});
            } else {
                const int s = int(u) / 1000;
                out.push_back({kSheets[s], int(u) % 1000, int(v) % 1000, image, int(x), int(y),
                               int(v) / 1000});
            }
        }
        return out;
    }
    std::vector<Drawn> Draw(Human& h, int x, int y, int frame, bool aura = true,
                            bool moveUpper = false) {
        return Record(
            [&](const game::state::Paint& g) { h.Draw(g, x, y, frame, aura, moveUpper); });
    }
    static std::vector<Drawn> Of(const std::vector<Drawn>& all, char sheet, int anim = -1) {
        std::vector<Drawn> out;
        for (const Drawn& d : all)
            if (d.sheet == sheet && (anim < 0 || d.anim == anim))
                out.push_back(d);
        return out;
    }
    static bool Has(const std::vector<Drawn>& all, char sheet, int anim) {
        return !Of(all, sheet, anim).empty();
    }
    // The shown clock (seconds since 00:00 of the week's day).
    static void At(int32_t seconds) {
        App().SetSaveInt(game::state::SAVEI_WEEK, seconds / 21600);
        App().SetSaveInt(game::state::SAVEI_TIME, seconds % 21600 * 4);
    }

    static void Customer(Human& h, int32_t id = 30) {
        h.id_ = id;
        h.exist_ = true;
        h.flagCustomer_ = true;
        h.flagClerk_ = false;
        h.male_ = false;
        h.bodyLower_ = 5, h.bodyUpper_ = 7, h.head_ = 9;
        h.state_ = Human::STATE_STAND;
        h.direction_ = Human::DIRECTION_DOWN;
        h.frame_ = 0;
        h.x_ = 100, h.y_ = 150;
    }
    static void Clerk(Human& h, int32_t id = 3) {
        Customer(h, id);
        h.flagCustomer_ = false;
        h.flagClerk_ = true;
        h.male_ = true;
    }

    std::vector<std::string> others;
};

// A started game (the pool, the clerks, a game record) under the sheets.
using DrawTest = DrawTestOf<VisitTest>;

}  // namespace sweetshop::test
