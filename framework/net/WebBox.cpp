/*
 * Shows web pages in a box that drives one of two back ends: a host component for the IsGree kind,
 * and the replaceable functions of WebBoxPluginLink for the rest. A box is placed, loads an
 * address and then receives page events, which change its loading state and visibility or ask for
 * a jump to a listed host. Boxes and their close handlers are kept as plain pointers in shared
 * lists, which route the back key and the close message. Dispose takes a box out of both, so it
 * has to run before the box is gone.
 */
#include "framework/net/WebBox.h"

#include <algorithm>
#include <cmath>

#include "framework/app/FormHooks.h"
#include "framework/core/ConfigSettings.h"
#include "framework/core/HostContext.h"
#include "framework/core/Log.h"
#include "framework/input/Surface.h"
#include "framework/input/SurfaceManager.h"
#include "framework/input/TouchInput.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "host/api/Device.h"
#include "host/api/Host.h"
#include "host/api/Screen.h"
#include "host/api/WebView.h"

namespace tovel::vanta::net {

using core::String;
using util::Log;

namespace {

void OpenInSystemBrowser(const String& url) {
    if (host::Host* h = core::HostContext::Get())
        h->GetDevice().OpenUrl(url.ToUtf8());
}

// The default functions, used until others are assigned through Get. Pages open in the system
// browser and the view calls do nothing; create and visible answer true, so that boxes carry on as
// if a view existed.
WebBoxPluginLink OffThePhone() {
    WebBoxPluginLink l;
    l.create = [](bool) { return true; };
    l.loadUrl = [](bool, const String& url) { OpenInSystemBrowser(url); };
    l.setViewRect = [](bool, int32_t, int32_t, int32_t, int32_t) {};
    l.setVisible = [](bool, bool) {};
    l.visible = [](bool) { return true; };
    l.setJavaScriptEnabled = [](bool, bool) {};
    l.openAuthWebView = [](bool, const String& url) { OpenInSystemBrowser(url); };
    l.dispose = [](bool) {};
    return l;
}

// The makers' hosts from the build's settings, comma-separated.
std::vector<String> SettingHosts() {
    std::vector<String> hosts;
    const std::u16string_view all = tovel::common::cfg::BuildSettings().webPageHosts.view();
    size_t start = 0;
    while (start <= all.size()) {
        size_t end = all.find(u',', start);
        if (end == std::u16string_view::npos)
            end = all.size();
        // Empty entries are skipped, so "a,,b" gives two hosts. After the last entry start lies
        // one past the end, which stops the loop.
        if (end > start)
            hosts.emplace_back(std::u16string(all.substr(start, end - start)));
        start = end + 1;
    }
    return hosts;
}

// The pointers do not own anything: Dispose and DestroyBehaviour take them out before the objects
// go.
struct Statics {
    std::vector<std::pair<int32_t, WebBox*>> list;
    std::vector<WebBox::WebBoxBehaviour*> behaviours;
    std::vector<String> jumpHosts = SettingHosts();
};

Statics& S() {
    static Statics s;
    return s;
}

char16_t Lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

std::u16string LowerAscii(std::u16string_view s) {
    std::u16string r(s);
    for (char16_t& c : r)
        c = Lower(c);
    return r;
}

int32_t Scaled(float ratio, int32_t v) {
    // The ratio is in percent, and the result is cut toward zero. The 0.01 lifts a product that
    // float arithmetic left just under a whole number: ratio 150 with 3 gives 4.51 and so 4.
    return int32_t(std::trunc(ratio * float(v) / 100.0f + 0.01f));
}

ui::SurfaceBase* FirstSurface() {
    ui::SurfaceManagerBase* m = ui::TouchInput::Manager();
    return m && !m->GetSurfaceList().empty() ? m->GetSurfaceList().front() : nullptr;
}

}  // namespace

WebBoxPluginLink& WebBoxPluginLink::Get() {
    // Returned by reference, so assigning to it swaps the functions for all boxes.
    static WebBoxPluginLink l = OffThePhone();
    return l;
}

void WebBoxPluginLink::Reset() {
    Get() = OffThePhone();
}

// ---- behaviour

void WebBox::WebBoxBehaviour::OnWebViewClose(const String&) {
    // Copied to a local because DestroyBehaviour deletes this object, after which its member Box
    // can no longer be read.
    WebBox* box = Box;
    if (Callback)
        Callback();
    if (box) {
        box->DestroyBehaviour();  // this object is gone from here on
        box->Dispose();
    }
}

bool WebBox::WebBoxBehaviour::SendCloseMessage(const String& message) {
    auto& list = S().behaviours;
    if (list.empty())
        return false;
    // The newest box still registered gets the message; false means that none is waiting for one.
    list.back()->OnWebViewClose(message);
    return true;
}

// ---- construction

WebBox::WebBox(OnWebViewClosed callback, WebBoxFlags flag)
    : WebBox(std::move(callback), flag, ViewMade{}) {
    if (!IsGree(flag))
        WebBoxPluginLink::Get().create(IsOld(flag));
}

// Sets up the box without making a plugin view, for callers that make it themselves.
WebBox::WebBox(OnWebViewClosed callback, WebBoxFlags flag, ViewMade) : flag_(flag) {
    form::FormHooks::Get().GetFirstSurfaceRect(DisplayRect.x, DisplayRect.y, DisplayRect.width,
                                               DisplayRect.height);
    if (IsOld(flag) || IsGree(flag))
        Fullscreen = false;
    // This kind returns before a behaviour is made, so the callback is not stored and close
    // messages do not reach the box.
    if (IsGree(flag)) {
        AttachComponent();
        if (ui::SurfaceBase* s = FirstSurface())
            SetViewRect(nullptr, s, 0, 0, s->GetGameWidth(), s->GetGameHeight());
        return;
    }
    behaviour_ = std::make_unique<WebBoxBehaviour>();
    behaviour_->Callback = std::move(callback);
    behaviour_->Box = this;
    S().behaviours.push_back(behaviour_.get());
}

WebBox::~WebBox() {
    Dispose();
    DestroyBehaviour();
}

core::Ref<WebBox> WebBox::Create(OnWebViewClosed callback, WebBoxFlags flag) {
    // The box records its kind, so that later calls reach the view made here.
    if (!IsGree(flag) && !WebBoxPluginLink::Get().create(IsOld(flag)))
        return nullptr;
    return core::New<WebBox>(std::move(callback), flag, ViewMade{});
}

void WebBox::AttachComponent() {
    component_ = host::WebViewTypes::Make(String(GREE_NAME).ToUtf8());
}

void WebBox::DestroyBehaviour() {
    if (!behaviour_)
        return;
    auto& list = S().behaviours;
    // Taken off the list before the reset, which frees the object the list points to.
    list.erase(std::remove(list.begin(), list.end(), behaviour_.get()), list.end());
    behaviour_.reset();
}

// ---- placement and loading

void WebBox::SetViewRect(ui::Graphics* g, ui::SurfaceBase* surface, int32_t x, int32_t y,
                         int32_t width, int32_t height) {
    if (g) {
        // The origin is in game units, so it is added before scaling, and the surface's own
        // position after it. With origin 3, x 5, ratio 200 and the surface at 10, the result is 10
        // + 16 = 26.
        x += g->GetOriginX();
        y += g->GetOriginY();
    }
    if (surface) {
        const float r = surface->GetScaleRatio();
        x = surface->GetX() + Scaled(r, x);
        y = surface->GetY() + Scaled(r, y);
        width = Scaled(r, width);
        height = Scaled(r, height);
    }
    DisplaySurface = surface;
    DisplayRect = {x, y, width, height};
    if (IsGree())
        UpdateMargins();
    else
        WebBoxPluginLink::Get().setViewRect(IsOld(flag_), x, y, width, height);
}

void WebBox::UpdateMargins() {
    if (!component_)
        return;
    int32_t sw = 0, sh = 0;
    if (host::Host* h = core::HostContext::Get()) {
        sw = h->GetScreen().Width();
        sh = h->GetScreen().Height();
    }
    const Rect& r = DisplayRect;
    // The component wants distances from the screen's edges, not a size: on a screen 1080 wide, x
    // 100 and width 800 leave a right margin of 180.
    component_->SetMargins(r.x, r.y, sw - (r.x + r.width), sh - (r.y + r.height), false);
}

void WebBox::LoadUrl(const String& url) {
    Url = url.IsNull() ? String::Empty() : url.Replace(String(u"http://"), String(u"https://"));
    if (IsGree()) {
        LoadingState = LoadingStates::Loading;
        if (component_) {
            using Arg = host::WebViewComponent::Arg;
            // The callbacks hold this as a plain pointer, so the component must not outlast the
            // box; Dispose releases it.
            auto text = [this](void (WebBox::*m)(const String&)) {
                return Arg(host::WebViewComponent::TextCallback(
                    [this, m](const std::string& s) { (this->*m)(String::FromUtf8(s)); }));
            };
            // Arguments go by position. The callbacks are handed over before LoadURL, so the
            // events of this load find them.
            component_->Init({text(&WebBox::OnJS), Arg(false), Arg(std::string()),
                              text(&WebBox::OnError), Arg(), text(&WebBox::OnLoaded), Arg(true),
                              Arg(int32_t(0)), Arg(), Arg()});
            component_->LoadURL(Url.ToUtf8());
        }
        UpdateMargins();
        // Stays hidden during the load if either setting asks for it; OnLoaded then shows it.
        SetVisible(!(InvisibleLoading || ShowProgress));
        // Each load adds an entry, so a box may be listed more than once; OfferBack takes the
        // latest first.
        S().list.emplace_back(0, this);
        return;
    }
    WebBoxPluginLink::Get().loadUrl(IsOld(flag_), Url);
    // The plugin kinds are marked as loaded at once, so OnLoaded and OnError ignore any call for
    // them.
    LoadingState = LoadingStates::Success;
}

void WebBox::SetVisible(bool visible) {
    if (IsGree()) {
        if (component_)
            component_->SetVisibility(visible);
    } else {
        WebBoxPluginLink::Get().setVisible(IsOld(flag_), visible);
    }
    Visibility = visible;
}

bool WebBox::Visible() {
    if (IsGree())
        return component_ && component_->GetVisibility();
    return WebBoxPluginLink::Get().visible(IsOld(flag_));
}

void WebBox::SetJavaScriptEnabled(bool enabled) {
    if (!IsGree())
        WebBoxPluginLink::Get().setJavaScriptEnabled(IsOld(flag_), enabled);
}

void WebBox::OpenAuthWebView(const String& url, WebBoxFlags flag) {
    if (!IsGree(flag))
        WebBoxPluginLink::Get().openAuthWebView(IsOld(flag), url);
}

// ---- page events

void WebBox::OnLoaded(const String& s) {
    // One result counts per LoadUrl. Later events, such as those of a page reached through a link,
    // change nothing.
    if (LoadingState != LoadingStates::Loading)
        return;
    LoadingState = LoadingStates::Success;
    if (OnLoadSuccess)
        OnLoadSuccess(s);
    SetVisible(true);
}

void WebBox::OnError(const String& s) {
    if (LoadingState != LoadingStates::Loading)
        return;
    // The visibility is left alone, so a box hidden for loading stays hidden unless the handler
    // shows it.
    LoadingState = LoadingStates::Failure;
    if (OnLoadFailure)
        OnLoadFailure(s);
}

void WebBox::OnJS(const String& s) {
    const std::u16string_view v = s.IsNull() ? std::u16string_view() : s.view();
    const size_t at = v.find(u'@');
    // A message such as "Jump@" plus an address is a jump request, in any letter case. It is
    // settled here, opened or dropped, and does not reach OnMessage.
    if (at != std::u16string_view::npos && LowerAscii(v.substr(0, at)) == u"jump") {
        const String address(std::u16string(v.substr(at + 1)));
        const String allowed = AllowedJump(address);
        if (allowed.IsNull())
            Log::DebugLog(String(u"WebBox: a page asked to open an address off the list; dropped"));
        else
            ui::Canvas::OpenBrowser(allowed);
        return;
    }
    if (OnMessage)
        OnMessage(s);
}

void WebBox::SetJumpHosts(std::vector<String> hosts) {
    S().jumpHosts = std::move(hosts);
}

const std::vector<String>& WebBox::JumpHosts() {
    return S().jumpHosts;
}

// Returns the address unchanged if it may be opened, otherwise a null String. It must start with
// https and its host must equal a listed one apart from ASCII case: with "ab" listed, "AB" passes
// and "x.ab" does not.
String WebBox::AllowedJump(const String& address) {
    const std::u16string_view v = address.view();
    constexpr std::u16string_view scheme = u"https://";
    if (v.size() <= scheme.size() || LowerAscii(v.substr(0, scheme.size())) != scheme)
        return String();
    const std::u16string_view rest = v.substr(scheme.size());
    // Without a path, query or fragment this is npos, and the whole rest is taken as the host.
    const size_t end = rest.find_first_of(u"/?#");
    const std::u16string_view authority = rest.substr(0, end);
    // No user part, no port, no spaces or controls: the host alone.
    for (char16_t c : authority)
        if (c == u'@' || c == u':' || c == u'\\' || c <= u' ')
            return String();
    const std::u16string host = LowerAscii(authority);
    if (host.empty())
        return String();
    for (const String& allowed : S().jumpHosts)
        if (!allowed.IsNull() && LowerAscii(allowed.view()) == host)
            return address;
    return String();
}

// ---- back and dispose

void WebBox::Back() {
    // A step back in the page's history comes first; with none left, or for a plugin kind, the box
    // closes.
    if (disposed_)
        return;
    if (IsGree() && component_ && component_->CanGoBack()) {
        component_->GoBack();
        return;
    }
    Dispose();
}

bool WebBox::OfferBack() {
    auto& list = S().list;
    // Searches from the newest entry. Back may erase entries from this list, so the loop returns
    // at once and does not touch the iterator again.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        WebBox* b = it->second;
        if (b && b->Fullscreen && b->IsGree() && !b->IsDispose()) {
            b->Back();
            return true;
        }
    }
    return false;
}

void WebBox::Dispose() {
    if (disposed_)
        return;
    // Set first, so that a second call, such as the destructor's, returns at once.
    disposed_ = true;
    if (IsGree()) {
        if (component_) {
            // Hidden while the component still exists, since SetVisible needs it.
            SetVisible(false);
            component_.reset();
        }
        auto& list = S().list;
        // Removes every entry of this box. Going backwards, an erase shifts just the entries
        // already checked.
        for (size_t i = list.size(); i-- > 0;)
            if (list[i].second == this)
                list.erase(list.begin() + std::ptrdiff_t(i));
    } else {
        WebBoxPluginLink::Get().dispose(IsOld(flag_));
    }
    // Drops the close callback without calling it; OnWebViewClose is where it gets called.
    DestroyBehaviour();
}

std::vector<std::pair<int32_t, WebBox*>>& WebBox::WebList() {
    return S().list;
}

void WebBox::ResetForTest() {
    // Empties the lists without disposing the boxes in them, then restores the hosts and plugin
    // functions to their defaults.
    S().list.clear();
    S().behaviours.clear();
    S().jumpHosts = SettingHosts();
    WebBoxPluginLink::Reset();
}

}  // namespace tovel::vanta::net
