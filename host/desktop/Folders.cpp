/*
 * Works out the per-user folders as strings from an injected environment lookup, and creates
 * folders on request. An XDG base or its HOME fallback is chosen first and the program's own
 * subfolder appended. The screenshot path takes one step more: it reads user-dirs.dirs under the
 * config base and parses it for the pictures folder. Computing a path creates nothing, so a caller
 * must make the folder before writing there.
 */
#include "host/desktop/Folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/api/Files.h"

namespace host::desktop {

namespace {

std::string Home(const EnvFn& env) {
    auto h = env("HOME");
    return h && !h->empty() ? *h : std::string("/tmp");
}

// An XDG base folder: the variable when it is an absolute path, else the fallback.
std::string Base(const EnvFn& env, const char* var, const char* fallback) {
    auto v = env(var);
    if (v && !v->empty() && (*v)[0] == '/') {
        return *v;
    }
    // Each fallback begins with a slash because it is appended directly: HOME=/h with "/.cache"
    // gives /h/.cache.
    return Home(env) + fallback;
}

// Returns a view into the caller's text, so nothing is copied. A carriage return is cut only at
// the end, where CRLF files leave one.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

}  // namespace

EnvFn ProcessEnv() {
    return [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        if (!v) {
            return std::nullopt;
        }
        return std::string(v);
    };
}

std::string DataFolder(const EnvFn& env) {
    return Base(env, "XDG_DATA_HOME", "/.local/share") + "/sweetshop";
}

std::string CacheFolder(const EnvFn& env) {
    return Base(env, "XDG_CACHE_HOME", "/.cache") + "/sweetshop";
}

std::optional<std::string> PicturesDirFromUserDirs(std::string_view text, const std::string& home) {
    std::optional<std::string> found;
    while (!text.empty()) {
        const size_t nl = text.find('\n');
        std::string_view line = Trim(text.substr(0, nl));
        // Consumed before any check below, so every continue still moves on to the next line.
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        constexpr std::string_view key = "XDG_PICTURES_DIR";
        if (line.substr(0, key.size()) != key) {
            continue;
        }
        line = Trim(line.substr(key.size()));
        // Also refuses longer names sharing the prefix: after XDG_PICTURES_DIRS the rest starts
        // with S, not =.
        if (line.empty() || line.front() != '=') {
            continue;
        }
        line = Trim(line.substr(1));
        // The file's own format: a double-quoted path, absolute or under "$HOME/".
        if (line.size() < 2 || line.front() != '"' || line.back() != '"') {
            continue;
        }
        std::string_view value = line.substr(1, line.size() - 2);
        if (value.find('"') != std::string_view::npos) {
            continue;
        }
        std::string path;
        // The slash in the test keeps $HOMEX/a from matching. Cutting five characters leaves
        // "/Pictures" from "$HOME/Pictures", and nothing from a bare "$HOME".
        if (value == "$HOME" || value.substr(0, 6) == "$HOME/") {
            path = home + std::string(value.substr(5));
        } else if (!value.empty() && value.front() == '/') {
            path = std::string(value);
        } else {
            continue;
        }
        while (path.size() > 1 && path.back() == '/') {
            path.pop_back();
        }
        found = path;  // the last valid line wins, as the file's readers do
    }
    return found;
}

std::string ScreenshotFolder(const EnvFn& env, const std::string& dataFolder) {
    const std::string config = Base(env, "XDG_CONFIG_HOME", "/.config");
    std::ifstream in(config + "/user-dirs.dirs");
    if (in) {
        std::stringstream ss;
        ss << in.rdbuf();
        if (auto pics = PicturesDirFromUserDirs(ss.str(), Home(env))) {
            return *pics + "/sweetshop";
        }
    }
    return dataFolder + "/screenshots";
}

void MakePrivateFolder(const std::string& path) {
    std::string at;
    std::filesystem::path p(path);
    for (const auto& part : p) {
        if (part.empty()) {
            continue;
        }
        // Builds the path one level at a time: /a/b is tried as /, /a and /a/b.
        at = at.empty() ? part.string()
                        : (at == "/" ? "/" + part.string() : at + "/" + part.string());
        if (::mkdir(at.c_str(), 0700) != 0 && errno != EEXIST) {
            // Saved first, since building the message could change errno.
            const int err = errno;
            throw FileError(err == EACCES                    ? FileError::Kind::AccessDenied
                            : err == ENOSPC || err == EDQUOT ? FileError::Kind::NoSpace
                                                             : FileError::Kind::Other,
                            "cannot create " + at + ": " + std::strerror(err));
        }
    }
    // EEXIST is also what mkdir reports for a plain file, so the final path is checked here; a
    // link to a folder passes.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        throw FileError(FileError::Kind::Other, "not a folder: " + path);
    }
}

}  // namespace host::desktop
