#pragma once
// Every link table of the game and the framework in one list, and the
// start-up's check of it: a link left unset is a missed install, which
// would otherwise fail silently in play.

#include <cstdio>
#include <string>
#include <vector>

#include "framework/core/Links.h"

namespace game::main {

// The one list, built on first use.
const core::LinkList& Links();

struct LinkCheck {
    std::vector<std::string> unset;       // refuse the start
    std::vector<std::string> connecting;  // unset, but listed in StillConnecting
};
// The links unset now, split as above.
LinkCheck CheckLinks();
// Writes one "sweetshop: unset link: Table.field" line per refused link (and
// a warning line per link still being connected); true when none refuses.
bool ReportLinks(const LinkCheck& check, std::FILE* to);

// TEMPORARY: the game links known to be unset while their connections land.
// The check warns about these instead of refusing; the list goes when they do.
const std::vector<std::string>& StillConnecting();

}  // namespace game::main
