/*
 * Numbers the framework's event ids during static initialisation and passes events on to the
 * receiver of the current application. The overload with three keys only packs its arguments into
 * a Params list and calls the other one, which looks up the application and its receiver afresh
 * for each event.
 */
#include "framework/app/CommonControl.h"

#include "framework/app/IApplication.h"

namespace tovel::vanta::ui {

using core::Ref;
using core::String;

// makeId_ is constant-initialised, so the ids below, made in this order
// during this file's initialisation, get 1 to 5.
int32_t CommonControl::makeId_ = 0;
const Ref<Id> CommonControl::EVT_HIDDEN = CommonControl::RegistId();
const Ref<Id> CommonControl::EVT_SLEEP = CommonControl::RegistId();
const Ref<Id> CommonControl::EVT_BROWSER = CommonControl::RegistId();
const Ref<Id> CommonControl::EVT_EXIT = CommonControl::RegistId();
const Ref<Id> CommonControl::EVT_RESUME = CommonControl::RegistId();

namespace {

// Has to stand below the ids: objects of one file are initialised in order, and higher up it would
// register null references.
const bool kNamed = [] {
    IdType& t = const_cast<IdType&>(CommonControl::Type());
    t.Field(String(u"EVT_HIDDEN"), CommonControl::EVT_HIDDEN);
    t.Field(String(u"EVT_SLEEP"), CommonControl::EVT_SLEEP);
    t.Field(String(u"EVT_BROWSER"), CommonControl::EVT_BROWSER);
    t.Field(String(u"EVT_EXIT"), CommonControl::EVT_EXIT);
    t.Field(String(u"EVT_RESUME"), CommonControl::EVT_RESUME);
    return true;
}();

}  // namespace

// A local static is built on first use, so it is ready when the ids above call RegistId during
// static initialisation.
const IdType& CommonControl::Type() {
    static IdType type(String(u"tovel.vanta.ui.CommonControl"));
    return type;
}

Ref<Id> CommonControl::RegistId() {
    makeId_ += 1;
    return core::New<Id>(makeId_, &Type());
}

void CommonControl::DoEvent(const Ref<Id>& evtId, int32_t value, const String& key1,
                            const Ref<core::Object>& value1, const String& key2,
                            const Ref<core::Object>& value2, const String& key3,
                            const Ref<core::Object>& value3) {
    Params param;
    auto put = [&param](const String& key, const Ref<core::Object>& v) {
        if (key.IsNull())
            return;
        // A repeated key keeps its first place but takes the later value: keys a, b, a give a with
        // value3, then b with value2. Null values are stored like others.
        for (auto& [k, old] : param)
            if (k == key) {
                old = v;
                return;
            }
        param.emplace_back(key, v);
    };
    put(key1, value1);
    put(key2, value2);
    put(key3, value3);
    DoEvent(evtId, value, param);
}

void CommonControl::DoEvent(const Ref<Id>& evtId, int32_t value, const Params& param) {
    IApplication* app = IApplication::GetCurrentApp();
    if (!app)
        return;
    if (Ref<CommonControl> cc = app->GetCommonControl())
        cc->OnEvent(evtId, value, param);
}

}  // namespace tovel::vanta::ui
