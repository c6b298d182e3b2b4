#pragma once
// Input from a script: touches, the mouse and keys, each at a frame number.

#include <algorithm>
#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "host/api/Application.h"
#include "host/api/GuiLayout.h"
#include "host/api/Input.h"

namespace host::headless {

// What happens at which frame (frame 0 is the first frame after the start step).
// Positions are pixels with the origin bottom-left, as the host reports them.
// Fingers are named by the script; the host gives each new finger the smallest
// id no finger on the screen holds, as phones do, so ids stay small.
class InputScript {
  public:
    void TouchDown(int frame, int finger, float x, float y);          // a finger touches
    void TouchMove(int frame, int finger, float x, float y);          // a held finger moves
    void TouchUp(int frame, int finger);                              // a finger lifts
    void TouchCancel(int frame, int finger);                          // the system takes it away
    void Tap(int frame, float x, float y, int finger = 0);            // down, and up a frame later
    void MouseDown(int frame, int button, float x, float y);          // a button goes down there
    void MouseUp(int frame, int button);                              // a button goes up
    void MouseMove(int frame, float x, float y);                      // the pointer moves
    void Scroll(int frame, float wheel, float dx = 0, float dy = 0);  // the wheel turns
    void KeyDown(int frame, KeyCode key);                             // a key goes down
    void KeyUp(int frame, KeyCode key);                               // a key goes up
    void KeyPress(int frame, KeyCode key);                            // down, and up a frame later

    enum class Kind {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        MouseDown,
        MouseUp,
        MouseMove,
        Scroll,
        KeyDown,
        KeyUp
    };
    // One scripted event.
    struct Event {
        Kind kind;
        int id = 0;  // finger, button or key code
        float x = 0, y = 0, dx = 0, dy = 0;
    };
    const std::multimap<int, Event>& Events() const { return events_; }  // by frame
    // Lets go of the events of the frames before `frame`: a long scripted run
    // adds its input as it goes, and played frames are not played again.
    void ForgetBefore(int frame) { events_.erase(events_.begin(), events_.lower_bound(frame)); }

  private:
    std::multimap<int, Event> events_;
};

// The Input interface over a script, advanced one frame at a time by the host.
class ScriptedInput final : public Input {
  public:
    // Applies the script's events of `frame`; `now` is the clock in seconds.
    void BeginFrame(const InputScript& script, int frame, double now);
    // The pointer GUI event this frame calls for, if any: at most one per frame, and one
    // in every frame in which a touch or a button changed or a held pointer moved.
    bool PointerEvent(GuiEventType& type) const;
    bool KeyChanged() const { return !keyDown_.empty() || !keyUp_.empty(); }  // any key edge

    const std::vector<Touch>& Touches() const override { return touches_; }
    bool MouseHeld(int b) const override { return b >= 0 && b < 3 && held_[b]; }
    bool MouseDown(int b) const override { return b >= 0 && b < 3 && down_[b]; }
    bool MouseUp(int b) const override { return b >= 0 && b < 3 && up_[b]; }
    float MouseX() const override { return mouseX_; }
    float MouseY() const override { return mouseY_; }
    float ScrollWheel() const override { return wheel_; }
    float ScrollDeltaX() const override { return scrollX_; }
    float ScrollDeltaY() const override { return scrollY_; }
    bool KeyHeld(KeyCode k) const override { return keys_.count(int(k)) != 0; }
    bool KeyDown(KeyCode k) const override { return keyDown_.count(int(k)) != 0; }
    bool KeyUp(KeyCode k) const override { return keyUp_.count(int(k)) != 0; }
    bool AnyKeyHeld() const override { return !keys_.empty(); }

  private:
    struct Finger {
        int label = 0;  // the script's name for the finger
        Touch touch;
        double lastChange = 0;
        TouchPhase pendingEnd = TouchPhase::Stationary;  // an end scripted while beginning
    };
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    bool held_[3] = {}, down_[3] = {}, up_[3] = {};
    bool mouseMoved_ = false;
    float mouseX_ = 0, mouseY_ = 0, wheel_ = 0, scrollX_ = 0, scrollY_ = 0;
    // The few keys down at once, in a list that keeps its room: a frame with
    // a key press allocates nothing.
    class KeySet {
      public:
        bool insert(int k) {
            if (count(k))
                return false;
            keys_.push_back(k);
            return true;
        }
        size_t erase(int k) {
            const auto it = std::find(keys_.begin(), keys_.end(), k);
            if (it == keys_.end())
                return 0;
            *it = keys_.back();
            keys_.pop_back();
            return 1;
        }
        size_t count(int k) const {
            return std::find(keys_.begin(), keys_.end(), k) != keys_.end() ? 1 : 0;
        }
        bool empty() const { return keys_.empty(); }
        void clear() { keys_.clear(); }

      private:
        std::vector<int> keys_;
    };
    KeySet keys_, keyDown_, keyUp_;
};

// Presses and edits of the GUI layout's named controls, each taken by the
// first layout that shows its control.
class GuiScript final : public GuiLayoutInput {
  public:
    void Press(const std::string& name) { answers_.push_back({name, false, {}}); }
    void Edit(const std::string& name, const std::string& text) {
        answers_.push_back({name, true, text});
    }
    bool Pending() const { return !answers_.empty(); }  // answers not yet taken

    bool TakePress(const std::string& name, const Rect& last) override;
    std::string Edit(const std::string& name, const std::string& text, bool focused) override;

  private:
    struct Answer {
        std::string name;
        bool edit;
        std::string text;
    };
    std::deque<Answer> answers_;
};

}  // namespace host::headless
