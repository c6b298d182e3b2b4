/*
 * Scripted endpoints for a lineup with its pictures, for collected hits and for posted
 * registrations. Attach registers a handler that captures the object, which must therefore outlive
 * its use by the server. Tests set the replies or failures and read back what arrived; handlers,
 * setters and accessors take the object's mutex, and accessors return copies.
 */
#include "tests/server/PromotionModels.h"

namespace sweetshop::server {

namespace {

// params wins over outer. A key missing from both gives an empty string, just like an empty value.
std::string Param(const Envelope& e, const char* key) {
    if (auto it = e.params.find(key); it != e.params.end())
        return it->second;
    auto it = e.outer.find(key);
    return it == e.outer.end() ? std::string() : it->second;
}

std::string Bytes(const std::vector<uint8_t>& b) {
    return std::string(b.begin(), b.end());
}

}  // namespace

void LineupScript::Attach(ReferenceServer& server) {
    server.Handle("com/cgi/lineup.php", [this](const Envelope& e) {
        const std::string mode = Param(e, "mode");
        std::lock_guard lock(mu_);
        if (mode == "list") {
            const std::string time = Param(e, "time");
            listAsks_.push_back(time);
            KeepTail(listAsks_);
            // A matching time means the caller already has this list. With time_ "5", asking with
            // "5" gets a bare Ok, while "4" gets the list and "5". The ask is recorded either way.
            if (list_.empty() || time == time_)
                return Reply{Ok()};
            return Reply{OkBlocks({Bytes(list_), time_})};
        }
        if (mode == "img") {
            const std::string name = Param(e, "files");
            pictureAsks_.push_back(name);
            KeepTail(pictureAsks_);
            auto it = pictures_.find(name);
            // An unknown picture is a bare Ok, not an Ng, and its name has already been recorded.
            if (it == pictures_.end())
                return Reply{Ok()};
            return Reply{OkBlocks({Bytes(it->second)})};
        }
        return Reply{Ng(6, "unknown mode")};
    });
}

// Both change under one lock, so no request sees a new list with the old time.
void LineupScript::SetList(std::vector<uint8_t> packedList, std::string time) {
    std::lock_guard lock(mu_);
    list_ = std::move(packedList);
    time_ = std::move(time);
}

void LineupScript::PutPicture(const std::string& name, std::vector<uint8_t> png) {
    std::lock_guard lock(mu_);
    pictures_[name] = std::move(png);
}

std::vector<std::string> LineupScript::ListAsks() const {
    std::lock_guard lock(mu_);
    return listAsks_;
}

std::vector<std::string> LineupScript::PictureAsks() const {
    std::lock_guard lock(mu_);
    return pictureAsks_;
}

void Collector::Attach(ReferenceServer& server) {
    server.Handle("collect", [this](const Envelope& e) {
        std::lock_guard lock(mu_);
        // A failed request uses up one count and is not recorded: after FailNext(2), two requests
        // get a 500 and the third is kept.
        if (fail_ > 0) {
            --fail_;
            return Reply{"", Fault::Status500};
        }
        hits_.push_back(e.outer);
        KeepTail(hits_);
        return Reply{""};
    });
}

// Replaces the failures still pending instead of adding to them; zero cancels them.
void Collector::FailNext(int n) {
    std::lock_guard lock(mu_);
    fail_ = n;
}

std::vector<std::map<std::string, std::string>> Collector::Hits() const {
    std::lock_guard lock(mu_);
    return hits_;
}

void TokenRegistrations::Attach(ReferenceServer& server, const std::string& route) {
    server.HandleForm(route, [this](const Envelope& e) {
        std::lock_guard lock(mu_);
        if (fail_ > 0) {
            --fail_;
            return Reply{"", Fault::Status500};
        }
        // The raw body and its parsed form are appended under one lock, so a reader never finds
        // one without the other between requests.
        bodies_.push_back(Bytes(e.body));
        posts_.push_back(ParseForm(Bytes(e.body)));
        KeepTail(bodies_);
        KeepTail(posts_);
        return Reply{""};
    });
}

void TokenRegistrations::FailNext(int n) {
    std::lock_guard lock(mu_);
    fail_ = n;
}

std::vector<std::map<std::string, std::string>> TokenRegistrations::Posts() const {
    std::lock_guard lock(mu_);
    return posts_;
}

std::vector<std::string> TokenRegistrations::Bodies() const {
    std::lock_guard lock(mu_);
    return bodies_;
}

}  // namespace sweetshop::server
