/*
 * Answers upload, delete, size and range-read requests on one route, and lets an operator turn an
 * upload into a file that can be loaded. A POST adds a piece; Uploads groups pieces by folder and
 * date; Publish joins the save pieces and stores the result under the name that a later load
 * request asks for. Once UseStore is called, Answer works from the database, and pieces accepted
 * from then on do not appear in Pieces or Assembled. The instance methods that use the state share
 * mu_, while Uploads and Publish work on the Store alone.
 */
#include "tests/server/SupportScript.h"

#include <algorithm>
#include <optional>

#include "tests/server/Store.h"

namespace sweetshop::server {

std::string SupportScript::Route(const std::string& segment, int pid) {
    return segment + "/zq" + std::to_string(pid) + "/save.php";
}

void SupportScript::Attach(ReferenceServer& server, const std::string& route) {
    // The handler keeps `this`, so this object has to outlive the server's use of the route.
    server.Handle(route, [this](const Envelope& e) { return Answer(e); });
}

std::string SupportScript::Name(const std::string& code) {
    return code.empty() ? std::string("save.bin") : code + ".bin";
}

void SupportScript::UseStore(Store& store) {
    std::lock_guard lock(mu_);
    // Only the pointer is kept, so the store must outlive this object. Files already in files_ are
    // not copied over, and loads stop looking there.
    store_ = &store;
}

// An upload has no row of its own: it is a folder and date pair, numbered by its lowest piece id.
// `pieces` counts info and save pieces alike, and saveBytes adds up every save piece, so one of
// 100 bytes sent twice counts as 200. With no save piece the sum is NULL, which COALESCE makes 0.
std::vector<SupportScript::Upload> SupportScript::Uploads(Store& store) {
    std::vector<Upload> out;
    for (const auto& r :
         store.Query("SELECT MIN(id), folder, date, MAX(country), COUNT(*), "
                     "COALESCE(SUM(CASE WHEN file = 'save' THEN LENGTH(data) END), 0) "
                     "FROM support_pieces GROUP BY folder, date ORDER BY MIN(id)")) {
        Upload u;
        u.id = Store::Int(r[0]);
        u.folder = Store::Text(r[1]);
        u.date = Store::Text(r[2]);
        u.country = Store::Text(r[3]);
        u.pieces = int(Store::Int(r[4]));
        u.saveBytes = size_t(Store::Int(r[5]));
        // Info may have been sent more than once; the highest id is the latest and wins.
        const auto info = store.Query(
            "SELECT data FROM support_pieces WHERE folder = ? AND date = ? AND file = 'info' "
            "ORDER BY id DESC LIMIT 1",
            {u.folder, u.date});
        if (!info.empty())
            u.info = Store::Text(info[0][0]);
        out.push_back(std::move(u));
    }
    return out;
}

bool SupportScript::Publish(Store& store, int64_t id, const std::string& code, std::string& why) {
    if (code.empty() || code.size() > 12 || !std::all_of(code.begin(), code.end(), ::isdigit)) {
        why = "a transfer code is 1 to 12 digits";
        return false;
    }
    // The id only leads to the folder and date, so the id of any piece in the upload finds the
    // whole upload.
    const auto first =
        store.Query("SELECT folder, date FROM support_pieces WHERE id = ?", {int64_t(id)});
    if (first.empty()) {
        why = "no upload " + std::to_string(id);
        return false;
    }
    // The last piece sent under each index stands.
    std::map<int64_t, std::vector<uint8_t>> byIndex;
    for (const auto& r : store.Query("SELECT idx, data FROM support_pieces WHERE folder = ? AND "
                                     "date = ? AND file = 'save' ORDER BY id",
                                     {Store::Text(first[0][0]), Store::Text(first[0][1])}))
        byIndex[Store::Int(r[0])] = Store::Blob(r[1]);
    if (byIndex.empty()) {
        why = "upload " + std::to_string(id) + " holds no save file";
        return false;
    }
    std::vector<uint8_t> file;
    int64_t expect = 0;
    for (const auto& [index, data] : byIndex) {
        // The map is sorted, so the indexes must run 0, 1, 2 and on. With 0, 1 and 3 stored, the
        // third pass compares 3 with 2, expect becomes 3, and the message names piece 2.
        if (index != expect++) {
            why = "upload " + std::to_string(id) + " lacks piece " + std::to_string(expect - 1);
            return false;
        }
        file.insert(file.end(), data.begin(), data.end());
    }
    // An upload of all the data (kind -1) is handed back as its first game
    // record (a file of kind 0): the receiving screen takes a record of every
    // slot from an all-data file and refuses the empty block of a slot never
    // played.
    if (file.size() >= 7 && std::equal(file.begin(), file.begin() + 4, "save") &&
        int8_t(file[6]) == -1) {
        // After the 7-byte head come blocks, each a big-endian 4-byte length and its data. A
        // negative length has no data and adds no block; a length beyond the end stops the walk.
        // Lengths 3, 0 and 2 give three blocks, the second of them empty.
        size_t at = 7;
        std::vector<std::vector<uint8_t>> blocks;
        while (file.size() - at >= 4) {
            const int32_t n = int32_t(uint32_t(file[at]) << 24 | uint32_t(file[at + 1]) << 16 |
                                      uint32_t(file[at + 2]) << 8 | uint32_t(file[at + 3]));
            at += 4;
            if (n < 0)
                continue;
            if (size_t(n) > file.size() - at)
                break;
            blocks.emplace_back(file.begin() + long(at), file.begin() + long(at) + n);
            at += size_t(n);
        }
        // The first block is passed over and the first non-empty one after it is taken: of sizes
        // 3, 0 and 2, the last. The min keeps the start in range when there are no blocks at all.
        const auto game = std::find_if(blocks.begin() + std::min<long>(1, long(blocks.size())),
                                       blocks.end(), [](const auto& b) { return !b.empty(); });
        if (game == blocks.end()) {
            why = "upload " + std::to_string(id) + " holds no game record";
            return false;
        }
        // The first six bytes are kept, the kind becomes 0, and a single length and block follow.
        // A 2-byte record makes a file of 6 + 1 + 4 + 2 = 13 bytes.
        std::vector<uint8_t> one(file.begin(), file.begin() + 6);
        one.push_back(0);
        const uint32_t n = uint32_t(game->size());
        for (int shift : {24, 16, 8, 0})
            one.push_back(uint8_t(n >> shift));
        one.insert(one.end(), game->begin(), game->end());
        file = std::move(one);
    }
    store.Run("INSERT OR REPLACE INTO support_files (name, data) VALUES (?, ?)",
              {Name(code), file});
    return true;
}

void SupportScript::PutFile(const std::string& code, std::vector<uint8_t> data) {
    std::lock_guard lock(mu_);
    // The table is written first because the line after it moves `data` away.
    if (store_)
        store_->Run("INSERT OR REPLACE INTO support_files (name, data) VALUES (?, ?)",
                    {Name(code), data});
    files_[Name(code)] = std::move(data);
}

bool SupportScript::HasFile(const std::string& code) const {
    std::lock_guard lock(mu_);
    if (store_)
        return !store_->Query("SELECT 1 FROM support_files WHERE name = ?", {Name(code)}).empty();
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
    // The pointers lead into pieces_ and hold only because the lock is kept until the join is
    // done. A gap in the indexes is not reported here, unlike in Publish.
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
    // Accepts digits only, so a sign, a space or an empty value is refused before stol could throw
    // on it or skip it.
    const auto number = [](const std::string& s, long& v) {
        if (s.empty() || s.size() > 10 || !std::all_of(s.begin(), s.end(), ::isdigit))
            return false;
        v = std::stol(s);
        return true;
    };
    std::lock_guard lock(mu_);
    if (e.method == "POST") {
        // Counts down on each POST, before its parameters are checked. With 3 set, two posts go
        // on, the third is refused, and the counter rests at 0, which means off.
        if (failUpload_ > 0 && --failUpload_ == 0)
            return Reply{Ng(-1, "piece refused")};
        long index = 0;
        if (!number(param("index"), index))
            return Reply{Ng(-1, "no index")};
        const std::string file = param("file");
        if (file != "info" && file != "save")
            return Reply{Ng(6, "unknown file")};
        if (store_) {
            store_->Run(
                "INSERT INTO support_pieces (folder, date, file, country, idx, data) "
                "VALUES (?, ?, ?, ?, ?, ?)",
                {param("folder"), param("date"), file, param("country"), int64_t(index), e.body});
            return Reply{Ok()};
        }
        pieces_.push_back(
            {param("folder"), param("date"), file, param("country"), int(index), e.body});
        return Reply{Ok()};
    }
    // The name is used as sent, with its ".bin", and not passed through Name. Deleting a name that
    // is not held still answers OK.
    if (const std::string name = param("delete"); !name.empty()) {
        if (failDelete_) {
            failDelete_ = false;
            return Reply{Ng(-1, "delete refused")};
        }
        if (store_)
            store_->Run("DELETE FROM support_files WHERE name = ?", {name});
        files_.erase(name);
        return Reply{Ok()};
    }
    std::optional<std::vector<uint8_t>> stored;
    if (store_) {
        const auto rows =
            store_->Query("SELECT data FROM support_files WHERE name = ?", {param("load")});
        if (!rows.empty())
            stored = Store::Blob(rows[0][0]);
    } else if (const auto it = files_.find(param("load")); it != files_.end()) {
        stored = it->second;
    }
    if (!stored)
        return Reply{Ng(-200, "no data for this code")};
    const std::vector<uint8_t>& data = *stored;
    // The size goes out as bare digits, without an OK line, and so does the piece below as bare
    // bytes.
    if (param("size") == "1")
        return Reply{announced_.empty() ? std::to_string(data.size()) : announced_};
    long pos = 0, len = 0;
    if (!number(param("pos"), pos) || !number(param("len"), len) || size_t(pos) > data.size())
        return Reply{Ng(-1, "bad range")};
    // A position equal to the size is allowed and gives an empty piece. With 102 bytes held, pos
    // 0, len 100 and a delta of 5, the smaller of 105 and 102 is served. A negative delta cannot
    // take the length below 0.
    const size_t n = std::min(size_t(std::max(0L, len + pieceDelta_)), data.size() - size_t(pos));
    return Reply{std::string(data.begin() + pos, data.begin() + long(pos + n))};
}

}  // namespace sweetshop::server
