/*
 * Creates, publishes and withdraws the game-state object. instance_ owns nothing: the caller of
 * Create keeps the object alive, or GetInstance's own static does when none was published before.
 */
#include "game/state/AppData.h"

#include "framework/app/FormBase.h"
#include "framework/core/ClockTime.h"
#include "framework/core/Config.h"
#include "framework/core/Log.h"
#include "framework/render/Image.h"
#include "framework/resource/ResourceSettings.h"

namespace game::state {

using core::JArray;
using core::Ref;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::util::Log;
using tovel::vanta::util::ResourceSettings;

std::atomic<AppData*> AppData::instance_{nullptr};

// Indexed by coin-history kind, so a new kind needs its label at the matching position.
const std::array<String, CoinHistoryType::MAX> AppData::GET_TYPE_STR = {
    String(u"ｹﾞｰﾑ中"),   String(u"UPDATE"), String(u"予約"),           String(u"起動ﾎﾞｰﾅｽ"),
    String(u"期限切れ"), String(u"Tapjoy"), String(u"トヴェルランド"), String(u"ｻﾎﾟｰﾄ"),
    String(u"通知"),     String(u"SP"),     String(u"レビュー"),       String(u"ｲﾝｽﾄｰﾙﾎﾞｰﾅｽ"),
    String(u"DEBUG"),
};

AppDataSetup& AppData::DefaultSetup() {
    static AppDataSetup setup;
    return setup;
}

Ref<AppData> AppData::Create(AppDataSetup setup) {
    Ref<AppData> app = core::New<AppData>();
    app->setup_ = std::move(setup);
    if (!app->setup_.store)
        app->setup_.store = SaveStore::RecordStores();
    instance_.store(app.get(), std::memory_order_release);
    try {
        app->Init();
    } catch (...) {
        // The exchange needs a local copy because a failed one overwrites it. It clears instance_
        // only if this object is still the published one.
        AppData* self = app.get();
        instance_.compare_exchange_strong(self, nullptr);
        throw;
    }
    return app;
}

AppData* AppData::GetInstance() {
    if (AppData* app = instance_.load(std::memory_order_acquire))
        return app;
    // First use with no owner: the process keeps the object.
    static Ref<AppData> kept;
    // Create publishes before Init runs, so a GetInstance call from inside Init returns above
    // instead of creating a second object.
    kept = Create(DefaultSetup());
    return kept.get();
}

AppData::AppData() : date_(core::New<java::util::JDate>()) {
    for (auto& slot : popupFix_)
        slot = core::New<Popup>();
    chipModels_ = JArray<Ref<core::Object>>(0);
}

AppData::~AppData() {
    AppData* self = this;
    // Destroying an older object must leave a newer published one in place, hence the compare
    // instead of a plain store of null.
    instance_.compare_exchange_strong(self, nullptr);
}

void AppData::SetLastBootTime(int64_t time) {
    // Without a game record the time is dropped silently, since setting a slot would throw.
    if (save_)
        SetSaveLong(SAVEL_LAST_BOOT_TIME, time);
}

}  // namespace game::state
