#pragma once
// Atlas hints kept between starts: where every image of each atlas stood, so
// a start with the same sets and image sizes places them there again
// instead of packing afresh. The data sits in the system record, which a
// player can edit: reading it checks every length and number.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/String.h"
#include "framework/render/Image.h"

namespace tovel::vanta::util {

class ImageAtlasUtil {
  public:
    using Row = std::array<int32_t, 2>;  // rsId, atlas size

    class Hint {
      public:
        class ImageInfo {
          public:
            // One line: name, x, y, width, height[, ...].
            explicit ImageInfo(const core::String& text);
            // Whether img is this image at this size; the name joins `names`
            // when it matches.
            bool Check(const tovel::vanta::ui::Image* img, std::vector<core::String>& names) const;
            core::String name_;
            int32_t x_ = 0, y_ = 0, w_ = 0, h_ = 0;
        };
        Hint(int32_t index, const core::String& text);
        // The edge length of the atlas: one height point per pixel column.
        int32_t imgSize() const { return int32_t(heightPointList_.size()); }

        core::String text_;
        int32_t atlasIndex_ = -1;
        std::vector<std::array<int32_t, 2>> heightPointList_;
        std::vector<ImageInfo> imgInfoList_;
    };

    using Images = std::vector<core::Ref<tovel::vanta::ui::Image>>;

    ImageAtlasUtil() = delete;

    // Reads stored data and answers whether its rows equal `list`; ends
    // holding `list` as the rows to save.
    static bool Load(const core::ByteArray& dat, const std::vector<Row>& list);
    static core::ByteArray Save();
    static bool Check(int32_t size, const Images& imgs);
    static bool Check(const Hint& hint, const Images& imgs);
    static bool SetHint();
    static std::vector<std::pair<core::Ref<tovel::vanta::ui::Image>, int32_t>> GetImgList(
        const Images& imgs);
    static int32_t GetAtlasIndex(const core::String& name);

    static const std::vector<Hint>& Hints() { return hints_; }
    static const std::vector<Row>& LoadList() { return loadList_; }

  private:
    static inline std::vector<Hint> hints_;
    static inline std::vector<Row> loadList_;
};

}  // namespace tovel::vanta::util
