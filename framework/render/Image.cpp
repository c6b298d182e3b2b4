#include "framework/render/Image.h"

#include "host/api/Texture.h"

namespace tovel::vanta::ui {

Image::Image(std::shared_ptr<host::Texture> texture) {
    SetTexture(std::move(texture));
}

void Image::SetTexture(std::shared_ptr<host::Texture> texture) {
    texture_ = std::move(texture);
    if (texture_) {
        width_ = texture_->Width();
        height_ = texture_->Height();
    }
}

void Image::Dispose() {
    texture_.reset();
    disposed_ = true;
}

core::String Image::ToString() const {
    return core::String::Concat({u"[", name_.IsNull() ? u"null" : name_.view(), u"] Image"});
}

}  // namespace tovel::vanta::ui
