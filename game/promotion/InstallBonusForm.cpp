/*
 * Runs the page of bonus games, where the player leafs through the list, opens a store page or
 * claims tickets for an installed game. Init takes the fitting entries of apdat_->installList_
 * into ary1_, claimable ones first. Update then moves focus_ and select_, stamps a claim and
 * refreshes open_, which tells whether a claim is still possible today; Draw paints from these
 * fields. While open_ is false, a notice covers the page and a select press closes it. The entries
 * are shared with the application data, so marks set on them outlive the form.
 */
#include "game/promotion/InstallBonusForm.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/app/FormHooks.h"
#include "framework/app/IApplication.h"
#include "framework/core/JCalendar.h"
#include "framework/core/StringUtil.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/RecordStore.h"
#include "game/boot/GameView.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/StateTables.h"
#include "game/util/Lib.h"
#include "game/util/LibDraw.h"
#include "game/windows/SubForm.h"

namespace game::promotion {

using core::String;
using data::Install;
using state::AppData;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;
using Lib = util::install::Lib;
namespace bonusday = data::bonusday;

namespace {

// The common set's 396 to 398 hold the recipe lab's pictures: the three
// marks have slots of their own.
constexpr int32_t kArrowLeft = 388, kArrowRight = 389, kNewMark = 402, kDayMark = 403,
                  kBlinkMark = 404;
constexpr int32_t kSoftNone = 0, kSoftModoru = 3;
// One below the largest int32_t. A counter that has reached it goes back to 0 instead of being
// incremented, so the signed addition can't overflow.
constexpr int32_t kWrap = 2147483646;
constexpr int32_t kIconArchiveRecord = 15;

// Nothing calls these four.
int32_t Rgb(int32_t r, int32_t g, int32_t b) {
    return Graphics::GetColorOfRGB(r, g, b);
}

void Seb(Graphics* g, int32_t x, int32_t y, int32_t seb, int32_t frame) {
    state::drawing::DrawCommonSeb(g, float(x), float(y), seb, frame);
}

void Centred(Graphics* g, const String& s, int32_t y, int32_t colour) {
    g->DrawString(s, 120, float(y), Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, colour);
}

void Outlined(Graphics* g, const String& s, float x, int32_t y, int32_t colour, int32_t outline,
              int32_t anchor) {
    g->SetColor(colour);
    g->DrawStringBold(s, x, float(y), outline, anchor);
}

}  // namespace

InstallBonusForm::InstallBonusForm() : boot::MyFormBase(AppData::FORMID_INSTALL_BONUS) {}

InstallBonusForm::~InstallBonusForm() {
    for (auto& app : ary1_)
        app->DisposeIcon();
}

String InstallBonusForm::StoreAddress(const String& appId) {
    String pkg;
    if (auto* app = tovel::vanta::ui::IApplication::GetCurrentApp())
        pkg = app->GetPackageName();
    if (pkg.IsNull())
        pkg = String(u"");
    const int32_t dot = pkg.LastIndexOf(u'.');
    const String part = dot < 0 ? pkg : pkg.Substring(dot + 1);
    const String address =
        String(
            u"market://details?id=<0>&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26"
            u"utm_content%3D") +
        part + u"_bonus%26utm_campaign%3Dbanner";
    return tovel::vanta::util::StringUtil::Replace(address, String(u"<0>"), appId);
}

bool InstallBonusForm::Init() {
    boot::MyFormBase::Init();
    InitInstallBonus();
    return true;
}

void InstallBonusForm::InitInstallBonus() {
    semitransparent = false;
    ary1_.clear();
    core::Ref<tovel::vanta::util::JarInflater> jar;
    try {
        const core::ByteArray icons =
            tovel::vanta::util::RecordStore::ReadRecord(1, kIconArchiveRecord);
        if (!icons.IsNull() && icons.Length() > 0)
            jar = core::New<tovel::vanta::util::JarInflater>(icons);
    } catch (const std::exception&) {
        // No icons: the boxes are drawn without them.
    }
    std::vector<core::Ref<Install>> a, b, c;
    const auto& list = apdat_->installList_;
    for (int32_t i = 0; !list.IsNull() && i < list.Length(); ++i) {
        const core::Ref<Install> app = core::As<Install>(list[i]);
        if (!app)
            continue;
        // Done before the language test, so entries that are not shown are reset too. Draw lowers
        // newDelete_ to 0 once the game's new mark has been drawn, and Finish reads it.
        app->newDelete_ = 1;
        app->DisposeIcon();
        if (!app->IsCurrentLanguageApp())
            continue;
        // The sense is inverted: 0 stands for installed, 1 for not installed. The grouping, the
        // claim test in Update and the texts in Draw rely on it.
        app->isInstall_ = Lib::IsInstalledApplication(app->GetAppID()) ? 0 : 1;
        if (jar)
            app->LoadIcon(*jar);
        (app->IsGet() ? c : app->isInstall_ == 0 ? a : b).push_back(app);
    }
    // Claimable games come first, then those still to be installed, then those already claimed,
    // installed or not. List order is kept inside a group. With X not installed, Y claimed and Z
    // installed, the page shows Z, X, Y.
    for (auto* g : {&a, &b, &c})
        ary1_.insert(ary1_.end(), g->begin(), g->end());
    focus_ = 0;
    for (size_t i = 0; i < ary1_.size(); ++i)
        if (ary1_[i]->isInstall_ == 0 && !ary1_[i]->IsGet()) {
            focus_ = int32_t(i);
            break;
        }
    select_ = INSTALL_BONUS_GET;
    open_ = bonusday::IsPassOneDay(ary1_);
    SetSoftLabel(screen::GameForm::SoftLabelText(kSoftNone),
                 screen::GameForm::SoftLabelText(kSoftModoru), String(), String());
}

// Gives null when the list is empty, so callers test the result. The pointer is borrowed: ary1_
// keeps the entry alive.
Install* InstallBonusForm::Focused() const {
    return focus_ >= 0 && size_t(focus_) < ary1_.size() ? ary1_[size_t(focus_)].get() : nullptr;
}

bool InstallBonusForm::Update() {
    boot::MyFormBase::Update();
    loopCounter_ = loopCounter_ >= kWrap ? 0 : loopCounter_ + 1;
    // A time of 0 counts as no time at all. Without it neither the date line nor the once-a-day
    // rule can be worked out, so the page gives way to an error dialog.
    if (bonusday::GetTime() == 0) {
        Pop();
        Push(windows::SubForm::MakeDialog(
            String(u"時刻の取得に失敗しています<br>電波のよいとこで再起動してください。")));
        return true;
    }
    arrowFrame_ = arrowFrame_ >= kWrap ? 0 : arrowFrame_ + 1;
    const int32_t n = int32_t(ary1_.size());
    // Asked again at each update, since the day may change while the page is open.
    open_ = bonusday::IsPassOneDay(ary1_);
    if (open_) {
        if (canvas_->CheckKeyRepeat(Canvas::KEY_UP) || canvas_->CheckKeyRepeat(Canvas::KEY_DOWN))
            select_ = 1 - select_;
        // Adding n first keeps the left operand from going negative: with n = 5, focus_ 0 goes to
        // 4. The n > 0 test guards the remainder against a zero divisor.
        if (n > 0 && canvas_->CheckKeyRepeat(Canvas::KEY_LEFT))
            focus_ = (focus_ + n - 1) % n;
        if (n > 0 && canvas_->CheckKeyRepeat(Canvas::KEY_RIGHT))
            focus_ = (focus_ + 1) % n;
        Install* app = Focused();
        if (app && canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
            if (select_ == INSTALL_BONUS_SELECT) {
                Canvas::OpenBrowser(StoreAddress(app->GetAppID()));
            } else if (app->isInstall_ == 0 && !app->IsGet()) {
                // The count is taken before the claim is stamped and serves both the message and
                // the event form. open_ is worked out again right after the stamp, so Draw shows
                // the new state without waiting for another update.
                const int32_t count = app->BonusCount();
                app->getTime_.Set(bonusday::GetTime());
                open_ = bonusday::IsPassOneDay(ary1_);
                Push(windows::SubForm::MakeEventForm(
                    LT(String(u"ﾌﾟﾚﾐｱﾁｹｯﾄを<0>枚\nもらいました"), int64_t(count)), false, count));
                return true;
            }
        }
    } else if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
        Pop();
        return true;
    }
    if (apdat_->IsPushSoftLabel(kSoftModoru))
        Pop();
    return true;
}

bool InstallBonusForm::Finish() {
    for (auto& app : ary1_) {
        // newDelete_ is 0 where Draw has shown the new mark during this visit. Raising new_ here
        // and not in Draw lets the mark stay up for the whole visit and be gone at the next one.
        if (app->newDelete_ == 0)
            app->new_ = 1;
        app->DisposeIcon();
    }
    return boot::MyFormBase::Finish();
}

// Types 0x20000 to 0x2FFFF belong to this page and carry its selection, types below 0x10000 are
// swallowed, and the rest go to the base form. SetTouchValue splits the range in the same way.
int32_t InstallBonusForm::GetTouchValue(int32_t type, int32_t index) {
    if (type >= 0x20000 && type <= 0x2FFFF)
        return select_;
    if (type < 0x10000)
        return 0;
    return boot::MyFormBase::GetTouchValue(type, index);
}

void InstallBonusForm::SetTouchValue(int32_t type, int32_t value) {
    if (type >= 0x20000 && type <= 0x2FFFF) {
        // The mask keeps select_ at 0 or 1, which the swap 1 - select_ in Update depends on.
        select_ = value & 1;
        return;
    }
    if (type < 0x10000)
        return;
    boot::MyFormBase::SetTouchValue(type, value);
}

// Draws two one-pixel frames, one inside the other, around a vertical gradient. A box 240 wide
// gets an outer frame of 239, an inner one of 237 starting at 1 and a fill of 236 starting at 2.
// An alpha below 255 takes the loop of bands, since FillGradationRectV is given no alpha.
void InstallBonusForm::DrawBox(Graphics* g, int32_t x, int32_t y, int32_t w, int32_t h,
                               int32_t outer, int32_t inner, int32_t top, int32_t bottom,
                               int32_t alpha) {
    const auto rgb = [](int32_t c) {
        return std::array<int32_t, 3>{(c >> 16) & 255, (c >> 8) & 255, c & 255};
    };
    const auto o = rgb(outer), i = rgb(inner);
    g->SetColor(o[0], o[1], o[2], alpha);
    g->DrawRect(float(x), float(y), float(w - 1), float(h - 1));
    g->SetColor(i[0], i[1], i[2], alpha);
    g->DrawRect(float(x + 1), float(y + 1), float(w - 3), float(h - 3));
    if (alpha >= 255) {
        Lib::FillGradationRectV(*g, x + 2, y + 2, w - 4, h - 4, top, bottom, 4);
        return;
    }
    // The same 4-pixel bands, see-through.
    const int32_t fh = h - 4;
    // The colour is picked by the band's top edge as a percentage of the fill height. For h = 60,
    // fh is 56: 14 bands, with 50 at offset 28 and 92 at the last offset, 52. std::min cuts the
    // last band when fh isn't a multiple of 4. For fh of 0 or less the loop, and with it the
    // division, doesn't run.
    for (int32_t o2 = 0; o2 < fh; o2 += 4) {
        const auto c = Lib::GetGradationColor(top, bottom, o2 * 100 / fh);
        g->SetColor(c[0], c[1], c[2], alpha);
        g->FillRect(float(x + 2), float(y + 2 + o2), float(w - 4), float(std::min(4, fh - o2)));
    }
}

void InstallBonusForm::Draw(Graphics* g) {
    boot::MyFormBase::Draw(g);
    if (!g)
        return;
    auto& view = tovel::vanta::form::FormHooks::Get();
    // The dimming is laid down once per Init, so it doesn't build up frame after frame. It comes
    // before the origin is moved, so that it covers the whole game area.
    if (!semitransparent) {
        semitransparent = true;
        g->SetColor(0, 0, 0, 128);
        g->FillRect(0, 0, float(view.GetGameWidth()), float(view.GetGameHeight()));
    }
    Lib::SetCenterOrigin(*g);
    const bool open = open_;
    Install* app = Focused();
    const int32_t white = Rgb(255, 255, 255);

    DrawBox(g, 0, 0, 240, 240, Rgb(35, 96, 101), Rgb(115, 217, 230), Rgb(118, 201, 230),
            Rgb(64, 137, 230));
    DrawBox(g, 4, 2, 232, 60, Rgb(216, 224, 255), Rgb(151, 188, 192), Rgb(70, 139, 214),
            Rgb(48, 77, 172), 96);
    Seb(g, 26, 57, kArrowLeft, arrowFrame_);
    Seb(g, 222, 57, kArrowRight, arrowFrame_);
    if ((loopCounter_ / 60) % 2 == 1) {
        Centred(g, LT(String(u"まずは無料ゲームで試してみてね!")), 18, white);
        Centred(g, LT(String(u"※Google Play版のみ対応※")), 35, white);
    } else {
        const String first = LT(String(u"ゲームを")), mid = LT(String(u"インストール")),
                     last = LT(String(u"して"));
        float x = float((240 - g->StringWidth(first + mid + last)) / 2);
        const int32_t anchor = Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP;
        Outlined(g, first, x, 12, white, Rgb(2, 146, 177), anchor);
        x += float(g->StringWidth(first));
        // The middle piece blinks in steps of 10 updates. x moves on by its width even while it is
        // hidden, so the last piece keeps its place.
        if ((loopCounter_ / 10) % 2 == 1)
            Outlined(g, mid, x, 12, Rgb(241, 227, 114), Rgb(109, 101, 14), anchor);
        x += float(g->StringWidth(mid));
        Outlined(g, last, x, 12, white, Rgb(2, 146, 177), anchor);
        Outlined(g, LT(String(u"チケットをゲット！！")), 120, 32 + (loopCounter_ / 10) % 2,
                 Rgb(243, 165, 135), Rgb(125, 43, 12),
                 Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
    }

    DrawBox(g, 48, 65, 144, 29, Rgb(218, 228, 255), Rgb(178, 198, 255), Rgb(44, 91, 172),
            Rgb(19, 52, 148));
    // The texts are made again only when what they show changes.
    const int64_t minute = bonusday::GetTime() / 60;
    if (minute != dateMinute_ || open != dateOpen_ || dateLine_.IsNull()) {
        dateMinute_ = minute;
        dateOpen_ = open;
        core::Ref<java::util::JCalendar> cal = java::util::JCalendar::GetInstance();
        cal->SetTimeInMillis(bonusday::GetTime() * 1000);
        const int32_t month = cal->Get(java::util::JCalendar::MONTH) + 1;
        const int32_t day = cal->Get(java::util::JCalendar::DAY_OF_MONTH);
        String line = LT(String(u"<0>月<1>日　本日あと<2>回"));
        line = tovel::vanta::util::StringUtil::Replace(
            line, String(u"<0>"), core::StringBuilder().Append(month).ToString());
        line = tovel::vanta::util::StringUtil::Replace(
            line, String(u"<1>"), core::StringBuilder().Append(day).ToString());
        dateLine_ = tovel::vanta::util::StringUtil::Replace(line, String(u"<2>"),
                                                            open ? String(u"1") : String(u"0"));
    }
    Centred(g, dateLine_, 73, white);

    FillCommandArea(g, open && select_ == INSTALL_BONUS_SELECT, 83, 95, 72, 62,
                    TouchCommand{boot::GameView::ID_DLGSEL, TOUCH_KIND, 0});
    if (app) {
        if (app->icon_)
            g->DrawImage(app->icon_.get(), float(120 - app->icon_->GetWidth() / 2), 96);
        // new_ is 0 until a visit in which the mark was drawn has ended. Clearing newDelete_ notes
        // that this visit has drawn it; a game that was never in focus keeps its mark for next
        // time.
        if (app->new_ == 0) {
            Seb(g, 111, 92, kNewMark, loopCounter_);
            app->newDelete_ = 0;
        }
        static const String toInstall(u"ｲﾝｽﾄｰﾙする"), installed(u"ｲﾝｽﾄｰﾙ済");
        Centred(g, app->isInstall_ == 1 ? toInstall : installed, 159, white);
    }
    if (open)
        DrawLRArrow(g, 52, 125, 128, true);

    DrawBox(g, 4, 176, 232, 60, Rgb(216, 224, 255), Rgb(151, 188, 192), Rgb(70, 139, 214),
            Rgb(48, 77, 172));
    // The value is -1 without a game, 0 for installed and unclaimed, 1 for not installed and 2 for
    // claimed. Together with focus_ it is the key of the cached texts. The stored pair starts at
    // -2, which neither can take, so the first frame fills them.
    const int32_t state = app ? (app->IsGet() ? 2 : app->isInstall_) : -1;
    if (focus_ != textFocus_ || state != textState_) {
        textFocus_ = focus_;
        textState_ = state;
        infoLine_ = buttonText_ = String();
        if (app) {
            core::StringBuilder info;
            info.Append(LT(app->free_ == 1 ? String(u"有料") : String(u"無料")))
                .Append(u"　")
                .Append(app->GetAppName())
                .Append(u"　")
                .Append(focus_ + 1)
                .Append(u"/")
                .Append(int32_t(ary1_.size()));
            infoLine_ = info.ToString();
            const char16_t* text = app->IsGet()           ? u"ﾁｹｯﾄ <0>枚 獲得済み"
                                   : app->isInstall_ == 1 ? u"ﾁｹｯﾄ <0>枚 がもらえる！"
                                                          : u"ﾁｹｯﾄ <0>枚 うけとる！";
            buttonText_ = LT(String(std::u16string_view(text)), int64_t(app->getNum_.Get()));
        }
    }
    if (app)
        Centred(g, infoLine_, 190, white);
    // Grey whenever a press on the button would have no effect in Update.
    const bool grey = !app || app->IsGet() || app->isInstall_ == 1;
    if (select_ == INSTALL_BONUS_GET) {
        g->SetColor(grey ? Rgb(75, 75, 75) : Rgb(230, 122, 103));
        g->FillRect(39, 210, 163, 20);
    } else {
        // The frame of the unselected button pulses. The angle runs from 0 to 176 degrees in 45
        // updates, so the sine doesn't go below 0: alpha is 0 at the start, 95 at counts 22 and
        // 23, and 6 at the end.
        const int32_t alpha =
            int32_t(std::sin(4.0 * (loopCounter_ % 45) * 3.14159265358979 / 180.0) * 96);
        const int32_t bg = state::tables::COLOR_COMMAND_BG;
        g->SetColor((bg >> 16) & 255, (bg >> 8) & 255, bg & 255, std::abs(alpha));
        g->DrawRect(39, 210, 162, 19);
    }
    if (app) {
        Outlined(g, buttonText_, 120, 214, grey ? Rgb(141, 141, 141) : Rgb(255, 248, 1),
                 Rgb(3, 18, 43), Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
        if (app->IsAddBonus() && !app->IsGet() && (loopCounter_ / 15) % 2 == 0)
            Seb(g, 5, 153, kDayMark, loopCounter_);
    }
    if (open)
        boot::GameView::AddTouch(g, boot::GameView::ID_DLGSEL, 39, 210, 163, 20, TOUCH_KIND | 1);
    else
        DrawNotice(g);
    g->SetOrigin(0, 0);
}

// Painted over the finished page. The origin goes back to 0,0 so that the dimming covers the whole
// game area, and is centred again for the two boxes; Draw resets it afterwards.
void InstallBonusForm::DrawNotice(Graphics* g) {
    auto& view = tovel::vanta::form::FormHooks::Get();
    g->SetOrigin(0, 0);
    g->SetColor(0, 0, 0, 128);
    g->FillRect(0, 0, float(view.GetGameWidth()), float(view.GetGameHeight()));
    Lib::SetCenterOrigin(*g);
    const int32_t frame = Rgb(218, 228, 255), inner = Rgb(178, 198, 255), top = Rgb(45, 92, 173),
                  bottom = Rgb(19, 52, 148);
    DrawBox(g, 17, 109, 206, 29, frame, inner, top, bottom);
    Outlined(g, LT(String(u"また明日きてね！")), 120, 123 - 7, Rgb(255, 255, 255), Rgb(19, 52, 148),
             Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
    Seb(g, 211, 129, kBlinkMark, loopCounter_);
    DrawBox(g, 17, 140, 206, 29, frame, inner, top, bottom);
    Centred(g, LT(String(u"日付は明け方ころ変更されるよ")), 154 - 7, Rgb(176, 176, 176));
    boot::GameView::AddTouch(4);
}

}  // namespace game::promotion
