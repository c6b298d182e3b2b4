#pragma once
// Where the desktop host keeps things: the XDG data and cache folders and the user's
// pictures folder, from an environment that tests can replace.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace host::desktop {

// Reads an environment variable; none when unset.
using EnvFn = std::function<std::optional<std::string>(const char* name)>;
EnvFn ProcessEnv();  // the real environment

// $XDG_DATA_HOME/sweetshop; unset, empty or relative: $HOME/.local/share/sweetshop.
std::string DataFolder(const EnvFn& env);
// $XDG_CACHE_HOME/sweetshop; unset, empty or relative: $HOME/.cache/sweetshop.
std::string CacheFolder(const EnvFn& env);
// XDG_PICTURES_DIR from the text of user-dirs.dirs, $HOME expanded; none when it is
// missing or only on malformed lines (those are skipped).
std::optional<std::string> PicturesDirFromUserDirs(std::string_view text, const std::string& home);
// The folder screenshots go to: <pictures>/sweetshop when user-dirs.dirs (under
// $XDG_CONFIG_HOME, else $HOME/.config) names one, else <data>/screenshots.
std::string ScreenshotFolder(const EnvFn& env, const std::string& dataFolder);

// Makes the folder and its missing parents; the ones made get mode 0700. Raises
// FileError when it cannot.
void MakePrivateFolder(const std::string& path);

}  // namespace host::desktop
