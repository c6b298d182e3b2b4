/*
 * Drives saves along two paths. Immediate saves run on the UI thread, where SaveGameOnUi takes
 * saveGameLock_ and the save lock and calls the application's hooks; auto-saves run on asThread_,
 * where AutoSaveRun repeats AutoSaveOnce and MakeSaveData produces the record. Other threads steer
 * a run through the atomics asCancel_ and asRedo_, which it polls between steps, so neither takes
 * effect in the middle of a callback. The run reads its record and callbacks without a lock
 * because they are set before its thread starts and replaced only after asRunning_ is false again.
 */
#include "framework/resource/SaveRecorder.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <exception>

#include "framework/app/AppHooks.h"
#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/app/PluginLink.h"
#include "framework/core/Config.h"
#include "framework/core/JSystem.h"
#include "framework/core/Log.h"
#include "framework/serial/SecureProperty.h"
#include "framework/serial/XProperty.h"

namespace tovel::vanta::util {

using core::ByteArray;
using core::JArray;
using core::Ref;
using core::String;
using form::FormBase;
using form::FormManagerBase;
using tovel::common::cfg::Config;
using ui::IApplication;

namespace {

int64_t Now() {
    return java::lang::JSystem::CurrentTimeMillis();
}

// Work that belongs to the UI thread: inline there or without an
// application, else posted with the caller waiting (its exception comes back).
void OnUi(const std::function<void()>& work) {
    IApplication* app = IApplication::GetCurrentApp();
    if (!app || app->CheckUiThread()) {
        work();
        return;
    }
    // The posted lambda writes to this stack variable and calls work by reference, so the post has
    // to wait (the true argument) until the work has ended.
    std::exception_ptr failure;
    app->RunOnUiThread(IApplication::Procedure([&] {
                           try {
                               work();
                           } catch (...) {
                               failure = std::current_exception();
                           }
                       }),
                       true);
    if (failure)
        std::rethrow_exception(failure);
}

void LogFailure(const char16_t* what, const std::exception& e) {
    if (Config::PRINT)
        Log::Error(String(std::u16string_view(what)), &e);
}

String MessageOf(const std::exception& e) {
    if (const auto* ce = dynamic_cast<const core::Exception*>(&e))
        return ce->Message();
    return String::FromUtf8(e.what());
}

// Reuses dst's array when the lengths match, so a repeated copy of the same record makes no new
// arrays. A null source resets dst instead of leaving the values of an earlier copy in it.
template <class T, class F>
void CopyValues(JArray<T>& dst, const auto& src, F value) {
    if (src.IsNull()) {
        dst = JArray<T>();
        return;
    }
    if (dst.IsNull() || dst.Length() != src.Length())
        dst = JArray<T>(src.Length());
    for (int32_t i = 0; i < src.Length(); ++i)
        dst[i] = value(src[i]);
}

// Declared ahead because CopyChildren and CopyRecord call each other down the tree of child
// records.
template <class Src>
void CopyRecord(Property& dst, const Src& src);

// Mirrors the children one by one: a null child becomes null in dst, and a child dst lacks is
// created before it is filled. The recursion ends at records whose pros is null or empty.
template <class Child>
void CopyChildren(Property& dst, const JArray<Ref<Child>>& pros) {
    if (pros.IsNull())
        return;
    // dst was made from src, so the array has src's length; a shorter one is remade.
    if (dst.pros.IsNull() || dst.pros.Length() < pros.Length())
        dst.pros = JArray<Ref<Property>>(pros.Length());
    for (int32_t i = 0; i < pros.Length(); ++i) {
        if (!pros[i]) {
            dst.pros[i] = nullptr;
            continue;
        }
        if (!dst.pros[i])
            dst.pros[i] = core::New<Property>();
        CopyRecord(*dst.pros[i], *pros[i]);
    }
}

// The source type picks at compile time how values are unwrapped; the result is a plain Property
// in each case. A null wrapper object becomes 0 or an empty String. The blobs in bins are not
// copied here: SetBin puts the packed ones in.
template <class Src>
void CopyRecord(Property& dst, const Src& src) {
    if constexpr (std::is_same_v<Src, Property>) {
        CopyValues(dst.ints, src.ints, [](int32_t v) { return v; });
        CopyValues(dst.lngs, src.lngs, [](int64_t v) { return v; });
        CopyValues(dst.strs, src.strs, [](const String& v) { return v; });
    } else if constexpr (std::is_same_v<Src, SecureProperty>) {
        CopyValues(dst.ints, src.ints, [](const Ref<SecureInt>& v) { return v ? v->Get() : 0; });
        CopyValues(dst.lngs, src.lngs,
                   [](const Ref<SecureLong>& v) { return v ? v->Get() : int64_t(0); });
        CopyValues(dst.strs, src.strs,
                   [](const Ref<SecureString>& v) { return v ? v->Get() : String(); });
    } else {
        CopyValues(dst.ints, src.ints, [](const secure::XInt& v) { return v.Value(); });
        CopyValues(dst.lngs, src.lngs, [](const secure::XLong& v) { return v.Value(); });
        CopyValues(dst.strs, src.strs,
                   [](const Ref<secure::XString>& v) { return v ? v->Value() : String(); });
    }
    CopyChildren(dst, src.pros);
}

// Null equals nothing, not even another null, so a blob whose packing threw counts as a miss. Two
// empty arrays are equal, decided without memcmp because their data pointers may be null.
bool SameBytes(const ByteArray& a, const ByteArray& b) {
    return !a.IsNull() && !b.IsNull() && a.Length() == b.Length() &&
           (a.Length() == 0 || std::memcmp(a.data(), b.data(), size_t(a.Length())) == 0);
}

}  // namespace

SaveRecorder::SaveRecorder(bool existAutoSave) : existAutoSave_(existAutoSave) {}

// The thread has to be joined before the members go: destroying a std::thread that is still
// joinable terminates the process.
SaveRecorder::~SaveRecorder() {
    CancelAutoSave();
    JoinFinished();
}

// ---- the save lock ----

void SaveRecorder::Lock() {
    // The owner passes the wait loop at once and only deepens the count. After two calls by one
    // thread the count is 2, and another thread gets in after two plain unlocks or one forced one.
    const auto me = std::this_thread::get_id();
    std::unique_lock l(lockMu_);
    // Other owners are waited for in 10 ms slices; the check and the taking
    // are one step under the mutex.
    while (lockThreadCount_ >= 1 && lockThread_ != me)
        lockFree_.wait_for(l, std::chrono::milliseconds(10));
    lockThread_ = me;
    ++lockThreadCount_;
}

void SaveRecorder::Unlock(bool forced) {
    {
        std::lock_guard l(lockMu_);
        // The caller is not checked to be the owner. A forced unlock at depth 3 goes to 2 and is
        // then set to 0 with the owner cleared; an unlock at depth 0 goes to -1 and is brought
        // back to 0.
        --lockThreadCount_;
        if (lockThreadCount_ < 1 || forced) {
            lockThreadCount_ = 0;
            lockThread_ = std::thread::id();
        }
    }
    lockFree_.notify_all();
    if (!forced)
        return;
    // Runs after lockMu_ is released, since the saves take the save lock again through Lock.
    for (int32_t i = 0; i < 2; ++i) {
        bool reserved;
        {
            // The flag is cleared before its save runs, so a reservation of the same kind made
            // during the save is kept for the next forced unlock. The guard ends before SaveGame
            // because the UI thread may need this mutex while this thread waits for it.
            std::lock_guard g(saveGameLock_);
            reserved = saveReserve_[size_t(i)];
            saveReserve_[size_t(i)] = false;
        }
        if (!reserved)
            continue;
        // A failed normal save is logged here so that the reserved auto-save still gets its turn.
        try {
            SaveGame(i == 1, true);
        } catch (const std::exception& e) {
            LogFailure(u"SaveRecorder: a reserved save failed", e);
        }
    }
}

// ---- saves ----

void SaveRecorder::SaveGame(bool autoSave, bool immediate) {
    OnUi([&] { SaveGameOnUi(autoSave, immediate); });
    // Reached only when the save did not throw, and run on the caller's thread rather than inside
    // the posted work.
    if (immediate)
        if (IApplication* app = IApplication::GetCurrentApp())
            app->StartAsyncConnectThread();
}

void SaveRecorder::SaveGameOnUi(bool autoSave, bool immediate) {
    // The mutex is recursive, so OnSaveGame may call SaveSystem or SaveGame again on this thread.
    std::lock_guard monitor(saveGameLock_);
    if (!immediate) {
        // One flag per kind, so several reservations before a forced unlock lead to a single save
        // of that kind.
        saveReserve_[autoSave ? 1 : 0] = true;
        return;
    }
    Lock();
    // Gives the lock back when a hook throws, too. The unlock is a plain one, so reserved saves
    // are not started from here.
    struct Release {
        SaveRecorder& r;
        ~Release() { r.Unlock(false); }
    } release{*this};
    ui::ServerLink* server = ui::AppHooks::Get().server ? ui::AppHooks::Get().server() : nullptr;
    // A normal save ends a running auto-save first, so the background packing does not go on while
    // OnSaveGame works.
    if (!autoSave)
        CancelAutoSave();
    if (server)
        server->OnSaveGameBegin();
    PreSaveGame();
    OnSaveGame(autoSave);
    PostSaveGame();
    if (server)
        server->OnSaveGameEnd();
}

void SaveRecorder::SaveSystem() {
    OnUi([&] {
        // Shares the mutex with SaveGameOnUi, so a system save and a game save on different
        // threads do not overlap. The save lock is not taken.
        std::lock_guard monitor(saveGameLock_);
        OnSaveSystem();
    });
}

// Collects the forms that are past initialization and not finishing. The auto-save continues only
// while the top form is one of them, which CheckSaveForm tests.
std::vector<Ref<FormBase>> SaveRecorder::LiveForms() {
    std::vector<Ref<FormBase>> forms;
    FormManagerBase* fm = FormManagerBase::GetInstance();
    if (!fm)
        return forms;
    for (int32_t i = 0; i < fm->GetFormsNum(); ++i) {
        Ref<FormBase> f = fm->GetForm(i);
        if (f && f->GetProcessMode() != FormManagerBase::MODE_INIT &&
            f->GetProcessMode() != FormManagerBase::MODE_FINISH)
            forms.push_back(f);
    }
    return forms;
}

void SaveRecorder::SaveGame(bool autoSave, const Ref<PropertyBase>& property, PackMethod packMethod,
                            PreSaveMethod preSaveMethod, PostSaveMethod postSaveMethod,
                            PrePackMethod prePackMethod, PostPackMethod postPackMethod, bool log) {
    IApplication* app = IApplication::GetCurrentApp();
    // While the application terminates, an auto-save takes this path as well: it runs on the
    // caller's thread and has been handed to postSaveMethod by the time the call returns.
    if (!autoSave || (app && app->IsTermination())) {
        CancelAutoSave();
        // The record's own blobs are put back afterwards.
        const JArray<ByteArray> kept =
            property->bins.IsNull() ? property->bins : property->bins.Clone();
        struct PutBack {
            const Ref<PropertyBase>& p;
            const JArray<ByteArray>& kept;
            ~PutBack() { p->bins = kept; }
        } putBack{property, kept};
        if (preSaveMethod)
            preSaveMethod();
        if (prePackMethod)
            prePackMethod();
        for (int32_t id = 0; id < property->bins.Length(); ++id)
            property->bins[id] = packMethod(id);
        if (postPackMethod)
            postPackMethod(property->bins);
        // The bytes are taken while the packed blobs are still in bins; PutBack restores the old
        // ones on leaving the block, also after an exception.
        if (postSaveMethod)
            postSaveMethod(property->ToByteArray());
        return;
    }
    std::lock_guard l(asMu_);
    // Refreshed even when a run is active, so the restarted run is checked against the forms that
    // are live now.
    asForms_ = LiveForms();
    if (asRunning_.load()) {
        // The run starts over with the record and callbacks it has.
        asRedo_ = true;
        return;
    }
    // Joining under asMu_ cannot block on the old thread: it cleared asRunning_ as its last use of
    // that mutex. Assigning a new thread over a joinable one would terminate the process.
    if (asThread_.joinable())
        asThread_.join();  // a finished run's thread
    asProperty_ = property;
    asPackMethod_ = std::move(packMethod);
    asPreSaveMethod_ = std::move(preSaveMethod);
    asPostSaveMethod_ = std::move(postSaveMethod);
    asPrePackMethod_ = std::move(prePackMethod);
    asPostPackMethod_ = std::move(postPackMethod);
    asRedo_ = false;
    asLog_ = log;
    // Set before the thread exists, so a CancelAutoSave right after this call already sees a run
    // to wait for.
    asRunning_ = true;
    asThread_ = std::thread([this] { AutoSaveRun(); });
}

// Raises the flag, waits for the run to end, joins its thread and only then lowers the flag, so
// the next run does not start cancelled. It must not be called from the auto-save thread, which
// alone clears asRunning_ and would wait for itself.
void SaveRecorder::CancelAutoSave() {
    asCancel_ = true;
    auto ended = [this] { return !asRunning_.load(); };
    IApplication* app = IApplication::GetCurrentApp();
    if (app && app->CheckUiThread()) {
        // The UI thread keeps running its tasks, which the packing may wait for.
        app->Wait(IApplication::WaitMethod(ended), 1, 0);
    } else {
        // Waiting releases asMu_, which AutoSaveRun needs in order to clear asRunning_.
        std::unique_lock l(asMu_);
        while (!ended())
            asEnded_.wait_for(l, std::chrono::milliseconds(1));
    }
    JoinFinished();
    asCancel_ = false;
}

// The handle is moved out under the mutex and joined outside it, so of two callers just one gets
// it and asMu_ is free during the join. It returns at once while a run is active or when called on
// that very thread, which cannot join itself.
void SaveRecorder::JoinFinished() {
    std::thread done;
    {
        std::lock_guard l(asMu_);
        if (asRunning_.load() || !asThread_.joinable() ||
            asThread_.get_id() == std::this_thread::get_id())
            return;
        done = std::move(asThread_);
    }
    done.join();
}

bool SaveRecorder::CheckSaveForm() {
    FormManagerBase* fm = FormManagerBase::GetInstance();
    if (!fm)
        return false;
    const Ref<FormBase> top = fm->GetTopForm();
    std::lock_guard l(asMu_);
    return top && std::find(asForms_.begin(), asForms_.end(), top) != asForms_.end();
}

// Covers the part of a run that still reads the game's state. AutoSaveOnce lowers asCheckSaveForm_
// once packing is done, so this is false while the finished record is being written.
bool SaveRecorder::IsAutoSaving() {
    return asRunning_.load() && asCheckSaveForm_.load() && CheckSaveForm();
}

// Waits while another form lies on top of the saved ones. With a dialog over a saved form there
// are two forms and it polls every 100 ms; if the saved form was replaced and one form is left,
// nothing can uncover it and it throws. A cancel ends the wait without an exception, so callers
// test IsBreak afterwards.
void SaveRecorder::WaitSaveForm() {
    while (!asCancel_.load()) {
        if (CheckSaveForm())
            return;
        FormManagerBase* fm = FormManagerBase::GetInstance();
        if (!fm || fm->GetFormsNum() < 2)
            throw core::InvalidOperationException(String(u"serialize failure (changed form)"));
        IApplication::SleepMillis(100);
    }
}

// ---- the auto-save thread ----

void SaveRecorder::AutoSaveRun() {
    // An exception leaving a thread function would terminate the process, so failures end here in
    // the log and, if asked for, a toast.
    try {
        AutoSaveLogData log;
        while (AutoSaveOnce(log)) {
        }
    } catch (const std::exception& e) {
        LogFailure(u"SaveRecorder: the auto-save failed", e);
        if (asLog_.load())
            ui::AppHooks::Plugin().ShowToast(MessageOf(e), 0);
    }
    {
        // Cleared under asMu_ so that a waiter in CancelAutoSave cannot test the flag and miss the
        // signal in between. From here on another thread may join this one and replace the run's
        // fields.
        std::lock_guard l(asMu_);
        asRunning_ = false;
    }
    asEnded_.notify_all();
}

// One run; true when it is to start over.
bool SaveRecorder::AutoSaveOnce(AutoSaveLogData& log) {
    asRedo_ = false;
    asCheckSaveForm_ = true;
    const int64_t t0 = Now();
    PreSaveGame();
    if (asPreSaveMethod_)
        asPreSaveMethod_();
    // Nothing has been packed yet, so a redo requested during the preparation is already met by
    // this run.
    if (asRedo_.load())
        asRedo_ = false;
    if (asCancel_.load())
        return false;
    const int64_t t1 = Now();
    const Ref<Property> packed = MakeSaveData(asProperty_, log);
    const int64_t t2 = Now();
    // MakeSaveData returns null for several reasons, sorted out here: a changed top form drops the
    // result, a cancel ends the run, a redo starts it over. Cancel is tested before redo, so it
    // wins when both are set.
    if (!CheckSaveForm())
        return asRedo_.load();
    if (asCancel_.load())
        return false;
    if (asRedo_.load())
        return true;
    if (!packed)
        return false;  // given up without a cancel or redo: the UI thread was waiting
    asCheckSaveForm_ = false;
    if (asPostSaveMethod_)
        asPostSaveMethod_(packed->ToByteArray());
    PostSaveGame();
    if (asCancel_.load())
        return false;
    // The record is already handed over; a redo that arrived meanwhile packs and saves again.
    if (asRedo_.load())
        return true;
    if (!asLog_.load())
        return false;
    ui::AppHooks::Plugin().ShowToast(Report(log, t2 - t1, Now() - t0), 0);
    return asRedo_.load();
}

// With TryCount 2, 35 and 60 ms, DataIds 4, 7, 0 and DataMis 1, 1, 0 the text has the lines "try :
// 2", "pack : 35 ms", "total : 60 ms" and "miss : 4,7". The lock line appears once the summed wait
// reaches 1 ms.
String SaveRecorder::Report(const AutoSaveLogData& log, int64_t packMs, int64_t totalMs) {
    std::string s = "try : " + std::to_string(log.TryCount) + "\npack : " + std::to_string(packMs) +
                    " ms\ntotal : " + std::to_string(totalMs) + " ms";
    std::string miss;
    for (int32_t j = 0; !log.DataMis.IsNull() && j < log.DataMis.Length(); ++j)
        if (log.DataMis[j] > 0)
            miss += (miss.empty() ? "" : ",") + std::to_string(log.DataIds[j]);
    if (!miss.empty())
        s += "\nmiss : " + miss;
    if (log.LockTotalTime >= 1)
        s += "\nlock : " + std::to_string(log.LockTime) + " / " +
             std::to_string(log.LockTotalTime) + " ms";
    return String::FromUtf8(s);
}

// ---- consistent packing ----

Ref<Property> SaveRecorder::MakeSaveData(const Ref<PropertyBase>& src, AutoSaveLogData& log) {
    FormManagerBase* fm = FormManagerBase::GetInstance();
    if (!fm)
        return nullptr;
    const Ref<Property> dst = src->ToProperty();
    log = AutoSaveLogData();
    const int32_t n = src->bins.IsNull() ? 0 : src->bins.Length();
    // a and b are indexed by blob id, while ids and mis are indexed by packing position: mis[j]
    // counts the misses of blob ids[j].
    JArray<ByteArray> a(n), b(n);
    JArray<int32_t> ids(n), mis(n);
    for (int32_t j = 0; j < n; ++j)
        ids[j] = j;
    log.DataIds = ids;
    log.DataMis = mis;

    // Used while the game may be changing the data, so an exception is taken as a miss: the blob
    // stays null and SameBytes rejects it. Packing under the hold calls asPackMethod_ directly,
    // and there an exception ends the run.
    auto pack = [&](int32_t id, bool& spoiled) -> ByteArray {
        try {
            return asPackMethod_(id);
        } catch (const std::exception&) {
            spoiled = true;
            return ByteArray();
        }
    };

    while (!asCancel_.load()) {
        if (asRedo_.load())
            return nullptr;
        ++log.TryCount;
        if (log.TryCount >= 5)
            for (int32_t j = 0; j < n; ++j)
                ++mis[j];  // from the fifth try every blob is packed under the hold
        if (log.TryCount == 1) {
            // The first try packs everything twice without a hold, into a and then b, for the
            // comparison below.
            for (int32_t pass = 0; pass < 2; ++pass) {
                JArray<ByteArray>& set = pass == 0 ? a : b;
                if (!fm->WaitLateUpdate())
                    return nullptr;
                WaitSaveForm();
                // Read after WaitSaveForm, which may sleep through many frames; an earlier reading
                // would make the pass look disturbed.
                const int64_t start = fm->GetUpdateStartTime();
                if (IsBreak())
                    return nullptr;
                if (asPrePackMethod_) {
                    asPrePackMethod_();
                    if (IsBreak())
                        return nullptr;
                }
                // Copied inside the pass, so the plain values fall under the same start-time check
                // as the blobs.
                CopyProperty(dst, src);
                bool spoiled = false;
                for (int32_t j = 0; j < n; ++j) {
                    set[ids[j]] = pack(ids[j], spoiled);
                    if (IsBreak())
                        return nullptr;
                }
                if (asPostPackMethod_) {
                    asPostPackMethod_(set);
                    if (IsBreak())
                        return nullptr;
                }
                // No frame update ran during the pass: its blobs are consistent.
                if (!spoiled && fm->GetUpdateStartTime() == start)
                    return SetBin(dst, set);
            }
        } else {
            // The sort below puts missed blobs first, so the k missed ones are positions 0 to k-1.
            // With mis 1, 1, 0, 0, k is 2: two blobs are packed under the hold and the other two
            // after it.
            int32_t k = 0;
            for (int32_t j = 0; j < n; ++j)
                k += mis[j] > 0 ? 1 : 0;
            if (!fm->WaitLateUpdate())
                return nullptr;
            WaitSaveForm();
            fm->LockUpdate();
            // A break or an exception is kept in a variable instead of leaving the block, because
            // each LockUpdate needs its UnlockUpdate.
            std::exception_ptr failure;
            bool broke = false;
            try {
                broke = IsBreak();
                if (!broke && asPrePackMethod_) {
                    asPrePackMethod_();
                    broke = IsBreak();
                }
                if (!broke) {
                    CopyProperty(dst, src);
                    for (int32_t j = 0; j < k && !broke; ++j) {
                        const ByteArray v = asPackMethod_(ids[j]);
                        // Packed under the hold, so one packing serves as both copies.
                        a[ids[j]] = v;
                        b[ids[j]] = v;
                        broke = IsBreak();
                    }
                }
            } catch (...) {
                failure = std::current_exception();
            }
            const int64_t waited = fm->UnlockUpdate();
            log.LockTotalTime += waited;
            log.LockTime = waited;
            if (failure)
                std::rethrow_exception(failure);
            if (broke)
                return nullptr;
            bool spoiled = false;
            for (int32_t j = k; j < n; ++j) {
                // The last try's copy was made before the hold and the new one is made after it.
                // If they are equal, the blob is taken to fit the values copied during the hold.
                a[ids[j]] = b[ids[j]];
                b[ids[j]] = pack(ids[j], spoiled);
                if (IsBreak())
                    return nullptr;
            }
            if (asPostPackMethod_) {
                asPostPackMethod_(b);
                if (IsBreak())
                    return nullptr;
            }
        }
        if (IsBreak())
            return nullptr;
        bool consistent = true;
        for (int32_t j = 0; j < n; ++j)
            if (!SameBytes(a[ids[j]], b[ids[j]])) {
                ++mis[j];
                consistent = false;
            }
        if (consistent)
            return SetBin(dst, b);
        // Most missed first; equal counts keep their order.
        for (int32_t d = 0; d + 1 < n; ++d)
            for (int32_t i = n - 1; i > d; --i)
                if (mis[i - 1] < mis[i]) {
                    // Counts and ids are swapped together to keep their pairing: mis 0, 1, 0 with
                    // ids 0, 1, 2 becomes 1, 0, 0 with ids 1, 0, 2.
                    std::swap(mis[i - 1], mis[i]);
                    std::swap(ids[i - 1], ids[i]);
                }
        if (log.TryCount >= 5)
            throw core::InvalidOperationException(String(u"serialize failure (full syncro)"));
    }
    return nullptr;
}

// Finds the record's concrete type for CopyRecord; a record of another type leaves dst as it is.
void SaveRecorder::CopyProperty(const Ref<Property>& dst, const Ref<PropertyBase>& src) {
    if (!src || !dst)
        return;
    if (const auto p = core::As<Property>(src))
        CopyRecord(*dst, *p);
    else if (const auto s = core::As<SecureProperty>(src))
        CopyRecord(*dst, *s);
    else if (const auto x = core::As<secure::XProperty>(src))
        CopyRecord(*dst, *x);
}

Ref<Property> SaveRecorder::SetBin(const Ref<Property>& dst, const JArray<ByteArray>& src) {
    if (src.IsNull())
        return dst;
    // Grows the array but never shortens it: blobs of dst beyond src's length stay.
    if (dst->bins.IsNull() || dst->bins.Length() < src.Length()) {
        JArray<ByteArray> grown(src.Length());
        for (int32_t i = 0; !dst->bins.IsNull() && i < dst->bins.Length(); ++i)
            grown[i] = dst->bins[i];
        dst->bins = grown;
    }
    for (int32_t i = 0; i < src.Length(); ++i)
        dst->bins[i] = src[i];
    return dst;
}

}  // namespace tovel::vanta::util
