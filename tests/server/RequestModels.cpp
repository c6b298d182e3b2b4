/*
 * Serves the small services from memory. Attach registers lambdas holding a pointer to the model,
 * so a model must outlive the serving; the server's Stop comes before the model goes. A request
 * comes in as an Envelope, Param picks its fields, the handler reads or changes the model's maps,
 * and the reply leaves as an Ok or Ng body. Suites call the setters and getters from their own
 * threads meanwhile, so each model has a mutex over its state and the getters return copies.
 */
#include "tests/server/RequestModels.h"

#include "framework/resource/Compressor.h"

namespace sweetshop::server {

namespace {

// A missing parameter and an empty one both give the empty string, so the handlers check for
// either with empty().
std::string Param(const Envelope& e, const char* key) {
    const auto it = e.params.find(key);
    return it == e.params.end() ? std::string() : it->second;
}

std::string Text(const std::vector<uint8_t>& b) {
    return std::string(b.begin(), b.end());
}

// Big-endian: 00 00 01 2C gives 300. Each byte is widened to unsigned before the shift, since a
// byte of 0x80 or more shifted by 24 would not fit a signed int.
int32_t Int32At(const uint8_t* p) {
    return int32_t(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 |
                   uint32_t(p[3]));
}

constexpr int kParamNg = 6;

}  // namespace

// ---- migration

void MigrationCodes::Attach(ReferenceServer& server) {
    server.Handle("migration.php", [this](const Envelope& e) { return Handle(e); });
}

void MigrationCodes::SetPackReads(bool on) {
    std::lock_guard lock(mu_);
    packReads_ = on;
}

// The flag is kept apart from the text, so an empty raw body still counts as one to send.
void MigrationCodes::SetNextReadRaw(std::string raw) {
    std::lock_guard lock(mu_);
    rawNext_ = true;
    raw_ = std::move(raw);
}

void MigrationCodes::SetCheckReply(std::string text) {
    std::lock_guard lock(mu_);
    checkReply_ = std::move(text);
}

std::vector<uint8_t> MigrationCodes::Blob(const std::string& code) const {
    std::lock_guard lock(mu_);
    const auto it = codes_.find(code);
    return it == codes_.end() ? std::vector<uint8_t>() : it->second.blob;
}

// One lock covers the lookup and the change, so two requests completing the same code at once
// cannot both find it in state 0.
Reply MigrationCodes::Handle(const Envelope& e) {
    std::lock_guard lock(mu_);
    const std::string mode = Param(e, "mode");
    if (mode == "start") {
        std::string code;
        // The remainder runs from 0 to 899999999999, so a code has twelve digits and no leading
        // zero: remainder 5 gives 100000000005. A code already held is drawn again, as storing it
        // would overwrite another player's blob.
        do {
            code = std::to_string(100000000000ULL + random_() % 900000000000ULL);
        } while (codes_.count(code));
        codes_[code] = Entry{e.body, 0};
        return Reply{Ok(code)};
    }
    const std::string pw = Param(e, "pw");
    // Answered before the lookup, so the reply is the same for a known and an unknown code.
    if (mode == "check")
        return Reply{Ok(checkReply_)};
    auto it = codes_.find(pw);
    if (mode == "state")
        return Reply{Ok(std::to_string(it == codes_.end() ? -1 : it->second.state))};
    // Only a started code can be read, completed or cancelled.
    if (it == codes_.end() || it->second.state != 0)
        return Reply{Ng(kParamNg, "no such code")};
    if (mode == "read") {
        // Reached after the code check, so a refused read leaves the raw answer waiting for the
        // next good one. It also takes precedence over packing.
        if (rawNext_) {
            rawNext_ = false;
            return Reply{Ok(raw_)};
        }
        if (!packReads_)
            return Reply{Ok(Text(it->second.blob))};
        const auto& b = it->second.blob;
        const core::ByteArray packed = tovel::vanta::util::Compressor::Compress(
            core::ByteArray::CopyOf(b.data(), int32_t(b.size())));
        // The size is passed along because packed bytes may include zeros, which would end a C
        // string early.
        return Reply{Ok("ZIP" + std::string(reinterpret_cast<const char*>(packed.data()),
                                            size_t(packed.size())))};
    }
    if (mode == "complete") {
        // The entry stays, so "state" answers 1 from now on and Blob still finds the data; a
        // cancelled code is erased instead and answers -1.
        it->second.state = 1;
        return Reply{Ok("1")};
    }
    if (mode == "cancel") {
        codes_.erase(it);
        return Reply{Ok("0")};
    }
    return Reply{Ng(kParamNg, "unknown mode")};
}

// ---- backup

void BackupHost::Attach(ReferenceServer& server) {
    server.Handle("cgi/server.php", [this](const Envelope&) {
        std::lock_guard lock(mu_);
        return Reply{Ok(host_)};
    });
    server.Handle("cgi/savedata.php", [this](const Envelope& e) {
        const std::string user = Param(e, "userid");
        if (user.empty() || Param(e, "mode") != "set")
            return Reply{Ng(kParamNg, "bad backup")};
        std::lock_guard lock(mu_);
        // The set text goes out as it is, without Ok around it, and the body is not kept.
        if (!uploadReply_.empty())
            return Reply{uploadReply_};
        uploads_[user].push_back(Text(e.body));
        // A ninth upload makes the size 9, so the one oldest entry is erased from the front.
        KeepTail(uploads_[user], 8);  // the newest backups of a player
        return Reply{Ok()};
    });
}

void BackupHost::SetHostAnswer(std::string host) {
    std::lock_guard lock(mu_);
    host_ = std::move(host);
}

void BackupHost::SetUploadReply(std::string reply) {
    std::lock_guard lock(mu_);
    uploadReply_ = std::move(reply);
}

std::vector<std::string> BackupHost::Uploads(const std::string& userid) const {
    std::lock_guard lock(mu_);
    const auto it = uploads_.find(userid);
    return it == uploads_.end() ? std::vector<std::string>() : it->second;
}

// ---- the coin log

void CoinLogSink::Attach(ReferenceServer& server) {
    server.Handle("com/cgi/coin.php", [this](const Envelope& e) {
        const std::string user = Param(e, "userid");
        // A row is three 4-byte numbers: 36 bytes make three rows. An empty body passes too and
        // counts as a post without rows.
        if (user.empty() || e.body.size() % 12 != 0)
            return Reply{Ng(kParamNg, "bad coin log")};
        std::lock_guard lock(mu_);
        ++posts_;
        for (size_t i = 0; i < e.body.size(); i += 12) {
            const uint8_t* p = e.body.data() + i;
            const Row r{Int32At(p), Int32At(p + 4), Int32At(p + 8)};
            // Both bounds are inclusive: 1000000000 is accepted, 1000000001 refused. The time is
            // not checked.
            if (r.gained < 0 || r.spent < 0 || r.gained > 1000000000 || r.spent > 1000000000)
                return Reply{Ng(kParamNg, "bad coin row")};
            rows_[user].push_back(r);
        }
        return Reply{Ok()};
    });
}

std::vector<CoinLogSink::Row> CoinLogSink::Rows(const std::string& userid) const {
    std::lock_guard lock(mu_);
    const auto it = rows_.find(userid);
    return it == rows_.end() ? std::vector<Row>() : it->second;
}

size_t CoinLogSink::Posts() const {
    std::lock_guard lock(mu_);
    return posts_;
}

// ---- push

void PushRegistry::Attach(ReferenceServer& server) {
    server.Handle("notification.php", [this](const Envelope& e) {
        const std::string mode = Param(e, "mode");
        const std::string from = Param(e, "friendid");
        std::lock_guard lock(mu_);
        if (mode == "regist" && !from.empty() && !Param(e, "gcmid").empty()) {
            // Registering again replaces the friend's earlier token.
            tokens_[from] = Param(e, "gcmid");
            return Reply{Ok()};
        }
        if (mode == "send" && !from.empty()) {
            messages_.push_back({from, Param(e, "to_friendid"), Param(e, "key"), Text(e.body)});
            KeepTail(messages_);
            return Reply{Ok()};
        }
        return Reply{Ng(kParamNg, "bad notification")};
    });
}

std::map<std::string, std::string> PushRegistry::Tokens() const {
    std::lock_guard lock(mu_);
    return tokens_;
}

std::vector<PushRegistry::Message> PushRegistry::Messages() const {
    std::lock_guard lock(mu_);
    return messages_;
}

// ---- language packs

void LangPackFiles::Attach(ReferenceServer& server) {
    server.Handle("com/cgi/langpack.php", [this](const Envelope& e) {
        const std::string mode = Param(e, "mode");
        const std::string file = Param(e, "file");
        std::lock_guard lock(mu_);
        if (mode == "check" && !file.empty()) {
            if (!checkReply_.empty())
                return Reply{Ok(checkReply_)};
            const auto it = files_.find(file);
            // The version and hash are compared as text, so "1" and "01" differ and ask for a new
            // upload.
            const bool same = it != files_.end() && it->second.ver == Param(e, "ver") &&
                              it->second.hash == Param(e, "hash");
            return Reply{Ok(same ? "0" : "1")};
        }
        if (mode == "set" && !file.empty()) {
            files_[file] = Stored{Param(e, "ver"), Param(e, "hash"), Text(e.body)};
            return Reply{Ok()};
        }
        if (mode == "lib") {
            std::vector<std::string> blocks;
            // The map is ordered by file name, so the blocks follow that order and not the order
            // of upload.
            for (const auto& [name, s] : files_)
                blocks.push_back(s.text);
            return Reply{OkBlocks(blocks)};
        }
        return Reply{Ng(kParamNg, "bad language-pack request")};
    });
}

std::map<std::string, std::string> LangPackFiles::Uploads() const {
    std::lock_guard lock(mu_);
    std::map<std::string, std::string> out;
    for (const auto& [name, s] : files_)
        out[name] = s.text;
    return out;
}

void LangPackFiles::SetCheckReply(std::string text) {
    std::lock_guard lock(mu_);
    checkReply_ = std::move(text);
}

}  // namespace sweetshop::server
