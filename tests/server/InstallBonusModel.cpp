/*
 * Decodes the big-endian binary record sent as the body of a code or bonus request, and answers
 * with text a test has set. Install binds the routes, and both data routes go through Take, which
 * parses before it locks, so a malformed body gets an Ng reply and enters neither list. The list
 * page adds a route but no record, so the two lists need not line up by index. Handlers and
 * accessors share mu_, and the accessors return copies.
 */
#include "tests/server/InstallBonusModel.h"

#include <stdexcept>

namespace sweetshop::server {

namespace {

class Reader {
  public:
    explicit Reader(const std::vector<uint8_t>& b) : b_(b) {}
    // Most significant byte first: 01 02 gives 0x0102, 258. at_ never passes the size, so the
    // subtraction cannot wrap.
    uint64_t Get(size_t n) {
        if (b_.size() - at_ < n)
            throw std::runtime_error("send record: cut short");
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i)
            v = (v << 8) | b_[at_ + i];
        at_ += n;
        return v;
    }
    // The narrow cast restores the sign: byte FF is read as 255 and returned as -1.
    int32_t I8() { return int8_t(Get(1)); }
    int32_t I16() { return int16_t(Get(2)); }
    int32_t I32() { return int32_t(uint32_t(Get(4))); }
    int64_t I64() { return int64_t(Get(8)); }
    std::string Str() {
        const int32_t n = I32();
        // Checked before the iterators are formed, since a negative or oversized length would put
        // them outside the buffer.
        Need(n, 1);
        std::string s(b_.begin() + long(at_), b_.begin() + long(at_) + n);
        at_ += size_t(n);
        return s;
    }
    // Consumes nothing. With 10 bytes left, 3 items of 4 bytes need 12 and throw. The sign is
    // tested first because the cast would turn a negative count into a huge one.
    void Need(int64_t count, size_t each) const {
        if (count < 0 || uint64_t(count) * each > b_.size() - at_)
            throw std::runtime_error("send record: a count beyond its bytes");
    }
    bool AtEnd() const { return at_ == b_.size(); }

  private:
    // Held by reference, so the bytes must outlive the reader.
    const std::vector<uint8_t>& b_;
    size_t at_ = 0;
};

}  // namespace

SendRecord ParseSendRecord(const std::vector<uint8_t>& bytes) {
    Reader in(bytes);
    SendRecord r;
    r.objId = in.Str();
    r.pid = in.I32();
    r.package = in.Str();
    r.rateMarker = in.I8();
    // The rate table is present only for marker 0; otherwise the bonus name follows at once.
    if (r.rateMarker == 0) {
        const int32_t rows = in.I32();
        // A row takes at least 4 bytes, its own count, which bounds the loop by the bytes left.
        in.Need(rows, 4);
        for (int32_t i = 0; i < rows; ++i) {
            const int32_t k = in.I32();
            in.Need(k, 4);
            std::vector<int32_t> row;
            for (int32_t j = 0; j < k; ++j)
                row.push_back(in.I32());
            r.rates.push_back(row);
        }
    }
    r.bonusName = in.Str();
    r.todayOpen = in.I8();
    r.lastReceived = in.I64();
    r.layoutId = in.I32();
    r.reserved = in.I8();
    r.state = in.I32();
    r.bonusMax = in.I32();
    const int32_t m = in.I16();
    in.Need(m, 12);
    for (int32_t i = 0; i < m; ++i) {
        // Read in its own statement: argument evaluation order is unspecified, so two reads in one
        // call could swap the fields.
        const int32_t gid = in.I32();
        r.installs.emplace_back(gid, in.I64());
    }
    const int32_t p = in.I32();
    in.Need(p, 8);
    for (int32_t i = 0; i < p; ++i) {
        const int32_t gid = in.I32();
        r.appStates.emplace_back(gid, in.I32());
    }
    if (!in.AtEnd())
        throw std::runtime_error("send record: bytes after the last field");
    return r;
}

void InstallBonusModel::Install(ReferenceServer& server, const std::string& base) {
    // The reply text is read at request time, so a later change to it takes effect.
    server.Handle(base + "recv_app_data/oneTimePassword.php",
                  [this](const Envelope& e) { return Take(e, "code", code); });
    server.Handle(base + "recv_app_data/getBonus.php",
                  [this](const Envelope& e) { return Take(e, "bonus", bonusReply); });
    server.Handle(base + "installList.php", [this](const Envelope&) {
        std::lock_guard lock(mu_);
        routes_.push_back("list");
        KeepTail(routes_);
        return Reply{"<html><body>install list</body></html>"};
    });
}

Reply InstallBonusModel::Take(const Envelope& e, const std::string& what,
                              const std::string& reply) {
    SendRecord r;
    try {
        r = ParseSendRecord(e.body);
    } catch (const std::exception& x) {
        return Reply{Ng(1, x.what())};
    }
    std::lock_guard lock(mu_);
    routes_.push_back(what);
    records_.push_back(r);
    KeepTail(routes_);
    KeepTail(records_);
    Reply out{reply.empty() ? Ok() : Ok(reply)};
    if (delayMillis > 0) {
        out.fault = Fault::Delay;
        out.delayMillis = delayMillis;
    }
    return out;
}

std::vector<std::string> InstallBonusModel::Routes() const {
    std::lock_guard lock(mu_);
    return routes_;
}

std::vector<SendRecord> InstallBonusModel::Records() const {
    std::lock_guard lock(mu_);
    return records_;
}

}  // namespace sweetshop::server
