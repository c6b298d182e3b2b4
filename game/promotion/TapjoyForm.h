#pragma once
// The offer wall's own screen: type 1 shows the wall and waits for it to
// close; type 0 hands the local balance out as premium tickets with the
// billing set's short animation. No screen of the game opens it.

#include <cstdint>

#include "game/boot/MyFormBase.h"

namespace tovel::vanta::ui {
class ResourceManager;
}

namespace game::promotion {

class MyTapjoy;

class TapjoyForm final : public boot::MyFormBase {
  public:
    // Nothing calls it.
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"TapjoyForm");
        return name;
    }

    static constexpr int32_t FORMID_TAPJOY = 907;
    static constexpr int32_t TYPE_GET_TAP_JOY = 0;
    static constexpr int32_t TYPE_OFFERWALL = 1;
    static constexpr int32_t MAKET_ITEM_GET_END_FRAME = 25;
    static constexpr int32_t MAKET_ITEM_GET_END_FRAME2 = 50;
    static constexpr int32_t RESBILLING_OWNER_L = 0, RESBILLING_OWNER_R = 1, RESBILLING_TICKET = 2,
                             RESBILLING_TALK_ASSIST00R = 3, RESBILLING_TALK_ASSIST01R = 4,
                             RESBILLING_FOUNDATION = 5, RESBILLING_JUMP_ASSIST00 = 6,
                             RESBILLING_JUMP_ASSIST01 = 7, RESBILLING_GET = 8,
                             RESBILLING_EFFECT00 = 9;

    // No screen of the game opens the form: the offer-wall window reaches the
    // wall itself.
    // Nothing calls these eight.
    explicit TapjoyForm(int32_t type);
    ~TapjoyForm() override;
    bool Init() override;
    bool Update() override;
    void Draw(Graphics* g) override;
    bool Finish() override;
    bool CheckMainWindow() const { return false; }
    core::String ToString() const override { return core::String(u"TapjoyForm"); }

    // Opens the hand-out form when there is a balance and none is open, and
    // the wall unless one is open.
    // Nothing calls these two.
    static bool AcquireBalance();
    static void ShowOfferwall();

    int32_t Type() const { return type_; }
    int32_t Frame() const { return frame_; }
    int32_t Balance() const { return balance_; }

  private:
    // Nothing calls it.
    static bool OnStack(int32_t type);

    int32_t type_;
    MyTapjoy* tapjoy_ = nullptr;
    int32_t balance_ = 0;
    int32_t frame_ = 0;
    static inline core::Ref<tovel::vanta::ui::ResourceManager> resBilling_;
};

}  // namespace game::promotion
