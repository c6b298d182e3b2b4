#include "tests/server/AccountModel.h"

namespace sweetshop::server {

namespace {

std::map<std::string, std::string> Form(const Envelope& e) {
    return ParseForm(std::string(e.body.begin(), e.body.end()));
}

std::string Field(const std::map<std::string, std::string>& form, const char* name) {
    auto it = form.find(name);
    return it == form.end() ? std::string() : it->second;
}

}  // namespace

void AccountModel::Install(ReferenceServer& server, const std::string& folder) {
    server.HandleForm(folder + "getEncKeyOpenSSL.php",
                      [this](const Envelope& e) { return Reply{EncKey(Form(e))}; });
    server.HandleForm(folder + "getUsrObjId.php",
                      [this](const Envelope& e) { return Reply{UsrObjId(Form(e))}; });
}

std::string AccountModel::Encrypt(const std::string& id, const std::string& selector) {
    // Not a cipher: a reversible mark that keeps characters a URL must encode.
    static constexpr char hex[] = "0123456789abcdef";
    // For id "ab" and selector "1" the result is "enc1/6162=": each byte becomes two hex digits,
    // between a slash and an equals sign.
    std::string out = "enc" + selector + "/";
    for (unsigned char c : id) {
        out += hex[c >> 4];
        out += hex[c & 15];
    }
    return out + "=";
}

void AccountModel::Link(const std::string& key, const std::string& userObjectId) {
    std::lock_guard lock(mu_);
    links_[key] = userObjectId;
}

void AccountModel::FailSelector(const std::string& selector) {
    std::lock_guard lock(mu_);
    failing_.insert(selector);
}

void AccountModel::ClearFailures() {
    std::lock_guard lock(mu_);
    failing_.clear();
}

std::vector<std::string> AccountModel::AskedKeys() const {
    std::lock_guard lock(mu_);
    return asked_;
}

std::string AccountModel::EncKey(const std::map<std::string, std::string>& form) {
    const std::string id = Field(form, "keyword1"), selector = Field(form, "keyword2");
    std::lock_guard lock(mu_);
    // The selector has to be exactly one character; a missing field reads as empty and is refused
    // the same way.
    if (id.empty() || selector.size() != 1 || failing_.count(selector))
        return "";
    return Encrypt(id, selector);
}

std::string AccountModel::UsrObjId(const std::map<std::string, std::string>& form) {
    const std::string key = Field(form, "keyword1");
    std::lock_guard lock(mu_);
    // Recorded before the length check, so AskedKeys also shows keys that get an empty reply.
    asked_.push_back(key);
    KeepTail(asked_);
    // A short or empty key is nobody's: every install would share it.
    if (key.size() < 32)
        return "";
    auto it = links_.find(key);
    return it == links_.end() ? "" : it->second;
}

}  // namespace sweetshop::server
