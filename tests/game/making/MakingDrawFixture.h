#pragma once
// The making screen drawn without pixels: a medium plate on the sweet with a
// budget left, short lists of toppings, bases and syrups, the game height a
// setting of the case, and a recorder of what each drawn frame asked for.
// Frames run the screen's update and then its draw pass, as the game does.

#include <algorithm>
#include <string>
#include <vector>

#include "framework/input/Touch.h"
#include "game/making/MakingDraw.h"
#include "game/making/OwnedItems.h"
#include "game/state/WorldState.h"
#include "tests/game/making/MakingScreenFixture.h"

namespace sweetshop::test {

using game::making::DrawCall;
using game::making::DrawRecorder;
using game::sweets::MaterialList;
using tovel::vanta::ui::TouchEvent;

// The game view at a game height of the case's choosing.
class SizedView : public RecordingView {
  public:
    int32_t GetGameHeight() override { return height; }
    int32_t GetGameWidth() override { return 240; }
    int32_t height = 300;
};

class MakingDrawTest : public MakingScreenTest {
  protected:
    MakingDrawTest() {
        GameView::SetInstance(&sized);
        game::making::Pen::Recorder() = &rec;
        NoTutorials();
        screen = Screen();
        manager->Pop(Top());  // the plate window: the cases place by hand
        Frame();
        Sweet().ResetSweets();
        Sweet().AddMaterial(3);  // a medium plate
        Sweet().haveMaterial_[0].emitEffect_ = true;
        M().first_init = false;
        Toppings({8, 9, 10});
        Lists().availSauce_ = {MaterialList::At(31), MaterialList::At(4)};
        Lists().availMain_ = {MaterialList::At(0), MaterialList::At(2), MaterialList::At(13)};
        M().costMax_ = 20;
        M().costNow_ = 4;
        M().mainSucretUse = true;
        M().selectCategory_ = MakingForm::CATEGORY_DECO;
        M().select_ = 0;
        Frame();
    }
    ~MakingDrawTest() override { game::making::Pen::Recorder() = nullptr; }
    void Toppings(std::initializer_list<int32_t> ids) {
        Lists().availDeco_.clear();
        for (int32_t id : ids) {
            MaterialList::At(id)->cost_ = 1;
            Lists().availDeco_.push_back(MaterialList::At(id));
        }
    }
    // The draw pass alone, recorded.
    DrawRecorder& Draw() {
        rec.Clear();
        screen->Draw(nullptr);
        return rec;
    }
    // A frame: the update, then the draw pass, recorded.
    DrawRecorder& Frame1(std::initializer_list<int32_t> keys = {}) {
        Step(keys);
        return Draw();
    }
    // A touch on the stage area at game-view coordinates.
    void Touch(int32_t type, int32_t x, int32_t y, int32_t dy = 0) {
        TouchEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        e.dy = dy;
        tovel::vanta::ui::TouchComponent c;
        c.id = GameView::ID_CAMERA;
        e.component = &c;
        screen->OnTouchEvent(e);
    }
    // A tap: down and up at one point, then a frame.
    void Tap(int32_t x, int32_t y) {
        Touch(TouchEvent::TYPE_DOWN, x, y);
        Touch(TouchEvent::TYPE_UP, x, y);
        Frame1();
    }
    // The game-view y of list slot k (its middle), the list unscrolled.
    int32_t SlotY(int32_t k) const { return (sized.height - 240) / 2 + 32 + 23 * k + 11; }
    static std::vector<std::pair<int32_t, int32_t>> At(const std::vector<DrawCall>& calls) {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const auto& c : calls)
            out.emplace_back(c.x, c.y);
        return out;
    }
    static std::vector<int32_t> Frames(const std::vector<DrawCall>& calls) {
        std::vector<int32_t> out;
        for (const auto& c : calls)
            out.push_back(c.frame);
        return out;
    }
    static std::u16string U(const String& s) { return std::u16string(s.view()); }

    SizedView sized;
    DrawRecorder rec;
    MakingForm* screen = nullptr;
};

}  // namespace sweetshop::test
