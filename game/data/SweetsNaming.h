#pragma once
// Points the sweet's naming words at the talk texts: the start-up installer
// calls it before the master pieces are made (MaterialList::Create), since
// every piece takes its words when it is built.

namespace game::data {

void InstallSweetsNaming();

}  // namespace game::data
