#pragma once
// The application's receiver of framework events.
//
// A static entry point forwards an event and its parameters to the one
// receiver object that the application object holds; the game replaces it
// with its own subclass to act on the events.

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/app/Id.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::ui {

class CommonControl : public core::Object {
  public:
    // Parameters by key, in the order they were given.
    using Params = std::vector<std::pair<core::String, core::Ref<core::Object>>>;

    // The framework events, numbered 1 to 5 in this order.
    static const core::Ref<Id> EVT_HIDDEN;
    static const core::Ref<Id> EVT_SLEEP;
    static const core::Ref<Id> EVT_BROWSER;
    static const core::Ref<Id> EVT_EXIT;
    static const core::Ref<Id> EVT_RESUME;

    CommonControl() = default;

    // The declaring class of the event ids.
    static const IdType& Type();
    // A new id with the next number of makeId_.
    static core::Ref<Id> RegistId();

    // The pairs whose key is not null, in the order 1, 2, 3, then as below.
    static void DoEvent(const core::Ref<Id>& evtId, int32_t value, const core::String& key1,
                        const core::Ref<core::Object>& value1, const core::String& key2,
                        const core::Ref<core::Object>& value2, const core::String& key3,
                        const core::Ref<core::Object>& value3);
    // The current application's common control receives OnEvent; nothing
    // without an application.
    static void DoEvent(const core::Ref<Id>& evtId, int32_t value, const Params& param);

    virtual void OnEvent(const core::Ref<Id>& /*evtId*/, int32_t /*value*/,
                         const Params& /*param*/) {}
    // The application's identifier of an object a record refers to: -1 here.
    virtual int32_t ToId(const core::Ref<core::Object>& /*obj*/) { return -1; }
    // The object of an identifier: null here.
    virtual core::Ref<core::Object> FromId(int32_t /*id*/) { return nullptr; }

  private:
    static int32_t makeId_;
};

}  // namespace tovel::vanta::ui
