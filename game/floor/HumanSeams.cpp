// What the script and the update call in other parts of the floor that have
// not landed. Their owners replace these bodies; none is open now.

#include "game/floor/Human.h"

namespace game::floor {}  // namespace game::floor
