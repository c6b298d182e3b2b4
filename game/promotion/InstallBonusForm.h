#pragma once
// The daily install-bonus screen: the listed games of the current language,
// their store pages, and once a day the tickets for one that is installed.
// No screen of the game opens it.

#include <cstdint>
#include <vector>

#include "game/boot/MyFormBase.h"
#include "game/data/InstallApp.h"

namespace game::promotion {

class InstallBonusForm final : public boot::MyFormBase {
  public:
    // Nothing calls it.
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"InstallBonusForm");
        return name;
    }

    static constexpr int32_t INSTALL_BONUS_SELECT = 0;  // the icon area: the store page
    static constexpr int32_t INSTALL_BONUS_GET = 1;     // the bonus button
    static constexpr int32_t TOUCH_KIND = 0x20000;

    // Nothing calls these nine.
    InstallBonusForm();
    ~InstallBonusForm() override;
    bool Init() override;
    bool Update() override;
    void Draw(Graphics* g) override;
    bool Finish() override;
    int32_t GetTouchValue(int32_t type, int32_t index) override;
    void SetTouchValue(int32_t type, int32_t value) override;
    core::String ToString() const override { return core::String(u"InstallBonusForm"); }

    // The store page of an app, with the game's own referrer.
    // Nothing calls it.
    static core::String StoreAddress(const core::String& appId);

    const std::vector<core::Ref<data::Install>>& Shown() const { return ary1_; }
    int32_t Focus() const { return focus_; }
    int32_t Select() const { return select_; }

  private:
    // Nothing calls these four.
    void InitInstallBonus();
    data::Install* Focused() const;
    void DrawBox(Graphics* g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t outer,
                 int32_t inner, int32_t top, int32_t bottom, int32_t alpha = 255);
    void DrawNotice(Graphics* g);

    int32_t focus_ = 0;
    int32_t select_ = INSTALL_BONUS_GET;
    int32_t loopCounter_ = 0;
    int32_t arrowFrame_ = 0;
    int32_t processStep_ = 0;
    bool semitransparent = false;
    bool open_ = true;  // the bonus day's state, as of the last update
    // The drawn texts and what they were made for.
    core::String dateLine_, infoLine_, buttonText_;
    int64_t dateMinute_ = -1;
    bool dateOpen_ = false;
    int32_t textFocus_ = -2, textState_ = -2;
    std::vector<core::Ref<data::Install>> ary1_;
};

}  // namespace game::promotion
