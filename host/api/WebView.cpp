/*
 * Keeps one process-wide, mutex-guarded map from type name to maker; registering a name again
 * replaces its maker.
 */
#include "host/api/WebView.h"

#include <map>
#include <mutex>

namespace host {

namespace {

struct Table {
    std::mutex mu;
    std::map<std::string, WebViewTypes::Maker> makers;
};

Table& Types() {
    static Table t;
    return t;
}

}  // namespace

void WebViewTypes::Register(const std::string& name, Maker maker) {
    Table& t = Types();
    std::lock_guard lock(t.mu);
    if (maker)
        t.makers[name] = std::move(maker);
    else
        t.makers.erase(name);
}

std::unique_ptr<WebViewComponent> WebViewTypes::Make(const std::string& name) {
    Maker maker;
    {
        Table& t = Types();
        std::lock_guard lock(t.mu);
        auto it = t.makers.find(name);
        if (it == t.makers.end())
            return nullptr;
        // The copy lets the maker run after the lock is released, so it may itself call Register
        // or Make without deadlocking.
        maker = it->second;
    }
    return maker();
}

}  // namespace host
