#pragma once
// An in-app web page over a screen rectangle, behind one object for three
// kinds of view: the phone-side plug-in's browser tab (no flag), its older
// embedded view (`Old`) and an outside platform's web-view component
// (`Gree`), which reports page loads, errors and page messages back.
//
// Everything runs on the UI thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace host {
class WebViewComponent;
}

namespace tovel::vanta::ui {
class Graphics;
class SurfaceBase;
}  // namespace tovel::vanta::ui

namespace tovel::vanta::net {

enum class WebBoxFlags : int32_t { None = 0, Old = 1, Gree = 2 };

struct WebBoxFlagsExtension {
    // Every bit of flag is set in source (flag none is always held).
    static bool HasFlag(WebBoxFlags source, WebBoxFlags flag) {
        return (int32_t(source) & int32_t(flag)) == int32_t(flag);
    }
};

// The phone-side plug-in's two web views. Off the phone (every host of this
// project) a page opens in the system browser and counts as loaded at once.
struct WebBoxPluginLink {
    using String = core::String;
    std::function<bool(bool old)> create;
    std::function<void(bool old, const String& url)> loadUrl;
    std::function<void(bool old, int32_t x, int32_t y, int32_t w, int32_t h)> setViewRect;
    std::function<void(bool old, bool visible)> setVisible;
    std::function<bool(bool old)> visible;
    std::function<void(bool old, bool enabled)> setJavaScriptEnabled;
    std::function<void(bool old, const String& url)> openAuthWebView;
    std::function<void(bool old)> dispose;

    static WebBoxPluginLink& Get();
    // The off-the-phone answers again.
    static void Reset();
};

class WebBox : public core::Object {
  public:
    using String = core::String;

    enum class LoadingStates : int32_t { None = 0, Loading = 1, Success = 2, Failure = 3 };
    using OnWebViewClosed = std::function<void()>;
    using OnLoadSuccessDelegate = std::function<void(const String& url)>;
    using OnLoadFailureDelegate = std::function<void(const String& url)>;
    using OnMessageDelegate = std::function<void(const String& msg)>;

    struct Rect {
        int32_t x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Rect&) const = default;
    };

    // The scene object that receives the plug-in's close message by name.
    class WebBoxBehaviour {
      public:
        static constexpr char16_t NAME[] = u"WebBox";
        OnWebViewClosed Callback;
        WebBox* Box = nullptr;
        // The plug-in's message that the player closed the page.
        void OnWebViewClose(const String& message);
        // Delivers the close message to the behaviour the plug-in addresses
        // (the latest one alive); false when there is none.
        static bool SendCloseMessage(const String& message);
    };

    static constexpr char16_t GREE_NAME[] = u"WebViewObject";

    WebBox(OnWebViewClosed callback, WebBoxFlags flag);
    // The same over a plug-in view already made (Create).
    struct ViewMade {};
    WebBox(OnWebViewClosed callback, WebBoxFlags flag, ViewMade);
    ~WebBox() override;
    WebBox(const WebBox&) = delete;
    WebBox& operator=(const WebBox&) = delete;

    // The plug-in's view first, then the box; none when the view fails.
    static core::Ref<WebBox> Create(OnWebViewClosed callback, WebBoxFlags flag);

    void SetViewRect(ui::SurfaceBase* surface, int32_t x, int32_t y, int32_t width,
                     int32_t height) {
        SetViewRect(nullptr, surface, x, y, width, height);
    }
    // (x, y, width, height) in game coordinates of surface, moved by g's origin.
    void SetViewRect(ui::Graphics* g, ui::SurfaceBase* surface, int32_t x, int32_t y, int32_t width,
                     int32_t height);
    void LoadUrl(const String& url);
    void SetVisible(bool visible);
    bool Visible();
    void SetJavaScriptEnabled(bool enabled);
    static void OpenAuthWebView(const String& url, WebBoxFlags flag);
    void Back();
    void Dispose();
    bool IsDispose() const { return disposed_; }
    static bool IsOld(WebBoxFlags flag) {
        return WebBoxFlagsExtension::HasFlag(flag, WebBoxFlags::Old);
    }
    static bool IsGree(WebBoxFlags flag) {
        return WebBoxFlagsExtension::HasFlag(flag, WebBoxFlags::Gree);
    }
    bool IsGree() const { return IsGree(flag_); }
    WebBoxFlags Flag() const { return flag_; }

    // The component's callbacks.
    void OnError(const String& s);
    void OnLoaded(const String& s);
    void OnJS(const String& s);

    // The back key: offered to the last full-screen component view that is
    // open; true when one took it.
    static bool OfferBack();

    // The component views that loaded a page (key 0), one entry per load.
    static std::vector<std::pair<int32_t, WebBox*>>& WebList();

    // The hosts a page may send the player to: https only, exact host names.
    static void SetJumpHosts(std::vector<String> hosts);
    static const std::vector<String>& JumpHosts();
    // The address of a "jump@" message when it may be opened, else null.
    static String AllowedJump(const String& address);

    static void ResetForTest();

    Rect DisplayRect;
    ui::SurfaceBase* DisplaySurface = nullptr;
    String Url;
    bool Visibility = false;
    bool Fullscreen = true;
    bool InvisibleLoading = false;
    bool ShowProgress = false;
    LoadingStates LoadingState = LoadingStates::None;
    OnLoadSuccessDelegate OnLoadSuccess;
    OnLoadFailureDelegate OnLoadFailure;
    OnMessageDelegate OnMessage;

    // The component, or null (no host offers one).
    host::WebViewComponent* Component() const { return component_.get(); }

  private:
    void UpdateMargins();
    void AttachComponent();
    void DestroyBehaviour();

    WebBoxFlags flag_ = WebBoxFlags::None;
    std::unique_ptr<WebBoxBehaviour> behaviour_;
    std::unique_ptr<host::WebViewComponent> component_;
    bool disposed_ = false;
};

}  // namespace tovel::vanta::net
