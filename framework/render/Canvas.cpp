/*
 * Brackets each painting of the screen or of another Graphics, and beside that answers size
 * questions, opens browser pages, keeps the banner-ad view and draws touch effects and debug text.
 * A painting runs from BeginPaint or BeginAlterStaticRender to the matching End call with the same
 * Graphics and mesh id; graphics_ is set only while the screen is being painted. The first
 * GetInstance makes the object, and its Init queues the depth probe with the application. Platform
 * work goes out through AppHooks, RenderHooks and the host.
 */
#include "framework/render/Canvas.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <regex>
#include <string>

#include "framework/app/AppHooks.h"
#include "framework/app/BrowserUrl.h"
#include "framework/app/IApplication.h"
#include "framework/app/PluginLink.h"
#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/Log.h"
#include "framework/core/VantaUtil.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/render/MeshManager.h"
#include "framework/render/Offscreen.h"
#include "framework/render/RenderHooks.h"
#include "host/api/Host.h"

namespace tovel::vanta::ui {

using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::util::Log;

namespace {

core::Ref<Canvas>& Instance() {
    static core::Ref<Canvas> instance;
    return instance;
}

// The screen Graphics, kept for the life of the process.
core::Ref<Graphics>& GraphicsBuffer() {
    static core::Ref<Graphics> buffer;
    return buffer;
}

}  // namespace

Canvas* Canvas::GetInstance(bool make) {
    core::Ref<Canvas>& inst = Instance();
    if (!inst && make) {
        // Stored before Init runs, so that a GetInstance call made during Init finds this object
        // instead of making a second one.
        inst = core::Ref<Canvas>(new Canvas());
        inst->Init();
    }
    return inst.get();
}

void Canvas::ResetForTest() {
    Instance() = nullptr;
    GraphicsBuffer() = nullptr;
    lastOpenBrowserFrame_ = -1;
    depthSeparationTest = nullptr;
    createAdMobView = nullptr;
}

// NaN stands for "no forced ratio"; GetHeight has to test it with isnan, as NaN compares unequal
// even to itself.
Canvas::Canvas() : aspectRatio_(std::numeric_limits<float>::quiet_NaN()) {}

void Canvas::Init() {
    defaultFont_ = Font();
    InitInput();
    InitTouchEffect();
    UpdateAdMobView();
    // With no application the probe is not queued, and the DepthBits values stay as they are.
    if (IApplication* app = IApplication::GetCurrentApp())
        app->RunOnUpdate(IApplication::Procedure([] { DepthProbe(); }));
}

void Canvas::DepthProbe() {
    // Without 24-bit support, or with the low-depth setting on, 16 is chosen without any
    // measuring.
    if (!AppHooks::Plugin().SupportsDepth24() || Config::LOWDEPTH_TEST) {
        Graphics::DepthBits = Offscreen::DepthBits = 16;
        return;
    }
    // 24 must be in force before the test, because the test's own offscreen render is what shows
    // whether that depth works. Both fields change together, and a failed test puts both back to
    // 16.
    Graphics::DepthBits = Offscreen::DepthBits = 24;
    const bool separates = depthSeparationTest ? depthSeparationTest() : DepthSeparates();
    if (!separates)
        Graphics::DepthBits = Offscreen::DepthBits = 16;
}

// Draw i covers the target from row i to the bottom, red for even i and green for odd. If later
// draws win, row y keeps the colour of draw y and neighbouring rows differ. If draw 3 loses to
// draw 2, row 3 stays red like row 2 and the result is false. Without a host the result is true,
// which leaves 24 bits in place.
bool Canvas::DepthSeparates() {
    if (!core::HostContext::Get())
        return true;  // nothing to measure with
    const core::Ref<Image> target =
        Image::CreateImage(10, 10, Image::Format::RGB24, Image::Filter::Default);
    const int32_t w = target->GetWidth(), h = target->GetHeight();
    const core::Ref<Image> rows[2] = {
        Image::CreateImage(w, h, Image::Format::Default, Image::Filter::Default),
        Image::CreateImage(w, h, Image::Format::Default, Image::Filter::Default)};
    // Disposes the three images on every way out, including the early false and an exception.
    // Being declared after the references, it is destroyed while they still hold the images.
    struct Disposer {
        const core::Ref<Image>* images[3];
        ~Disposer() {
            for (const auto* i : images)
                (*i)->Dispose();
        }
    } disposer{{&target, &rows[0], &rows[1]}};
    rows[0]->Clear(Graphics::GetColorOfRGB(255, 0, 0));
    rows[1]->Clear(Graphics::GetColorOfRGB(0, 255, 0));
    Offscreen::Render(target.get(), [&](Graphics* g, Offscreen* o) {
        o->Clear(0, 0, 0, 255);
        for (int32_t i = 0; i < 10; ++i)
            g->DrawImage(rows[i % 2].get(), 0, float(i));
        return true;
    });
    int32_t above = 0;
    for (int32_t y = 0; y < h; ++y) {
        // The mask drops the top byte so that only the colour is compared. Row 0 has no row above
        // it and just supplies the first value.
        const int32_t rgb = target->GetRGBPixel(w / 2, y) & 0xFFFFFF;
        if (y > 0 && rgb == above)
            return false;
        above = rgb;
    }
    return true;
}

// Painting.

Graphics* Canvas::BeginPaint(Graphics* g, int32_t meshId) {
    if (!g) {
        // graphics_ doubles as the mark of an open screen painting. It points into GraphicsBuffer,
        // which owns the object and reuses it for the next painting.
        if (graphics_)
            return nullptr;
        core::Ref<Graphics>& buffer = GraphicsBuffer();
        if (!buffer)
            buffer = core::New<Graphics>();
        graphics_ = buffer.get();
        graphics_->Init(nullptr, nullptr);
        g = graphics_;
    }
    // In GUI mode no mesh manager is begun or selected; the render state, font and current
    // Graphics are still set.
    const bool gui = g->IsRenderGUIMode();
    if (!gui) {
        // -1 means every slot, where empty ones are skipped; any other id begins that one manager,
        // which is also made current below.
        if (meshId == -1) {
            for (int32_t i = 0; i < g->MeshManagerSlots(); ++i)
                if (graphics::MeshManager* m = g->GetMeshManager(i))
                    m->BeginMesh();
        } else if (graphics::MeshManager* m = g->GetMeshManager(meshId)) {
            m->BeginMesh();
        }
    }
    g->ResetRender();
    g->SetFont(defaultFont_);
    if (meshId != -1 && !gui)
        g->SetCurrentMeshManager(meshId);
    Graphics::SetCurrent(g);
    return g;
}

// Needs the mesh id given to BeginPaint, or managers that were begun would not be ended. A null g,
// as EndPaint() passes when no screen painting is open, does nothing.
void Canvas::EndPaint(Graphics* g, int32_t meshId) {
    if (!g)
        return;
    if (!g->IsRenderGUIMode()) {
        if (meshId == -1) {
            for (int32_t i = 0; i < g->MeshManagerSlots(); ++i)
                if (graphics::MeshManager* m = g->GetMeshManager(i))
                    m->EndMesh();
        } else if (graphics::MeshManager* m = g->GetMeshManager(meshId)) {
            m->EndMesh();
        }
    }
    // Runs over all slots, whatever the mesh id and even in GUI mode.
    for (int32_t i = 0; i < g->MeshManagerSlots(); ++i)
        if (graphics::MeshManager* m = g->GetMeshManager(i))
            m->ClearChanges();
    g->EndGLRender(true);
    // Only the end of the screen painting clears the mark; ending another Graphics leaves an open
    // screen painting open.
    if (g == graphics_)
        graphics_ = nullptr;
}

// On a given Graphics this prepares the state as BeginPaint does but calls no BeginMesh. A null g
// falls back to a full BeginPaint on the screen, which can itself return null.
Graphics* Canvas::BeginAlterStaticRender(Graphics* g, int32_t meshId) {
    if (!g)
        return BeginPaint(nullptr, meshId);
    g->ResetRender();
    g->SetFont(defaultFont_);
    if (meshId != -1 && !g->IsRenderGUIMode())
        g->SetCurrentMeshManager(meshId);
    Graphics::SetCurrent(g);
    return g;
}

// Mirrors EndPaint, with EndAlterRender in place of EndMesh.
void Canvas::EndAlterStaticRender(Graphics* g, int32_t meshId) {
    if (!g)
        return;
    if (!g->IsRenderGUIMode()) {
        if (meshId == -1) {
            for (int32_t i = 0; i < g->MeshManagerSlots(); ++i)
                if (graphics::MeshManager* m = g->GetMeshManager(i))
                    m->EndAlterRender();
        } else if (graphics::MeshManager* m = g->GetMeshManager(meshId)) {
            m->EndAlterRender();
        }
    }
    for (int32_t i = 0; i < g->MeshManagerSlots(); ++i)
        if (graphics::MeshManager* m = g->GetMeshManager(i))
            m->ClearChanges();
    g->EndGLRender(true);
    if (g == graphics_)
        graphics_ = nullptr;
}

// Display.

int32_t Canvas::GetWidth() const {
    return AppHooks::Plugin().GetAppWidth();
}

int32_t Canvas::GetHeight() const {
    if (std::isnan(aspectRatio_))
        return AppHooks::Plugin().GetAppHeight();
    // aspectRatio_ is the height in percent of the width: SetAspectRatio(4, 3) stores 75, and a
    // width of 640 gives 480. The added 0.01 keeps a product that falls just under a whole number
    // from being cut to the one below.
    return int32_t(aspectRatio_ * float(GetWidth()) / 100 + 0.01f);
}

void Canvas::SetAspectRatio(int32_t width, int32_t height) {
    aspectRatio_ = float(height) * 100 / float(width);
}

// Goes back to the height reported by the plug-in.
void Canvas::SetAspectRatio() {
    aspectRatio_ = std::numeric_limits<float>::quiet_NaN();
}

int32_t Canvas::GetStatusBarHeight() const {
    return AppHooks::Plugin().GetStatusBarHeight();
}
int32_t Canvas::GetStatusBarPosition() const {
    return AppHooks::Plugin().GetStatusBarPosition();
}
void Canvas::Fullscreen(bool enable) {
    AppHooks::Plugin().Fullscreen(enable);
}
bool Canvas::IsFullscreen() const {
    return AppHooks::Plugin().IsFullscreen();
}

// False when there is no host to ask.
bool Canvas::IsLinearFilterEnable() const {
    host::Host* h = core::HostContext::Get();
    return h && h->GetScreen().AntiAliasing() != 0;
}

// Services.

void Canvas::Vibrator(bool flag) {
    // The int64_t cast picks the duration overload; a plain 100 converts equally well to bool and
    // to int64_t, so the call would be ambiguous. false does not stop a running vibration.
    if (flag)
        Vibrator(int64_t(100));
}

void Canvas::Vibrator(int64_t ms) {
    AppHooks::Plugin().Vibrator({0, ms});
}

void Canvas::Vibrator(const std::vector<int64_t>& pattern) {
    AppHooks::Plugin().Vibrator(pattern);
}

String Canvas::ImeOnBlock(const String& text, int32_t displayMode, int32_t inputMode) {
    return AppHooks::Plugin().ImeOnBlock(text, displayMode, inputMode);
}

// The parameter goes before the last '#', since a fragment must stay at the end: with "en",
// "page?x=1#top" becomes "page?x=1&_lh=en#top" and "page#top" becomes "page?_lh=en#top". A null
// language code gives an empty value.
String Canvas::BrowserAddress(const String& url, const String& languageCode) {
    std::string u = url.ToUtf8();
    const std::string lh = "_lh=" + (languageCode.IsNull() ? std::string() : languageCode.ToUtf8());
    const std::string param = (u.find('?') != std::string::npos ? "&" : "?") + lh;
    const size_t hash = u.rfind('#');
    if (hash != std::string::npos)
        u.insert(hash, param);
    else
        u += param;
    static const std::regex market(R"(^market://details\?id=([A-Za-z0-9._]+))");
    std::smatch m;
    // A market address is rebuilt from its id alone. The id's character set stops at '&', so the
    // _lh added above and any other parameters are left out.
    if (std::regex_search(u, m, market)) {
        u = AndroidStoreHost.ToUtf8() + "/store/apps/details?id=" + m[1].str() +
            "&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_campaign%3Dzq" +
            std::to_string(Config::PID);
    }
    return String::FromUtf8(u);
}

bool Canvas::OpenBrowser(const String& url) {
    // Addresses can come from a server's message texts: open only web and store ones.
    if (!IsOpenableUrl(url)) {
        Log::Info(String::Concat(
                      {u"ブラウザの起動に失敗しました。", url.IsNull() ? u"null" : url.view()}),
                  nullptr);
        return false;
    }
    try {
        IApplication* app = IApplication::GetCurrentApp();
        if (app && Config::VANTA_EDITOR)
            app->SetOpenBrowsing(true);
        // The form manager hears of the jump and the frame is recorded before the host is asked to
        // open the page. url is captured by value, so the procedure holds its own String.
        auto open = [url] {
            if (FormManagerLink* fm = AppHooks::Get().formManager())
                fm->ProcessEvent(FormManagerLink::EVENT_BROWSER);
            lastOpenBrowserFrame_ = IApplication::TotalFrames();
            const String address = BrowserAddress(url, RenderHooks::Get().languageCode());
            if (host::Host* h = core::HostContext::Get())
                h->GetDevice().OpenUrl(address.ToUtf8());
        };
        if (app)
            app->RunOnUiThread(IApplication::Procedure(open), true);
        else
            open();
        // Reached even when there is no host: true means that the address was accepted and nothing
        // threw, not that a page was shown.
        return true;
    } catch (const std::exception&) {
        if (Config::PRINT)
            Log::Info(String::Concat({u"ブラウザの起動に失敗しました。", url.view()}), nullptr);
        return false;
    }
}

namespace {

// The blanks a unit id setting may be written with, tabs and wide spaces too.
bool IsBlank(char16_t c) {
    return (c >= u'\t' && c <= u'\r') || c == u' ' || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

}  // namespace

// A null setting or one without '@' is returned unchanged. From "@ja abc @en def" the result is
// "abc" for Japanese and "def" otherwise; if no usable mark for the language is found, it is
// empty.
String Canvas::AdUnitIdFor(const String& setting, bool japanese) {
    if (setting.IsNull() || setting.IndexOf(u'@') < 0)
        return setting;
    const std::u16string_view text = setting.view();
    const std::u16string_view mark = japanese ? u"@ja" : u"@en";
    // The first mark followed by blanks and then an id; a mark with no blank
    // or no id after it is passed over. Each character is looked at a bounded
    // number of times: the blanks after one mark hold no other mark.
    for (size_t at = text.find(mark); at != std::u16string_view::npos;
         at = text.find(mark, at + 1)) {
        size_t from = at + mark.size();
        if (from >= text.size() || !IsBlank(text[from]))
            continue;
        while (from < text.size() && IsBlank(text[from]))
            ++from;
        size_t to = from;
        while (to < text.size() && text[to] != u'@' && !IsBlank(text[to]))
            ++to;
        if (to > from)
            return String(text.substr(from, to - from));
        // No id followed the blanks, so to stands on an '@' or at the end. The loop's at + 1 then
        // resumes exactly at to, and that '@' can still start a match.
        at = to - 1;
    }
    return String::Empty();
}

bool Canvas::UpdateAdMobView() {
    // updateAdMobViewRun_ is true while a creation is posted but not yet run, and calls in that
    // time change nothing.
    if (updateAdMobViewRun_ || !IApplication::GetReadyAd() || Config::VANTA_EDITOR)
        return false;
    IApplication* app = IApplication::GetCurrentApp();
    auto onUi = [app](const std::function<void()>& f, bool wait) {
        if (app)
            app->RunOnUiThread(IApplication::Procedure(f), wait);
        else
            f();
    };
    // When the height given by the parameter differs from the screen's, the view is dropped. This
    // post waits, so the next block finds admobView_ empty and posts a new view in the same call.
    if (Config::ADMOB_ENABLE && admobView_ && Config::APPLI_TYPE == 2 &&
        tovel::vanta::util::VantaUtil::CheckVantaVersion(String(u"2018.1.0"))) {
        const String param = AppHooks::Plugin().GetParam(String(u"ADMOB_SCREEN_HEIGHT"));
        host::Host* h = core::HostContext::Get();
        if (!String::IsNullOrEmpty(param) && h &&
            std::atoi(param.ToUtf8().c_str()) != h->GetScreen().Height())
            onUi(
                [this] {
                    admobView_ = nullptr;
                    updateAdMobViewRun_ = false;
                },
                true);
    }
    if (Config::ADMOB_ENABLE && !admobView_) {
        // Set before posting, so that a second call cannot post another creation before the lambda
        // has run and cleared it.
        updateAdMobViewRun_ = true;
        onUi(
            [this] {
                const bool japanese =
                    core::Hooks::Get().japanese ? core::Hooks::Get().japanese() : true;
                const String id = AdUnitIdFor(Config::AD_UNIT_ID, japanese);
                // With no factory installed admobView_ stays empty, so a later call posts again.
                if (createAdMobView)
                    admobView_ = createAdMobView(Config::AD_SIZE, id, Config::AD_LOCATION);
                updateAdMobViewRun_ = false;
            },
            false);
        return true;
    }
    if (!Config::ADMOB_ENABLE && admobView_) {
        onUi([this] { admobView_ = nullptr; }, false);
        return true;
    }
    return false;
}

// Touch effect.

void Canvas::InitTouchEffect() {
    if (Config::TOUCH_EFFECT_FPS > 0)
        touchEffects_ = std::make_unique<std::vector<std::array<int32_t, 3>>>();
    else
        touchEffects_.reset();
}

void Canvas::AddTouchEffect(float x, float y) {
    // Both are tested because the list follows the setting only as it was at the last
    // InitTouchEffect.
    if (Config::TOUCH_EFFECT_FPS <= 0 || !touchEffects_)
        return;
    touchEffects_->push_back({int32_t(x), int32_t(y), 0});
}

void Canvas::DrawTouchEffect(Graphics* g) {
    const int32_t fps = Config::TOUCH_EFFECT_FPS;
    if (fps < 1 || !touchEffects_ || touchEffects_->empty() || !g)
        return;
    // Goes from last to first, so erasing an entry moves only entries already handled.
    for (size_t i = touchEffects_->size(); i-- > 0;) {
        auto& e = (*touchEffects_)[i];
        ++e[TOUCHEFFECT_WORK_FRAME];
        // An effect lasts half a second's worth of frames: at 30 fps it is drawn with frames 1 to
        // 14 of 15 and erased on the 15th call. At 1 fps the half is 0, so it is erased undrawn.
        if (e[TOUCHEFFECT_WORK_FRAME] < fps / 2)
            RenderHooks::Get().drawTouchEffect(*g, e[TOUCHEFFECT_WORK_X], e[TOUCHEFFECT_WORK_Y],
                                               e[TOUCHEFFECT_WORK_FRAME], fps / 2);
        else
            touchEffects_->erase(touchEffects_->begin() + ptrdiff_t(i));
    }
}

void Canvas::DrawStringBG(Graphics* g, const String& text, int32_t x, int32_t y, int32_t fontSize,
                          int32_t textColor, int32_t bgColor, int32_t anchor) {
    const int32_t w = g->CurrentFont().StringWidth(text);
    g->SetColor(bgColor);
    // With bit 4 in anchor, x is the right edge: for x = 632 and a text 200 wide the box starts at
    // 432. Otherwise it starts at x.
    g->FillRect(float((anchor & 4) ? x - w : x), float(y + 1), float(w), float(fontSize));
    g->SetColor(textColor);
    g->DrawString(text, float(x), float(y), anchor);
}

void Canvas::DrawDebugInfo(Graphics* g) {
    if (!Config::DEBUG || !g)
        return;
    g->SetColor(0, 0, 255);
    // Each way out below must pop this font again, hence the catch that pops and rethrows.
    g->PushFont(36);
    try {
        // Stay 0 without a host, and the text then reads "Screen(0,0)".
        int32_t sw = 0, sh = 0;
        if (host::Host* h = core::HostContext::Get()) {
            sw = h->GetScreen().Width();
            sh = h->GetScreen().Height();
        }
        core::StringBuilder sb;
        sb.Append(u"Screen(").Append(sw).Append(u',').Append(sh).Append(u')');
        DrawStringBG(g, sb.ToString(), GetWidth() - 8, 112, 36, Graphics::WHITE,
                     int32_t(0x80000000u), 4);
    } catch (...) {
        g->PopFont();
        throw;
    }
    g->PopFont();
}

}  // namespace tovel::vanta::ui
