/*
 * Gates the chat launch by country, then packs a small binary message and hands it to the platform
 * facade. Open drives the rest: it asks IsEnabled, saves the server link's state, has
 * WriteSendData build the bytes and launches with their packed form. A subclass supplies the score
 * lists and the global switch.
 */
#include "framework/platform/LobiManager.h"

#include "framework/app/AppHooks.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/Config.h"
#include "framework/core/DataOutputStream.h"
#include "framework/core/JLocale.h"
#include "framework/core/Log.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/resource/IntentUtil.h"

namespace tovel::vanta::native {

using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::util::SecureString;

LobiManager::LobiManager() {
    const core::Ref<java::util::JLocale> locale = java::util::JLocale::GetDefault();
    country_ = core::New<SecureString>(locale ? locale->GetCountry() : String::Empty());
}

bool LobiManager::IsEnabled() {
    // IsGlobal is asked first, so the country counts only when it answers false; a null country_
    // then gives false as well.
    return IsGlobal() || (country_ && country_->Equals(String(u"JP")));
}

core::ByteArray LobiManager::WriteSendData(int32_t type, int32_t number) {
    auto bytes = core::New<java::io::ByteArrayOutputStream>();
    auto out = core::New<java::io::DataOutputStream>(bytes);
    out->WriteInt(Config::PID);
    out->WriteLong(int64_t(number));
    // Other types end here after 4 + 8 = 12 bytes. A ranking with two lists of 3 and 0 values
    // takes 12 + 4 + 28 + 4 = 48 bytes. A null list is written as length 0, so a reader can still
    // walk the layout.
    if (type == TYPE_RANKING) {
        const core::JArray<core::JArray<int64_t>> lists = GetScoreList();
        const int32_t count = lists.IsNull() ? 0 : lists.size();
        out->WriteInt(count);
        for (int32_t i = 0; i < count; ++i) {
            const core::JArray<int64_t>& list = lists[i];
            const int32_t n = list.IsNull() ? 0 : list.size();
            out->WriteInt(n);
            for (int32_t j = 0; j < n; ++j)
                out->WriteLong(list[j]);
        }
    }
    out->Flush();
    return bytes->ToByteArray();
}

void LobiManager::Open(int32_t type, int32_t number) {
    if (!IsEnabled())
        return;
    try {
        // Saving comes before packing and launching, so an exception thrown by it also skips the
        // launch.
        if (auto& server = ui::AppHooks::Get().server; server)
            if (ui::ServerLink* s = server())
                s->SaveAll();
        const core::Ref<SecureString> packed =
            tovel::vanta::util::IntentUtil::PackSendData(WriteSendData(type, number));
        TovelPlugin::LaunchLobi(packed->ToString(), type, number);
    } catch (const std::exception& e) {
        tovel::vanta::util::Log::DebugLog(String(u"LobiManager: Open Lobi failed."));
        tovel::vanta::util::Log::Info(&e);
    }
}

}  // namespace tovel::vanta::native
