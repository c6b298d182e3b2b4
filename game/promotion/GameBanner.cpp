/*
 * Shows the game's own banner pictures from an archive in the resources until an ad view has
 * loaded, then gives the place up to it. Draw drives everything: it starts the ad view after a
 * delay, calls Load when a picture is missing or has been up long enough, paints it and registers
 * its touch area. That area carries the picture's number, from which OnTouchEvent decides whether
 * to open the site. The picture, its number and its start time belong together, and Load and
 * Unload keep them in step.
 */
#include "game/promotion/GameBanner.h"

#include <cstdlib>
#include <exception>
#include <memory>
#include <string_view>

#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/JSystem.h"
#include "framework/core/Log.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/Storage.h"
#include "framework/ui/Ads.h"
#include "game/boot/GameSurfaceManager.h"

namespace game::promotion {

using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::native::AdMobView;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::Image;
using tovel::vanta::ui::TouchEvent;

namespace {

std::unique_ptr<GameBanner>& Made() {
    static std::unique_ptr<GameBanner> made;
    return made;
}

int64_t Now() {
    return java::lang::JSystem::CurrentTimeMillis();
}

AdMobView* AdView() {
    Canvas* canvas = Canvas::GetInstance(false);
    return canvas ? AdMobView::Of(canvas->GetAdMobView()) : nullptr;
}

}  // namespace

GameBanner* GameBanner::GetInstance() {
    if (!Made())
        Made().reset(new GameBanner());
    return Made().get();
}

void GameBanner::ForgetProcess() {
    // The next GetInstance builds a new banner, whose wait before the ad view starts over from its
    // construction.
    Made().reset();
    image_ = nullptr;
}

GameBanner::GameBanner() : showBeginTime_(Now()) {}

// False without an application or when the banner's top lies at or below the screen's bottom edge.
// Otherwise it shows until an ad view exists and has loaded; one merely started does not hide it.
bool GameBanner::Visible() {
    tovel::vanta::ui::IApplication* app = tovel::vanta::ui::IApplication::GetCurrentApp();
    if (!app || GetY() >= app->GetHeight())
        return false;
    AdMobView* view = AdView();
    return !view || !view->IsLoad();
}

void GameBanner::Draw(Graphics* g) {
    if (boot::SurfaceManager* m = boot::SurfaceManager::GetInstance(); m && m->IsRotating())
        return;
    if (!Visible()) {
        // With the picture gone, the first Draw after the banner is visible again loads one at
        // once.
        Unload();
        return;
    }
    const int64_t now = Now();
    AdMobView* view = AdView();
    if (view && useAdmob_ && !view->IsStart() && now - showBeginTime_ >= kAdViewDelayMillis)
        view->Start();
    // Once the ad view has started, pictures no longer change; the present one stays up until the
    // ad has loaded.
    if (!view || !view->IsStart()) {
        if (!image_ || now - currentBeginTime_ > kRotateMillis)
            Load();
    }
    // Starting the ad view and loading come before this test, so they go on without a Graphics.
    if (!g)
        return;
    g->FillRect(float(GetX()), float(GetY()), float(GetWidth()), float(GetHeight()),
                Graphics::GetColorOfRGB(0, 0, 0));
    if (!image_ || image_->GetHeight() <= 0)
        return;
    // Fitted to the banner's height with its proportions kept, then centred: a 300 by 50 picture
    // in a 640 by 100 banner is 600 wide at x 20, with black on both sides.
    const float h = float(GetHeight());
    const float w = h * float(image_->GetWidth()) / float(image_->GetHeight());
    const float x = (float(GetWidth()) - w) * 0.5f;
    const float y = float(GetY());
    if (CheckFirstTouch(0)) {
        g->DrawScaledImage(image_.get(), x, y, w, h, 0, 0, image_->GetWidth(), image_->GetHeight());
    } else {
        // Slightly darkened over the black until a finger comes down on it.
        g->SetRenderMode(Graphics::OP_ADD, 240, 15);
        g->DrawScaledImage(image_.get(), x, y, w, h, 0, 0, image_->GetWidth(), image_->GetHeight());
        g->SetRenderMode();
    }
    AddTouchComponent(0, int32_t(x) - GetX(), 0, int32_t(w), GetHeight(), current_);
}

void GameBanner::Load() {
    using tovel::vanta::util::JarInflater;
    using tovel::vanta::util::Storage;
    try {
        const core::ByteArray bytes =
            Storage::Read(Storage::MEDIA_RESOURCE, false, String(u"banner.dat"));
        if (bytes.IsNull())
            throw core::IOException(String(u"banner.dat: none"));
        JarInflater jar(bytes);
        // Declared after jar, so it closes the archive on every way out, the early return and
        // exceptions included.
        struct Closer {
            JarInflater& jar;
            ~Closer() { jar.Close(); }
        } closer{jar};
        const String text(u"friend_banner.txt");
        if (jar.GetSize(text) == -1)
            throw core::IOException(String(u"friend_banner.txt: none"));
        const core::ByteArray friendText = jar.GetData(text);
        friendBanner_ = String::FromUtf8(
            std::string_view(reinterpret_cast<const char*>(friendText.data()),
                             size_t(friendText.IsNull() ? 0 : friendText.Length())));
        int32_t candidates[kBanners];
        int32_t count = 0;
        // Must run before Unload, as it reads image_ and current_. With no picture up, only number
        // 0 qualifies, so it comes first; later the current one is excluded. If 0 is the only one
        // present, count ends at 0 and the next Draw loads it again.
        for (int32_t i = 0; i < kBanners; ++i)
            if ((i == 0 || image_) && i != current_ &&
                jar.GetSize(String(std::u16string_view(FILENAMES[i]))) != -1)
                candidates[count++] = i;
        Unload();
        if (count == 0)
            return;
        // The remainder is taken before abs, which keeps the result below count and spares abs the
        // lowest integer: -7 with 3 candidates gives -1, then 1.
        const int32_t pick = candidates[std::abs(random_.NextInt() % count)];
        core::Ref<Image> picture =
            Image::Load(jar.GetData(String(std::u16string_view(FILENAMES[pick]))),
                        Image::Format::Default, Image::Filter::Default);
        if (!picture)
            throw core::IOException(String(u"banner picture: not decoded"));
        // Set only once decoding has succeeded, so current_ names the picture really held.
        image_ = std::move(picture);
        current_ = pick;
        currentBeginTime_ = Now();
    } catch (const std::exception& e) {
        Unload();
        if (Config::PRINT)
            tovel::vanta::util::Log::Info(String(u"[GameBanner.Load]"), &e);
    }
}

void GameBanner::Unload() {
    image_ = nullptr;
    current_ = -1;
}

void GameBanner::OnTouchEvent(TouchEvent& evt) {
    if (evt.type != TouchEvent::TYPE_CLICK || !evt.component)
        return;
    // The friend banner leads nowhere.
    if (evt.component->value > 0)
        Canvas::OpenBrowser(Config::URL_SITE);
}

}  // namespace game::promotion
