#pragma once
// Opens web addresses in the user's browser. Links can come from a server, so only
// http and https go out, through xdg-open started without a shell.

#include <functional>
#include <string>
#include <vector>

namespace host::desktop {

// Starts a program with an argument vector; returns false when it could not start.
using SpawnFn = std::function<bool(const std::vector<std::string>& argv)>;
SpawnFn PosixSpawn();  // posix_spawnp; the children are reaped by ReapChildren

// True when the address may be handed to the browser: http or https (any case), a
// host part, and no spaces or control characters.
bool IsBrowserUrl(const std::string& url);

// Opens an allowed address with `xdg-open`; anything else (market addresses included:
// a desktop has no store) is logged and refused.
bool OpenInBrowser(const std::string& url, const SpawnFn& spawn,
                   const std::function<void(const std::string&)>& log);

// Collects the exit status of finished children started by PosixSpawn.
void ReapChildren();

}  // namespace host::desktop
