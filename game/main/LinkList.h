#pragma once
// Every link table of the game and the framework in one list, and the
// start-up's check of it and of the window kinds' handlers: a link left
// unset or a kind left without its step is a missed install, which would
// otherwise fail silently in play.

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

// The window kinds' handlers as the start-up left them, held against the
// kinds' plan: one line per kind that lacks a step its plan gives it or has
// one it does not.
std::vector<std::string> CheckKinds();
// Writes one "sweetshop: window kind N NAME: ..." line each; true when there
// is none.
bool ReportKinds(const std::vector<std::string>& problems, std::FILE* to);

}  // namespace game::main
