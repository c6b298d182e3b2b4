#include "game/windows/manage/Awards.h"

namespace game::manage {

void InstallAwardWindowKinds() {
    RegisterAwardKinds();
    TranslateAwardNames();
}

}  // namespace game::manage
