/*
 * OpenInBrowser checks an address with IsBrowserUrl, then hands it to the given spawn function as
 * one argument of xdg-open. PosixSpawn supplies such a function and records the pid of each
 * started child in a list guarded by a mutex. ReapChildren polls that list without blocking and
 * has to be called now and then, since a finished child stays a zombie until it is waited for.
 */
#include "host/desktop/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <mutex>

extern char** environ;

namespace host::desktop {

namespace {

std::mutex childrenMu;
std::vector<pid_t> children;

// The prefix must be given in lower case: only s is folded, and only A to Z, so the locale plays
// no part.
bool StartsWithNoCase(const std::string& s, std::string_view prefix) {
    if (s.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') {
            c = char(c - 'A' + 'a');
        }
        if (c != prefix[i]) {
            return false;
        }
    }
    return true;
}

// The address as a log line may show it: control characters replaced.
std::string Printable(const std::string& s) {
    std::string out = s.substr(0, 200);
    for (char& c : out) {
        if ((unsigned char)c < 0x20 || c == 0x7f) {
            c = '?';
        }
    }
    return out;
}

}  // namespace

SpawnFn PosixSpawn() {
    return [](const std::vector<std::string>& argv) {
        std::vector<char*> args;
        for (const std::string& a : argv) {
            args.push_back(const_cast<char*>(a.c_str()));
        }
        args.push_back(nullptr);
        pid_t pid = 0;
        if (::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) {
            return false;
        }
        std::lock_guard lock(childrenMu);
        children.push_back(pid);
        return true;
    };
}

void ReapChildren() {
    std::lock_guard lock(childrenMu);
    std::erase_if(children, [](pid_t pid) {
        int status = 0;
        // 0 means still running, so the pid stays listed; a collected child or an error drops it.
        return ::waitpid(pid, &status, WNOHANG) != 0;
    });
}

bool IsBrowserUrl(const std::string& url) {
    size_t rest = 0;
    if (StartsWithNoCase(url, "https://")) {
        rest = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    // With https the host starts at index 8, so an address of exactly 8 characters, or with a
    // slash there, has no host.
    if (url.size() <= rest || url[rest] == '/') {
        return false;
    }
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

bool OpenInBrowser(const std::string& url, const SpawnFn& spawn,
                   const std::function<void(const std::string&)>& log) {
    if (!IsBrowserUrl(url)) {
        if (log) {
            log("not opened (no browser for this address): " + Printable(url));
        }
        return false;
    }
    if (!spawn({"xdg-open", url})) {
        if (log) {
            log("cannot start xdg-open for " + Printable(url));
        }
        return false;
    }
    return true;
}

}  // namespace host::desktop
