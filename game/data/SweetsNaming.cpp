// The naming words from the talk texts.

#include "game/data/SweetsNaming.h"

#include <string>

#include "game/data/TalkString.h"
#include "game/sweets/NamingWords.h"
#include "game/sweets/SweetsHooks.h"

namespace game::data {

void InstallSweetsNaming() {
    SweetsHooks::Get().namingWord = [](int32_t id, bool prefix) {
        // The range is tested before the table is indexed; the order matters, since a negative id
        // cast to size_t would read far outside the array.
        if (id < 0 || id >= int32_t(master::kNamingMaterial.size()) ||
            master::kNamingMaterial[size_t(id)].empty())
            return core::String(u"");
        std::string name(prefix ? "NAMING_A_MATERIAL_" : "NAMING_B_MATERIAL_");
        name += master::kNamingMaterial[size_t(id)];
        const core::String text = TalkString::ByName(name);
        // ByName answers null for an unknown name, and that becomes the empty text here, the same
        // answer an id without a word gets.
        return text.IsNull() ? core::String(u"") : text;
    };
}

}  // namespace game::data
