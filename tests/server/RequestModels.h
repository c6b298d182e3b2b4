#pragma once
// The reference server's models of the small services: the migration codes,
// the coin-log sink, the push registry and the language-pack files. Each
// registers its route on a server; handlers run on the server's threads.

#include <cstdint>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "tests/server/ReferenceServer.h"

namespace sweetshop::server {

// Migration codes: random, single use; state -1 unknown or cancelled, 0
// started, 1 completed. A completed or cancelled code reads nothing.
class MigrationCodes {
  public:
    void Attach(ReferenceServer& server);
    // Reads come back as "ZIP" + the Huffman stream of the blob.
    void SetPackReads(bool on);
    // The next read answers these bytes as they are (a damaged body).
    void SetNextReadRaw(std::string raw);
    // What "check" answers.
    void SetCheckReply(std::string text);
    std::vector<uint8_t> Blob(const std::string& code) const;

  private:
    Reply Handle(const Envelope& e);
    struct Entry {
        std::vector<uint8_t> blob;
        int state = 0;
    };
    mutable std::mutex mu_;
    std::map<std::string, Entry> codes_;
    std::mt19937_64 random_{std::random_device{}()};
    bool packReads_ = false;
    bool rawNext_ = false;
    std::string raw_;
    std::string checkReply_ = "0";
};

// The backup host: "cgi/server.php" names the host that keeps a player's
// backups (none by default: the client keeps to its default host), and
// "cgi/savedata.php" keeps the bodies by user id, newest last.
class BackupHost {
  public:
    void Attach(ReferenceServer& server);
    void SetHostAnswer(std::string host);
    // The upload's answer instead of "OK" (an NG to fail it); empty: OK.
    void SetUploadReply(std::string reply);
    std::vector<std::string> Uploads(const std::string& userid) const;

  private:
    mutable std::mutex mu_;
    std::string host_;
    std::string uploadReply_;
    std::map<std::string, std::vector<std::string>> uploads_;
};

// The coin log: 12-byte rows (seconds, gained, spent) by user.
class CoinLogSink {
  public:
    struct Row {
        int32_t time, gained, spent;
        bool operator==(const Row&) const = default;
    };
    void Attach(ReferenceServer& server);
    std::vector<Row> Rows(const std::string& userid) const;
    size_t Posts() const;

  private:
    mutable std::mutex mu_;
    std::map<std::string, std::vector<Row>> rows_;
    size_t posts_ = 0;
};

// Push tokens by friend id, and the messages sent.
class PushRegistry {
  public:
    struct Message {
        std::string from, to, key, text;
    };
    void Attach(ReferenceServer& server);
    std::map<std::string, std::string> Tokens() const;
    std::vector<Message> Messages() const;

  private:
    mutable std::mutex mu_;
    std::map<std::string, std::string> tokens_;
    std::vector<Message> messages_;
};

// Language-pack files: "check" asks for an upload (answers 1) unless the
// same file, version and hash is stored; "set" stores it; "lib" answers the
// stored packs' texts.
class LangPackFiles {
  public:
    void Attach(ReferenceServer& server);
    std::map<std::string, std::string> Uploads() const;
    // What "check" answers instead, when set.
    void SetCheckReply(std::string text);

  private:
    struct Stored {
        std::string ver, hash, text;
    };
    mutable std::mutex mu_;
    std::map<std::string, Stored> files_;
    std::string checkReply_;
};

}  // namespace sweetshop::server
