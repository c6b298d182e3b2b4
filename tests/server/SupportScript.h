#pragma once
// The support script as the support screen speaks it: uploaded pieces kept
// by folder, date, file and index and joined by index; prepared files kept
// in a map by the name asked for ("<code>.bin", "save.bin" for the empty
// code), never used as paths; size, position and length reads; "NG\n-200"
// for a name it does not hold; delete. Switches fail one upload piece or
// one delete once.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "tests/server/ReferenceServer.h"

namespace sweetshop::server {

class Store;

class SupportScript {
  public:
    // The script's route: "<segment>/zq<pid>/save.php".
    static std::string Route(const std::string& segment, int pid);
    void Attach(ReferenceServer& server, const std::string& route);
    // Pieces and prepared files kept in `store` (read there on every request,
    // so an operator's publish is served at once).
    void UseStore(Store& store);

    // The operator's side. One upload: the pieces of one folder and date.
    struct Upload {
        int64_t id = 0;  // its first piece's number
        std::string folder, date, country, info;
        size_t saveBytes = 0;
        int pieces = 0;
    };
    static std::vector<Upload> Uploads(Store& store);
    // Publishes upload `id`'s save file under `code` (1 to 12 digits); false
    // with the reason in `why` when there is no such upload or code.
    static bool Publish(Store& store, int64_t id, const std::string& code, std::string& why);

    // A file support prepared under code ("" for "save.bin").
    void PutFile(const std::string& code, std::vector<uint8_t> data);
    bool HasFile(const std::string& code) const;

    // The n-th upload piece from now (1 for the next) is refused, once.
    void FailUploadOnce(int n);
    // The next delete is refused, once.
    void FailDeleteOnce();
    // Size replies say this instead of the file's size ("" the real one).
    void SetAnnouncedSize(const std::string& size);
    // Pieces are served this many bytes longer than asked (within the file).
    void SetPieceDelta(int delta);

    struct Piece {
        std::string folder, date, file, country;
        int index = 0;
        std::vector<uint8_t> data;
    };
    // Every piece accepted, in order of arrival.
    std::vector<Piece> Pieces() const;
    // The pieces of one file of one upload (by its date) joined by index.
    std::vector<uint8_t> Assembled(const std::string& date, const std::string& file) const;

  private:
    Reply Answer(const Envelope& e);
    static std::string Name(const std::string& code);

    mutable std::mutex mu_;
    std::map<std::string, std::vector<uint8_t>> files_;
    std::vector<Piece> pieces_;
    int failUpload_ = 0;
    bool failDelete_ = false;
    std::string announced_;
    int pieceDelta_ = 0;
    Store* store_ = nullptr;
};

}  // namespace sweetshop::server
