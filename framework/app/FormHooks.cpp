/*
 * Answers the hook calls that have a working default by passing them to the application object,
 * the server link, the save recorder and AppHooks. Get returns the installed hooks or, without
 * any, one shared default object, so callers need no null test. The server and the application are
 * looked up again at each call, so either may appear or go between two calls.
 */
#include "framework/app/FormHooks.h"

#include <atomic>

#include "framework/app/AppHooks.h"
#include "framework/app/IApplication.h"
#include "framework/app/SaveRecorderBase.h"
#include "framework/core/Hooks.h"
#include "framework/core/JThread.h"

namespace tovel::vanta::form {

namespace {

FormHooks& Defaults() {
    static FormHooks defaults;
    return defaults;
}

std::atomic<FormHooks*> installed{nullptr};

}  // namespace

// The acquire pairs with the release in Install: a thread that sees the new pointer also sees the
// object as it was built before.
FormHooks& FormHooks::Get() noexcept {
    FormHooks* h = installed.load(std::memory_order_acquire);
    return h ? *h : Defaults();
}

// Only the pointer is stored, so the object has to outlive its installation.
void FormHooks::Install(FormHooks* hooks) noexcept {
    installed.store(hooks, std::memory_order_release);
}

namespace {

// Null both when no hook is set and when the hook has no server; the methods below then do nothing
// or answer false or 0.
ui::ServerLink* Server() {
    auto& hook = ui::AppHooks::Get().server;
    return hook ? hook() : nullptr;
}

}  // namespace

bool FormHooks::HasServerService() {
    return Server() != nullptr;
}
void FormHooks::ServerUpdate() {
    if (ui::ServerLink* s = Server())
        s->Update();
}
bool FormHooks::IsGamePlaying() {
    ui::ServerLink* s = Server();
    return s && s->IsGamePlaying();
}
void FormHooks::SetGameState(bool playing) {
    if (ui::ServerLink* s = Server())
        s->SetGameState(playing);
}
int32_t FormHooks::TakeReservedSave() {
    ui::ServerLink* s = Server();
    return s ? s->TakeReservedSave() : 0;
}
void FormHooks::ServerSave() {
    if (ui::ServerLink* s = Server())
        s->Save();
}
void FormHooks::ServerSaveAll() {
    if (ui::ServerLink* s = Server())
        s->SaveAll();
}

bool FormHooks::IsTermination() {
    auto* app = ui::IApplication::GetCurrentApp();
    return app && app->IsTermination();
}

// Without an application object this answers true, while termination and waiting answer false.
bool FormHooks::IsVisible() {
    auto* app = ui::IApplication::GetCurrentApp();
    return !app || app->Visibe();
}

bool FormHooks::IsWaiting() {
    auto* app = ui::IApplication::GetCurrentApp();
    return app && app->IsWaiting();
}

void FormHooks::Sleep(int32_t ms) {
    if (ui::IApplication::GetCurrentApp())
        ui::IApplication::Sleep(ms);
    else
        java::lang::JThread::Sleep(ms);
}

void FormHooks::SoundSuspend() {
    ui::AppHooks::Get().soundSuspend();
}

void FormHooks::SoundResume() {
    ui::AppHooks::Get().soundResume();
}

void FormHooks::SaveRecorderLock() {
    if (util::SaveRecorderBase* r = util::SaveRecorderBase::GetInstance())
        r->Lock();
}

void FormHooks::SaveRecorderUnlock(bool force) {
    if (util::SaveRecorderBase* r = util::SaveRecorderBase::GetInstance())
        r->Unlock(force);
}

void FormHooks::CloseJarCache() {
    ui::AppHooks::Get().closeJarCache();
}

void FormHooks::ShowToast(const core::String& text, int32_t) {
    core::Hooks::DebugLog(text);
}

}  // namespace tovel::vanta::form
