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
    std::vector<std::string> unset;  // each refuses the start
};
// The links unset now.
LinkCheck CheckLinks();
// Writes one "sweetshop: unset link: Table.field" line per unset link; true
// when there is none.
bool ReportLinks(const LinkCheck& check, std::FILE* to);

}  // namespace game::main
