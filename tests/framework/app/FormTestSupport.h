/*
 * Lets a test drive a form manager step by step and check the order in which things happened.
 * Scripted forms and fake hooks append text lines to one shared journal; the hooks answer the
 * manager from plain fields that the test sets beforehand. The fixture installs those hooks
 * globally for its lifetime and offers a direct frame, Execute then OnDraw. A second way in runs
 * the same two steps from a headless host's update and repaint callbacks, with the system clock
 * tied to the host's virtual time. Forms, hooks and host hold references to the journal or
 * manager, so those must outlive them.
 */
#pragma once
// Recording hooks, scripted forms and a headless run of a form manager.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/app/FormBase.h"
#include "framework/app/FormHooks.h"
#include "framework/app/FormManagerBase.h"
#include "framework/core/Hooks.h"
#include "framework/core/JSystem.h"
#include "host/headless/HeadlessHost.h"
#include "tests/host/headless/TempDir.h"

namespace formtest {

using core::New;
using core::Ref;
using core::String;
using tovel::vanta::form::FormBase;
using tovel::vanta::form::FormHooks;
using tovel::vanta::form::FormManagerBase;
using M = FormManagerBase;

// A shared, thread-safe journal of what forms and hooks did.
class Journal {
  public:
    void Add(std::string line) {
        std::lock_guard g(lock_);
        lines_.push_back(std::move(line));
    }
    // Moves the lines out and leaves an empty list under one lock, so a line added by another
    // thread lands either in this batch or in the next.
    std::vector<std::string> Take() {
        std::lock_guard g(lock_);
        return std::exchange(lines_, {});
    }
    // The lines that start with prefix, in order.
    std::vector<std::string> Only(const std::string& prefix) {
        // Copies the matches and leaves the journal as it was, unlike Take. The search is pinned
        // to position 0, so "init" finds "init a" but not a line with "init" further in; an empty
        // prefix matches every line.
        std::lock_guard g(lock_);
        std::vector<std::string> out;
        for (auto& l : lines_)
            if (l.rfind(prefix, 0) == 0)
                out.push_back(l);
        return out;
    }
    void Clear() { Take(); }

  private:
    std::mutex lock_;
    std::vector<std::string> lines_;
};

// Hooks that record the calls a test looks at and answer from fields.
class FakeHooks : public FormHooks {
  public:
    explicit FakeHooks(Journal& j) : journal(j) {}

    void SetSoftLabel(const String& l, const String& r, const String& s3,
                      const String& s4) override {
        // A null string is written as "~" to tell it from an empty one: null, "A", "" and null
        // give "labels ~|A||~".
        auto text = [](const String& s) { return s.IsNull() ? std::string("~") : s.ToUtf8(); };
        journal.Add("labels " + text(l) + "|" + text(r) + "|" + text(s3) + "|" + text(s4));
    }
    void ClearKeyBuffer() override { journal.Add("keys cleared"); }
    void ShowToast(const String& text, int32_t) override { journal.Add("toast " + text.ToUtf8()); }
    int32_t ShowDialog(int32_t type, const String& title, const String& msg) override {
        journal.Add("dialog " + std::to_string(type) + " " + title.ToUtf8() + " " + msg.ToUtf8());
        return dialogAnswer;
    }
    void Vibrator(int32_t ms) override { journal.Add("vibrate " + std::to_string(ms)); }
    bool IsTermination() override { return termination; }
    bool IsVisible() override { return visible; }
    void Sleep(int32_t ms) override { journal.Add("sleep " + std::to_string(ms)); }
    bool HasSurfaceManager() override { return surfaces; }
    // The journal line comes first, then the callback, so whatever the callback records follows
    // "touch events". A test uses it to change state in the middle of a manager step.
    void DoEvents() override {
        journal.Add("touch events");
        if (onEvents)
            onEvents();
    }
    void ClearGameTouchComponents() override { journal.Add("touches cleared"); }
    tovel::vanta::ui::Graphics* BeginPaint() override { return paint; }
    // Calls back into the manager with the same graphics pointer that BeginPaint hands out, which
    // is null unless a test sets it. Without a manager nothing is drawn.
    void DrawSurfaces() override {
        if (manager)
            manager->Draw(paint);
    }
    bool CanForceRegistTouch(FormBase*) override { return false; }
    bool GetTouchRegistEnable() override { return touchRegist; }
    void SetTouchRegistEnable(bool on) override { touchRegist = on; }
    void DrawLoadingScreen(tovel::vanta::ui::Graphics*,
                           const tovel::vanta::form::LoadingScreen& s) override {
        journal.Add("loading " + s.text.ToUtf8());
    }
    bool HasServerService() override { return server; }
    // Hands the reserved value out once: the exchange leaves 0, so a second call reports no
    // reservation.
    int32_t TakeReservedSave() override { return std::exchange(reservedSave, 0); }
    // Journals before it throws, so failed attempts count too. With saveFailures at 2 the first
    // two calls throw and the third succeeds, leaving three "save" lines.
    void ServerSave() override {
        journal.Add("save");
        if (saveFailures > 0) {
            --saveFailures;
            throw core::IOException(u"disk full");
        }
    }
    bool WebViewBack() override { return webBack; }

    Journal& journal;
    int32_t dialogAnswer = BUTTON_NO;
    bool termination = false;
    bool visible = true;
    bool surfaces = false;
    std::function<void()> onEvents;
    tovel::vanta::ui::Graphics* paint = nullptr;
    // Not owned. FormTest points it at its own manager; hooks built elsewhere must set it before
    // DrawSurfaces has any effect.
    FormManagerBase* manager = nullptr;
    bool touchRegist = true;
    bool server = false;
    int32_t reservedSave = 0;
    int32_t saveFailures = 0;
    bool webBack = false;
};

// A form whose operations write to the journal and answer from scripts; a
// script entry of false means "not done yet", an empty script means true.
class ScriptForm : public FormBase {
  public:
    ScriptForm(Journal& j, std::string name, int32_t id = 1)
        : FormBase(id), journal(j), name(std::move(name)) {}

    bool Init() override { return Step("init", init); }
    bool Update() override {
        ++updates;
        const bool done = Step("update", update);
        if (onUpdate) {
            // The callback runs from a copy, so it may replace or clear onUpdate while it is
            // running. It runs after the script entry is taken, so it cannot change the result of
            // this update.
            auto f = onUpdate;
            f(*this);
        }
        return done;
    }
    void Draw(tovel::vanta::ui::Graphics*) override {
        journal.Add("draw " + name);
        // Called in place, without the copy Update makes, so the callback must not reassign onDraw
        // while it runs.
        if (onDraw)
            onDraw(*this);
    }
    bool Resume() override { return Step("resume", resume); }
    bool Finish() override { return Step("finish", finish); }
    bool CheckMainWindow() override { return mainWindow; }
    bool IsShowLowerForm() override { return showLower; }
    bool ProcessBackKey() override { return backKey; }
    bool ProcessEvent(const Ref<tovel::vanta::ui::AppEvent>& evt) override {
        journal.Add("event " + name + " " + std::to_string(int(evt->Type)));
        return consumeEvents;
    }
    String ToString() const override { return String::FromUtf8(name); }

    Journal& journal;
    std::string name;
    // Each script is used up from the front, one entry per call. {false, false, true} makes an
    // operation finish on its third call; later calls find the script empty and finish at once.
    std::deque<bool> init, update, resume, finish;
    std::function<void(ScriptForm&)> onUpdate, onDraw;
    bool mainWindow = true;
    bool showLower = false;
    bool backKey = false;
    bool consumeEvents = false;
    int updates = 0;

  private:
    // Records the call before looking at the script, so every retry of an unfinished operation
    // leaves its own line.
    bool Step(const char* what, std::deque<bool>& script) {
        journal.Add(std::string(what) + " " + name);
        if (script.empty())
            return true;
        const bool r = script.front();
        script.pop_front();
        return r;
    }
};

// Installs fresh hooks for one test and puts the defaults back after it.
class FormTest : public ::testing::Test {
  protected:
    // The members are built before this body runs, so the manager's constructor has already
    // finished when the fake hooks go in.
    FormTest() {
        FormHooks::Install(&hooks);
        hooks.manager = &manager;
    }
    // Runs before the members are destroyed, so the global table has let go of hooks by the time
    // that object is gone. The manager is then destroyed with the defaults in place.
    ~FormTest() override {
        FormHooks::Install(nullptr);
        core::Hooks::Reset();
        java::lang::JSystem::ResetClockSource();
    }
    // The form keeps a reference to the fixture's journal and must not outlive the test.
    Ref<ScriptForm> Form(const std::string& name, int32_t id = 1) {
        return New<ScriptForm>(journal, name, id);
    }
    // The stack bottom to top as "name:mode".
    std::string Stack() const {
        std::string s;
        for (int32_t i = 0; i < manager.GetFormsNum(); ++i) {
            // Expects every form on the stack to be a ScriptForm, since name is read from the
            // result. Forms "menu" in mode 3 and "shop" in mode 0 give "menu:3 shop:0".
            auto f = core::As<ScriptForm>(manager.GetForm(i));
            if (!s.empty())
                s += ' ';
            s += f->name + ":" + std::to_string(f->GetProcessMode());
        }
        return s;
    }
    // One frame: the frame step, then the draw step.
    void Frame() {
        manager.Execute();
        manager.OnDraw();
    }

    // Declaration order matters: hooks binds to journal, so journal is built first and destroyed
    // last.
    Journal journal;
    FakeHooks hooks{journal};
    FormManagerBase manager;
};

// The manager under the headless host: the update step runs the frame step
// and hands the target rate to the host, the repaint runs the draw step, and
// the system clock is the host's virtual clock.
class FormApp : public host::Application {
  public:
    explicit FormApp(FormManagerBase& m) : manager(m) {}
    void OnCreate(host::Host& h) override { host = &h; }
    void OnStart() override {}
    void OnUpdate() override {
        manager.Execute();
        // Read after Execute, so a rate changed during this frame reaches the host in the same
        // frame.
        host->GetScreen().SetTargetFrameRate(manager.GetTargetFps());
    }
    void OnLateUpdate() override {}
    void OnBeforeRender() override {}
    void OnGui(host::GuiEventType e) override {
        // Other GUI event kinds are ignored; drawing on them would add extra draw lines to a
        // frame.
        if (e == host::GuiEventType::Repaint)
            manager.OnDraw();
    }

    FormManagerBase& manager;
    host::Host* host = nullptr;
};

// Owns a host that runs the given manager for a chosen number of frames. While it lives, the
// system clock moves with the host's virtual clock and not with real time.
class HeadlessRun {
  public:
    explicit HeadlessRun(FormManagerBase& m) : app(m), host(app, Options(dir)) {
        // Milliseconds become nanoseconds: 16 ms reads as 16000000. The lambda holds this object,
        // so the destructor must reset the clock source before host is destroyed.
        java::lang::JSystem::SetClockSource(
            [this] { return host.VirtualClock()->NowMillis() * int64_t(1000000); });
    }
    ~HeadlessRun() { java::lang::JSystem::ResetClockSource(); }
    void Frames(int n) { host.Run(n); }
    // Time passes outside the frames (a slow frame, a stall).
    void Stall(int64_t ms) { host.VirtualClock()->Advance(ms * 1000); }
    int TargetFps() { return host.GetScreen().TargetFrameRate(); }

    // Initialised in this order: the host needs the directory's path and the application, so both
    // must stand above it.
    host::headless::testing::TempDir dir;
    FormApp app;
    host::headless::HeadlessHost host;

  private:
    static host::headless::HeadlessOptions Options(const host::headless::testing::TempDir& d) {
        host::headless::HeadlessOptions o;
        o.dataPath = d.path();
        return o;
    }
};

}  // namespace formtest
