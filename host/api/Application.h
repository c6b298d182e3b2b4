#pragma once
// The application object a host drives, and the kinds of GUI event it receives.

namespace host {

class Host;

// The kind of the GUI event being delivered.
enum class GuiEventType {
    Repaint,    // the last event of every frame
    MouseDown,  // a pointer went down (a touch began or a mouse button was pressed)
    MouseUp,    // a pointer went up
    MouseDrag,  // a held pointer moved
    Other,      // any other kind (the application ignores these)
};

// One application object, created once; every call comes on the host's main thread.
// Each frame: OnUpdate, OnLateUpdate, OnBeforeRender, the cameras render, then zero or
// more GUI events of which exactly one repaint comes last.
class Application {
  public:
    virtual ~Application() = default;
    virtual void OnCreate(Host& host) = 0;       // the creation step, once
    virtual void OnStart() = 0;                  // the start step, once before the first frame
    virtual void OnUpdate() = 0;                 // the per-frame update step
    virtual void OnLateUpdate() = 0;             // after every update of the frame
    virtual void OnBeforeRender() = 0;           // after late update, before the cameras render
    virtual void OnGui(GuiEventType event) = 0;  // one GUI event; Repaint is the last of a frame
    virtual void OnFocus(bool /*focused*/) {}    // the window gained or lost focus
    virtual void OnPause(bool /*paused*/) {}     // the application was paused or resumed
    virtual void OnQuit() {}                     // the host is about to stop
    // The user asked to close the window. True: the application answers it (it may ask
    // first and quit later); false: the host quits at once.
    virtual bool OnCloseRequest() { return false; }
    // The host was told to end (a signal): the application ends as after a close the user
    // agreed to, saving first, but asks nothing. True: it quits itself once that is done;
    // false: the host quits at once.
    virtual bool OnTerminateRequest() { return false; }
    // Once it has ended: 0, or 1 when it ended through its error path.
    virtual int ExitStatus() const { return 0; }
};

}  // namespace host
