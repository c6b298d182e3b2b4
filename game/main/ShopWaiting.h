#pragma once
// The shop screen's calls into parts not written yet, set to what each part
// answers with nothing there: no challenge, no lab run, no trip under way, no
// delivered notification, no developer menu. Each row names the work that
// writes its part, and goes when that lands.

namespace game::main {

void InstallShopWaiting();

}  // namespace game::main
