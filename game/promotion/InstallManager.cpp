/*
 * Keeps this device's record of install bonuses and turns it into the request sent to the server
 * and into save data. A bonus arrives as bytes or packed text and becomes a BonusItem. Once that
 * object is stored in ibBonus_, ExecuteApplyBonus passes it to Provisioning, which updates the
 * last time, the state and the lists and then clears ibBonus_. MyInstall adds the tickets on that
 * path and leaves the amount in gBonus_ for PushBonusForm. Load and Write carry the same fields
 * through two bins of installSave_, so their field orders must match.
 */
#include "game/promotion/InstallManager.h"

#include <mutex>

#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/core/ClockTime.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/JCalendar.h"
#include "framework/core/JNumber.h"
#include "framework/core/Log.h"
#include "framework/lang/Language.h"
#include "framework/net/ServiceStream.h"
#include "framework/net/TovelBase.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/resource/IntentUtil.h"
#include "game/online/LoginForm.h"
#include "game/state/AppData.h"
#include "game/state/CoinLog.h"
#include "game/windows/SubForm.h"

namespace game::promotion {

using core::ByteArray;
using core::JArray;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::net::ServiceReader;
using tovel::vanta::net::ServiceWriter;
using tovel::vanta::net::TovelBase;
using tovel::vanta::util::Log;
using tovel::vanta::util::SecureProperty;

namespace {

// Each entry at least its fixed part: the count check before anything is made.
constexpr size_t kAppStateBytes = 8;
// Twelve is a four-byte gid plus an eight-byte time; the eight above is two four-byte numbers.
// Change these together with the entry layouts.
constexpr size_t kInstallDataBytes = 12;

// A count of zero or less gives an empty list. NeedItems stands before reserve so that a wild
// count in a damaged record is checked before it sizes an allocation.
void ReadAppStates(ServiceReader& in, std::vector<BonusItem::GameAppliState>& out) {
    const int32_t n = in.I32();
    out.clear();
    if (n < 1)
        return;
    in.NeedItems(n, kAppStateBytes);
    out.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        BonusItem::GameAppliState s;
        s.gid_ = in.I32();
        s.flag_ = in.I32();
        out.push_back(s);
    }
}

// The count is 32 bits wide here, and the order gid then flag must stay as ReadAppStates reads it.
// Both the server request and the save use this layout.
void WriteAppStates(ServiceWriter& out, const std::vector<BonusItem::GameAppliState>& list) {
    out.I32(int32_t(list.size()));
    for (const auto& s : list) {
        out.I32(s.gid_);
        out.I32(s.flag_);
    }
}

// The count is 16 bits wide, unlike that of the app states, and Load reads it back with I16.
// WriteSendData shares this function, so a change made for the save also changes the request.
void WriteInstallData(ServiceWriter& out, const std::vector<InstallManager::InstallDataInfo>& l) {
    out.I16(int32_t(l.size()));
    for (const auto& d : l) {
        out.I32(d.gid_);
        out.I64(d.gottenTime_);
    }
}

void SetFlag(int32_t bit) {
    if (TovelBase* s = TovelBase::GetInstance())
        if (!s->Check(bit))
            s->On(bit);
}

}  // namespace

// ---- BonusItem

BonusItem::BonusItem(const ByteArray& serverBonusInfo) {
    // Read runs only from the constructors, so a null or short record throws out of construction
    // and no half-filled item survives.
    Read(serverBonusInfo);
}

BonusItem::BonusItem(const String& installBonusInfo) {
    Read(tovel::vanta::util::IntentUtil::UnpackReceivedData(installBonusInfo));
}

// The field order must match ToBytes exactly, as nothing in the record names its fields.
void BonusItem::Read(const ByteArray& bytes) {
    if (bytes.IsNull())
        throw core::IOException(String(u"no bonus record"));
    ServiceReader in(bytes);
    gid_ = in.I32();
    bonusValue_ = in.I32();
    receivedTimeMillis_ = in.I64();
    state_ = in.I32();
    installDataGid_ = in.I32();
    ReadAppStates(in, gameAppliStateList_);
}

// An item without app states takes 4+4+8+4+4 bytes plus a 4-byte count, 28 in all; each app state
// adds 8, so two make 44.
ByteArray BonusItem::ToBytes() const {
    ServiceWriter out;
    out.I32(gid_);
    out.I32(bonusValue_);
    out.I64(receivedTimeMillis_);
    out.I32(state_);
    out.I32(installDataGid_);
    WriteAppStates(out, gameAppliStateList_);
    return out.Take();
}

// ---- IbHelper

void IbHelper::LaunchBonusFlow(const String& data, int32_t requestCode, const Listener& listener) {
    // The reply is read by position: 0 is the response number, 1 the message, 2 the packed bonus
    // text.
    const JArray<String> reply =
        tovel::vanta::native::TovelPlugin::LaunchBonusFlow(data, requestCode);
    IbResult result;
    result.response_ = java::lang::JInteger::ParseInt(reply[0]);
    result.message_ = reply[1];
    core::Ref<BonusItem> bonus;
    // A null third string leaves the bonus null while the response still goes out, so a listener
    // must accept a null bonus even with a response of 0.
    if (!reply[2].IsNull()) {
        try {
            bonus = core::New<BonusItem>(reply[2]);
        } catch (const std::exception& e) {
            LogError(String(u"Failed to read install bonus data.") + u" " + core::ExceptionText(e));
            if (listener)
                listener(
                    IbResult{IBHELPER_BAD_RESPONSE, String(u"Failed to read install bonus data.")},
                    nullptr);
            // The listener has already had its one call, with IBHELPER_BAD_RESPONSE; going on
            // would call it again with the bridge's own result.
            return;
        }
    }
    if (listener)
        listener(result, bonus);
}

void IbHelper::LogError(const String& msg) const {
    if (debugLog_)
        Log::Print(String(u"Install bonus error: ") + msg);
}

// ---- InstallManager

InstallManager::InstallManager() : installSave_(DefaultSave()) {}

// Makes fresh arrays on each call, so the copy that Load fills is separate from installSave_. The
// four bins exist from the start, which lets Write assign slots 2 and 3 by index.
core::Ref<SecureProperty> InstallManager::DefaultSave() {
    JArray<ByteArray> bins(INSTALLSAVEB_END);
    for (auto& b : bins)
        b = ByteArray(0);
    return core::New<SecureProperty>(JArray<core::Ref<SecureProperty>>(0), JArray<int32_t>{0},
                                     JArray<int64_t>(0), JArray<String>{String(u"")}, bins);
}

InstallManager::RateTable InstallManager::GetBonusItemRateTable() {
    return RateTable{JArray<int32_t>{0, 100}, JArray<int32_t>{100, 300}};
}

// Puts back the values of a device without bonuses. Run it before Load, not after, or the loaded
// record is lost from these fields. A last time of 0 is what EnableTodayBonus takes as never
// received.
void InstallManager::Init() {
    hasReceivedToday_ = 1;
    lastReceivedTimeMillis_ = 0;
    ibResult_ = IbResult();
    hasIbResult_ = false;
    ibBonus_ = nullptr;
    state_ = STATE_NONE;
    installList_.clear();
    gameAppliStateList_.clear();
}

// The order and widths of these writes are the request format. A null id goes out as a single
// space, not as an empty string.
ByteArray InstallManager::WriteSendData(const String& objId) {
    ServiceWriter out;
    out.Reserve(256);
    out.Str(objId.IsNull() ? String(u" ") : objId);
    out.I32(Config::PID);
    tovel::vanta::ui::IApplication* app = tovel::vanta::ui::IApplication::GetCurrentApp();
    out.Str(app ? app->GetPackageName() : String(u""));
    const RateTable rates = GetBonusItemRateTable();
    // One byte tells whether a table follows: 1 means none, 0 means a row count and then each row
    // with its own length. The table {0, 100}, {100, 40} is written as 0, then 2, then 2, 0, 100,
    // then 2, 100, 40.
    if (rates.IsNull()) {
        out.I8(1);
    } else {
        out.I8(0);
        out.I32(rates.Length());
        for (const JArray<int32_t>& row : rates) {
            out.I32(row.IsNull() ? 0 : row.Length());
            for (int32_t i = 0; !row.IsNull() && i < row.Length(); ++i)
                out.I32(row[i]);
        }
    }
    out.Str(BONUS_NAME);
    // The gate is asked of the singleton, while the times and lists below come from this object.
    out.I8(MyInstall::GetInstance()->EnableTodayBonus() ? 1 : 0);
    out.I64(lastReceivedTimeMillis_);
    out.I32(LAYOUT_ID);
    out.I8(0);  // reserved
    out.I32(state_);
    out.I32(BONUS_MAX);
    WriteInstallData(out, installList_);
    WriteAppStates(out, gameAppliStateList_);
    const ByteArray bytes = out.Take();
    LogDebug(core::StringBuilder()
                 .Append(u"[writeSendData] GameDataRecord.Data size is ")
                 .Append(bytes.Length())
                 .Append(u"bytes.")
                 .ToString());
    return bytes;
}

// Opens once per calendar day, not once per 24 hours. A last time of 0 opens it at once; a
// negative time or a layout other than 0 keeps it shut.
bool InstallManager::EnableTodayBonus() const {
    using java::util::JCalendar;
    if (LAYOUT_ID != 0)
        return false;
    const int64_t t = lastReceivedTimeMillis_;
    if (t == 0)
        return true;
    if (t < 0)
        return false;
    // The first midnight after the last bonus, in the device's own zone.
    core::Ref<JCalendar> cal = JCalendar::GetInstance();
    cal->SetTimeInMillis(t);
    // Relies on the calendar carrying over: after the 31st this sets day 32, which has to become
    // the 1st of the next month.
    cal->Set(JCalendar::DAY_OF_MONTH, cal->Get(JCalendar::DAY_OF_MONTH) + 1);
    cal->Set(JCalendar::HOUR_OF_DAY, 0);
    cal->Set(JCalendar::MINUTE, 0);
    cal->Set(JCalendar::SECOND, 0);
    cal->Set(JCalendar::MILLISECOND, 0);
    // Midnight itself counts as open, since the difference is then 0. A bonus taken at 23:50
    // allows the next one ten minutes later; one taken at 00:05 holds the gate for almost a whole
    // day.
    return cal->GetTimeInMillis() - tovel::vanta::util::ClockTime::GetTime() < 1;
}

// Turns down a bonus whose install data is already in installList_. The lookup uses
// installDataGid_, not the item's own gid_.
bool InstallManager::EnableBonusItemData(const core::Ref<BonusItem>& item) const {
    return item && LAYOUT_ID == 0 && !SearchInstallDataInfo(item->installDataGid_);
}

// hasIbResult_ is needed because a default IbResult has response 0, which IsSuccess would report
// as a success.
void InstallManager::SetIbResult(int32_t result, const String& message) {
    ibResult_ = IbResult{result, message};
    hasIbResult_ = true;
}

// The pointer leads into installList_. Provisioning, Init and Load can change or move that list,
// so don't keep it across them.
const InstallManager::InstallDataInfo* InstallManager::SearchInstallDataInfo(int32_t gid) const {
    for (const InstallDataInfo& d : installList_)
        if (d.gid_ == gid)
            return &d;
    return nullptr;
}

String InstallManager::GetUserObjectId() {
    return online::LoginForm::GetUsrObjId();
}

// The first call also wipes any stored result, so a result set before the helper exists is lost;
// later calls leave it alone.
IbHelper& InstallManager::GetIbHelper() {
    if (!helper_) {
        helper_ = core::New<IbHelper>(Config::PRINT);
        ibResult_ = IbResult();
        hasIbResult_ = false;
    }
    return *helper_;
}

// The clamp changes the caller's own object before Provisioning sees it. The return is true even
// when Provisioning records nothing.
bool InstallManager::ExecuteApplyBonus(const core::Ref<BonusItem>& item) {
    if (item)
        item->ClampBonusValue(BONUS_MAX);
    Provisioning(item);
    return true;
}

void InstallManager::Provisioning(const core::Ref<BonusItem>& item) {
    // Only the very bonus stored for this request: another object, even an
    // equal one, records nothing.
    if (!item || !ibBonus_ || item.get() != ibBonus_.get())
        return;
    const BonusItem& b = *ibBonus_;
    // The time only moves forward, so an older record can't reopen the daily gate.
    if (b.receivedTimeMillis_ > lastReceivedTimeMillis_)
        lastReceivedTimeMillis_ = b.receivedTimeMillis_;
    // Only two moves happen here: from -1 to 0 on a bonus state of 0, and from 0 back to -1 on a
    // bonus state of -1. Other pairs leave state_ as it is.
    if (state_ == STATE_NONE && b.state_ == 0)
        state_ = STATE_RECEIVE;
    else if (state_ == STATE_RECEIVE && b.state_ == -1)
        state_ = STATE_NONE;
    // A gid already listed gets the new time in place, so repeated bonuses for one gid don't
    // lengthen the list.
    bool found = false;
    for (InstallDataInfo& d : installList_)
        if (d.gid_ == b.installDataGid_) {
            d.gottenTime_ = b.receivedTimeMillis_;
            found = true;
            break;
        }
    if (!found)
        installList_.push_back({b.installDataGid_, b.receivedTimeMillis_});
    gameAppliStateList_ = b.gameAppliStateList_;
    // This comes last because b refers to the object held here. Clearing it also makes a second
    // call with the same item do nothing.
    ibBonus_ = nullptr;
}

void InstallManager::Load(const ByteArray& data) {
    // Read whole before anything is kept: a damaged record changes nothing.
    core::Ref<SecureProperty> save = DefaultSave();
    save->Load(data);
    const JArray<ByteArray>& bins = save->bins;
    // A bin that is absent, null or empty comes back as null, so the code below needs one test
    // only.
    const auto blob = [&](int32_t i) {
        return !bins.IsNull() && i < bins.Length() && !bins[i].IsNull() && bins[i].Length() > 0
                   ? bins[i]
                   : ByteArray();
    };
    const ByteArray stateBlob = blob(INSTALLSAVEB_STATE);
    const ByteArray appsBlob = blob(INSTALLSAVEB_APPLI_STATE);
    int8_t received = hasReceivedToday_;
    int64_t last = lastReceivedTimeMillis_;
    int32_t state = state_;
    std::vector<InstallDataInfo> list;
    if (!stateBlob.IsNull()) {
        ServiceReader in(stateBlob);
        received = int8_t(in.I8());
        last = in.I64();
        state = in.I32();
        const int32_t n = in.I16();
        if (n > 0) {
            in.NeedItems(n, kInstallDataBytes);
            list.reserve(size_t(n));
            for (int32_t i = 0; i < n; ++i) {
                InstallDataInfo d;
                d.gid_ = in.I32();
                d.gottenTime_ = in.I64();
                list.push_back(d);
            }
        }
    }
    std::vector<GameAppliState> apps;
    if (!appsBlob.IsNull()) {
        ServiceReader in(appsBlob);
        ReadAppStates(in, apps);
    }
    // The reads that can fail on a damaged record are all above this line. Keeping the loaded
    // object lets Write return the bins it doesn't fill.
    installSave_ = save;
    // The two bins are judged apart: when one is empty, its fields keep their present values.
    if (!stateBlob.IsNull()) {
        hasReceivedToday_ = received;
        lastReceivedTimeMillis_ = last;
        state_ = state;
        installList_ = std::move(list);
    }
    if (!appsBlob.IsNull())
        gameAppliStateList_ = std::move(apps);
}

// The state bin is 1+8+4+2 bytes, 15 in all, plus 12 for each install entry: 39 with two entries.
// Load must read the fields in this order.
ByteArray InstallManager::Write() {
    SetFlag(TovelBase::FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA);
    ServiceWriter state;
    state.I8(hasReceivedToday_);
    state.I64(lastReceivedTimeMillis_);
    state.I32(state_);
    WriteInstallData(state, installList_);
    ServiceWriter apps;
    WriteAppStates(apps, gameAppliStateList_);
    installSave_->bins[INSTALLSAVEB_STATE] = state.Take();
    installSave_->bins[INSTALLSAVEB_APPLI_STATE] = apps.Take();
    return installSave_->ToByteArray();
}

// Nothing is kept per game, so the data is empty, but the flag is still raised.
ByteArray InstallManager::WriteGame() {
    SetFlag(TovelBase::FLAG_INSTALL_BONUS_GAME_SAVE_DATA);
    return ByteArray(0);
}

void InstallManager::LogDebug(const String& msg) {
    if (Config::PRINT)
        Log::DebugLog(String(u"InstallManager: ") + msg);
}

// ---- MyInstall

MyInstall::MyInstall() {
    // These are statics of the base class, so its own defaults are seen until this constructor has
    // run.
    LAYOUT_ID = 0;
    BONUS_NAME = String(u"ﾁｹｯﾄ");
    BONUS_MAX = 999;
}

MyInstall* MyInstall::GetInstance() {
    static std::mutex made;
    std::lock_guard<std::mutex> lock(made);
    if (!instance_.load()) {
        // Kept for the life of the process; tests replace it.
        static core::Ref<MyInstall> held;
        // instance_ is a bare pointer and held owns the object. Making a new one after
        // ForgetProcess drops the old reference, so don't use earlier pointers past that point.
        held = core::Ref<MyInstall>(new MyInstall());
        instance_.store(held.get());
    }
    return static_cast<MyInstall*>(instance_.load());
}

void MyInstall::ForgetProcess() {
    instance_.store(nullptr);
}

InstallManager::RateTable MyInstall::GetBonusItemRateTable() {
    if (tovel::vanta::util::Language::Japanese())
        return RateTable{JArray<int32_t>{0, 100}, JArray<int32_t>{100, 40}};
    return RateTable{JArray<int32_t>{0, 1000}, JArray<int32_t>{100, 600}};
}

// gBonus_ is left alone, so an amount waiting for its window outlives this reset.
void MyInstall::Init() {
    InstallManager::Init();
}

bool MyInstall::ExecuteApplyBonus(const core::Ref<BonusItem>& item) {
    // -1 means nothing to show, so a null item also cancels an amount still waiting.
    gBonus_ = item ? item->bonusValue_ : -1;
    Provisioning(item);
    return true;
}

void MyInstall::Provisioning(const core::Ref<BonusItem>& item) {
    // The grant is as exact as the bookkeeping: nothing for a bonus that is
    // not the one stored for this request.
    if (!item || !ibBonus_ || item.get() != ibBonus_.get())
        return;
    // The tickets are added before the base call because that call clears ibBonus_. The test above
    // repeats the base's own, whose early return couldn't stop this grant.
    if (state::AppData* app = state::AppData::GetInstance())
        app->AddTicket(item->bonusValue_, state::CoinHistoryType::INSTALL);
    InstallManager::Provisioning(item);
}

void MyInstall::PushBonusForm() {
    // Taking the value and resetting it is one atomic step, so two calls can't open two windows
    // for one bonus. An amount of 0 still opens one.
    const int32_t bonus = gBonus_.exchange(-1);
    if (bonus == -1)
        return;
    if (auto* fm = tovel::vanta::form::FormManagerBase::GetInstance())
        fm->Push(windows::SubForm::CreateGetInstallBonus(bonus));
}

}  // namespace game::promotion
