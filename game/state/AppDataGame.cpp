// The game record's frame, defaults and single-slot access.

#include "framework/core/Exception.h"
#include "game/state/AppData.h"

namespace game::state {

using core::ByteArray;
using core::JArray;
using core::Ref;
using core::String;

// Each slot takes the default at its own index, so the default tables must follow the order of the
// slot enums and reach as far as their END values.
Ref<AppData::Property> AppData::NewSaveData() {
    JArray<int32_t> ints(SAVEI_END);
    for (int32_t i = 0; i < SAVEI_END; ++i)
        ints[i] = defaults::kSaveInts[size_t(i)];
    JArray<int64_t> lngs(SAVEL_END);
    for (int32_t i = 0; i < SAVEL_END; ++i)
        lngs[i] = defaults::kSaveLongs[size_t(i)];
    JArray<String> strs(SAVES_END);
    for (int32_t i = 0; i < SAVES_END; ++i)
        strs[i] = String(defaults::kSaveStrings[size_t(i)]);
    JArray<ByteArray> bins(SAVEB_END);
    // Each blob slot starts as an array of length zero rather than an unset one.
    for (auto& b : bins)
        b = ByteArray(0);
    return core::New<Property>(JArray<Ref<Property>>(SAVEP_END), ints, lngs, strs, bins);
}

void AppData::ThrowNoSave() {
    throw core::NullReferenceException(String(u"no game record"));
}

// Replace the record only through here: the int slots are also reached by a cached pointer and
// count, which would otherwise still describe the old record. Without a record the cache becomes
// empty.
void AppData::SetSaveData(core::Ref<Property> save) {
    save_ = std::move(save);
    saveIntsHold_ = save_ ? save_->ints : core::JArray<int32_t>();
    // The pointer goes into the held array, so the hold must be assigned first and stay as long as
    // the pointer is used.
    saveInts_ = saveIntsHold_.data();
    saveIntCount_ = size_t(saveIntsHold_.size());
}

// Const covers this object, not the record it refers to, so the slot returned can be written.
int32_t& AppData::SaveIntSlow(SaveI slot) const {
    return RequireSave().ints[slot];
}

int64_t AppData::GetSaveLong(SaveL slot) const {
    return RequireSave().lngs[slot];
}
void AppData::SetSaveLong(SaveL slot, int64_t value) {
    RequireSave().lngs[slot] = value;
}
String AppData::GetSaveString(SaveS slot) const {
    return RequireSave().strs[slot];
}
void AppData::SetSaveString(SaveS slot, const String& value) {
    RequireSave().strs[slot] = value;
}
ByteArray AppData::GetSaveBlob(SaveB slot) const {
    return RequireSave().bins[slot];
}
void AppData::SetSaveBlob(SaveB slot, const ByteArray& value) {
    RequireSave().bins[slot] = value;
}

}  // namespace game::state
