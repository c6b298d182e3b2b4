#pragma once
// The shop screen until its own subsystem lands: form id 2, drawing the
// shop's walls and the status bar's money and season, so that a continue or
// a new game visibly hands over to it.

#include "game/boot/MyFormBase.h"

namespace game::main {

class ShopStandIn : public boot::MyFormBase {
  public:
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"ShopStandIn");
        return name;
    }

  public:
    ShopStandIn();
    bool Init() override;
    void Draw(Graphics* g) override;
    core::String ToString() const override { return core::String(u"GameForm:0"); }
};

// A new shop screen: the one the game state's set-up makes (GameForm::Install
// puts it there), else the stand-in.
core::Ref<tovel::vanta::form::FormBase> NewShopScreen();

}  // namespace game::main
