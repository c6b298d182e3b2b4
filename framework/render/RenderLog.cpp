/*
 * Turns images and materials into readable names and passes them to Log for its draw-call and mesh
 * tallies.
 */
#include "framework/render/RenderLog.h"

#include "framework/core/Log.h"
#include "framework/render/Image.h"
#include "framework/render/Material.h"

namespace tovel::vanta::util {

using core::String;

String LogImageName(const ui::Image* image) {
    if (!image)
        return String(u"null");
    if (String::IsNullOrEmpty(image->GetName()))
        return String(u"unknown");
    return image->GetName();
}

String LogMaterialName(const graphics::Material* m) {
    if (!m)
        return String(u"null");
    core::StringBuilder sb;
    // The material must have a shader here. Queue 3000 and an unnamed image give, for example,
    // "3000 Tovel/Texture-Trans : unknown".
    sb.Append(m->RenderQueue()).Append(u' ').Append(m->GetShader()->Name()).Append(u" : ");
    sb.Append(LogImageName(m->GetImage().get()));
    return sb.ToString();
}

void AddLogDrawCall(const graphics::Material* material, int32_t count) {
    // The switch is tested first so that no name is built while logging is off.
    if (Log::IsLoggingDrawCall)
        Log::AddLogDrawCall(LogMaterialName(material), count);
}

void AddLogMesh(const ui::Image* image, float x, float y, float z) {
    if (Log::IsLoggingMesh)
        Log::AddLogMesh(LogImageName(image), x, y, z);
}

}  // namespace tovel::vanta::util
