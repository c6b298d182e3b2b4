// The floor over the shop scene: the persons' scene entries, the customers'
// balloons, the trend gauges, the flashes over rare dough, forced entries
// and coffee making, the coffee stock, the new-customer notice, the
// customer list page and the friend-id debug overlay.

#include <algorithm>
#include <array>
#include <vector>

#include "framework/core/Config.h"
#include "framework/text/TextLayout.h"
#include "game/boot/MyFormBase.h"
#include "game/data/SalesDraw.h"
#include "game/data/ShopObjects.h"
#include "game/floor/Customers.h"
#include "game/floor/DendouJudge.h"
#include "game/floor/FloorDraw.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/Painter.h"
#include "game/state/WorldState.h"
#include "game/windows/SubForm.h"
#include "game/windows/WindowKinds.h"
#include "game/windows/manage/ShopWindows.h"

namespace game::floor {

using namespace persons;

namespace {

using draw::Sheet;
using state::AppData;
using state::WorldState;

// Draws what lies over the shop scene, reading the pool, the shop objects and the world state
// afresh on each call. Two of the passes also change state: DrawAllTrendGauge starts a delay, and
// DrawNewCustomerWindow marks its customer as shown and lowers the count of notices due. The flash
// passes clear the shared failed flag, so a failed draw in them is not left standing for later
// ones. The notices' persons live in one static list, filled by PrepareNoticePersons and lent out
// by NoticePerson.
constexpr int32_t kSebFlash = 10, kSebCoffee = 97, kDigitsStock = 58, kDigitsDebugIndex = 236,
                  kDigitsDebugId = 297;
// The flash's frame for a counter 1..9.
constexpr std::array<int32_t, 9> kFlash{4, 4, 4, 2, 2, 2, 0, 0, 0};
// Paired by index with kGaugeY. Each gauge stands 7 right of and 35 above its shelf's starting
// place: (20, 164) gives (27, 129). The shelf's current x_ and y_ are not consulted.
constexpr std::array<int32_t, 7> kGaugeX{27, 67, 147, 187, 27, 67, 107};
constexpr std::array<int32_t, 7> kGaugeY{129, 129, 129, 129, 93, 93, 93};

// Packs an opaque colour: Rgb(255, 225, 172) is 0xFFFFE1AC. Each part must lie in 0..255, as a
// larger one spills into its neighbour. The shifts are unsigned because 255 << 16 joined with the
// alpha does not fit a positive int32_t.
constexpr int32_t Rgb(int32_t r, int32_t g, int32_t b) {
    return int32_t(0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b));
}

// f draws and reads: the pool is walked in place.
template <class F>
void EachPerson(F&& f) {
    // The false tells Find that nobody has matched yet, which keeps the walk going to the last
    // place. Presence is not tested, so f must do that where it matters.
    PoolPass().Find(kPoolSize, [&f](int32_t, Human& h) {
        f(h);
        return false;
    });
}

// The notices' persons: every notice has one of its own, the fixed ones
// too, and so do the notices kept for the next ones.
constexpr size_t kKeptPersons = 32;

std::vector<core::Ref<Human>>& NoticePersons() {
    static std::vector<core::Ref<Human>> persons;
    return persons;
}
}  // namespace

void PrepareNoticePersons() {
    auto& persons = NoticePersons();
    // Room for all kept persons is taken at once, so NoticePerson's later additions do not move
    // the list.
    persons.reserve(kKeptPersons);
    // Tops the list up to the wanted size, so a repeated call adds nothing.
    while (persons.size() < size_t(state::AppData::POPUP_END + 8))
        persons.push_back(core::New<Human>());
}

void DrawAllFukidashi(const state::Paint& g) {
    const bool boardGame =
        screen::GameForm::CheckNowSugorokuIs() && !screen::GameForm::CheckSugorokuClear();
    AppData& app = *AppData::GetInstance();
    EachPerson([&](Human& h) {
        // While boardGame holds, only persons for whom CheckEatNow is true keep their balloons.
        if (boardGame && !h.CheckEatNow())
            return;
        if (h.FukidashiVisible())
            app.DrawFukidashi(g, h.GetDrawX(), h.GetDrawY() - 40, h.fukidashi_);
    });
}

void DrawAllTrendGauge(const state::Paint& g) {
    WorldState& w = WorldState::Get();
    auto& shelves = data::ShopObjects::Get().shelf_;
    for (size_t i = 0; i < shelves.size() && i < kGaugeX.size(); ++i) {
        const data::Shelf& s = shelves[i];
        if (!s.available_)
            continue;
        data::SalesDraw::DrawTrendGauge(g, kGaugeX[i], kGaugeY[i], s.trendBoost_);
        // The delay is started only when it has run out, so drawing every frame does not keep
        // setting it back to 30, and several shelves with a boost of 1 share the one delay.
        if (s.trendBoost_ == 1 && w.GetDelay(state::Delay::DELAY_TREND_BIMYOU) == 0)
            w.SetDelay(state::Delay::DELAY_TREND_BIMYOU, 30);
    }
}

void DrawRareMochiEffect(const state::Paint& g, int32_t offY) {
    for (const data::Dough& d : data::ShopObjects::Get().doughStock_) {
        const int32_t n = d.frashEffectTime_;
        // Outside 1..9 there is no flash, and the test also keeps the index inside kFlash. A
        // counter of 4 reads entry 3, frame 2.
        if (n >= 1 && n <= 9)
            draw::Seb(g, Sheet::Effect, kSebFlash, kFlash[size_t(n - 1)], d.x_ + 5,
                      offY + d.y_ - 1);
    }
    draw::Faults::Get().failed = false;
}

void DrawCustomerForcedEffect(const state::Paint& g, int32_t offY) {
    // Fetched once for the pass rather than once a person.
    draw::Faults& faults = draw::Faults::Get();
    const draw::Faults::InUse use(faults);
    EachPerson([&](Human& h) {
        // The frame follows from the counter: 1 to 4 give 2, 5 to 7 give 1, and 8 or more give 0.
        // For n = 5, 3 - 6 / 3 is 1; for n = 1, 3 - 0 is cut to 2.
        const int32_t n = h.enterForced_;
        if (n > 0)
            draw::Seb(g, Sheet::Effect, kSebFlash, std::min(2, std::max(0, 3 - (n + 1) / 3)),
                      h.GetDrawX() - 1, offY + h.GetDrawY() - 40);
        // Cleared after each person, so a failure at one is not still set when the next is
        // reached.
        faults.failed = false;
    });
}

void DrawMakeCoffeeEffect(const state::Paint& g, int32_t offY) {
    const int32_t n = WorldState::Get().makeCoffeeEffect;
    // Counts 1 to 3 show frame 4, 4 to 6 frame 2 and 7 to 9 frame 0. Only the height follows offY.
    if (n >= 1 && n <= 9)
        draw::Seb(g, Sheet::Effect, kSebFlash, n <= 6 ? kFlash[size_t(n - 1)] : 0, 175, offY + 78);
    draw::Faults::Get().failed = false;
}

void DrawCoffeeStock(const state::Paint& g, int32_t x, int32_t y) {
    const int32_t s = AppData::GetInstance()->GetCoffeeStockAmount();
    if (s <= 0)
        return;
    g->SetColor(Rgb(255, 225, 172));
    g->FillRect(168, 77, 13, 10);
    // Picture 2 goes down first, so picture 0 covers it where they overlap.
    draw::Seb(g, Sheet::Com, kSebCoffee, 2, x + 24, y - 10);
    draw::Seb(g, Sheet::Com, kSebCoffee, 0, x + 25, y - 12);
    draw::Faults::Get().failed = false;
    AppData::DrawNumImage(g, kDigitsStock, s, x + 28, y - 24, 2);
}

void DrawNewCustomerWindow() {
    WorldState& w = WorldState::Get();
    if (w.doCheckNewCustomer_ < 1)
        return;
    Human* due = nullptr;
    const PoolPass pool;
    // Takes the first due customer in pool order, one per call; if nobody is due, the count stays
    // as it is.
    for (int32_t i = 0; i < kPoolSize && !due; ++i)
        if (Human* h = pool[i]; h && h->showComeEvent_ == 1)
            due = h;
    if (!due)
        return;
    // The name comes from outside (a friend's profile): its mark-up is text.
    const core::String text =
        boot::MyFormBase::LT(u"<0>さんが<br>来店するようになりました!!",
                             tovel::vanta::ui::TextLayout::Literal(due->name_));
    // Opened by the screen, so the notice stands directly above it.
    if (screen::GameForm* form = screen::GameForm::sceneOwner_)
        form->OpenWindow(windows::manage::MakeNewCustomerForm(text, *due),
                         windows::WindowKinds::TYPE_NEW_CUSTOMER, text);
    // Moving on from 1 keeps the next call from choosing the same customer again. With two due and
    // a count of 2, two calls open two notices and leave 0.
    due->showComeEvent_ = 2;
    --w.doCheckNewCustomer_;
}

void DrawCustomerAll(const state::Paint& g) {
    g->SetColor(Rgb(255, 255, 255));
    // The screen the count below marks its customers on.
    auto* form = dynamic_cast<screen::GameForm*>(AppData::GetInstance()->frmGame_.get());
    if (form)
        form->DrawTopBar(g);
    g->DrawString(boot::MyFormBase::LT(u"お客情報"), 120, 35, 2);
    // Must come before the walk, because this count also sets the marks in comeShopCustomer that
    // the loop reads.
    const int32_t n = GetCustomerAmount();
    int32_t shown = 0;
    const PoolPass pool;
    // shown rises only when a name is drawn, so unmarked or empty places leave no gap: the third
    // name stands at y 90.
    for (int32_t i = 0; i < kPoolSize && shown < n && form; ++i) {
        if (size_t(i) >= form->comeShopCustomer.size() || !form->comeShopCustomer[size_t(i)])
            continue;
        if (Human* h = pool[i]) {
            g->DrawString(tovel::vanta::ui::TextLayout::Literal(h->name_), 40,
                          float(50 + 20 * shown), 0);
            ++shown;
        }
    }
}

void DrawCustomerFriendId(const state::Paint& g) {
    if (!tovel::common::cfg::Config::DEBUG)
        return;
    const PoolPass pool;
    for (int32_t i = Human::FRIEND_ID_FIRST; i <= Human::FRIEND_ID_LAST; ++i) {
        const int32_t y = 50 + 12 * (i - Human::FRIEND_ID_FIRST);
        AppData::DrawNumImage(g, kDigitsDebugIndex, i, 10, y);
        // An empty place still shows its index, only without a friend id beside it.
        if (Human* h = pool[i])
            AppData::DrawNumImage(g, kDigitsDebugId, h->friendId_, 28, y);
    }
}

void DrawPoolPerson(tovel::vanta::ui::Graphics* g, int32_t place, int32_t x, int32_t y,
                    int32_t frame) {
    if (Human* h = PoolPerson(place))
        h->Draw(g, x, y, frame);
}

void DrawClerkAt(tovel::vanta::ui::Graphics* g, int32_t index, int32_t x, int32_t y,
                 int32_t frame) {
    if (Human* h = ClerkAt(index))
        h->Draw(g, x, y, frame);
}

void DrawPoolPersonBurst(tovel::vanta::ui::Graphics* g, int32_t place) {
    if (Human* h = PoolPerson(place))
        h->DrawEffectBurst(g);
}

int32_t PoolPersonY(int32_t place) {
    Human* h = PoolPerson(place);
    return h ? h->GetDrawY() : 0;
}

core::Ref<Human> NoticePerson() {
    auto& persons = NoticePersons();
    // A count of 1 means that only this list holds the person, so no notice is using it. It is
    // reset before being lent again, so nothing of the former customer remains.
    for (const core::Ref<Human>& h : persons)
        if (h->RefCount() == 1) {
            h->ResetToNew();
            return h;
        }
    auto made = core::New<Human>();
    // When all are lent out a new person is made, but kept only below 32. One beyond that is still
    // returned and lives only as long as its holders.
    if (persons.size() < kKeptPersons)
        persons.push_back(made);
    return made;
}

}  // namespace game::floor
