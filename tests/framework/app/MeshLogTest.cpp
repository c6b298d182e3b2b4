/*
 * Checks the order that IApplication::SortMeshLog gives to meshes recorded through the static Log.
 * Z falls from first to last, values within the same step of 1e-4 keep the order in which they
 * were logged, and NaN goes to the end. A short list fixes the exact result, then 2000 seeded
 * values check the rule between neighbours.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "framework/app/IApplication.h"
#include "framework/core/Log.h"

namespace {

using tovel::vanta::ui::IApplication;
using tovel::vanta::util::Log;

std::vector<Log::MeshLog> Logged(const std::vector<std::pair<const char*, float>>& entries) {
    Log::StartLogMesh();
    for (auto& [name, z] : entries)
        Log::AddLogMesh(core::Utf8(name), 0, 0, z);
    return Log::EndLogMesh();
}

TEST(MeshLog, ZDescendingNaNLastCloseValuesInOrder) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto meshes = Logged({{"a", 1.0f},
                          {"nan1", nan},
                          {"b", 3.0f},
                          {"low", -inf},
                          {"c", 1.00001f},
                          {"high", inf},
                          {"d", 2.0f},
                          {"nan2", nan},
                          {"e", 1.0f},
                          {"f", 0.9998f}});
    IApplication::SortMeshLog(meshes);
    std::string order;
    for (auto& m : meshes)
        order += m.Image.ToUtf8() + " ";
    // 1.0, 1.00001 and 1.0 all give step 10000, so a, c and e stay as logged; 0.9998 falls into a
    // lower step.
    EXPECT_EQ(order, "high b d a c e f low nan1 nan2 ");

    // Many values, NaN and huge ones among them: a comparator that is not a
    // strict weak order makes the sort misbehave here.
    std::mt19937 random(7);
    std::vector<std::pair<const char*, float>> many;
    const float specials[] = {nan, inf, -inf, 3e38f, -3e38f, 1e-5f, 2e-5f};
    // Apart from the specials, values lie between -0.01 and 0.00999 at a spacing of 1e-5, so many
    // share a step.
    for (int i = 0; i < 2000; ++i)
        many.emplace_back(
            "m", i % 5 == 0 ? specials[random() % 7] : float(int(random() % 2000) - 1000) * 1e-5f);
    meshes = Logged(many);
    IApplication::SortMeshLog(meshes);
    ASSERT_EQ(meshes.size(), many.size());
    for (size_t i = 1; i < meshes.size(); ++i) {
        // The steps are computed in double because 3e38 times 1e4 overflows a float.
        const float a = meshes[i - 1].Z, b = meshes[i].Z;
        EXPECT_TRUE(std::isnan(b) ||
                    (!std::isnan(a) && std::floor(double(a) * 1e4) >= std::floor(double(b) * 1e4)))
            << i;
    }
}

}  // namespace
