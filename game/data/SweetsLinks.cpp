// The neutral answers for the sweet's value rules not yet built.

#include "game/data/SweetsLinks.h"

#include <algorithm>

#include "game/state/AppData.h"
#include "game/sweets/Sweets.h"

namespace game::data {

namespace {

SweetsLinks Defaults() {
    SweetsLinks h;
    h.updatePrice = [](Sweets&) {};
    h.addBonusSellPrice = [](Sweets& s, int32_t add) {
        s.bonusSellPrice_ = std::min(s.bonusSellPrice_ + add, 10000);
    };
    h.addBonusTaste = [](Sweets& s, int32_t add) {
        s.bonusTaste_ = std::min(s.bonusTaste_ + add, 999);
    };
    h.addBonusAppearance = [](Sweets& s, int32_t add) { s.bonusAppearance_ += add; };
    h.addBonusFlavor = [](Sweets& s, int32_t add) {
        s.bonusFlavor_ = std::min(s.bonusFlavor_ + add, 999);
    };
    h.setRatioPrice = [](Sweets&, int32_t) {};
    h.serialize = [](const Sweets& s, java::io::OutputStream& os) { s.Serialize(os); };
    h.deserialize = [](Sweets& s, java::io::InputStream& is) { s.Deserialize(is); };
    h.gameMonth = [] {
        return main::AppData::GetInstance()->GetSaveInt(main::AppData::SAVEI_MONTH);
    };
    return h;
}

}  // namespace

SweetsLinks& SweetsLinks::Get() {
    static SweetsLinks links = Defaults();
    return links;
}

void SweetsLinks::Reset() {
    Get() = Defaults();
}

}  // namespace game::data
