// Backup to the makers' backup host: the reservation kept in the
// preferences, the backup thread with its waits, the packed body and the
// upload. This game registers no backup method, so none of it runs in play.

#include <algorithm>
#include <chrono>
#include <string>

#include "framework/app/IApplication.h"
#include "framework/core/ClockTime.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/JRandom.h"
#include "framework/core/JSystem.h"
#include "framework/core/Log.h"
#include "framework/net/RequestSettings.h"
#include "framework/net/ServiceText.h"
#include "framework/net/TovelBase.h"
#include "framework/resource/Compressor.h"
#include "framework/resource/PlayerPrefs.h"

namespace tovel::vanta::net {

using core::ByteArray;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::util::Log;
using util::PlayerPrefs;

namespace {

String Key(std::u16string_view k) {
    return String(k);
}

// Whole seconds, so times fit the 32-bit integers the preferences hold; GetLastBackupTime turns
// them back into milliseconds.
int32_t NowSeconds() {
    return int32_t(util::ClockTime::GetTime() / 1000);
}

String PackageName() {
    ui::IApplication* app = ui::IApplication::GetCurrentApp();
    String p = app ? app->GetPackageName() : String();
    return p.IsNull() ? String(u"") : p;
}

// Folds ASCII letters only, independent of locale; the bytes of other UTF-8 characters pass
// unchanged.
std::string Lower(const String& s) {
    std::string out = s.ToUtf8();
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

// The whole name must match, ignoring ASCII case, so an added port or path fails.
bool AllowedBackupHost(const String& host) {
    for (const String& h : RequestSettings::BackupHosts())
        if (Lower(h) == Lower(host))
            return true;
    return false;
}

// The size test comes first because std::equal would otherwise read past a shorter b.
bool SameBytes(const ByteArray& a, const ByteArray& b) {
    return a.size() == b.size() && std::equal(a.data(), a.data() + a.size(), b.data());
}

}  // namespace

void TovelBase::SetBackupMethod(BackupDelegate method) {
    java::util::JRandom random(java::lang::JSystem::CurrentTimeMillis());
    SetBackupMethod(std::move(method), 259200000 + int64_t(random.NextInt()) % 345600000);
}

// A zero or negative interval still installs the method but turns the timer off, leaving explicit
// reservations as the way to start a backup.
void TovelBase::SetBackupMethod(BackupDelegate method, int64_t autoBackupInterval) {
    autoBackupInterval_ = autoBackupInterval;
    backupMethod_ = std::move(method);
    if (autoBackupInterval <= 0)
        return;
    // The by-reference capture needs RunOnUi to finish the lambda before it returns. An interval
    // already stored is kept, so restarting the game doesn't replace a running one.
    RunOnUi([&] {
        if (!PlayerPrefs::HasKey(Key(BACKUP_INTERVAL_PREF))) {
            PlayerPrefs::SetInt(Key(BACKUP_INTERVAL_PREF), int32_t(autoBackupInterval / 1000));
            PlayerPrefs::Save();
        }
    });
}

// Only leaves a saved mark; UpdateBackupReserve starts the thread when it next finds it.
void TovelBase::BackupUploadReserve() {
    RunOnUi([] {
        PlayerPrefs::SetInt(Key(BACKUP_RESERVE_PREF), 1);
        PlayerPrefs::Save();
    });
}

// Reads the preferences directly, without RunOnUi, so it belongs on the UI thread. The busy flag
// stays set through the waits after an upload, which is what spaces out attempts.
void TovelBase::UpdateBackupReserve() {
    if (backupBusy_.load() || !start_.load() || !backupMethod_)
        return;
    const int64_t every = autoBackupInterval_.load();
    if (PlayerPrefs::GetInt(Key(BACKUP_AUTO_PREF), 1) == 1 && every > 0) {
        const int32_t interval =
            PlayerPrefs::GetInt(Key(BACKUP_INTERVAL_PREF), int32_t(every / 1000));
        const int32_t now = NowSeconds();
        // With no earlier time stored, the interval starts counting now instead of being overdue
        // at once.
        if (!PlayerPrefs::HasKey(Key(BACKUP_LASTTIME_PREF))) {
            PlayerPrefs::SetInt(Key(BACKUP_LASTTIME_PREF), now);
            PlayerPrefs::Save();
        }
        const int64_t passed = int64_t(now) - PlayerPrefs::GetInt(Key(BACKUP_LASTTIME_PREF));
        // A negative span means the clock was set back; counting restarts from now, or the next
        // backup could be far off.
        if (passed < 0) {
            PlayerPrefs::SetInt(Key(BACKUP_LASTTIME_PREF), now);
            PlayerPrefs::Save();
        } else if (passed > interval) {
            // With an interval of 259200 seconds, a span of 259200 does nothing and 259201
            // reserves. Dropping the stored interval lets the next SetBackupMethod store a new
            // one; until then the current value is used.
            PlayerPrefs::SetInt(Key(BACKUP_RESERVE_PREF), 1);
            PlayerPrefs::SetInt(Key(BACKUP_LASTTIME_PREF), now);
            PlayerPrefs::DeleteKey(Key(BACKUP_INTERVAL_PREF));
            PlayerPrefs::Save();
        }
    }
    if (PlayerPrefs::GetInt(Key(BACKUP_RESERVE_PREF), 0) != 1)
        return;
    // The last thread has cleared its flag and ends now.
    if (thBackupThread_.joinable())
        thBackupThread_.join();
    // Set before the thread exists, so it can't overwrite the false the thread writes at its end.
    backupBusy_ = true;
    thBackupThread_ = std::thread([this] { BackupThread(); });
}

void TovelBase::BackupThread() {
    try {
        RunOnUi([] { PlayerPrefs::DeleteKey(Key(BACKUP_RESERVE_PREF)); });
        if (BackupUpload()) {
            failedBackupCount_ = 0;
            BackupWait(180000);
        } else {
            // No usable data came back, so the reservation is restored for a retry after 30
            // seconds; the failure count is untouched.
            RunOnUi([] { PlayerPrefs::SetInt(Key(BACKUP_RESERVE_PREF), 1); });
            BackupWait(30000);
        }
    } catch (const std::exception& e) {
        Log::Info(String(u"[TovelBase.Backup]"), &e);
        // An exception leaving the thread function would terminate the process.
        try {
            RunOnUi([] { PlayerPrefs::SetInt(Key(BACKUP_RESERVE_PREF), 1); });
        } catch (const std::exception&) {
        }
        const int32_t n = failedBackupCount_;
        // The count is raised after the wait, so successive exceptions wait 5, 10, 30 and then 60
        // minutes until a success resets it.
        BackupWait(n == 1 ? 600000 : n == 2 ? 1800000 : n >= 3 ? 3600000 : 300000);
        ++failedBackupCount_;
    }
    backupBusy_ = false;
}

// Replaces the timed wait entirely, so StopBackup can't cut it short. Set it before a backup
// starts, as no lock guards it.
void TovelBase::SetBackupSleep(std::function<void(int64_t)> sleep) {
    backupSleep_ = std::move(sleep);
}

void TovelBase::BackupWait(int64_t millis) {
    if (backupSleep_) {
        backupSleep_(millis);
        return;
    }
    std::unique_lock lock(backupStopLock_);
    // The predicate ignores spurious wakeups and returns at once if the stop came before the wait.
    backupStopCv_.wait_for(lock, std::chrono::milliseconds(millis), [this] { return backupStop_; });
}

// Cuts the wait short but not an upload in progress, which the join sits out. The flag is lowered
// afterwards so that later backups wait in full.
void TovelBase::StopBackup() {
    {
        std::lock_guard lock(backupStopLock_);
        backupStop_ = true;
    }
    backupStopCv_.notify_all();
    if (thBackupThread_.joinable())
        thBackupThread_.join();
    std::lock_guard lock(backupStopLock_);
    backupStop_ = false;
}

// False means there was nothing to send; exceptions from packing or sending pass to BackupThread,
// which waits longer for them.
bool TovelBase::BackupUpload() {
    if (!backupMethod_)
        return false;
    ByteArray data;
    try {
        data = backupMethod_();
    } catch (const std::exception& e) {
        Log::Info(String(u"[TovelBase.BackupUpload] method"), &e);
        return false;
    }
    if (data.IsNull())
        return false;
    ConnectSaveSet(data);
    RunOnUi([] {
        const int32_t now = NowSeconds();
        PlayerPrefs::SetInt(Key(BACKUP_LASTDATE_PREF), now);
        PlayerPrefs::DeleteKey(Key(BACKUP_RESERVE_PREF));
        // A reserved backup also restarts the automatic interval.
        PlayerPrefs::SetInt(Key(BACKUP_LASTTIME_PREF), now);
        PlayerPrefs::Save();
    });
    Save();
    return true;
}

String TovelBase::ConnectSaveServer() {
    const String cgi = SAVE_PUB() + u"cgi/server.php" + MakeQuery(String(u"pid"), Config::PID) +
                       MakeQuery(String(u"userid"), GetUserId());
    return ReplyText(Connect(cgi));
}

void TovelBase::ConnectSaveSet(const ByteArray& data) {
    // Packed before any request, so a packing failure contacts no host.
    const ByteArray body = Compress(data, true);
    const String host = ConnectSaveServer().Trim();
    // The player's save goes only to a host this build trusts, over TLS;
    // any other answer leaves it with the default backup host.
    String base = SAVE_PUB();
    if (!host.IsEmpty()) {
        if (AllowedBackupHost(host))
            base = String(u"https://") + host + u"/";
        else
            Log::Print(String(u"[TovelBase.ConnectSaveSet] a backup host off the allow-list: ") +
                       host);
    }
    const String cgi = base + u"cgi/savedata.php" + MakeQuery(String(u"mode"), String(u"set")) +
                       MakeQuery(String(u"pkg"), PackageName()) +
                       MakeQuery(String(u"userid"), GetUserId());
    Connect(cgi, body);
}

// Returns the data itself or "ZIP" plus the packed bytes: 1000 bytes packed to 400 give 403, while
// 1000 packed to 1000 go out plain.
ByteArray TovelBase::Compress(const ByteArray& data, bool verify) {
    if (data.IsNull() || data.size() == 0)
        return data;
    // Plain data beginning with "ZIP" would read back as a packed body.
    const bool mustPack = data.size() >= 4 && data[0] == 'Z' && data[1] == 'I' && data[2] == 'P';
    try {
        const ByteArray packed = util::Compressor::Compress(data);
        if (packed.size() >= data.size() && !mustPack)
            return data;
        // This throw lands in the catch below: ordinary data falls back to plain, but data that
        // must be packed fails the backup.
        if (verify && !SameBytes(util::Compressor::Expand(packed), data))
            throw core::FormatException(String(u"the packed body does not read back"));
        ByteArray out(packed.size() + 3);
        out[0] = 'Z';
        out[1] = 'I';
        out[2] = 'P';
        std::copy(packed.data(), packed.data() + packed.size(), out.data() + 3);
        return out;
    } catch (const std::exception&) {
        if (mustPack)
            throw;
        return data;
    }
}

// Milliseconds of the last successful backup, or 0 if there was none; widened before multiplying
// to avoid 32-bit overflow.
int64_t TovelBase::GetLastBackupTime() {
    int64_t t = 0;
    RunOnUi([&] { t = int64_t(PlayerPrefs::GetInt(Key(BACKUP_LASTDATE_PREF), 0)) * 1000; });
    return t;
}

}  // namespace tovel::vanta::net
