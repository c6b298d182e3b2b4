#pragma once
// A list of particles kept field by field: one column per member of Effect,
// so that the shop's and the sub-windows' ticks step four particles (or more,
// where the vector unit is wider) with each instruction. Those steps do the
// same IEEE operations in the same order as Effect's own, so the results are
// the same to the bit. A particle goes in and comes out as an Effect; each
// member of one particle reads through the accessor of its name. The other
// screens' rules step a particle at a time through Effect itself (Each).

#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "game/data/effect/Effect.h"

namespace game::data::effect {

class EffectList {
  public:
    using Graphics = tovel::vanta::ui::Graphics;

    EffectList() = default;
    EffectList(const EffectList&) = default;
    EffectList& operator=(const EffectList&) = default;
    // A list moved from is an empty one, as a vector moved from is.
    EffectList(EffectList&& o) noexcept
        : cells_(std::move(o.cells_)),
          capacity_(std::exchange(o.capacity_, 0)),
          count_(std::exchange(o.count_, 0)) {}
    EffectList& operator=(EffectList&& o) noexcept {
        if (this != &o) {
            cells_ = std::move(o.cells_);
            o.cells_.clear();
            capacity_ = std::exchange(o.capacity_, 0);
            count_ = std::exchange(o.count_, 0);
        }
        return *this;
    }

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    void clear() { count_ = 0; }
    void reserve(size_t n);
    // Particles past the old size are empty ones (Effect()).
    // Nothing calls it.
    void resize(size_t n);
    void push_back(const Effect& e);
    template <class... Args>
    void emplace_back(Args&&... args) {
        push_back(Effect(std::forward<Args>(args)...));
    }

    // Particle i as an Effect, and particle i replaced by e.
    Effect At(size_t i) const;
    void Set(size_t i, const Effect& e);
    // Copies, as the list holds no Effect to refer to.
    Effect operator[](size_t i) const { return At(i); }
    Effect back() const { return At(count_ - 1); }
    // Removes particle i, keeping the order of the others.
    void erase(size_t i);

    // Reading in list order, each particle as a copy.
    class const_iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Effect;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Effect;
        const_iterator(const EffectList* list, size_t i) : list_(list), i_(i) {}
        Effect operator*() const { return list_->At(i_); }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator==(const const_iterator& o) const { return i_ == o.i_; }

      private:
        const EffectList* list_;
        size_t i_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count_}; }

    // step(Effect&) on every particle in list order, each written back, also
    // when the step throws (what it changed stays changed, as in place).
    template <class Step>
    void Each(Step step) {
        for (size_t i = 0; i < count_; ++i) {
            struct WriteBack {
                EffectList& list;
                size_t i;
                Effect e;
                ~WriteBack() { list.Set(i, e); }
            } one{*this, i, At(i)};
            step(one.e);
        }
    }

    // Every particle's UpdateShop, and every particle's UpdateSubform, in
    // list order.
    void UpdateShop();
    void UpdateSubform();

    // Drops the particles i for which drop(i) is true (reading through the
    // accessors), keeping the order of the others. Cheaper than EraseIf when
    // a member or two decide.
    template <class Drop>
    void EraseWhere(Drop drop) {
        size_t kept = 0;
        for (size_t i = 0; i < count_; ++i) {
            if (drop(i))
                continue;
            if (kept != i)
                MoveDown(i, kept);
            ++kept;
        }
        count_ = kept;
    }
    // The first particle from `from` on whose frame count is above limit, or
    // size(): owners look for the particles at the end of their life every
    // tick, and most ticks there are none.
    size_t FindFrameAbove(int32_t limit, size_t from = 0) const;
    // EraseWhere(frame_(i) > limit).
    void EraseFramesAbove(int32_t limit);
    // Drops the particles for which drop(const Effect&) is true.
    template <class Drop>
    void EraseIf(Drop drop) {
        EraseWhere([&](size_t i) { return drop(At(i)); });
    }
    void DrawShop(Graphics* g) const;

    float x_(size_t i) const { return F(kX, i); }
    float y_(size_t i) const { return F(kY, i); }
    float vx_(size_t i) const { return F(kVx, i); }
    float vy_(size_t i) const { return F(kVy, i); }
    float defVx_(size_t i) const { return F(kDefVx, i); }
    float defVy_(size_t i) const { return F(kDefVy, i); }
    float absoluteVx_(size_t i) const { return F(kAbsoluteVx, i); }
    float absoluteVy_(size_t i) const { return F(kAbsoluteVy, i); }
    int32_t frame_(size_t i) const { return I(kFrame, i); }
    int32_t ground_height_(size_t i) const { return I(kGround, i); }
    int32_t id_(size_t i) const { return I(kId, i); }
    int32_t comboImgId_(size_t i) const { return I(kComboImgId, i); }
    int32_t addThisParam_(size_t i) const { return I(kAddThisParam, i); }
    int32_t dir_(size_t i) const { return I(kDir, i); }
    int32_t size_(size_t i) const { return I(kSize, i); }

  private:
    // The step's group of particles; a column holds whole groups.
    static constexpr size_t kLanes = 4;
    enum Column : size_t {
        kX,
        kY,
        kVx,
        kVy,
        kDefVx,
        kDefVy,
        kAbsoluteVx,
        kAbsoluteVy,
        kFrame,
        kGround,
        kId,
        kComboImgId,
        kAddThisParam,
        kDir,
        kSize,
        kColumns
    };

    uint32_t Cell(Column c, size_t i) const { return cells_[c * capacity_ + i]; }
    float F(Column c, size_t i) const { return std::bit_cast<float>(Cell(c, i)); }
    int32_t I(Column c, size_t i) const { return int32_t(Cell(c, i)); }
    void MoveDown(size_t from, size_t to);
    void Grow(size_t n);
    template <bool kShop>
    void Fall();

    // Every member of every particle as its bits, column after column, in
    // one block: a list costs one allocation, as a vector of Effect did.
    std::vector<uint32_t> cells_;
    size_t capacity_ = 0;  // a column's length, whole groups
    size_t count_ = 0;
};

}  // namespace game::data::effect
