// The form on its own: modes, soft labels, frame rates and the component searches.

#include "tests/framework/app/FormTestSupport.h"

namespace formtest {
namespace {

using tovel::vanta::form::FormComponent;
using Modes = FormComponent::DisplayModes;

// Writes its calls to a log shared by all widgets, which shows the order across components. The
// log outlives a test, so a test that reads it has to clear it first. A forced update gets an
// exclamation mark.
class Widget : public FormComponent {
  public:
    explicit Widget(String name = String()) : FormComponent(std::move(name)) {}
    void Update(bool force) override {
        log.push_back("update " + Name.ToUtf8() + (force ? "!" : ""));
    }
    void Draw(tovel::vanta::ui::Graphics*) override { log.push_back("draw " + Name.ToUtf8()); }
    static inline std::vector<std::string> log;
};
// Adds nothing but a distinct type, which separates exact type searches from searches by kind.
class Button : public Widget {
  public:
    using Widget::Widget;
};

using FormBaseTest = FormTest;

TEST_F(FormBaseTest, ANewFormIsUnattachedAndWaitsForInit) {
    auto f = Form("a", 42);
    EXPECT_EQ(f->GetId(), 42);
    EXPECT_EQ(f->GetProcessMode(), M::MODE_INIT);
    EXPECT_FALSE(f->IsAlive());
    EXPECT_FALSE(f->CheckUsable());  // never pushed
    EXPECT_EQ(f->GetLeftSoftLabel(), u"");
    EXPECT_FALSE(f->GetLeftSoftLabel().IsNull());
    EXPECT_TRUE(f->GetSoftLabel3().IsNull());
    EXPECT_EQ(f->GetFrameRate(), -1);
    EXPECT_EQ(f->GetUpdateFrameRate(), -1);
    EXPECT_FALSE(f->GetFrameSkip());
    // Without a manager, Push and Pop do nothing and still report true.
    EXPECT_TRUE(f->Push(Form("b")));
    EXPECT_TRUE(f->Pop());
    EXPECT_EQ(manager.GetFormsNum(), 0);
    // Modes 1 to 3 count as alive; 0 and 4, the two ends, do not.
    for (int32_t mode = 0; mode <= 4; ++mode) {
        f->SetProcessMode(mode);
        EXPECT_EQ(f->IsAlive(), mode >= 1 && mode <= 3) << mode;
    }
}

TEST_F(FormBaseTest, SoftLabelsAreShownOnlyWhileUsable) {
    auto f = Form("a");
    f->SetSoftLabel(u"L", u"R", nullptr, u"4");
    EXPECT_EQ(f->GetLeftSoftLabel(), u"");  // ignored off a manager
    manager.Push(f);
    journal.Clear();
    f->SetSoftLabel(u"L", u"R", nullptr, u"4");
    EXPECT_EQ(f->GetLeftSoftLabel(), u"L");
    EXPECT_EQ(journal.Take(), std::vector<std::string>{"labels L|R|~|4"});
    f->SetProcessMode(M::MODE_FINISH);
    // In MODE_FINISH the call leaves the stored labels alone and reports nothing, so the right
    // label is still R.
    f->SetSoftLabel(u"x", u"y", u"z", u"w");
    EXPECT_EQ(f->GetRightSoftLabel(), u"R");
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(FormBaseTest, FrameRates) {
    auto f = Form("a");
    f->SetFrameRate(30, -1, true);  // -1 takes the frame rate
    EXPECT_EQ(f->GetUpdateFrameRate(), 30);
    EXPECT_TRUE(f->GetFrameSkip());
    // An explicit update rate is kept apart from the frame rate, and the one-argument overload
    // further down changes just the frame skip.
    f->SetFrameRate(30, 10, false);
    EXPECT_EQ(f->GetFrameRate(), 30);
    EXPECT_EQ(f->GetUpdateFrameRate(), 10);
    f->SetFrameRate(true);
    EXPECT_EQ(f->GetUpdateFrameRate(), 10);
    EXPECT_TRUE(f->GetFrameSkip());
}

TEST_F(FormBaseTest, WindowKindsDecideBackKeyAndFilling) {
    FormBase plain(1);
    EXPECT_TRUE(plain.CheckMainWindow());
    EXPECT_FALSE(plain.ProcessBackKey());
    EXPECT_TRUE(plain.IsFilledScreen());
    EXPECT_FALSE(plain.IsShowLowerForm());
    // Overriding CheckMainWindow alone turns both answers around: a window that is not the main
    // one handles the back key and does not fill the screen.
    struct Popup : FormBase {
        Popup() : FormBase(2) {}
        bool CheckMainWindow() override { return false; }
    } popup;
    EXPECT_TRUE(popup.ProcessBackKey());
    EXPECT_FALSE(popup.IsFilledScreen());
}

TEST_F(FormBaseTest, ComponentsJoinWithTheirDefaultsAndLeave) {
    auto f = Form("a");
    auto w = New<Widget>(u"w");
    w->DefaultDisplayMode = Modes::Float;
    w->DefaultLayer = 7;
    // Without a mode and a layer the component's own defaults apply; the call for b below names
    // both instead.
    EXPECT_EQ(f->AddComponent(w), w);
    EXPECT_EQ(w->DisplayMode, Modes::Float);
    EXPECT_EQ(w->Layer, 7);
    EXPECT_EQ(w->Form, f.get());
    auto b = New<Button>(u"b");
    f->AddComponent(b, Modes::Manual, 3);
    EXPECT_EQ(b->DisplayMode, Modes::Manual);
    EXPECT_EQ(f->Components().size(), 2u);
    // Removal clears the back pointer to the form, while w itself lives on through the reference
    // held here.
    f->RemoveComponent(w);
    EXPECT_EQ(f->Components().size(), 1u);
    EXPECT_EQ(w->Form, nullptr);
}

TEST_F(FormBaseTest, SearchesMatchTypesExactlyOrByKindAndReachFloatingComponentsBelow) {
    auto lower = Form("lower");
    auto top = Form("top");
    manager.Push(lower);
    manager.Push(top);
    auto floating = New<Button>(u"f");
    auto inForm = New<Button>(u"g");
    // Both buttons sit in the form below and just the mode differs: the Float one can be found
    // from the top form, the Form one cannot.
    lower->AddComponent(floating, Modes::Float, 0);
    lower->AddComponent(inForm, Modes::Form, 0);
    auto own = New<Widget>(u"own");
    top->AddComponent(own, Modes::Form, 0);

    // Run-time type forms: exactly that type.
    EXPECT_EQ(top->GetComponent(typeid(Widget)), own);
    EXPECT_EQ(top->GetComponent(typeid(Button)), floating);       // floating of a lower form
    EXPECT_EQ(top->GetComponent(typeid(Button), u"g"), nullptr);  // Form mode stays private
    EXPECT_EQ(top->GetComponents(typeid(Widget)).size(), 1u);     // a Button is not a Widget here
    EXPECT_EQ(top->GetComponent(u"f"), floating);
    EXPECT_EQ(top->GetComponent(u"none"), nullptr);
    // Template forms: the type and its subclasses.
    auto all = top->GetComponents<Widget>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], own);
    EXPECT_EQ(all[1], floating);
    EXPECT_EQ(top->GetComponent<Button>(), floating);
    EXPECT_EQ(top->GetComponent<Widget>(u"f"), floating);
    // From the lower form, its own Form-mode component is found.
    EXPECT_EQ(lower->GetComponent<Button>(u"g"), inForm);
}

TEST_F(FormBaseTest, UpdateAndDrawWalkTheListByModeAndLayer) {
    auto f = Form("a");
    Widget::log.clear();
    auto add = [&](String name, Modes mode, int32_t layer) {
        f->AddComponent(New<Widget>(name), mode, layer);
    };
    add(u"a", Modes::Form, 0);
    add(u"b", Modes::Float, 1);
    add(u"c", Modes::Form, 2);
    add(u"d", Modes::Manual, 1);
    // d comes before c although its layer is lower, so the walk goes by the order of adding and
    // not by layer. The Manual component is updated too, but the draw calls below leave it out.
    f->UpdateComponents();  // last to first, not the floating one
    EXPECT_EQ(Widget::log, (std::vector<std::string>{"update d", "update c", "update a"}));
    Widget::log.clear();
    // The first call draws a and c, the second layer 2 alone, and the third the layers from 1 up
    // to and including 2. b and d are on layer 1 but stay undrawn, being Float and Manual.
    f->DrawComponents(nullptr);
    f->DrawComponents(nullptr, 2);
    f->DrawComponents(nullptr, 1, 2);
    EXPECT_EQ(Widget::log, (std::vector<std::string>{"draw a", "draw c", "draw c", "draw c"}));
}

}  // namespace
}  // namespace formtest
