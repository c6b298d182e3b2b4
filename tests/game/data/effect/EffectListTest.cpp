// The shop particles kept by columns: the same steps as each particle's own,
// to the bit, and every member kept through the list's operations.

#include "game/data/effect/EffectList.h"
#include "game/data/effect/EffectSteps.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

namespace sweetshop::test {
namespace {

using game::data::effect::Effect;
using game::data::effect::EffectList;

Effect Particle(float x, float y, float vx, float vy, int32_t dir, int32_t ground) {
    Effect e;
    e.x_ = x, e.y_ = y, e.vx_ = vx, e.vy_ = vy, e.defVx_ = vx * 1.5f, e.defVy_ = vy;
    e.dir_ = dir, e.ground_height_ = ground;
    return e;
}

// Every member, floats by their bits (NaN is equal to itself here).
void ExpectSame(const Effect& got, const Effect& want) {
    for (auto [g, w] : {std::pair{got.x_, want.x_},
                        {got.y_, want.y_},
                        {got.vx_, want.vx_},
                        {got.vy_, want.vy_},
                        {got.defVx_, want.defVx_},
                        {got.defVy_, want.defVy_},
                        {got.absoluteVx_, want.absoluteVx_},
                        {got.absoluteVy_, want.absoluteVy_}})
        ASSERT_EQ(std::bit_cast<uint32_t>(g), std::bit_cast<uint32_t>(w)) << g << " vs " << w;
    ASSERT_EQ(got.frame_, want.frame_);
    ASSERT_EQ(got.ground_height_, want.ground_height_);
    ASSERT_EQ(got.id_, want.id_);
    ASSERT_EQ(got.comboImgId_, want.comboImgId_);
    ASSERT_EQ(got.addThisParam_, want.addThisParam_);
    ASSERT_EQ(got.dir_, want.dir_);
    ASSERT_EQ(got.size_, want.size_);
}

TEST(EffectList, StepsEveryParticleAsItsOwnUpdateToTheBit) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Landing, resting on the line, both walls, directions other than the
    // two, a negative speed to the left, floors that wrap, NaN and infinity.
    std::vector<Effect> cases = {
        Particle(100, 170, 2.5f, 1, Effect::DIR_RIGHT, 10),
        Particle(100, 176, 2.5f, 0, Effect::DIR_LEFT, 10),
        Particle(239, 0, 3, 0, Effect::DIR_RIGHT, 0),
        Particle(-4, 0, 3, 0, Effect::DIR_LEFT, 0),
        Particle(-5, 0, 0, 0, Effect::DIR_LEFT, 0),
        Particle(50, 0, 2, 0, 2, 0),
        Particle(50, 0, 2, 0, -1, 0),
        Particle(50, 0, -2, 0, Effect::DIR_LEFT, 0),
        Particle(50, 150, 1, -3, Effect::DIR_RIGHT, 2147483647),
        Particle(50, 150, 1, -3, Effect::DIR_RIGHT, -2147483647 - 1),
        Particle(nan, 150, 1, -3, Effect::DIR_RIGHT, 0),
        Particle(50, nan, 1, -3, Effect::DIR_RIGHT, 0),
        Particle(50, 150, nan, -3, Effect::DIR_LEFT, 0),
        Particle(50, 150, inf, -3, Effect::DIR_RIGHT, 0),
        Particle(50, -inf, -inf, inf, Effect::DIR_LEFT, 0),
        Particle(-0.0f, -166, -0.0f, -0.4f, Effect::DIR_RIGHT, -166),
    };
    cases[0].frame_ = 2147483647;  // the age wraps rather than stopping
    cases[1].id_ = 3, cases[1].size_ = 2, cases[1].comboImgId_ = 9, cases[1].addThisParam_ = 2;
    cases[2].absoluteVx_ = 4,
    cases[2].absoluteVy_ = -1;  // the shop flies no straight line
    std::mt19937 gen(41);
    std::uniform_real_distribution<float> pos(-20, 260), speed(-6, 6);
    std::uniform_int_distribution<int32_t> dir(-1, 2), ground(-20, 40);
    for (int i = 0; i < 40; ++i)
        cases.push_back(
            Particle(pos(gen), pos(gen) - 100, speed(gen), speed(gen), dir(gen), ground(gen)));

    // The shop's floor by each particle's ground line, the sub-windows' one
    // floor; both widths of the step; lists of every length up to the
    // table's, so each spare lane count shows.
    const struct {
        const char* name;
        void (Effect::*one)();
        void (EffectList::*all)();
    } steps[] = {{"shop", &Effect::UpdateShop, &EffectList::UpdateShop},
                 {"sub-window", &Effect::UpdateSubform, &EffectList::UpdateSubform}};
    std::vector<bool> widths = {false};
    if (game::data::effect::WideParticleStepsAvailable())
        widths.push_back(true);
    for (const auto& s : steps) {
        for (bool wide : widths) {
            game::data::effect::SetWideParticleSteps(wide);
            for (size_t n = 1; n <= cases.size(); n += n < 9 ? 1 : 13) {
                SCOPED_TRACE(::testing::Message() << s.name << (wide ? ", wide, " : ", four-wide, ")
                                                  << n << " particles");
                std::vector<Effect> alone(cases.begin(), cases.begin() + std::ptrdiff_t(n));
                EffectList list;
                for (const Effect& e : alone)
                    list.push_back(e);
                for (int step = 0; step < 120; ++step) {
                    for (Effect& e : alone)
                        (e.*s.one)();
                    (list.*s.all)();
                    ASSERT_EQ(list.size(), n);
                    for (size_t i = 0; i < n; ++i) {
                        SCOPED_TRACE(::testing::Message() << "particle " << i << " step " << step);
                        ExpectSame(list.At(i), alone[i]);
                    }
                }
            }
        }
    }
    game::data::effect::SetWideParticleSteps(true);
}

TEST(EffectList, KeepsEveryMemberAndTheOrderThroughItsOperations) {
    EffectList list;
    EXPECT_TRUE(list.empty());
    std::vector<Effect> want;
    for (int32_t i = 0; i < 6; ++i) {
        Effect e = Particle(float(i), float(-i), 0.5f * float(i), 1, i % 2, i * 3);
        e.frame_ = i * 10, e.id_ = i, e.size_ = 1 + i % 3, e.comboImgId_ = 20 + i;
        e.addThisParam_ = i % 3, e.absoluteVx_ = float(i), e.absoluteVy_ = -float(i);
        list.push_back(e);
        want.push_back(e);
    }
    ASSERT_EQ(list.size(), 6u);
    for (size_t i = 0; i < want.size(); ++i)
        ExpectSame(list.At(i), want[i]);
    EXPECT_EQ(list.frame_(4), 40);
    EXPECT_EQ(list.size_(2), 3);
    EXPECT_EQ(list.x_(5), 5.0f);

    want[3].frame_ = 99;
    list.Set(3, want[3]);
    ExpectSame(list.At(3), want[3]);

    // Dropping keeps the others in order; a dropped slot's contents do not
    // come back when the list grows again.
    list.EraseIf([](const Effect& e) { return e.id_ % 2 == 1; });
    ASSERT_EQ(list.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        ExpectSame(list.At(i), want[i * 2]);
    list.emplace_back();
    ExpectSame(list.At(3), Effect());

    list.clear();
    EXPECT_TRUE(list.empty());
    list.UpdateShop();  // nothing to step
    list.push_back(want[5]);
    ExpectSame(list.At(0), want[5]);
}

// What the particles' owners do with their lists: the one block grows past
// its columns' length with every member in place, erasing and dropping keep
// the order, grown slots are empty particles even where dropped ones were,
// a step in place is written back (also when it throws), and a copy is its
// own list.
TEST(EffectList, OwnersOperationsKeepEveryParticle) {
    EffectList list;
    std::vector<Effect> want;
    auto expectList = [&](const char* after) {
        SCOPED_TRACE(after);
        ASSERT_EQ(list.size(), want.size());
        size_t i = 0;
        for (const Effect& e : list)
            ExpectSame(e, want[i++]);
        EXPECT_EQ(i, want.size());
        if (!want.empty())
            ExpectSame(list.back(), want.back());
    };
    list.reserve(3);
    for (int32_t i = 0; i < 37; ++i) {
        Effect e = Particle(float(i), 2.5f * float(i), -float(i), 0.25f, i % 3, 100 + i);
        e.frame_ = i, e.id_ = i % 8, e.size_ = i, e.comboImgId_ = -i, e.addThisParam_ = i % 3;
        e.defVy_ = float(i) / 3, e.absoluteVx_ = float(i) * 7, e.absoluteVy_ = 1.0f / float(i + 1);
        list.push_back(e);
        want.push_back(e);
    }
    expectList("growing to 37");

    list.erase(0);
    list.erase(17);
    list.erase(list.size() - 1);
    want.erase(want.begin());
    want.erase(want.begin() + 17);
    want.pop_back();
    expectList("erasing the first, a middle and the last");

    list.EraseWhere([&list](size_t i) { return list.frame_(i) % 5 == 0; });
    std::erase_if(want, [](const Effect& e) { return e.frame_ % 5 == 0; });
    expectList("dropping by a member");

    list.resize(list.size() + 6);
    want.resize(want.size() + 6);
    expectList("growing over the dropped slots");
    list.resize(4);
    want.resize(4);
    expectList("shrinking");

    list.Each([](Effect& e) { e.frame_ += 100, e.x_ = -e.x_; });
    for (Effect& e : want)
        e.frame_ += 100, e.x_ = -e.x_;
    expectList("a step in place");
    EXPECT_THROW(list.Each([](Effect& e) {
        e.addThisParam_ = 2;
        if (e.frame_ == 102)  // the second particle
            throw std::runtime_error("handed over");
    }),
                 std::runtime_error);
    want[0].addThisParam_ = 2;
    want[1].addThisParam_ = 2;
    expectList("a step that threw on the second particle, after changing it");

    const EffectList copy = list;
    list.clear();
    EXPECT_EQ(copy.size(), want.size());
    ExpectSame(copy[3], want[3]);

    // Moved from, a list is empty and takes particles again.
    EffectList from = copy, to;
    to = std::move(from);
    EXPECT_EQ(to.size(), want.size());
    EXPECT_TRUE(from.empty());  // NOLINT(bugprone-use-after-move): what is checked
    from.push_back(want[2]);
    from.UpdateShop();
    EXPECT_EQ(from.size(), 1u);
    EffectList built(std::move(to));
    EXPECT_TRUE(to.empty());  // NOLINT(bugprone-use-after-move)
    ExpectSame(built[3], want[3]);
}

}  // namespace
// The search for particles at the end of their life, and the drop by it,
// against a plain scan: every length and start around the groups of four and
// the runs of sixteen, frames at and around the limit (negative ones too),
// and a list shrunk so that old particles above the limit stay behind its
// end, never found.
TEST(EffectList, FindsAndDropsParticlesPastTheirLifeAsAPlainScanWould) {
    constexpr int32_t kLimit = 45;
    for (size_t n = 0; n <= 40; ++n) {
        for (uint32_t pattern : {0u, 1u, 0x1000u, 0x1555u, 0x0f0fu, 0x1fffu, 0x0810u}) {
            EffectList list;
            std::vector<int32_t> frames;
            for (size_t i = 0; i < n + 5; ++i) {
                Effect e;
                e.frame_ = (pattern >> (i % 13) & 1) ? kLimit + 1 + int32_t(i % 3) * 1000
                                                     : kLimit - int32_t(i % 4) * 30;
                e.x_ = float(i);
                list.push_back(e);
                frames.push_back(e.frame_);
            }
            for (size_t i = n; i < n + 5; ++i)  // left behind the end
                frames[i] = kLimit + 7;
            for (size_t i = n; i < n + 5; ++i) {
                Effect e;
                e.frame_ = kLimit + 7;
                list.Set(i, e);
            }
            list.resize(n);
            for (size_t from = 0; from <= n; ++from) {
                size_t want = from;
                while (want < n && frames[want] <= kLimit)
                    ++want;
                ASSERT_EQ(list.FindFrameAbove(kLimit, from), want)
                    << n << " particles, pattern " << pattern << ", from " << from;
            }
            EffectList dropped = list;
            dropped.EraseFramesAbove(kLimit);
            list.EraseWhere([&list](size_t i) { return list.frame_(i) > kLimit; });
            ASSERT_EQ(dropped.size(), list.size());
            for (size_t i = 0; i < list.size(); ++i)
                ExpectSame(dropped[i], list[i]);
        }
    }
}

}  // namespace sweetshop::test
