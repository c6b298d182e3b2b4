/*
 * Turns a list of timed events into the input state that is read each frame. An InputScript files
 * events under frame numbers; BeginFrame clears what lasts one frame only, applies the events of
 * the given frame in the order they were added, and last publishes the touches. PointerEvent sums
 * up that state, so it must follow BeginFrame. Fingers, held buttons, held keys and the pointer
 * position carry over between frames. GuiScript stands apart: it queues answers for named
 * controls, and each is used up by the first call that matches it.
 */
#include "host/headless/ScriptedInput.h"

#include <algorithm>

namespace host::headless {

// A multimap keeps entries of equal key in insertion order, so events of one frame play in the
// order they were scripted.
void InputScript::TouchDown(int frame, int finger, float x, float y) {
    events_.emplace(frame, Event{Kind::TouchDown, finger, x, y});
}
void InputScript::TouchMove(int frame, int finger, float x, float y) {
    events_.emplace(frame, Event{Kind::TouchMove, finger, x, y});
}
void InputScript::TouchUp(int frame, int finger) {
    events_.emplace(frame, Event{Kind::TouchUp, finger});
}
void InputScript::TouchCancel(int frame, int finger) {
    events_.emplace(frame, Event{Kind::TouchCancel, finger});
}
void InputScript::Tap(int frame, float x, float y, int finger) {
    TouchDown(frame, finger, x, y);
    TouchUp(frame + 1, finger);
}
void InputScript::MouseDown(int frame, int button, float x, float y) {
    // The move is filed before the press, so the pointer is already in place when the button goes
    // down.
    events_.emplace(frame, Event{Kind::MouseMove, 0, x, y});
    events_.emplace(frame, Event{Kind::MouseDown, button, x, y});
}
void InputScript::MouseUp(int frame, int button) {
    events_.emplace(frame, Event{Kind::MouseUp, button});
}
void InputScript::MouseMove(int frame, float x, float y) {
    events_.emplace(frame, Event{Kind::MouseMove, 0, x, y});
}
void InputScript::Scroll(int frame, float wheel, float dx, float dy) {
    // The wheel amount travels in the event's x field; BeginFrame reads it back from there.
    events_.emplace(frame, Event{Kind::Scroll, 0, wheel, 0, dx, dy});
}
void InputScript::KeyDown(int frame, KeyCode key) {
    events_.emplace(frame, Event{Kind::KeyDown, int(key)});
}
void InputScript::KeyUp(int frame, KeyCode key) {
    events_.emplace(frame, Event{Kind::KeyUp, int(key)});
}
void InputScript::KeyPress(int frame, KeyCode key) {
    KeyDown(frame, key);
    KeyUp(frame + 1, key);
}

// Call it once for each frame number: only events filed under exactly this number are applied, so
// a skipped frame's events are not played. Clearing must come before the phase reset below, which
// would overwrite Ended and leave the finger on the list.
void ScriptedInput::BeginFrame(const InputScript& script, int frame, double now) {
    // Last frame's ended touches are gone; the rest hold still unless told otherwise.
    std::erase_if(fingers_, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (Finger& f : fingers_) {
        // A down and an up both scripted at frame 5 show Began at 5; the stored end becomes the
        // phase at 6, and the finger is dropped at 7.
        f.touch.phase = f.pendingEnd;
        f.pendingEnd = TouchPhase::Stationary;
        f.touch.deltaX = f.touch.deltaY = 0;
    }
    for (int b = 0; b < 3; ++b) {
        down_[b] = up_[b] = false;
    }
    mouseMoved_ = false;
    wheel_ = scrollX_ = scrollY_ = 0;
    keyDown_.clear();
    keyUp_.clear();

    auto find = [&](int label) {
        return std::find_if(fingers_.begin(), fingers_.end(),
                            [label](const Finger& f) { return f.label == label; });
    };
    // With ids 0 and 2 on the list the next finger gets 1. A finger that ended this frame is still
    // listed, so its id is free only from the next frame.
    auto freeId = [&] {
        int id = 0;
        while (std::any_of(fingers_.begin(), fingers_.end(),
                           [id](const Finger& f) { return f.touch.fingerId == id; })) {
            ++id;
        }
        return id;
    };
    auto [first, last] = script.Events().equal_range(frame);
    for (auto it = first; it != last; ++it) {
        const InputScript::Event& e = it->second;
        switch (e.kind) {
            case InputScript::Kind::TouchDown:
                // A second down for a label still on the list is ignored.
                if (find(e.id) == fingers_.end()) {
                    Finger f;
                    f.label = e.id;
                    f.touch = {freeId(), TouchPhase::Began, e.x, e.y, 0, 0, 0};
                    f.lastChange = now;
                    fingers_.push_back(f);
                }
                break;
            case InputScript::Kind::TouchMove:
                if (auto f = find(e.id); f != fingers_.end()) {
                    Touch& t = f->touch;
                    // Moves within a frame add up: from x 10 to 13 and on to 20 gives a delta of 3
                    // + 7 = 10.
                    t.deltaX += e.x - t.x;
                    t.deltaY += e.y - t.y;
                    t.x = e.x;
                    t.y = e.y;
                    // A touch that began this frame still reports Began.
                    if (t.phase != TouchPhase::Began) {
                        t.phase = TouchPhase::Moved;
                    }
                }
                break;
            case InputScript::Kind::TouchUp:
            case InputScript::Kind::TouchCancel:
                if (auto f = find(e.id); f != fingers_.end()) {
                    const TouchPhase end = e.kind == InputScript::Kind::TouchUp
                                               ? TouchPhase::Ended
                                               : TouchPhase::Canceled;
                    // Every touch is seen beginning before it ends.
                    (f->touch.phase == TouchPhase::Began ? f->pendingEnd : f->touch.phase) = end;
                }
                break;
            case InputScript::Kind::MouseDown:
                // Only a real change makes an edge: pressing a held button or releasing a free one
                // does nothing, and so does a button outside 0 to 2.
                if (e.id >= 0 && e.id < 3 && !held_[e.id]) {
                    held_[e.id] = down_[e.id] = true;
                }
                break;
            case InputScript::Kind::MouseUp:
                if (e.id >= 0 && e.id < 3 && held_[e.id]) {
                    held_[e.id] = false;
                    up_[e.id] = true;
                }
                break;
            case InputScript::Kind::MouseMove:
                // Repeating the same position is no movement, so it causes no drag.
                mouseMoved_ = mouseMoved_ || e.x != mouseX_ || e.y != mouseY_;
                mouseX_ = e.x;
                mouseY_ = e.y;
                break;
            case InputScript::Kind::Scroll:
                wheel_ += e.x;
                scrollX_ += e.dx;
                scrollY_ += e.dy;
                break;
            case InputScript::Kind::KeyDown:
                // insert reports false for a key already held, so a repeated down gives no second
                // edge.
                if (keys_.insert(e.id)) {
                    keyDown_.insert(e.id);
                }
                break;
            case InputScript::Kind::KeyUp:
                if (keys_.erase(e.id) != 0) {
                    keyUp_.insert(e.id);
                }
                break;
        }
    }
    touches_.clear();
    for (Finger& f : fingers_) {
        // A still touch keeps its old lastChange, so its next change reports the whole time it was
        // held still.
        if (f.touch.phase != TouchPhase::Stationary) {
            f.touch.deltaTime = float(now - f.lastChange);
            f.lastChange = now;
        }
        touches_.push_back(f.touch);
    }
}

// Several changes in one frame give a single event: a press outranks a release, and a release
// outranks a drag. When there is none, type is left untouched.
bool ScriptedInput::PointerEvent(GuiEventType& type) const {
    bool began = false, ended = false, moved = false;
    for (const Touch& t : touches_) {
        began |= t.phase == TouchPhase::Began;
        ended |= t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        moved |= t.phase == TouchPhase::Moved;
    }
    for (int b = 0; b < 3; ++b) {
        began |= down_[b];
        ended |= up_[b];
        moved |= held_[b] && mouseMoved_;
    }
    if (began) {
        type = GuiEventType::MouseDown;
    } else if (ended) {
        type = GuiEventType::MouseUp;
    } else if (moved) {
        type = GuiEventType::MouseDrag;
    } else {
        return false;
    }
    return true;
}

// Each call uses up one queued press, so two presses of one name answer two calls. Queued edits of
// the same name are passed over.
bool GuiScript::TakePress(const std::string& name, const Rect&) {
    for (auto it = answers_.begin(); it != answers_.end(); ++it) {
        if (!it->edit && it->name == name) {
            answers_.erase(it);
            return true;
        }
    }
    return false;
}

std::string GuiScript::Edit(const std::string& name, const std::string& text, bool) {
    for (auto it = answers_.begin(); it != answers_.end(); ++it) {
        if (it->edit && it->name == name) {
            // The text is moved out first, because erase destroys the answer holding it. Without a
            // queued edit the caller's own text comes back unchanged.
            std::string edited = std::move(it->text);
            answers_.erase(it);
            return edited;
        }
    }
    return text;
}

}  // namespace host::headless
