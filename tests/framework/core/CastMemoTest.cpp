/*
 * Holds MemoCast to the answers of dynamic_cast while one memo is reused across many casts.
 */
#include "framework/core/CastMemo.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Base {
    virtual ~Base() = default;
    int base = 0;
};
struct Left : Base {
    int left = 1;
};
struct Right : Base {
    int right = 2;
};
// Two Base sub-objects: the answer depends on which one the pointer names.
struct Both : Left, Right {
    int both = 3;
};
struct Other : Base {};

TEST(MemoCast, AnswersAsDynamicCastWhateverCameBefore) {
    Both both;
    Right right;
    Other other;
    Base* viaLeft = static_cast<Left*>(&both);
    Base* viaRight = static_cast<Right*>(&both);
    // Repeats, changes of type and a null are mixed so that a remembered answer applied to the
    // wrong object shows up. viaLeft and viaRight point into the same Both, yet lie at different
    // distances from its Right part.
    const std::vector<Base*> seen = {viaLeft, viaLeft, viaRight, &other, &other, viaLeft,
                                     &right,  nullptr, viaRight, &right, &other, viaRight};
    core::CastMemo memo;
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(core::MemoCast<Right>(seen[i], memo), dynamic_cast<Right*>(seen[i]))
            << "step " << i;
}

TEST(MemoCast, KeepsConstAndDowncasts) {
    const Both both;
    const Left* left = &both;
    core::CastMemo memo;
    // The second pass casts with the memo the first one filled.
    for (int i = 0; i < 2; ++i) {
        const Both* down = core::MemoCast<const Both>(left, memo);
        ASSERT_EQ(down, &both);
        EXPECT_EQ(down->both, 3);
    }
}

}  // namespace
