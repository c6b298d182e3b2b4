#pragma once
// A list of shop particles kept field by field: one array per member of
// Effect, so that the tick steps four particles (or more, where the vector
// unit is wider) with each instruction. The step does the same IEEE
// operations in the same order as Effect::UpdateShop, so the results are
// the same to the bit. A particle goes in and comes out as an Effect; each
// member of one particle reads through the accessor of its name.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/data/effect/Effect.h"

namespace game::data {

class EffectList {
  public:
    using Graphics = tovel::vanta::ui::Graphics;

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    void clear();
    void reserve(size_t n);
    void push_back(const Effect& e);
    template <class... Args>
    void emplace_back(Args&&... args) {
        push_back(Effect(std::forward<Args>(args)...));
    }

    // Particle i as an Effect, and particle i replaced by e.
    Effect At(size_t i) const;
    void Set(size_t i, const Effect& e);

    // Every particle's UpdateShop, in list order.
    void UpdateShop();
    // Drops the particles for which drop(const Effect&) is true, keeping the
    // order of the others.
    template <class Drop>
    void EraseIf(Drop drop) {
        size_t kept = 0;
        for (size_t i = 0; i < size(); ++i) {
            const Effect e = At(i);
            if (drop(e))
                continue;
            if (kept != i)
                Set(kept, e);
            ++kept;
        }
        Resize(kept);
    }
    void DrawShop(Graphics* g) const;

    float x_(size_t i) const { return x_s[i]; }
    float y_(size_t i) const { return y_s[i]; }
    float vx_(size_t i) const { return vx_s[i]; }
    float vy_(size_t i) const { return vy_s[i]; }
    float defVx_(size_t i) const { return defVx_s[i]; }
    float defVy_(size_t i) const { return defVy_s[i]; }
    float absoluteVx_(size_t i) const { return absoluteVx_s[i]; }
    float absoluteVy_(size_t i) const { return absoluteVy_s[i]; }
    int32_t frame_(size_t i) const { return frame_s[i]; }
    int32_t ground_height_(size_t i) const { return ground_height_s[i]; }
    int32_t id_(size_t i) const { return id_s[i]; }
    int32_t comboImgId_(size_t i) const { return comboImgId_s[i]; }
    int32_t addThisParam_(size_t i) const { return addThisParam_s[i]; }
    int32_t dir_(size_t i) const { return dir_s[i]; }
    int32_t size_(size_t i) const { return size_s[i]; }

  private:
    // The step's group of particles; the columns hold whole groups.
    static constexpr size_t kLanes = 4;

    void Resize(size_t n);
    template <class F>
    void ForEachColumn(F f);

    std::vector<float> x_s, y_s, vx_s, vy_s, defVx_s, defVy_s, absoluteVx_s, absoluteVy_s;
    std::vector<int32_t> frame_s, ground_height_s, id_s, comboImgId_s, addThisParam_s, dir_s,
        size_s;
    size_t count_ = 0;
};

}  // namespace game::data
