#include "framework/lang/Language.h"
#include "framework/render/RenderHooks.h"
#include "game/persons/Human.h"
#include "game/state/WorldState.h"
#include "game/sweets/SweetMaterial.h"
#include "tests/game/HeardSounds.h"
#include "tests/game/state/StateSceneFixture.h"

namespace sweetshop::test {
namespace {

using core::String;
using Lines = std::vector<std::string>;
using Popup = AppData::Popup;
constexpr SceneSet Com = SceneSet::Com, Box = SceneSet::Box;
using tovel::vanta::ui::RenderHooks;

// A clerk named ミカ, as a level-up notice is given one.
core::Ref<game::persons::Human> Mika() {
    auto clerk = core::New<game::persons::Human>();
    clerk->name_ = String(u"ミカ");
    return clerk;
}

core::Ref<game::sweets::Material> MaterialOf(int32_t id, int32_t genre, int32_t kind) {
    auto m = core::New<game::sweets::Material>();
    m->id_ = id;
    m->genre_ = genre;
    m->sucretKind_ = kind;
    return m;
}

class PopupTest : public SceneTest {
  protected:
    // The texts are written as lines (kind, text, place, anchor, colour), with
    // the font size each was drawn at; with dots on, each also leaves a 2 x 2
    // dot of its colour at its place, which the plate it sits on would hide
    // if drawn after it. throwAt is a text whose drawing fails.
    PopupTest() {
        auto text = [this](const char* kind) {
            return [this, kind](Graphics& gr, const tovel::vanta::ui::TextFormat*, const String& s,
                                float x, float y, int32_t anchor) {
                if (s.ToUtf8() == throwAt)
                    throw core::InvalidOperationException(String(u"broken text"));
                char color[16];
                std::snprintf(color, sizeof color, "%06X", unsigned(gr.GetColor()) & 0xFFFFFFu);
                texts.push_back(std::string(kind) + " '" + s.ToUtf8() + "' (" +
                                std::to_string(int(x)) + "," + std::to_string(int(y)) + ") a" +
                                std::to_string(anchor) + " #" + color);
                sizes.push_back(gr.GetFont().GetSize());
                if (dots)
                    gr.FillRect(x, y, 2, 2);
            };
        };
        RenderHooks::Get().drawString = text("text");
        RenderHooks::Get().drawString2 = text("markup");
    }
    ~PopupTest() override {
        tovel::vanta::util::Language::ResetForTest();
        tovel::common::cfg::Config::LANGUAGE = -1;
    }
    static void SetEnglish(bool english) {
        tovel::vanta::util::Language::ResetForTest();
        tovel::common::cfg::Config::LANGUAGE = english ? tovel::vanta::util::Language::ENGLISH
                                                       : tovel::vanta::util::Language::JAPANESE;
    }
    // English, with one row of the text table: `from` reads as `to`.
    static void TranslateAs(const String& from, const String& to) {
        SetEnglish(true);
        tovel::vanta::util::Language::Row row(2);
        row[0] = from;
        row[1] = to;
        tovel::vanta::util::Language::Rows rows(1);
        rows[0] = row;
        tovel::vanta::util::Language::SetTextTable(rows);
    }
    Popup* Head() { return app->popupBuffer_.ElementAt(0); }
    // The head's offset after each of n steps.
    std::vector<int32_t> Offsets(int n) {
        std::vector<int32_t> ys;
        for (int i = 0; i < n; ++i) {
            app->UpdatePopupBuffer();
            ys.push_back(app->popupBuffer_.Size() ? Head()->y_ : 999);
        }
        return ys;
    }
    core::Ref<Popup> Entry(int32_t type, const char16_t* text, int32_t frames) {
        auto p = core::New<Popup>();
        p->type_ = type;
        p->text_ = text ? String(std::u16string_view(text)) : String();
        p->frameEnd_ = frames;
        return p;
    }
    // The texts of one notice drawn at (10, 200), its pictures in drawn.
    Lines Draw(Popup* p) {
        texts.clear();
        drawn = Painted([&](Graphics* s) { app->DrawPopup(s, 10, 200, p); });
        return texts;
    }

    Lines texts;
    std::vector<int32_t> sizes;
    bool dots = false;
    std::string throwAt;
    Screen drawn;

    // The sounds play from the published game state's set.
    HeardSounds heard{*AppData::GetInstance()};
};

TEST_F(PopupTest, PlainNoticeRisesSitsAndSinks) {
    app->AddPopup(String(u"店員候補が追加されました"), 40);
    ASSERT_EQ(app->popupBuffer_.Size(), 1);
    EXPECT_EQ(Head()->type_, Popup::TYPE_HISYO);
    EXPECT_EQ(Head()->frame_, 0);

    std::vector<int32_t> want = {-4, -8, -12, -16, -20};
    want.insert(want.end(), 29, -22);  // frames 6 .. 34
    want.insert(want.end(), {-20, -16, -12, -8, -4});
    EXPECT_EQ(Offsets(39), want);
    EXPECT_EQ(heard.Plays(), std::vector<int32_t>{22}) << "the sound plays once, on the first step";
    app->UpdatePopupBuffer();
    EXPECT_EQ(app->popupBuffer_.Size(), 0) << "removed on the step that reaches frame 40";
    app->UpdatePopupBuffer();  // an empty queue does nothing
}

TEST_F(PopupTest, ItemNoticeMovesInStepsOfSix) {
    app->AddPopup(Entry(Popup::TYPE_ITEM, u"item", 40));
    const auto ys = Offsets(39);
    EXPECT_EQ(std::vector<int32_t>(ys.begin(), ys.begin() + 7),
              (std::vector<int32_t>{-6, -12, -18, -24, -30, -35, -35}));
    EXPECT_EQ(std::vector<int32_t>(ys.end() - 5, ys.end()),
              (std::vector<int32_t>{-30, -24, -18, -12, -6}));
}

TEST_F(PopupTest, NextNoticeStartsInTheLastElevenFramesOfTheHead) {
    app->AddPopup(String(u"一"), 60);
    app->AddPopup(String(u"二"), 60);
    Popup* second = app->popupBuffer_.ElementAt(1);
    for (int i = 0; i < 48; ++i)
        app->UpdatePopupBuffer();
    EXPECT_EQ(second->frame_, 0);
    app->UpdatePopupBuffer();  // the head reaches 49
    EXPECT_EQ(second->frame_, 1);
    EXPECT_EQ(heard.Plays(), (std::vector<int32_t>{22, 22}));
    for (int i = 0; i < 10; ++i)
        app->UpdatePopupBuffer();
    EXPECT_EQ(app->popupBuffer_.Size(), 2);
    app->UpdatePopupBuffer();  // the head reaches 60 and goes; the second steps on
    ASSERT_EQ(app->popupBuffer_.Size(), 1);
    EXPECT_EQ(Head(), second);
    EXPECT_EQ(second->frame_, 12);
}

TEST_F(PopupTest, OnlyTheFirstTwoAreDrawn) {
    for (const char16_t* t : {u"a", u"b", u"c"})
        app->AddPopup(String(std::u16string_view(t)), 40);
    for (int i = 0; i < 30; ++i)
        app->UpdatePopupBuffer();
    EXPECT_EQ(app->popupBuffer_.ElementAt(1)->frame_, 2);
    EXPECT_EQ(app->popupBuffer_.ElementAt(2)->frame_, 0) << "the second is not in its last frames";
    dots = true;
    const Screen shown = Painted([&](Graphics* s) { app->DrawPopupBuffer(s, 4, 230); });
    EXPECT_EQ(texts, (Lines{"text 'a' (10,214) a1 #141414", "text 'b' (10,228) a1 #141414"}));
    // Each text over its own plate, the second plate over the first.
    EXPECT_TRUE(Shows(shown, {Seb(Com, 60, 2, 4, 208), Dot(10, 214, 0x141414),
                              Seb(Com, 60, 2, 4, 222), Dot(10, 228, 0x141414)}));
}

TEST_F(PopupTest, DuplicatesByTextAndByIdentity) {
    app->AddPopup(String(u"同じ"), 40);
    app->AddPopup(String(u"同じ"), 90);
    EXPECT_EQ(app->popupBuffer_.Size(), 1);
    EXPECT_TRUE(app->ExistPopup(String(u"同じ")));
    for (int i = 0; i < 40; ++i)
        app->UpdatePopupBuffer();
    EXPECT_FALSE(app->ExistPopup(String(u"同じ")));
    app->AddPopup(String(u"同じ"), 40);
    EXPECT_EQ(app->popupBuffer_.Size(), 1) << "queued again once the first is gone";

    // A level-up carries the empty text, so a second one is dropped.
    auto clerk = Mika();
    app->AddPopupCharaLevelUp(String(u""), 1200, clerk.get(), 90);
    app->AddPopupCharaLevelUp(String(u""), 3400, clerk.get(), 90);
    EXPECT_EQ(app->popupBuffer_.Size(), 2);
    Popup* lvup = app->popupBuffer_.ElementAt(1);
    EXPECT_EQ(lvup->type_, Popup::TYPE_CHARA_LVUP);
    EXPECT_EQ(lvup->lvupMoney_, 1200);
    EXPECT_EQ(lvup->charaName_, u"ミカ");

    // Material entries are never dropped; the icon is the shelf's of the
    // material (id 47: box 17).
    core::Ref<core::Object> material = MaterialOf(47, 3, 0);
    app->AddPopupMaterialLv(String(u"いちごがLv.2になりました"), 60, material);
    app->AddPopupMaterialLv(String(u"いちごがLv.2になりました"), 60, material);
    EXPECT_EQ(app->popupBuffer_.Size(), 4);
    EXPECT_EQ(app->popupBuffer_.ElementAt(3)->drawIconId_, 17);

    // An entry object is queued without a check, started afresh.
    auto entry = Entry(Popup::TYPE_NORMAL, u"同じ", 50);
    entry->frame_ = 30;
    entry->y_ = -22;
    app->AddPopup(entry);
    EXPECT_EQ(app->popupBuffer_.Size(), 5);
    EXPECT_TRUE(app->ExistPopup(entry.get()));
    EXPECT_FALSE(app->ExistPopup(Entry(Popup::TYPE_NORMAL, u"同じ", 50).get()));
    EXPECT_EQ(entry->frame_ + entry->y_, 0);
}

// A notice that ended is made new for the next one, which shows nothing of
// it: every field as a new notice has it but those its entry sets.
TEST_F(PopupTest, ANoticeThatEndedServesTheNextAsANewOne) {
    auto clerk = Mika();
    auto material = core::New<core::Object>();
    app->AddPopupCharaLevelUp(String(u""), 12345, clerk.get(), 12);
    Popup* used = Head();
    used->material_ = material;
    used->drawIconId_ = 17;
    used->value_ = used->iconFrame_ = 5;
    Draw(used);  // the money line and its label kept
    ASSERT_FALSE(used->moneyLine_.IsNull());
    while (app->popupBuffer_.Size() > 0)
        app->UpdatePopupBuffer();
    app->AddPopup(String(u"次"), 40);
    Popup* next = Head();
    EXPECT_EQ(next, used);  // the one that ended, made new
    const auto fresh = core::New<Popup>();
    struct Case {
        const char* field;
        int64_t got, want;
    };
    const Case cases[] = {
        {"type_", next->type_, Popup::TYPE_HISYO},
        {"value_", next->value_, fresh->value_},
        {"iconFrame_", next->iconFrame_, fresh->iconFrame_},
        {"frame_", next->frame_, 0},
        {"frameEnd_", next->frameEnd_, 40},
        {"y_", next->y_, fresh->y_},
        {"drawIconId_", next->drawIconId_, fresh->drawIconId_},
        {"person", next->lvupChara != nullptr, fresh->lvupChara != nullptr},
        {"lvupMoney_", next->lvupMoney_, fresh->lvupMoney_},
        {"material_", next->material_ != nullptr, false},
        {"moneyShown_", next->moneyShown_, fresh->moneyShown_},
        {"charaName_ null", next->charaName_.IsNull(), fresh->charaName_.IsNull()},
        {"moneyLabel_ null", next->moneyLabel_.IsNull(), fresh->moneyLabel_.IsNull()},
        {"moneyLine_ null", next->moneyLine_.IsNull(), fresh->moneyLine_.IsNull()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.field;
    EXPECT_EQ(next->text_, u"次");
}

TEST_F(PopupTest, NullTextIsAdvancedButNotDrawn) {
    app->AddPopup(Entry(Popup::TYPE_NORMAL, nullptr, 40));
    EXPECT_EQ(Offsets(3), (std::vector<int32_t>{-4, -8, -12}));
    EXPECT_TRUE(Draw(Head()).empty());
    EXPECT_TRUE(Shows(drawn, {}));
    for (int i = 0; i < 37; ++i)
        app->UpdatePopupBuffer();
    EXPECT_EQ(app->popupBuffer_.Size(), 0);
}

TEST_F(PopupTest, UnstartedEntryNeitherAdvancesNorBlocks) {
    auto idle = Entry(Popup::TYPE_NORMAL, u"idle", 40);  // frame_ unset
    app->popupBuffer_.Add(idle);
    app->AddPopup(String(u"next"), 40);
    idle->y_ = -9;
    app->UpdatePopupBuffer();
    EXPECT_EQ(idle->frame_, 2147483647);
    EXPECT_EQ(idle->y_, 0);
    EXPECT_EQ(app->popupBuffer_.ElementAt(1)->frame_, 1);
}

// A later entry shorter than the head's overlap ends first: it goes, and the
// head stays.
TEST_F(PopupTest, ShortLaterEntryThatEndsFirstIsTheOneRemoved) {
    app->AddPopup(String(u"long"), 60);
    app->AddPopup(String(u"short"), 5);
    for (int i = 0; i < 52; ++i)
        app->UpdatePopupBuffer();  // head at 52, short at 4
    EXPECT_EQ(app->popupBuffer_.Size(), 2);
    app->UpdatePopupBuffer();
    ASSERT_EQ(app->popupBuffer_.Size(), 1);
    EXPECT_EQ(Head()->text_, u"long");
    EXPECT_EQ(Head()->frame_, 53);
}

TEST_F(PopupTest, EachKindDrawsItsPlateAndContent) {
    struct Case {
        int32_t type;
        int genre;
        Pics pictures;
        Lines texts;
    };
    const Lines plain = {"text 'x' (16,206) a1 #141414"}, icon = {"text 'x' (32,206) a1 #141414"};
    const Case cases[] = {
        {Popup::TYPE_HISYO, 0, {Seb(Com, 60, 2, 10, 200)}, plain},
        {Popup::TYPE_BUILD, 0, {Seb(Com, 60, 2, 10, 200)}, plain},
        {Popup::TYPE_ITEM, 0, {Seb(Com, 60, 1, 10, 200)}, {"markup 'x' (49,218) a1 #141414"}},
        {Popup::TYPE_MONEY_GET,
         0,
         {Seb(Com, 60, 1, 10, 200)},
         {"text '臨時収入' (16,206) a1 #141414", "text 'x' (217,206) a4 #141414"}},
        {Popup::TYPE_MEDAL_GET,
         0,
         {Seb(Com, 60, 1, 10, 200)},
         {"text '満足ﾒﾀﾞﾙ' (36,206) a1 #141414", "text 'x' (98,206) a1 #141414"}},
        {Popup::TYPE_MATERIAL_LV, 1, {Seb(Com, 60, 1, 10, 200), Seb(Box, 1, 1, 18, 208)}, icon},
        {Popup::TYPE_MATERIAL_LV, 2, {Seb(Com, 60, 1, 10, 200), Seb(Box, 1, 2, 18, 208)}, icon},
        {Popup::TYPE_SALES, 4, {Seb(Com, 60, 1, 10, 200), Seb(Box, 1, 0, 18, 208)}, icon},
        {Popup::TYPE_MATERIAL_LV, 0, {Seb(Com, 60, 1, 10, 200), Seb(Box, 0, 8, 18, 208)}, icon},
        {Popup::TYPE_SALES, 3, {Seb(Com, 60, 1, 10, 200), Seb(Box, 0, 5, 18, 208)}, icon},
    };
    for (const Case& c : cases) {
        auto p = Entry(c.type, u"x", 40);
        p->material_ = MaterialOf(12, c.genre, 5);
        p->drawIconId_ = 8;
        EXPECT_EQ(Draw(p.get()), c.texts) << "type " << c.type << " genre " << c.genre;
        EXPECT_TRUE(Shows(drawn, c.pictures)) << "type " << c.type << " genre " << c.genre;
    }
}

TEST_F(PopupTest, LevelUpDrawsInTheBandWithTheBlueMoney) {
    auto clerk = Mika();
    clerk->head_ = 21;
    app->AddPopupCharaLevelUp(String(u""), 12345, clerk.get(), 90);
    const int32_t band = 300 - 75;
    auto figure = [](float top) {
        return Seb(Com, 59, game::state::kRunningFrame, 89, 206).Clip(0, top, 240, 22);
    };
    EXPECT_EQ(Draw(Head()), (Lines{"text 'ミカ' (53,206) a2 #000000",
                                   "text '<co=0000ff>所持金</co>12,345Ｇ' (224,206) a4 #000000"}));
    EXPECT_TRUE(Shows(drawn, {Seb(Com, 60, 0, 10, 200), figure(band)}));
    // The notice's figure is its own copy of the clerk, facing down.
    const auto* copy = dynamic_cast<const game::persons::Human*>(Head()->lvupChara.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, clerk.get());
    EXPECT_EQ(copy->head_, 21);
    EXPECT_EQ(copy->direction_, game::persons::Human::DIRECTION_DOWN);
    EXPECT_TRUE(copy->exist_);
    game::state::WorldState::Get().showTresureEventNow_ = true;  // the band sits 18 higher
    Draw(Head());
    EXPECT_TRUE(Shows(drawn, {Seb(Com, 60, 0, 10, 200), figure(band - 18)}));
}

// The money line is kept from frame to frame: it must follow the figure and
// the text its label translates to.
TEST_F(PopupTest, LevelUpMoneyLineFollowsTheFigureAndItsLabel) {
    auto clerk = Mika();
    app->AddPopupCharaLevelUp(String(u""), 12345, clerk.get(), 90);
    auto money = [&] { return Draw(Head())[1]; };
    EXPECT_EQ(money(), "text '<co=0000ff>所持金</co>12,345Ｇ' (224,206) a4 #000000");
    EXPECT_EQ(money(), "text '<co=0000ff>所持金</co>12,345Ｇ' (224,206) a4 #000000");
    Head()->lvupMoney_ = 678;
    EXPECT_EQ(money(), "text '<co=0000ff>所持金</co>678Ｇ' (224,206) a4 #000000");
    TranslateAs(String(u"所持金"), String(u"Cash"));
    EXPECT_EQ(money(), "text '<co=0000ff>Cash</co>678Ｇ' (224,206) a4 #000000");
    // Its colour is written as a translation writes it: the line reads as
    // the one with the colour in capitals does, and is its own translation.
    const String line(u"<co=0000ff>Cash</co>678Ｇ");
    EXPECT_EQ(tovel::vanta::util::Language::TranslateText(String(u"<co=0000FF>Cash</co>678Ｇ")),
              line);
    EXPECT_EQ(tovel::vanta::util::Language::TranslateText(line), line);
}

// A sum shown before comes back in the very line it was shown in, so nothing
// is made for a notice paying it again; other sums, and a label too long to
// keep, read as they always did.
TEST_F(PopupTest, ALevelUpSumShownBeforeIsShownFromTheSameLine) {
    auto clerk = Mika();
    auto shown = [&](int32_t money) {
        app->popupBuffer_.RemoveAllElements();
        app->AddPopupCharaLevelUp(String(u""), money, clerk.get(), 90);
        (void)Draw(Head());
        return Head()->moneyLine_;
    };
    const String first = shown(4321);
    const String other = shown(987);
    const String again = shown(4321);
    EXPECT_EQ(first, String(u"<co=0000ff>所持金</co>4,321Ｇ"));
    EXPECT_EQ(other, String(u"<co=0000ff>所持金</co>987Ｇ"));
    EXPECT_EQ(again, first);
    EXPECT_EQ(again.view().data(), first.view().data());
    EXPECT_NE(other.view().data(), first.view().data());

    TranslateAs(String(u"所持金"),
                String(u"Money in hand, counted out coin by coin at the end of the day"));
    EXPECT_EQ(shown(4321),
              String(u"<co=0000ff>Money in hand, counted out coin by coin at the end of the "
                     u"day</co>4,321Ｇ"));
}

TEST_F(PopupTest, OutsideJapaneseTheNoticeIsDrawnAtSizeTen) {
    SetEnglish(true);
    const int32_t before = g->GetFont().GetSize();
    auto p = Entry(Popup::TYPE_NORMAL, u"Candidate added", 40);
    app->DrawPopup(g.get(), 10, 200, p.get());
    EXPECT_EQ(sizes, std::vector<int32_t>{10});
    EXPECT_EQ(g->GetFont().GetSize(), before);
}

// A failing entry is logged and skipped, and the font is put back even so.
TEST_F(PopupTest, FontIsRestoredAfterAnEntryThatThrows) {
    SetEnglish(true);
    throwAt = "first";
    app->AddPopup(String(u"first"), 40);
    app->AddPopup(String(u"second"), 40);
    for (int i = 0; i < 32; ++i)
        app->UpdatePopupBuffer();  // head at -22, second at -16
    int32_t after = 0;
    const Screen shown = Painted([&](Graphics* s) {
        tovel::vanta::ui::Font font = s->GetFont();
        font.SetSize(14, false);
        s->SetFont(font);
        EXPECT_NO_THROW(app->DrawPopupBuffer(s, 0, 230));
        after = s->GetFont().GetSize();
    });
    EXPECT_EQ(after, 14);
    EXPECT_EQ(texts, Lines{"text 'second' (6,220) a17 #141414"})
        << "the second entry is still drawn";
    EXPECT_TRUE(Shows(shown, {Seb(Com, 60, 2, 0, 208), Seb(Com, 60, 2, 0, 214)}));
    EXPECT_EQ(app->popupBuffer_.Size(), 2);
}

}  // namespace
}  // namespace sweetshop::test
