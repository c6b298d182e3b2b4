/*
 * Queues window events as they arrive and turns them into per-frame state when BeginFrame runs.
 * Held state and key counts carry over from frame to frame, while edges, motion and wheel sums
 * start afresh. PointerEvent reads that state, so its answer belongs to the latest BeginFrame.
 */
#include "host/desktop/DesktopInput.h"

namespace host::desktop {

void DesktopInput::Button(int button, bool down) {
    if (button == 0 || button == 1) {
        queue_.push_back({Event::Kind::Button, button, down});
    }
}

void DesktopInput::Move(float x, float y) {
    queue_.push_back({Event::Kind::Move, 0, false, x, y});
}

void DesktopInput::Wheel(float dx, float dy) {
    queue_.push_back({Event::Kind::Wheel, 0, false, dx, dy});
}

void DesktopInput::Key(KeyCode key, bool down) {
    if (In(key)) {
        queue_.push_back({Event::Kind::Key, int(key), down});
    }
}

void DesktopInput::ReleaseAll() {
    for (int b = 0; b < 2; ++b) {
        if (held_[b]) {
            Button(b, false);
        }
    }
    // A key held through two physical keys has a count of 2 and needs two releases, since its code
    // goes up only when the count reaches zero.
    for (int k = 1; k < kCodes; ++k) {
        for (int n = keyCount_[k]; n > 0; --n) {
            queue_.push_back({Event::Kind::Key, k, false});
        }
    }
}

void DesktopInput::BeginFrame() {
    down_[0] = down_[1] = up_[0] = up_[1] = false;
    keyDown_.reset();
    keyUp_.reset();
    moved_ = keyEdge_ = false;
    wheel_ = scrollX_ = scrollY_ = 0;

    // Events wait for the next frame once one of them would give a button or key a
    // second edge in this one; everything after it waits too, so the order holds.
    later_.clear();
    bool deferring = false;
    bool buttonEdge[2] = {};
    for (const Event& e : queue_) {
        if (!deferring) {
            // A click that comes and goes between two frames gives MouseDown now; its release
            // finds the edge set and waits, giving MouseUp next frame.
            if (e.kind == Event::Kind::Button && buttonEdge[e.id]) {
                deferring = true;
            } else if (e.kind == Event::Kind::Key &&
                       (keyDown_[size_t(e.id)] || keyUp_[size_t(e.id)])) {
                deferring = true;
            }
        }
        if (deferring) {
            later_.push_back(e);
            continue;
        }
        switch (e.kind) {
            case Event::Kind::Button:
                // A report that repeats the held state makes no edge, so it holds nothing back.
                if (held_[e.id] != e.down) {
                    held_[e.id] = e.down;
                    (e.down ? down_ : up_)[e.id] = true;
                    buttonEdge[e.id] = true;
                }
                break;
            case Event::Kind::Move:
                if (e.x != x_ || e.y != y_) {
                    x_ = e.x;
                    y_ = e.y;
                    moved_ = true;
                }
                break;
            case Event::Kind::Wheel:
                wheel_ += e.y;
                scrollX_ += e.x;
                scrollY_ += e.y;
                break;
            case Event::Kind::Key: {
                int& count = keyCount_[e.id];
                const bool was = count > 0;
                // Stopping at zero keeps a stray release from cancelling the next press.
                count = e.down ? count + 1 : (count > 0 ? count - 1 : 0);
                const bool is = count > 0;
                if (was != is) {
                    keys_[size_t(e.id)] = is;
                    (is ? keyDown_ : keyUp_)[size_t(e.id)] = true;
                    keyEdge_ = true;
                }
                break;
            }
        }
    }
    // Deferred events go to the front of the next frame's queue, ahead of whatever arrives later.
    queue_.swap(later_);
}

// A press outranks a release, and both outrank a drag; type is left untouched when the result is
// false.
bool DesktopInput::PointerEvent(GuiEventType& type) const {
    if (down_[0] || down_[1]) {
        type = GuiEventType::MouseDown;
    } else if (up_[0] || up_[1]) {
        type = GuiEventType::MouseUp;
    } else if (moved_ && (held_[0] || held_[1])) {
        type = GuiEventType::MouseDrag;
    } else {
        return false;
    }
    return true;
}

}  // namespace host::desktop
