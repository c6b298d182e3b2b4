#pragma once
// A list of language names to pick from, in one column or, past six
// languages, in two; the language in use carries a marker.

#include <cstdint>

#include "framework/core/JArray.h"
#include "framework/core/String.h"
#include "framework/forms/LibraryFormBase.h"

namespace tovel::vanta::form {

class LanguageSelectForm : public LibraryFormBase {
  public:
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"LanguageSelectForm");
        return name;
    }

  public:
    static constexpr int32_t FRAME_MAX = 24;

    LanguageSelectForm() : LibraryFormBase(FORMID_LANGUAGESELECT) {}
    LanguageSelectForm(const core::JArray<core::String>& languages, int32_t index,
                       const core::String& customPackLocation);

    // Entry 0 the chosen index in decimal, entry 1 null; both null after
    // back or before a choice.
    const core::JArray<core::String>& GetResults() const { return results_; }

    bool Init() override;
    bool Update() override;
    void Draw(ui::Graphics* g) override;
    bool Resume() override { return true; }
    bool OnTouchEvent(ui::TouchEvent& e) override;

    bool TwoColumns() const { return draw2rows_; }

    // A language name: the Thai and Hindi ones as pictures, others as text.
    static void DrawLanguageTitle(ui::Graphics& g, const core::String& title, float dx, float dy,
                                  int32_t width, int32_t height, int32_t color);

  private:
    int32_t frame_ = 0;
    core::JArray<core::String> langs_;
    int32_t index_ = 0;
    core::String location_;
    bool draw2rows_ = false;
    core::JArray<core::String> results_{core::String(), core::String()};
};

}  // namespace tovel::vanta::form
