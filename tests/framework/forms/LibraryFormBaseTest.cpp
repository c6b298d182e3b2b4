// The base of the ready-made forms: touch values, the soft-label test, and
// touch areas registered only by the top form.

#include "framework/forms/LibraryFormBase.h"
#include "tests/framework/forms/FormsRig.h"

namespace formstest {
namespace {

using tovel::vanta::form::LibraryFormBase;
using tovel::vanta::ui::TouchComponent;
using tovel::vanta::ui::TouchOption;
using L = LibraryFormBase;
using String = core::String;

// Registers one area in each draw and counts its draws.
class Probe : public LibraryFormBase {
  public:
    // The value serves as both the touch number and the vertical position, so probes with
    // different values can be told apart by their areas.
    explicit Probe(int32_t value) : LibraryFormBase(1), value_(value) {}
    void Draw(Graphics* g) override {
        LibraryFormBase::Draw(g);
        // Value 0 puts the area at y 10, value 1 at y 40.
        AddTouch(ID_DLGCMD, 10, 10 + value_ * 30, 50, 20, VALUE_SELECT | value_, nullptr);
    }
    bool Update() override {
        LibraryFormBase::Update();
        // The hook runs inside the form's own update, where a test can query input as a real form
        // would, in the frame that decided the key.
        if (onUpdate)
            onUpdate();
        return true;
    }
    int32_t value_;
    std::function<void()> onUpdate;
};

TEST(LibraryFormBase, TouchValues) {
    Probe form(0);
    // Only the upper half of the type counts, so 0x20000 to 0x2FFFF all address the selection.
    // Reading another type gives 0 here, and writing one leaves the selection alone.
    form.SetTouchValue(0x20000, 7);
    struct Case {
        int32_t type;
        int32_t value;
    } gets[] = {{0x20005, 7}, {0x2FFFF, 7}, {0x10000, 0}, {0x30000, 0}, {0, 0}};
    for (const Case& c : gets)
        EXPECT_EQ(form.GetTouchValue(c.type, 0), c.value) << std::hex << c.type;
    form.SetTouchValue(0x30000, 4);
    form.SetTouchValue(0x10000, 4);
    EXPECT_EQ(form.Select(), 7);

    // The type may be given as a plain number or already shifted: 2 and 0x20000 give the same
    // result. The second argument is cut to its low 16 bits, so 0x12345 contributes 0x2345. Tv
    // takes the upper half of its first argument and the lower half of its second.
    EXPECT_EQ(L::Join(2, 7), 0x20007);
    EXPECT_EQ(L::Join(0x20000, 7), 0x20007);
    EXPECT_EQ(L::Join(-1, 0x12345), int32_t(0xFFFF2345u));
    EXPECT_EQ(L::Tv(0x20000, 0x10003), 0x20003);

    // The low half is a signed 16-bit value; a type-less value changes nothing.
    L::Set(&form, 0x2FFFF, nullptr);
    // 0xFFFF in the low half reads as -1.
    EXPECT_EQ(form.Select(), -1);
    L::Set(&form, 0x00005, nullptr);
    EXPECT_EQ(form.Select(), -1);
    EXPECT_EQ(L::Get(&form, 0x20001), -1);

    // Extra values of the area's option are written too; its first key is the area's key.
    TouchComponent c;
    TouchOption option;
    option.extendValues = {0x20003};
    option.keys = {Canvas::KEY_5};
    // The component holds a plain pointer, so the option must outlive its use here.
    c.option = &option;
    L::Set(&form, 0x10001, &c);
    // The main value 0x10001 does not touch the selection; the 3 comes from the extra value
    // 0x20003.
    EXPECT_EQ(form.Select(), 3);
    EXPECT_EQ(L::GetKey(&c, Canvas::KEY_SELECT), Canvas::KEY_5);
    // Without a component the given default key is returned.
    EXPECT_EQ(L::GetKey(nullptr, Canvas::KEY_SELECT), Canvas::KEY_SELECT);
}

// The label has to match on the side whose soft key was pressed. In the last case both labels are
// empty and the key passed in is enough on its own.
TEST(LibraryFormBase, SoftLabelPushes) {
    struct Case {
        const char* what;
        const char* left;
        const char* right;
        int32_t pressed;
        int32_t key;
        bool pushed;
    } cases[] = {
        {"right label, soft key 2", "", "戻る", Canvas::KEY_SOFT2, 0, true},
        {"right label, soft key 1", "", "戻る", Canvas::KEY_SOFT1, 0, false},
        {"left label, soft key 1", "戻る", "", Canvas::KEY_SOFT1, 0, true},
        {"another label", "", "決定", Canvas::KEY_SOFT2, 0, false},
        {"the key itself", "", "", Canvas::KEY_5, Canvas::KEY_5, true},
    };
    for (const Case& c : cases) {
        Rig rig;
        auto form = core::New<Probe>(0);
        rig.forms.Push(form);
        rig.Frames(2);
        Canvas* canvas = Canvas::GetInstance();
        // The labels are set after the first frames and applied at once, so they are in place when
        // the next frame decides the key.
        canvas->SetSoftLabel(core::Utf8(c.left), core::Utf8(c.right), String(), String());
        canvas->UpdateSoftLabel();
        rig.Key(c.pressed);
        bool pushed = false;
        // Asked from within the update, because the press counts for that frame. The lambda writes
        // to a local, so it must not run after this iteration ends.
        form->onUpdate = [&] { pushed = form->IsPushSoftLabel(core::Utf8("戻る"), c.key); };
        rig.Frames(1);
        EXPECT_EQ(pushed, c.pushed) << c.what;
    }
}

TEST(LibraryFormBase, OnlyTheTopFormRegistersTouchAreas) {
    Rig rig;
    auto below = core::New<Probe>(0);
    auto top = core::New<Probe>(1);
    rig.forms.Push(below);
    rig.Frames(2);
    EXPECT_EQ(rig.Areas(), (std::vector<Area>{{2, 10, 10, 50, 20, 0x20000}}));
    EXPECT_EQ(below->View(), &rig.surface);  // the surface named GameView
    rig.forms.Push(top);
    rig.Frames(3);
    // The lower form's draw count must still grow in the next frame, which shows that its missing
    // area is due to its place in the stack and not to a skipped draw.
    const int32_t drawn = below->DrawCount();
    rig.Frames(1);
    EXPECT_GT(below->DrawCount(), drawn);  // still drawn
    EXPECT_EQ(rig.Areas(), (std::vector<Area>{{2, 10, 40, 50, 20, 0x20001}}));
}

}  // namespace
}  // namespace formstest
