// The window's construction, identity, life cycle around its kind's steps,
// the kind groups' parts and the shared callbacks.

#include "game/windows/SubForm.h"

#include "framework/render/Canvas.h"
#include "framework/text/TextLayout.h"
#include "game/boot/FormManager.h"
#include "game/data/Shelf.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/windows/KindRegistry.h"

namespace game::windows {

namespace subform {

// The two display persons are made by the windows that show them, on first use.
ManageParts::ManageParts() : tempChangePrepareShelf_(std::make_unique<data::Shelf>()) {}
// Defined here because the header only forward-declares the shelf type, and destroying the
// unique_ptr to it needs the complete type.
ManageParts::~ManageParts() = default;

RecipeParts::RecipeParts()
    : sucretListSweet(core::New<sweets::Sweets>()), tempDetSweets(core::New<sweets::Sweets>()) {}
RecipeParts::~RecipeParts() = default;

ContestParts::ContestParts()
    : contestSweets_(core::New<sweets::Sweets>()),
      winSweets(core::New<sweets::Sweets>()),
      winSweets2(core::New<sweets::Sweets>()),
      tempSweets2(core::New<sweets::Sweets>()) {}
ContestParts::~ContestParts() = default;

void Callbacks::ShareCompleted() {}

void Callbacks::NameEntered(const String& name) {
    // A null name leaves the saved one untouched.
    if (name.IsNull())
        return;
    // Without an app or save data the name is dropped, not kept for later.
    if (state::AppData* app = state::AppData::GetInstance(); app && app->HasSaveData())
        app->SetSaveString(state::SAVES_NAME, name);
}

}  // namespace subform

SubForm::SubForm() : boot::SubFormBase(TYPE_TALK) {}

SubForm::SubForm(int32_t type) : boot::SubFormBase(type) {
    select_ = 0;
}

SubForm::SubForm(int32_t type, int32_t x, int32_t y) : SubForm(type) {
    x_ = x;
    y_ = y;
}

SubForm::~SubForm() = default;

int32_t SubForm::GetHashCode() const {
    return core::Object::GetHashCode();
}

core::String SubForm::ToString() const {
    core::StringBuilder sb;
    sb.Append(String(u"SubForm:"));
    sb.Append(int64_t(type_));
    return sb.ToString();
}

// Asking for the group creates it, so code that only wants to know whether it exists must use
// HasManageParts. The reference stays valid as long as the window does, since manage_ is filled
// once and not replaced here.
subform::ManageParts& SubForm::Manage() {
    if (!manage_)
        manage_ = std::make_unique<subform::ManageParts>();
    return *manage_;
}

subform::RecipeParts& SubForm::Recipe() {
    if (!recipe_)
        recipe_ = std::make_unique<subform::RecipeParts>();
    return *recipe_;
}

subform::ContestParts& SubForm::Contest() {
    if (!contest_)
        contest_ = std::make_unique<subform::ContestParts>();
    return *contest_;
}

subform::TravelParts& SubForm::Travel() {
    if (!travel_)
        travel_ = std::make_unique<subform::TravelParts>();
    return *travel_;
}

bool SubForm::Update() {
    auto& core = Shared().core;
    // The count is shared by all windows, so it is put back to 1 here for every kind but the sales
    // result, which runs with whatever it holds. A count of 3 gives three _update passes in this
    // call, and 0 gives none.
    if (type_ != TYPE_MOVE_SALES_RESULT)
        core.frameSkipSubForm_ = 1;
    // The count is read each pass: a case may change it.
    for (int32_t i = 0; i < core.frameSkipSubForm_; ++i)
        _update();
    return true;
}

void SubForm::Run() {
    RunWorker();
}

bool SubForm::Resume() {
    boot::MyFormBase::Resume();
    return true;
}

void SubForm::Suspend() {
    boot::MyFormBase::Suspend();
}

// The base closes first, then the window's flags are cleared, and only then does the kind's own
// closing step run, so that step already sees reduceEffectBoost_ and fps30Now as false.
bool SubForm::Finish() {
    boot::MyFormBase::Finish();
    reduceEffectBoost_ = false;
    fps30Now = false;
    auto& core = Shared().core;
    core.nowPlaySoundYet = true;
    const KindOps& ops = KindRegistry::Get().Of(type_);
    // A kind may register no closing step.
    if (ops.finish)
        ops.finish(*this);
    // Cleared after the kind's step, which can still read the old scroll position.
    core.scrollLog_ = 0;
    return true;
}

}  // namespace game::windows
