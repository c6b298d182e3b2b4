// Components on a test component: holders and disposal, children and the
// floating ones, the first draw, opacity, lower forms, the offscreen target
// and the decline rules of its dynamic layer.

#include <string>
#include <vector>

#include "framework/ui/UIComponent.h"
#include "tests/framework/forms/FormsRig.h"

namespace formstest {
namespace {

using tovel::vanta::component::UIComponent;
using Modes = UIComponent::DisplayModes;
using Log = std::vector<std::string>;

// Exercises component containers, drawing and updates with a component that writes a line to a
// shared log from every callback. Comparing the whole log checks which callbacks ran, in what
// order and in what state. A HostForm inside a Rig supplies the real frame loop, where a component
// is updated and drawn through its form; other tests call Draw, Update or DynamicRender directly
// to isolate one rule. The log is cleared after the set-up steps, so that an expectation lists
// just what the step under test caused.
class Probe : public UIComponent {
  public:
    Probe(const char* name, Log& log) : UIComponent(core::String::FromUtf8(name)), log_(log) {}
    // Adds a suffix for what differs from plain drawing: a disabled component, or a render mode
    // with its source and destination ratios, as in "c:draw mode 1 128/127". If the current
    // surface refuses the touch area, a separate line follows the draw line.
    void OnDraw(Graphics* g, float, float, float, float) override {
        std::string line = Name.ToUtf8() + ":draw";
        if (!Enable)
            line += " disabled";
        if (g->GetRenderModeOperator() != Graphics::OP_REPL)
            line += " mode " + std::to_string(g->GetRenderModeOperator()) + " " +
                    std::to_string(g->GetRenderModeSrcRatio()) + "/" +
                    std::to_string(g->GetRenderModeDstRatio());
        log_.push_back(line);
        if (SurfaceBase* s = SurfaceManagerBase::CurrentSurface())
            if (!s->AddTouchComponent(1, 0, 0, 10, 10, 0))
                log_.push_back(Name.ToUtf8() + ":no touch");
    }
    void OnUpdate() override { log_.push_back(Name.ToUtf8() + ":update"); }
    void OnDispose() override { log_.push_back(Name.ToUtf8() + ":dispose"); }
    void OnDynamicRender(Graphics*, tovel::vanta::ui::Offscreen*) override {
        log_.push_back(Name.ToUtf8() + ":dynamic");
    }

  private:
    Log& log_;
};
// Adds nothing to Probe but a type of its own, so that searches by exact type and by base class
// can be told apart.
class Other : public Probe {
    using Probe::Probe;
};

// A form that draws and updates its components.
class HostForm : public FormBase {
  public:
    HostForm() : FormBase(1) {}
    void Draw(Graphics* g) override { DrawComponents(g); }
    bool Update() override {
        UpdateComponents();
        return true;
    }
};

// The component comes back enabled but in no container; adding it is up to the caller.
core::Ref<Probe> Make(const char* name, Log& log, bool enable = true) {
    auto p = core::New<Probe>(name, log);
    p->Enable = enable;
    p->SetPosition(0, 0, 20, 20);
    return p;
}

struct Fixture {
    // Runs a frame before any component exists, so the pushed form is in place and the log is
    // still empty when the test begins.
    Fixture() {
        form = core::New<HostForm>();
        rig.forms.Push(form);
        rig.Frames(1);
    }
    Rig rig;
    core::Ref<HostForm> form;
    Log log;
};

TEST(Component, ContainersHoldAndTheLastOneDisposes) {
    Fixture f;
    auto parent = Make("p", f.log);
    auto c = Make("c", f.log);
    f.form->AddComponent(parent);
    f.form->AddComponent(c);
    // Adding to a second container does not take the component out of the first: both count as
    // holders, and Parent names the component that contains it.
    parent->AddComponent(c);
    EXPECT_EQ(c->HolderCount(), 2);
    EXPECT_EQ(c->Parent, parent.get());
    EXPECT_EQ(c->Form, f.form.get());

    // One holder is left, so nothing is disposed yet.
    f.form->RemoveComponent(c);
    EXPECT_FALSE(c->IsDispose);
    EXPECT_EQ(c->HolderCount(), 1);
    parent->RemoveComponent(c);
    // The test's own reference keeps the object readable here; it does not count as a holder and
    // does not stop the disposal.
    EXPECT_TRUE(c->IsDispose);
    EXPECT_EQ(c->Form, nullptr);
    EXPECT_EQ(c->Parent, nullptr);
    EXPECT_TRUE(parent->Components().empty());
    EXPECT_EQ(f.form->Components().size(), 1u);  // the parent only

    // Disposing a parent disposes its children, last first.
    auto a = Make("a", f.log), b = Make("b", f.log);
    parent->AddComponent(a);
    parent->AddComponent(b);
    f.log.clear();
    f.form->RemoveComponent(parent);
    EXPECT_EQ(f.log, (Log{"b:dispose", "a:dispose", "p:dispose"}));
    EXPECT_TRUE(f.form->Components().empty());
}

TEST(Component, ChildrenAndSearches) {
    Fixture f;
    auto parent = Make("p", f.log);
    f.form->AddComponent(parent);
    auto floating = Make("f", f.log);
    parent->AddComponent(floating, Modes::Float, 5);
    // A floating child goes into the list of the parent's form, after the parent itself, and not
    // into the parent's own list.
    EXPECT_TRUE(parent->Components().empty());
    ASSERT_EQ(f.form->Components().size(), 2u);
    EXPECT_EQ(f.form->Components()[1].get(), floating.get());
    EXPECT_EQ(floating->DisplayMode, Modes::Float);
    EXPECT_EQ(floating->Layer, 5);

    // A detached parent keeps a floating child itself.
    auto loose = Make("l", f.log);
    auto kid = Make("k", f.log);
    loose->AddComponent(kid, Modes::Float, 1);
    EXPECT_EQ(loose->Components().size(), 1u);

    auto child = core::New<Other>("c", f.log);
    auto grandchild = Make("g", f.log);
    parent->AddComponent(child);
    child->AddComponent(grandchild);
    EXPECT_EQ(grandchild->Form, f.form.get());  // through its ancestors
    EXPECT_EQ(parent->GetComponent(core::String(u"c")).get(), child.get());
    // The search covers direct children, and "g" is one level further down.
    EXPECT_EQ(parent->GetComponent(core::String(u"g")), nullptr);
    EXPECT_EQ(parent->GetComponent(typeid(Other)).get(), child.get());
    // The child is an Other, and the floating Probe is in the form's list, so no child of the
    // parent is exactly a Probe.
    EXPECT_EQ(parent->GetComponent(typeid(Probe)), nullptr);      // exact type only
    EXPECT_EQ(parent->GetComponent<Probe>().get(), child.get());  // subclasses too
    EXPECT_EQ(parent->GetComponents<Other>().size(), 1u);
}

TEST(Component, UpdatesAfterTheFirstDrawOrWhenForced) {
    Fixture f;
    auto c = Make("c", f.log);
    f.form->AddComponent(c);
    Graphics g;
    c->Update();
    EXPECT_TRUE(f.log.empty());  // never drawn
    c->Update(true);
    EXPECT_EQ(f.log, (Log{"c:update"}));
    f.log.clear();
    c->Draw(&g);
    c->Draw(&g);
    // The forced update before does not count as the first one: the first draw still updates, the
    // second does not.
    EXPECT_EQ(f.log, (Log{"c:update", "c:draw", "c:draw"}));  // the first draw updates once
    f.log.clear();
    // An update without force needs both an earlier draw and Enable.
    c->Enable = false;
    c->Update();
    EXPECT_TRUE(f.log.empty());
}

// An opacity of 128 gives a source ratio of 128 and a destination ratio of 255 - 128 = 127. The
// child keeps its own Alpha and still draws with its parent's mode, while full opacity sets no
// mode at all.
TEST(Component, OpacityDecidesTheRenderMode) {
    struct Case {
        int32_t alpha;
        Log log;
    } cases[] = {
        {255, {"c:draw", "k:draw"}},
        {128, {"c:draw mode 1 128/127", "k:draw mode 1 128/127"}},
        {0, {}},  // nothing, children included
    };
    for (const Case& k : cases) {
        Fixture f;
        auto c = Make("c", f.log);
        auto kid = Make("k", f.log);
        f.form->AddComponent(c);
        c->AddComponent(kid);
        Graphics g;
        c->Draw(&g);  // the first draw and its update out of the way
        f.log.clear();
        c->Alpha = k.alpha;
        c->Draw(&g);
        EXPECT_EQ(f.log, k.log) << k.alpha;
        // The mode is put back after the draw; otherwise whatever is drawn next with the same
        // Graphics would be blended too.
        EXPECT_EQ(g.GetRenderModeOperator(), Graphics::OP_REPL);
    }
}

TEST(Component, ALowerFormDrawsDisabledAndRegistersNothing) {
    Fixture f;
    auto c = Make("c", f.log);
    auto floating = Make("f", f.log);
    f.form->AddComponent(c);
    f.form->AddComponent(floating, Modes::Float, 0);
    // In the first frame neither component has been drawn, so both updates come from the first
    // draws. In the second the form updates c before drawing, and the floating component is just
    // drawn.
    f.rig.Frames(2);
    // The form updates only its own components; a floating one is updated by its first draw.
    EXPECT_EQ(f.log,
              (Log{"c:update", "c:draw", "f:update", "f:draw", "c:update", "c:draw", "f:draw"}));
    f.rig.forms.Push(core::New<HostForm>());
    // These frames carry out the change of form, and their lines are discarded; the single frame
    // after them shows the settled state.
    f.rig.Frames(2);
    f.log.clear();
    f.rig.Frames(1);
    // The form component draws disabled without touch areas; the floating one keeps its own.
    EXPECT_EQ(f.log, (Log{"c:draw disabled", "c:no touch", "f:draw"}));
    // The component is disabled for the length of the draw, and its own setting is back
    // afterwards.
    EXPECT_TRUE(c->Enable);
}

TEST(Component, RefreshLockKeepsTheRefreshAsItIs) {
    Log log;
    auto c = Make("c", log);
    UIComponent::RefreshLock = true;
    c->Refresh();
    EXPECT_FALSE(c->IsRefreshPending());
    // The lock is static, so left on it would suppress refreshes in other tests as well.
    UIComponent::RefreshLock = false;
    c->Refresh();
    EXPECT_TRUE(c->IsRefreshPending());
}

// The target exists while the component is both enabled for offscreen drawing and held by a
// container; losing either one releases it.
TEST(Component, OffscreenTargetFollowsItsHolder) {
    Fixture f;
    auto c = Make("c", f.log);
    c->Offscreen().SetEnable(true);
    EXPECT_EQ(c->Offscreen().GetObject(), nullptr);  // no holder yet
    f.form->AddComponent(c);
    auto* target = c->Offscreen().GetObject();
    ASSERT_NE(target, nullptr);
    EXPECT_FALSE(target->useLowDepthScaling_);
    c->Offscreen().SetEnable(true);
    EXPECT_EQ(c->Offscreen().GetObject(), target);  // unchanged: not recreated
    c->Offscreen().SetOrder(3);
    // Requires a target after the change of order, but not that it is the same object.
    EXPECT_NE(c->Offscreen().GetObject(), nullptr);
    c->Offscreen().SetEnable(false);
    EXPECT_EQ(c->Offscreen().GetObject(), nullptr);
    c->Offscreen().SetEnable(true);
    ASSERT_NE(c->Offscreen().GetObject(), nullptr);
    f.form->RemoveComponent(c);
    EXPECT_EQ(c->Offscreen().GetObject(), nullptr);
}

TEST(Component, DynamicRenderDeclines) {
    Fixture f;
    Graphics g;
    auto detached = Make("d", f.log);
    // Drawn once so that the missing form is the one reason left to decline. The other components
    // are set up in the same way, each with a single condition unmet.
    detached->Draw(&g, 0, 0, 1, 1);
    auto fresh = Make("n", f.log);
    f.form->AddComponent(fresh);
    auto off = Make("o", f.log);
    f.form->AddComponent(off);
    off->Draw(&g, 0, 0, 1, 1);
    off->RenderEnable = false;
    auto ready = Make("r", f.log);
    f.form->AddComponent(ready);
    ready->Draw(&g, 0, 0, 1, 1);
    f.log.clear();
    EXPECT_FALSE(detached->DynamicRender(&g, nullptr));  // no form
    EXPECT_FALSE(fresh->DynamicRender(&g, nullptr));     // never drawn
    EXPECT_FALSE(off->DynamicRender(&g, nullptr));       // rendering off
    EXPECT_TRUE(ready->DynamicRender(&g, nullptr));
    // The three that declined did not reach OnDynamicRender.
    EXPECT_EQ(f.log, (Log{"r:dynamic"}));

    // Below the top form a target with content is kept until a refresh.
    ready->Offscreen().SetEnable(true);
    auto* target = ready->Offscreen().GetObject();
    ASSERT_NE(target, nullptr);
    f.rig.forms.Push(core::New<HostForm>());
    f.rig.Frames(2);
    // Gives the target content. An empty one would not show the rule, which is about keeping an
    // image that already exists.
    target->Render();
    ASSERT_FALSE(target->IsEmpty());
    f.log.clear();
    EXPECT_FALSE(ready->DynamicRender(&g, target));
    // A pending refresh overrides the rule once: the render that follows clears the mark, so the
    // next call would keep the image again.
    ready->Refresh();
    EXPECT_TRUE(ready->DynamicRender(&g, target));
    EXPECT_FALSE(ready->IsRefreshPending());
    EXPECT_EQ(f.log, (Log{"r:dynamic"}));
}

}  // namespace
}  // namespace formstest

namespace formstest {
namespace {

// Key input goes to an enabled component in Modal mode and otherwise to the canvas's default
// keypad. The focus keypad says who would receive keys, while the current keypad is switched just
// for the length of a component's update.
TEST(Component, AModalComponentTakesTheKeys) {
    Fixture f;
    auto c = Make("c", f.log);
    f.form->AddComponent(c);
    Canvas* canvas = Canvas::GetInstance();
    EXPECT_EQ(canvas->GetFocusKeypad(), &canvas->DefaultKeypad());
    c->KeyInputMode = UIComponent::KeyInputModes::Modal;
    ASSERT_NE(c->GetKeypad(), nullptr);
    EXPECT_EQ(canvas->GetFocusKeypad(), c->GetKeypad());
    // While it updates its own keypad is the current one, and the old one after.
    struct Spy : Probe {
        using Probe::Probe;
        void OnUpdate() override { seen = Canvas::GetInstance()->GetCurrentKeypad(); }
        tovel::vanta::ui::Keypad* seen = nullptr;
    };
    // Built by hand because Make creates a plain Probe, so Enable has to be set here.
    auto spy = core::New<Spy>("s", f.log);
    spy->Enable = true;
    spy->KeyInputMode = UIComponent::KeyInputModes::Modal;
    f.form->AddComponent(spy);
    // Forced, as the component has not been drawn and a plain update would do nothing.
    spy->Update(true);
    EXPECT_EQ(spy->seen, spy->GetKeypad());
    EXPECT_EQ(canvas->GetCurrentKeypad(), &canvas->DefaultKeypad());
    // Both are modal, so both are disabled before the default keypad is expected to have the focus
    // again.
    c->Enable = spy->Enable = false;
    EXPECT_EQ(canvas->GetFocusKeypad(), &canvas->DefaultKeypad());
}

}  // namespace
}  // namespace formstest
