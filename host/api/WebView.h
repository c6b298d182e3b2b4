#pragma once
// An outside platform's in-app web-view component, for hosts that have one.
//
// A host that offers such a component registers its maker under the
// component's type name; the framework finds it by that name, so a host
// without one simply leaves the table empty.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace host {

class WebViewComponent {
  public:
    using TextCallback = std::function<void(const std::string&)>;
    // One argument of "Init": none, a flag, a number, a text or a callback.
    using Arg = std::variant<std::monostate, bool, int32_t, std::string, TextCallback>;

    virtual ~WebViewComponent() = default;
    virtual void Init(const std::vector<Arg>& args) = 0;
    virtual void LoadURL(const std::string& url) = 0;
    virtual void SetMargins(int32_t left, int32_t top, int32_t right, int32_t bottom,
                            bool relative) = 0;
    virtual void SetVisibility(bool visible) = 0;
    virtual bool GetVisibility() = 0;
    virtual bool CanGoBack() = 0;
    virtual void GoBack() = 0;
};

// The registration table, by type name. Thread-safe.
class WebViewTypes {
  public:
    using Maker = std::function<std::unique_ptr<WebViewComponent>()>;
    WebViewTypes() = delete;
    // Registers (or, with an empty maker, removes) the maker of a type.
    static void Register(const std::string& name, Maker maker);
    // A new component of the named type, or null when none is registered.
    static std::unique_ptr<WebViewComponent> Make(const std::string& name);
};

}  // namespace host
