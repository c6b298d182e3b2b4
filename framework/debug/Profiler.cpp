/*
 * Measures named samples that may nest and turns them into lines of text. Open finds or makes a
 * record under the sample on top of the stack and starts its timer, and Close stops it. CloseFrame
 * adds each record's time to its running totals, SecondUpdate averages those totals into logs_,
 * and Draw and GetSampleTime read only logs_. The records are owned by records_ and their parents,
 * while the stack holds plain pointers to them.
 */
#include "framework/debug/Profiler.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "framework/app/AppHooks.h"
#include "framework/app/IApplication.h"
#include "framework/core/ArrayUtil.h"
#include "framework/render/Graphics.h"
#include "host/api/Clock.h"
#include "host/api/Host.h"

namespace tovel::vanta::util {

namespace {

Profiler::TickSource tickSource = nullptr;

int64_t HostTicks() {
    // The host's clock is used while an application with a host is there, otherwise the steady
    // clock; both are scaled to kFrequency ticks a second.
    if (ui::IApplication* app = ui::IApplication::GetCurrentApp())
        if (host::Host* h = app->GetHost())
            return int64_t(h->GetClock().SecondsSinceStart() * double(Profiler::kFrequency));
    using namespace std::chrono;
    return duration_cast<duration<int64_t, std::ratio<1, Profiler::kFrequency>>>(
               steady_clock::now().time_since_epoch())
        .count();
}

Profiler::Record* Find(const std::vector<std::unique_ptr<Profiler::Record>>& list,
                       const core::String& name) {
    for (const auto& r : list)
        if (r->name_ == name)
            return r.get();
    return nullptr;
}

void Collect(Profiler::Record& r, std::vector<Profiler::Record*>& out) {
    // A record without calls is left out with everything below it. Parents are added before their
    // children, which is the order of the lines on screen.
    if (r.call_ < 1)
        return;
    out.push_back(&r);
    for (const auto& c : r.childs_)
        Collect(*c, out);
}

void CloseRecord(Profiler::Record& r) {
    r.secondTicks_ += r.timer_.ElapsedTicks();
    // The count goes up even for a record that was not called in this frame, so the averages are
    // per frame and not per call.
    r.secondCount_ += 1;
    r.timer_.Reset();
    for (const auto& c : r.childs_)
        CloseRecord(*c);
}

const core::String& ModeName(Profiler::Modes m) {
    static const core::String names[] = {u"Normal", u"Unit", u"Flat"};
    // The enum value is the index, so the names must stand in the order of the modes.
    return names[int32_t(m)];
}

}  // namespace

void Profiler::Stopwatch::Start() {
    // Starting a running watch must not move started_, or the time since the first start would be
    // lost.
    if (running_)
        return;
    started_ = Ticks();
    running_ = true;
}

void Profiler::Stopwatch::Stop() {
    if (!running_)
        return;
    // Time adds up over several starts and stops, which lets Open pause a parent and Close resume
    // it.
    elapsed_ += Ticks() - started_;
    running_ = false;
}

int64_t Profiler::Stopwatch::ElapsedTicks() const {
    return running_ ? elapsed_ + (Ticks() - started_) : elapsed_;
}

Profiler::Record* Profiler::Record::Child(const core::String& name) const {
    return Find(childs_, name);
}

void Profiler::SetTickSource(TickSource source) noexcept {
    tickSource = source;
}

int64_t Profiler::Ticks() {
    return tickSource ? tickSource() : HostTicks();
}

void Profiler::InstallHooks() {
    ui::AppHooks& h = ui::AppHooks::Get();
    h.profilerFrameUpdate = [] { FrameUpdate(); };
    h.profilerBeginSample = [](const core::String& name) { Begin(name); };
    h.profilerEndSample = [] { EndSample(); };
}

void Profiler::Visible(bool v) {
    visible_ = v;
    if (v)
        Reset();
}

void Profiler::Enabled(bool v) {
    enabled_ = v;
    if (v)
        Reset();
}

void Profiler::Mode(Modes m) {
    mode_ = m;
    // The modes build different trees and count time differently, so records of one mode cannot be
    // carried into another.
    Reset();
}

void Profiler::Reset() {
    FrameUpdate();
    records_.clear();
    logs_.clear();
}

void Profiler::ResetAll() {
    records_.clear();
    stacks_.clear();
    logs_.clear();
    visible_ = false;
    enabled_ = false;
    mode_ = Modes::Normal;
    tickSource = nullptr;
}

// Normal and Unit keep a tree, while Flat keeps one list in which a name has one record wherever
// it is called. Normal counts the children's time in the parent; the other two pause the parent
// while a child runs. If A takes 10 ms and B inside it 4 ms, Normal shows A 10 and B 4, Unit and
// Flat show A 6 and B 4.
void Profiler::Open(const core::String& name) {
    const bool nested = !stacks_.empty();
    std::vector<std::unique_ptr<Record>>* list = &records_;
    int32_t rank = 0;
    if (mode_ != Modes::Flat && nested) {
        list = &stacks_.back()->childs_;
        rank = stacks_.back()->rank_ + 1;
    }
    Record* r = Find(*list, name);
    if (!r) {
        list->push_back(std::make_unique<Record>(name, rank));
        r = list->back().get();
    }
    r->timer_.Start();
    r->call_ += 1;
    if (mode_ != Modes::Normal && nested)
        stacks_.back()->timer_.Stop();
    stacks_.push_back(r);
}

void Profiler::Close() {
    // A close without an open sample does nothing.
    if (stacks_.empty())
        return;
    stacks_.back()->timer_.Stop();
    stacks_.pop_back();
    if (mode_ != Modes::Normal && !stacks_.empty())
        stacks_.back()->timer_.Start();
}

void Profiler::CloseFrame() {
    struct Clear {
        // Samples still open at the end of the frame are dropped from the stack, also when closing
        // the records throws.
        ~Clear() { stacks_.clear(); }
    } clear;
    for (const auto& r : records_)
        CloseRecord(*r);
}

void Profiler::SecondUpdate() {
    if (!enabled_)
        return;
    std::vector<Record*> taken;
    for (const auto& r : records_)
        Collect(*r, taken);
    std::vector<Line> lines;
    lines.reserve(taken.size());
    for (Record* r : taken) {
        r->secondTicks_ += r->timer_.ElapsedTicks();
        r->Time = 0;
        r->Count = 0;
        if (r->secondCount_ > 0) {
            // Half a second of ticks over 50 frames comes out as 10 ms a frame.
            r->Time =
                double(r->secondTicks_ / int64_t(r->secondCount_)) / double(kFrequency) * 1000.0;
            r->Count = r->call_ / r->secondCount_;
        }
        r->secondTicks_ = 0;
        r->secondCount_ = 0;
        r->call_ = 0;
        // Small samples are hidden: one with Count 0 and 0.4 ms is left out, but with Count 1 it
        // is shown. The totals are already cleared above, so a hidden sample starts afresh too.
        if (r->Count < 1 && r->Time < 1.0)
            continue;
        // One wide space for each level. Draw takes an empty indent as the sign of a top-level
        // line.
        const std::u16string pad(size_t(r->rank_), u'\u3000');
        const core::String ind = core::String::Concat({pad});
        const core::String time = Extensions::ToString(r->Time, 3, 2);
        const core::String count = core::String::FromUtf8(std::to_string(r->Count));
        lines.push_back(
            Line{ind, core::String::Concat({pad, r->name_.view(), u" (", count.view(), u")"}),
                 time + u" ms ", r->name_, time});
    }
    logs_ = std::move(lines);
}

double Profiler::GetSampleTime(const core::String& name) {
    double sum = 0;
    // A name can stand in several places of the tree, so all its lines are summed. The times are
    // read back from their text and are only as exact as that text.
    for (const Line& l : logs_)
        if (l[3] == name)
            sum += std::strtod(l[4].ToUtf8().c_str(), nullptr);
    return sum;
}

// Each call goes one step on: hidden, Normal running, Normal stopped, Unit running, Unit stopped,
// Flat running, Flat stopped, hidden again. Stopping does not reset, so the last figures stay on
// screen to be read.
void Profiler::ChangePattern() {
    if (!visible_) {
        Visible(true);
        Enabled(true);
        Mode(Modes::Normal);
    } else if (enabled_) {
        Enabled(false);
    } else if (mode_ == Modes::Normal) {
        Mode(Modes::Unit);
        Enabled(true);
    } else if (mode_ == Modes::Unit) {
        Mode(Modes::Flat);
        Enabled(true);
    } else {
        Mode(Modes::Normal);
        Visible(false);
    }
}

void Profiler::Draw(ui::Graphics* g, int32_t x, int32_t y, int32_t width, int32_t height) {
    // The open sample is paused and sampling is off while drawing, so that the display does not
    // measure itself. The guard below undoes both on every way out, after the font is popped.
    Record* open = stacks_.empty() ? nullptr : stacks_.back();
    const bool wasRunning = open && open->timer_.IsRunning();
    if (open)
        open->timer_.Stop();
    const bool sampling = enabled_;
    enabled_ = false;
    struct Restore {
        Record* open;
        bool running;
        bool sampling;
        ~Restore() {
            enabled_ = sampling;
            if (open && running)
                open->timer_.Start();
        }
    } restore{open, wasRunning, sampling};

    const int32_t textColour = sampling ? ui::Graphics::GetColorOfRGB(255, 255, 255)
                                        : ui::Graphics::GetColorOfRGB(230, 230, 230);
    ui::IApplication* app = ui::IApplication::GetCurrentApp();
    const float scale = (app ? app->GetScaleRatio(false) : 100.0f) / 100.0f;
    const int32_t n = int32_t(logs_.size());
    // The title and n lines take 10 units each. With 20 lines in a height of 210 the factor is at
    // most 210 / 210 = 1, even if the screen scale is 2, giving a font of 9 and a line height of
    // 10.
    const float c = std::min(float(height) / float(n * 10 + 10), scale);
    const int32_t fontSize = int32_t(c * 9);
    const int32_t d = int32_t(c);
    g->PushFont(fontSize);
    struct Pop {
        ui::Graphics* g;
        ~Pop() { g->PopFont(); }
    } pop{g};

    g->FillRect(float(x), float(y), float(width), float(height),
                ui::Graphics::GetColorOfRGB(0, 0, 0, 128));
    int32_t e = 0;
    for (const Line& l : logs_)
        e = std::max(e, g->StringWidth(l[1]));
    const int32_t w = g->StringWidth(u"000.00 ms");

    g->SetColor(255, 128, 255);
    g->DrawString(sampling ? ModeName(mode_) : ModeName(mode_) + u" [stop]", 10.0f, float(y + 1));

    const int32_t lineHeight = fontSize + d;
    // The times stand 30 to the right of the widest label, but never so far that they leave the
    // panel: with width 400, time width 80 and labels of 500 the column is at 290 + 30 = 320 and
    // ends at 400.
    const int32_t timeX = std::min(width - w - 30, e) + 30;
    const int32_t stripe = fontSize + 2 * (d / 2);
    int32_t ly = y + 1 + lineHeight;
    for (int32_t j = 0; j < n; ++j, ly += lineHeight) {
        const Line& l = logs_[size_t(j)];
        if (j % 2 == 0)
            g->FillRect(float(x), float(ly - d / 2), float(width), float(stripe),
                        ui::Graphics::GetColorOfRGB(0, 0, 0, 64));
        g->SetColor(textColour);
        // Top-level lines get the colour of their mode. In Flat every line is top-level, so all
        // keep the plain text colour.
        if (l[0].Length() == 0) {
            if (mode_ == Modes::Normal)
                g->SetColor(0, 255, 255);
            else if (mode_ == Modes::Unit)
                g->SetColor(255, 255, 0);
        }
        g->DrawString(l[1], 10.0f, float(ly));
        g->DrawString(l[2], float(timeX), float(ly));
    }
}

}  // namespace tovel::vanta::util
