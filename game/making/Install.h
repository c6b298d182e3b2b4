#pragma once
// Puts the production rules behind the seams the layers below call: the
// owned-item count, the items the master data hands out, the trend of the
// month, and the schedule's production steps. The start-up calls it once.

namespace game::making {

void Install();
// The making screen's part of it: the sweet's production answers and the
// tasting grade.
void InstallMakingScreen();

}  // namespace game::making
