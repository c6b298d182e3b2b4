#pragma once
// The reference server's models of the promotion services: the lineup
// script of the common host, the page-view collector and the direct push
// token registration. Handlers run on the server's threads.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tests/server/ReferenceServer.h"

namespace sweetshop::server {

// "com/cgi/lineup.php": "mode=list" answers the list and its time as two
// blocks, or nothing when the client's time is the list's; "mode=img" the
// named picture as one block (nothing for a name it does not hold).
class LineupScript {
  public:
    void Attach(ReferenceServer& server);
    void SetList(std::vector<uint8_t> packedList, std::string time);
    void PutPicture(const std::string& name, std::vector<uint8_t> png);
    // The times and picture names asked for, in order.
    std::vector<std::string> ListAsks() const;
    std::vector<std::string> PictureAsks() const;

  private:
    mutable std::mutex mu_;
    std::vector<uint8_t> list_;
    std::string time_;
    std::map<std::string, std::vector<uint8_t>> pictures_;
    std::vector<std::string> listAsks_, pictureAsks_;
};

// "collect": every hit's query parameters, in order; a failure on request.
class Collector {
  public:
    void Attach(ReferenceServer& server);
    // The next n hits answer HTTP 500 and are not recorded.
    void FailNext(int n);
    std::vector<std::map<std::string, std::string>> Hits() const;

  private:
    mutable std::mutex mu_;
    int fail_ = 0;
    std::vector<std::map<std::string, std::string>> hits_;
};

// The direct token registration: a plain form post to `route`
// ("<folder>/notification.php"); each body's fields, in order.
class TokenRegistrations {
  public:
    void Attach(ReferenceServer& server, const std::string& route);
    void FailNext(int n);
    std::vector<std::map<std::string, std::string>> Posts() const;
    // The raw bodies, as they arrived.
    std::vector<std::string> Bodies() const;

  private:
    mutable std::mutex mu_;
    int fail_ = 0;
    std::vector<std::map<std::string, std::string>> posts_;
    std::vector<std::string> bodies_;
};

}  // namespace sweetshop::server
