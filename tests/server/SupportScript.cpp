#include "tests/server/SupportScript.h"

#include <algorithm>

namespace sweetshop::server {

std::string SupportScript::Route(const std::string& segment, int pid) {
    return segment + "/zq" + std::to_string(pid) + "/save.php";
}

void SupportScript::Attach(ReferenceServer& server, const std::string& route) {
    server.Handle(route, [this](const Envelope& e) { return Answer(e); });
}

std::string SupportScript::Name(const std::string& code) {
    return code.empty() ? std::string("save.bin") : code + ".bin";
}

void SupportScript::PutFile(const std::string& code, std::vector<uint8_t> data) {
    std::lock_guard lock(mu_);
    files_[Name(code)] = std::move(data);
}

bool SupportScript::HasFile(const std::string& code) const {
    std::lock_guard lock(mu_);
    return files_.count(Name(code)) > 0;
}

void SupportScript::FailUploadOnce(int n) {
    std::lock_guard lock(mu_);
    failUpload_ = n;
}

void SupportScript::FailDeleteOnce() {
    std::lock_guard lock(mu_);
    failDelete_ = true;
}

void SupportScript::SetAnnouncedSize(const std::string& size) {
    std::lock_guard lock(mu_);
    announced_ = size;
}

void SupportScript::SetPieceDelta(int delta) {
    std::lock_guard lock(mu_);
    pieceDelta_ = delta;
}

std::vector<SupportScript::Piece> SupportScript::Pieces() const {
    std::lock_guard lock(mu_);
    return pieces_;
}

std::vector<uint8_t> SupportScript::Assembled(const std::string& date,
                                              const std::string& file) const {
    std::lock_guard lock(mu_);
    std::map<int, const std::vector<uint8_t>*> byIndex;
    for (const Piece& p : pieces_)
        if (p.date == date && p.file == file)
            byIndex[p.index] = &p.data;  // a piece sent again replaces the first
    std::vector<uint8_t> out;
    for (const auto& [index, data] : byIndex)
        out.insert(out.end(), data->begin(), data->end());
    return out;
}

Reply SupportScript::Answer(const Envelope& e) {
    const auto param = [&](const char* name) {
        auto it = e.params.find(name);
        return it == e.params.end() ? std::string() : it->second;
    };
    const auto number = [](const std::string& s, long& v) {
        if (s.empty() || s.size() > 10 || !std::all_of(s.begin(), s.end(), ::isdigit))
            return false;
        v = std::stol(s);
        return true;
    };
    std::lock_guard lock(mu_);
    if (e.method == "POST") {
        if (failUpload_ > 0 && --failUpload_ == 0)
            return Reply{Ng(-1, "piece refused")};
        long index = 0;
        if (!number(param("index"), index))
            return Reply{Ng(-1, "no index")};
        pieces_.push_back(
            {param("folder"), param("date"), param("file"), param("country"), int(index), e.body});
        return Reply{Ok()};
    }
    if (const std::string name = param("delete"); !name.empty()) {
        if (failDelete_) {
            failDelete_ = false;
            return Reply{Ng(-1, "delete refused")};
        }
        files_.erase(name);
        return Reply{Ok()};
    }
    const auto it = files_.find(param("load"));
    if (it == files_.end())
        return Reply{Ng(-200, "no data for this code")};
    const std::vector<uint8_t>& data = it->second;
    if (param("size") == "1")
        return Reply{announced_.empty() ? std::to_string(data.size()) : announced_};
    long pos = 0, len = 0;
    if (!number(param("pos"), pos) || !number(param("len"), len) || size_t(pos) > data.size())
        return Reply{Ng(-1, "bad range")};
    const size_t n = std::min(size_t(std::max(0L, len + pieceDelta_)), data.size() - size_t(pos));
    return Reply{std::string(data.begin() + pos, data.begin() + long(pos + n))};
}

}  // namespace sweetshop::server
