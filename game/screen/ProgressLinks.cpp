/*
 * Forwards each request to a std::function slot of one shared ProgressLinks and gives a neutral
 * result while that slot is empty. The test comes first because calling an empty std::function
 * throws.
 */
#include "game/screen/ProgressLinks.h"

#include "game/windows/SubForm.h"

namespace game::main {

ProgressLinks& ProgressLinks::Get() {
    // Built on the first call. Reset assigns over this same object, so references already held
    // stay valid and see the emptied slots.
    static ProgressLinks links;
    return links;
}

void ProgressLinks::AddAvailMaterial(int32_t id) const {
    if (addAvailMaterial)
        addAvailMaterial(id);
}

core::Ref<SubForm> ProgressLinks::NewMaterialWindow(int32_t id) const {
    if (newMaterialWindow)
        return newMaterialWindow(id);
    // This fallback does not depend on the id.
    return SubForm::MakeOwnedWindow(WindowKinds::TYPE_GET_NEW_MATERIAL);
}

void ProgressLinks::HealMakePoint(int32_t points, const core::String& popup) const {
    if (healMakePoint)
        healMakePoint(points, popup);
}

void ProgressLinks::AddHaveItem(int32_t id) const {
    if (addHaveItem)
        addHaveItem(id);
}

void ProgressLinks::EnableUseItemMenu() const {
    if (enableUseItemMenu)
        enableUseItemMenu();
}

core::String ProgressLinks::ConcourName(int32_t id) const {
    return concourName ? concourName(id) : core::String(u"");
}

int32_t ProgressLinks::FriendDendouPoint(int32_t slot) const {
    return friendDendouPoint ? friendDendouPoint(slot) : 0;
}

int32_t ProgressLinks::MonthlyGrade(int32_t kind, int32_t value) const {
    return monthlyGrade ? monthlyGrade(kind, value) : 0;
}

}  // namespace game::main
