#pragma once
// Sweets built from hand-made pieces, over the test's context: the fields
// of each piece are set here, so the cases do not depend on the master data.

#include <initializer_list>

#include "game/sweets/Sweets.h"
#include "tests/game/data/effect/RecordingContext.h"

namespace sweetshop::test {

using game::sweets::Material;
using game::sweets::Sweets;

// One hand-made piece; unset fields take values that match no rule.
struct Piece {
    int32_t genre = Material::GENRE_DECO;
    int32_t size = Material::SIZE_SMALL;
    int32_t depth = Material::DEPTH_CENTER;
    int32_t height = 10;
    int32_t id = 200;  // no master id, no group
    int32_t img = -1;  // -1: a picture of its own
    int32_t type = Material::TYPE_SOLID;
    int32_t calory = 0, caloryLimit = 0, temperature = 20, sweet = 0, tex = 0, wayou = 0;
    int32_t fruit = 0, chocolate = 0, cream = 0;
    int32_t red = 0, green = 0, blue = 0, yellow = 0, purple = 0, black = 0, white = 0;
    bool landed = true;
};

inline Piece Plate() {
    return {.genre = Material::GENRE_DISH, .size = Material::SIZE_MIDDLE};
}

inline Material& Put(Sweets& s, const Piece& p) {
    Material& m = s.haveMaterial_.AddNew();
    m.genre_ = p.genre, m.size_ = p.size, m.imgDepth_ = p.depth, m.height_ = p.height;
    m.id_ = p.id, m.type_ = p.type;
    m.imgId_ = p.img >= 0 ? p.img : 1000 + s.haveMaterial_.Size();
    m.calory_ = p.calory, m.caloryLimit_ = p.caloryLimit, m.temperature_ = p.temperature;
    m.sweet_ = p.sweet, m.tex_ = p.tex, m.wayou_ = p.wayou;
    m.fruit_ = p.fruit, m.chocolate_ = p.chocolate, m.cream_ = p.cream;
    m.SetImgColorRGBYPKW(p.red, p.green, p.blue, p.yellow, p.purple, p.black, p.white);
    m.emitEffect_ = p.landed;
    m.x_ = 0;
    m.y_ = 174;
    m.vy_ = 0;
    return m;
}

inline void Stack(Sweets& s, std::initializer_list<Piece> pieces) {
    for (const Piece& p : pieces)
        Put(s, p);
}

// A fresh context, world, making state and shared sweet per case.
class SweetStackTest : public ContextTest {
  protected:
    Sweets& Shared() { return Sweets::GetInstance(); }
};

}  // namespace sweetshop::test
