// The customer card (kind 32): the discovered customers paged through, or
// the one tapped on the floor.

#include <algorithm>

#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextLayout.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/floor/Human.h"
#include "game/floor/Roster.h"
#include "game/state/AppData.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/manage/ItemWindowsShared.h"
#include "game/windows/manage/ShopWindows.h"

namespace game::manage {

using core::String;
using main::AppData;
using main::Paint;
using main::SubForm;
using main::WindowKinds;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
namespace update = main::update;
namespace tables = main::tables;

namespace {

constexpr int32_t kBlack = AppData::COLOR_TEXT_BLACK;

// The browse list, refreshed when a card opens.
std::array<int32_t, CUSTOMER_LIST_MAX> gList{};
int32_t gCount = 0;

int32_t& HumanId() {
    return SubForm::Shared().core.humanId_;
}

bool Browsing() {
    return HumanId() < 0;
}

const floor::Human* Shown(const SubForm& w) {
    if (!Browsing())
        return floor::PoolPerson(HumanId());
    if (w.page_ < 0 || w.page_ >= gCount)
        return nullptr;
    return floor::PoolPerson(gList[size_t(w.page_)]);
}

String Num(int64_t v) {
    std::array<char16_t, 32> buf{};
    return String(parts::NumText(v, buf).view());
}

bool SetupCustomerData(SubForm& w) {
    w.page_ = 0;
    gCount = AvailableCustomers(gList);
    return true;
}

bool UpdateCustomerData(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    // A card with no one to show closes at once rather than read past the list.
    if (!Shown(w) && (!Browsing() || gCount < 1)) {
        w.Pop();
        return true;
    }
    if (Browsing()) {
        if (update::Repeat(w, CanvasInput::KEY_LEFT))
            --w.page_;
        if (update::Repeat(w, CanvasInput::KEY_RIGHT))
            ++w.page_;
        if (w.page_ > gCount - 1)
            w.page_ = 0;
        if (w.page_ < 0)
            w.page_ = gCount - 1;
    }
    if (update::Back(w))
        w.Pop();
    return true;
}

void DrawCustomerStep(SubForm& w, Graphics* g) {
    w.DrawMedalInfo(g, 0, 0);
    DrawCustomerData(w, g);
}

}  // namespace

int32_t AvailableCustomers(std::array<int32_t, CUSTOMER_LIST_MAX>& ids) {
    ids.fill(-1);
    int32_t n = 0;
    for (int32_t id = 21; id <= 84; ++id)
        if (const floor::Human* h = floor::PoolPerson(id); h && h->comeAmountLimit_ > 0)
            ids[size_t(n++)] = id;
    return n;
}

int64_t CustomerMoneyShown(const floor::Human& h) {
    return std::min<int64_t>(h.GetHaveMoney(), 9999999);
}

int32_t SatisfactionGaugeWidth(int32_t satisfaction) {
    return std::clamp(int32_t(int64_t(satisfaction) * 26 / 1000), 0, 26);
}

bool ShowsFavourite(int32_t upSatisfaction) {
    return upSatisfaction > 99;
}

void DrawParamWaku(const Paint& g, int32_t x, int32_t y) {
    SubForm::FillRect(g, x, y, 113, 19, tables::ColorOfRGB(164, 181, 204));
    SubForm::FillRect(g, x + 1, y + 1, 48, 17, tables::ColorOfRGB(234, 244, 255));
    SubForm::FillRect(g, x + 2, y + 2, 46, 15, tables::ColorOfRGB(192, 221, 255));
    SubForm::FillRect(g, x + 49, y + 1, 63, 17, tables::ColorOfRGB(240, 240, 240));
}

void DrawCustomerData(SubForm& w, const Paint& g) {
    const floor::Human* h = Shown(w);
    String title = main::MyFormBase::LT(String(u"お客情報"));
    if (Browsing())
        title = main::MyFormBase::LT(String(u"お客情報 <0>/<1>"))
                    .Replace(String(u"<0>"), Num(w.page_ + 1))
                    .Replace(String(u"<1>"), Num(gCount));
    AppData::DrawWindow(g, 220, 180, 10, title);
    AppData::DrawBox(g, 18, 78, 220, 216);
    if (!h)
        return;
    w.SetDeleteNewBufKyaku(h->id_);
    parts::Text(g, tovel::vanta::ui::TextLayout::Literal(h->name_), 120, 63,
                Graphics::ANCHOR_CENTER, kBlack);
    DrawParamWaku(g, 102, 82);
    DrawParamWaku(g, 102, 100);
    parts::Text(g, main::MyFormBase::LT(String(u"所持金")), 126, 86, Graphics::ANCHOR_CENTER,
                tables::COLOR_TEXT_BLUE);
    parts::Text(g, main::MyFormBase::LT(String(u"満足Lv.")), 126, 104, Graphics::ANCHOR_CENTER,
                tables::COLOR_TEXT_BLUE);
    parts::Text(g, Num(CustomerMoneyShown(*h)) + String(u"Ｇ"), 209, 86, Graphics::ANCHOR_RIGHT,
                kBlack);
    AppData::DrawNumImage(g, 58, h->money_lv_, 167, 105, Graphics::ANCHOR_CENTER);
    SubForm::FillRect(g, 179, 107, 30, 6, tables::ColorOfRGB(218, 196, 211));
    SubForm::FillRect(g, 180, 108, 28, 4, tables::ColorOfRGB(86, 0, 8));
    const int32_t bar = SatisfactionGaugeWidth(h->satisfaction_);
    if (bar > 0) {
        SubForm::FillRect(g, 181, 109, bar, 1, tables::ColorOfRGB(255, 190, 75));
        SubForm::FillRect(g, 181, 110, bar, 1, tables::ColorOfRGB(255, 73, 48));
    }
    if (Browsing() && gCount > 1)
        parts::PageArrows(g, w.frame_, 47);
    SubForm::FillRect(g, 29, 144, 103, 62, tables::ColorOfRGB(180, 94, 53));
    SubForm::FillRect(g, 30, 145, 101, 60, tables::ColorOfRGB(255, 255, 255));
    if (!ShowsFavourite(h->nowLookSucretUpSatisfaction))
        parts::Text(g,
                    main::MyFormBase::LT(String(u"好きな<0>がありません"),
                                         main::MyFormBase::LT(String(u"商品ﾚｼﾋﾟ"))),
                    120, 128, Graphics::ANCHOR_CENTER, tables::ColorOfRGB(22, 22, 22));
    if (!Browsing())
        parts::TapRow(g, main::GameView::ID_KEYCLICK, 0, 0, 240, 300, main::GameView::KEYID_SOFT2);
}

void RegisterCustomerKinds() {
    auto& r = main::KindRegistry::Get();
    r.Setup(WindowKinds::OWNER_MANAGE, &SetupCustomerData, {WindowKinds::TYPE_CUSTOMER_DATA});
    r.Update(6, &UpdateCustomerData, {WindowKinds::TYPE_CUSTOMER_DATA});
    r.Draw(2, &DrawCustomerStep, {WindowKinds::TYPE_CUSTOMER_DATA});
}

}  // namespace game::manage
