/*
 * Picks the data folder by platform; the phone branch also reads and writes "ppName.inf" and may
 * move a whole folder. There the save folder's name is settled first, then Config::ICLOUD decides
 * which of the two locations is used, and last the saves are brought over if only the other
 * location has them. Choose can therefore change files on disk, not just compute a path.
 */
#include "framework/app/DataFolder.h"

#include <span>
#include <string>
#include <vector>

#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Log.h"
#include "host/api/Host.h"

namespace tovel::vanta::ui {

using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::util::Log;

namespace {

void Print(const std::string& line) {
    if (Config::PRINT)
        Log::Info(String::FromUtf8(line), nullptr);
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string LastComponent(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Files lying directly in the folder do not count; only a subfolder marks a location as holding
// saves.
bool HasSubfolder(host::FileSystem& fs, const std::string& path) {
    return fs.DirectoryExists(path) && !fs.ListDirectories(path).empty();
}

// Step 2 of the separate-folder choice: which save folder the last run used.
std::string SavedFolder(host::FileSystem& fs, const std::string& persistent, std::string str) {
    const std::string inf = persistent + "/ppName.inf";
    std::string a = str;
    try {
        if (fs.FileExists(inf)) {
            const std::vector<uint8_t> bytes = fs.ReadAll(inf);
            // The name is appended to the data path, so it is checked first: a separator or ".."
            // would lead out of that folder.
            const String name = DataFolder::CheckFolderName(
                String::FromUtf8(std::string(bytes.begin(), bytes.end())));
            a = persistent + "/" + name.ToUtf8();
            Print("ppName.inf: " + a);
        }
    } catch (const std::exception& e) {
        Log::Info(String(u"保存セーブデータパスの適用に失敗しました。"), &e);
        // Back to the product-named folder, so that a name which could not be read or was refused
        // plays no part below.
        a = str;
    }
    try {
        if (fs.DirectoryExists(a)) {
            Print("save folder exists: " + a);
            return a;
        }
        const std::vector<std::string> dirs = fs.ListDirectories(persistent);
        std::string effective;
        // Without a break the last match wins, so with several candidates the result depends on
        // the listing order.
        for (const std::string& d : dirs)
            if (!EndsWith(d, "/Vanta"))
                effective = d;
        // With two folders the one not ending in "/Vanta" is taken. With one, the name is built
        // from the PID, for example "zq7" for PID 7, unless that folder ends with the old save
        // name. With none, or more than two, a stays as it was.
        if (dirs.size() == 2 && !effective.empty()) {
            a = effective;
        } else if (dirs.size() == 1) {
            a = persistent + "/zq" + std::to_string(Config::PID);
            const std::string old =
                Config::OLD_SAVENAME.IsNull() ? "" : Config::OLD_SAVENAME.ToUtf8();
            if (!effective.empty() && !old.empty() && EndsWith(effective, old))
                a = effective;
        }
        Print("save folder chosen: " + a);
        const std::string last = LastComponent(a);
        // Only the last path component is stored, since the next run puts the data path in front
        // again and refuses a name with a slash.
        fs.WriteAll(inf, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(last.data()),
                                                  last.size()));
        return a;
    } catch (const std::exception& e) {
        Log::Info(String(u"新しいセーブデータパスの適用に失敗しました。"), &e);
        // A failed write does not undo the choice: a already holds the folder picked above.
        return a;
    }
}

std::string SupportFolderPhone(host::Host& host) {
    host::FileSystem& fs = host.GetFiles();
    const std::string persistent = fs.DataPath();
    std::string str = persistent + "/" + host.GetDevice().ProductName();
    std::string text = fs.CachePath();
    const size_t caches = text.find("Caches");
    // The 6 is the length of "Caches": "/x/Caches" becomes "/x/Application Support". A cache path
    // without that word is used unchanged.
    if (caches != std::string::npos)
        text.replace(caches, 6, "Application Support");
    // With any other LANGUAGE the product-named folder stands, and "ppName.inf" is neither read
    // nor written.
    if (Config::LANGUAGE == -1)
        str = SavedFolder(fs, persistent, str);

    std::string data = Config::ICLOUD ? str : text;
    const std::string other = Config::ICLOUD ? text : str;
    // Moves only into a location without subfolders; when both have some, nothing is merged and
    // the configured one is used.
    if (HasSubfolder(fs, other) && !HasSubfolder(fs, data)) {
        // Only a folder this migration made may be removed again on failure.
        const bool existed = fs.DirectoryExists(data);
        try {
            IApplication::CopyDirectory(String::FromUtf8(other), String::FromUtf8(data));
            // The source is deleted only after the copy has returned, so a copy that throws leaves
            // it whole.
            fs.DeleteDirectory(other);
        } catch (const std::exception& e) {
            Log::Info(String(u"移行に失敗しました。"), &e);
            if (!existed) {
                try {
                    fs.DeleteDirectory(data);
                } catch (const std::exception&) {
                }
            }
            data = other;
        }
    }
    Log::Info(String::FromUtf8("[DataPath] " + data), nullptr);
    return data;
}

}  // namespace

String DataFolder::CheckFolderName(const String& name) {
    const String& n = name;
    bool ok = !n.IsNull() && n.size() > 0 && n != u"." && n != u"..";
    for (char16_t c : n.view())
        if (c == u'/' || c == u'\\' || c == u':' || c == u'\0')
            ok = false;
    if (!ok)
        throw core::IOException(String(u"ppName.inf does not hold a single folder name"));
    return n;
}

String DataFolder::Choose(host::Host& host) {
    host::FileSystem& fs = host.GetFiles();
    const std::string persistent = fs.DataPath();
    const host::Platform platform = host.GetDevice().GetPlatform();
    // Tested first, so VANTA_EDITOR overrides whatever platform the device reports.
    if (Config::VANTA_EDITOR || platform == host::Platform::Editor)
        return String::FromUtf8(persistent + "/" + host.GetDevice().ProductName());
    if (platform == host::Platform::SupportFolderPhone)
        return String::FromUtf8(SupportFolderPhone(host));
    if (platform == host::Platform::DesktopPlayer)
        Log::Info(String::FromUtf8("DataPath[Windows] " + persistent), nullptr);
    return String::FromUtf8(persistent);
}

}  // namespace tovel::vanta::ui
