#pragma once
// The image and material forms of the draw-call and mesh tallies.

#include <cstdint>

#include "framework/core/String.h"

namespace tovel::vanta::ui {
class Image;
}
namespace tovel::vanta::graphics {
class Material;
}

namespace tovel::vanta::util {

// "null" without an image, "unknown" for a null or empty name, else the name.
core::String LogImageName(const ui::Image* image);
// "null" without a material, else "<queue> <shader> : <image>".
core::String LogMaterialName(const graphics::Material* material);
// Both tally only while their logging switch is on.
void AddLogDrawCall(const graphics::Material* material, int32_t count);
void AddLogMesh(const ui::Image* image, float x, float y, float z);

}  // namespace tovel::vanta::util
