// The shelves' answers: the sweet's own value rules and record.

#include "game/data/SweetsLinks.h"

#include "game/state/AppData.h"
#include "game/sweets/Sweets.h"

namespace game::data {

SweetsLinks SweetsLinks::Defaults() {
    SweetsLinks h;
    h.addBonusSellPrice = [](Sweets& s, int32_t add) { s.AddBonusSellPrice(add); };
    h.addBonusTaste = [](Sweets& s, int32_t add) { s.AddBonusTaste(add); };
    h.addBonusAppearance = [](Sweets& s, int32_t add) { s.AddBonusAppearance(add); };
    h.addBonusFlavor = [](Sweets& s, int32_t add) { s.AddBonusFlavor(add); };
    // An empty lambda rather than an unset hook: calling an unset std::function throws, so the
    // ratio can be sent before an owner is installed.
    h.setRatioPrice = [](Sweets&, int32_t) {};
    h.serialize = [](const Sweets& s, java::io::OutputStream& os) { s.Serialize(os); };
    h.deserialize = [](Sweets& s, java::io::InputStream& is) { s.Deserialize(is); };
    // The month is fetched on every call, so the hook follows the running game instead of keeping
    // the value from when the defaults were built.
    h.gameMonth = [] {
        return main::AppData::GetInstance()->GetSaveInt(main::AppData::SAVEI_MONTH);
    };
    return h;
}

// Overwrites the one shared set, so hooks an owner installed are dropped and must be installed
// again afterwards.
void SweetsLinks::Reset() {
    Get() = Defaults();
}

}  // namespace game::data
