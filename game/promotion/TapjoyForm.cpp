#include "game/promotion/TapjoyForm.h"

#include <algorithm>

#include "framework/app/FormHooks.h"
#include "framework/app/FormManagerBase.h"
#include "framework/net/TovelText.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/Storage.h"
#include "framework/text/Seb.h"
#include "game/boot/GameView.h"
#include "game/promotion/Tapjoy.h"
#include "game/state/AppData.h"
#include "game/state/CoinLog.h"
#include "game/state/DrawingSets.h"
#include "game/windows/SubForm.h"

namespace game::promotion {

using core::String;
using state::AppData;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::ResourceManager;

namespace {

constexpr int32_t kSe = 11;
constexpr int32_t kNextMarker = 10;
constexpr int32_t kFrameWrap = 2147483646;

// Nothing calls these two.
int32_t Next(int32_t f) {
    return f >= kFrameWrap ? 0 : f + 1;
}

void Billing(Graphics* g, const core::Ref<ResourceManager>& res, int32_t x, int32_t y, int32_t seb,
             int32_t frame) {
    if (!res || seb >= res->seb.size() || !res->seb[seb])
        return;
    const int32_t frames = std::max(1, res->seb[seb]->Length());
    res->DrawSeb(*g, float(x), float(y), seb, frame % frames);
}

}  // namespace

TapjoyForm::TapjoyForm(int32_t type) : boot::MyFormBase(FORMID_TAPJOY), type_(type) {}

TapjoyForm::~TapjoyForm() = default;

bool TapjoyForm::Init() {
    boot::MyFormBase::Init();
    tapjoy_ = MyTapjoy::GetInstance();
    if (type_ == TYPE_OFFERWALL) {
        tapjoy_->ShowOffers();
        return true;
    }
    balance_ = tapjoy_->GetBalance();
    if (balance_ < 1) {
        Pop();
        return true;
    }
    resBilling_ = core::New<ResourceManager>();
    resBilling_->SetRecordNameBits(0);
    try {
        resBilling_->Load(
            tovel::vanta::util::Storage::Read(tovel::vanta::util::Storage::MEDIA_RESOURCE, false,
                                              String(u"billing.dat")),
            3);
    } catch (const std::exception&) {
        // Without its pictures the hand-out still runs.
        resBilling_ = nullptr;
    }
    return true;
}

bool TapjoyForm::Update() {
    boot::MyFormBase::Update();
    if (type_ == TYPE_OFFERWALL) {
        switch (tapjoy_->GetOfferState()) {
            case Tapjoy::OfferState::None:
                Pop();
                break;
            case Tapjoy::OfferState::Failed:
                Pop();
                Push(windows::SubForm::MakeDialog(LT(String(u"通信に失敗しました"))));
                break;
            default:
                break;
        }
        return true;
    }
    if (frame_ == 0)
        apdat_->PlaySe(kSe);
    frame_ = Next(frame_);
    if (frame_ < MAKET_ITEM_GET_END_FRAME2 && canvas_->CheckKeyPulse(Canvas::KEY_SELECT))
        frame_ = MAKET_ITEM_GET_END_FRAME2;
    if (frame_ >= MAKET_ITEM_GET_END_FRAME2) {
        apdat_->AddTicket(balance_, state::CoinHistoryType::TAPJOY);
        // Over a running game the grant is saved at once; with none there is
        // no game record to save it in.
        if (apdat_->HasSaveData())
            apdat_->SaveGame(true);
        tapjoy_->SubBalance(balance_);
        balance_ = 0;
        Pop();
    }
    return true;
}

void TapjoyForm::Draw(Graphics* g) {
    boot::MyFormBase::Draw(g);
    if (!g)
        return;
    auto& view = tovel::vanta::form::FormHooks::Get();
    g->SetOrigin(float((view.GetGameWidth() - 240) / 2),
                 float((view.GetGameHeight() - 240) / 2 + 13));
    if (type_ == TYPE_GET_TAP_JOY) {
        const WindowRect r = DrawWindow(
            g, 214, 118, tovel::vanta::net::TovelText::LT(String(u"報告")), 6, 4, 7, WNDFLAG_BOX);
        const int32_t left = r[WNDRET_BOX_LEFT], top = r[WNDRET_BOX_TOP];
        Billing(g, resBilling_, left + 4, top + 6, RESBILLING_FOUNDATION, 0);
        Billing(g, resBilling_, left + 46, top + 70, RESBILLING_JUMP_ASSIST01,
                frame_ < 20 ? 0 : frame_);
        Billing(g, resBilling_, left + 24, top + 15, RESBILLING_TICKET, 0);
        Billing(g, resBilling_, left + 44, top + 18, RESBILLING_GET, 0);
        if (frame_ >= 4 && frame_ <= 19) {
            Billing(g, resBilling_, left + 32, top + 23, RESBILLING_EFFECT00, (frame_ - 4) / 4);
            if (frame_ == 4)
                apdat_->PlaySe(kSe);
        }
        // The count slides in from the left over the first ten frames.
        const int32_t slide = frame_ >= 10 ? 0 : -80 + 80 * frame_ / 10;
        g->ClipRect(float(left + 117), float(top + 16), 100, 16, true);
        g->DrawString(
            core::StringBuilder().Append(u"ﾁｹｯﾄ ").Append(balance_).Append(u"枚").ToString(),
            float(left + 167 + slide), float(top + 16),
            Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, Graphics::GetColorOfRGB(0, 128, 255));
        g->PopClip();
        if (frame_ >= MAKET_ITEM_GET_END_FRAME) {
            g->ClipRect(float(left + 98), float(top + 41), 100,
                        float(std::min(frame_ - MAKET_ITEM_GET_END_FRAME, 30)), true);
            g->DrawString(tovel::vanta::net::TovelText::LT(String(u"アイテムが無事に\n届きました")),
                          float(left + 98), float(top + 41),
                          Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP,
                          Graphics::GetColorOfRGB(55, 55, 55));
            g->PopClip();
        }
        if (frame_ >= MAKET_ITEM_GET_END_FRAME2)
            state::drawing::DrawCommonSeb(g, float(r[WNDRET_RIGHT] - 17),
                                          float(r[WNDRET_BOTTOM] - 14), kNextMarker, frame_);
        boot::GameView::AddTouch(2);
    }
    g->SetOrigin(0, 0);
}

bool TapjoyForm::Finish() {
    boot::MyFormBase::Finish();
    if (resBilling_) {
        resBilling_->Dispose();
        resBilling_ = nullptr;
    }
    return true;
}

bool TapjoyForm::OnStack(int32_t type) {
    auto* fm = tovel::vanta::form::FormManagerBase::GetInstance();
    if (!fm)
        return false;
    for (int32_t i = 0, n = fm->GetFormsNum(); i < n; ++i)
        if (auto t = core::As<TapjoyForm>(fm->GetForm(i)); t && t->type_ == type)
            return true;
    return false;
}

bool TapjoyForm::AcquireBalance() {
    if (MyTapjoy::GetInstance()->GetBalance() < 1 || OnStack(TYPE_GET_TAP_JOY))
        return false;
    tovel::vanta::form::FormManagerBase::GetInstance()->Push(
        core::New<TapjoyForm>(TYPE_GET_TAP_JOY));
    return true;
}

void TapjoyForm::ShowOfferwall() {
    if (OnStack(TYPE_OFFERWALL))
        return;
    // Tracking restrictions exist on no platform the game builds for.
    tovel::vanta::form::FormManagerBase::GetInstance()->Push(core::New<TapjoyForm>(TYPE_OFFERWALL));
}

}  // namespace game::promotion
