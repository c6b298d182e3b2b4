#pragma once
// The framework's sample profiler: named samples opened and closed on the hot
// paths, totalled per frame and turned once a second into overlay lines.
//
// One profiler per process, driven from the UI thread only. With sampling off
// every call returns after one flag test.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/String.h"

namespace tovel::vanta::ui {
class Graphics;
}

namespace tovel::vanta::util {

class Profiler {
  public:
    enum class Modes : int32_t { Normal = 0, Unit = 1, Flat = 2 };

    // A stopwatch over the profiler's tick source, reset each frame.
    class Stopwatch {
      public:
        void Start();
        void Stop();
        void Reset() noexcept {
            running_ = false;
            elapsed_ = 0;
        }
        bool IsRunning() const noexcept { return running_; }
        int64_t ElapsedTicks() const;

      private:
        bool running_ = false;
        int64_t started_ = 0;
        int64_t elapsed_ = 0;
    };

    class Record {
      public:
        Record(const core::String& name, int32_t rank) : name_(name), rank_(rank) {}
        // The child of that name, or null.
        Record* Child(const core::String& name) const;

        core::String name_;
        Stopwatch timer_;
        int32_t call_ = 0;
        // In creation order, which is the order of the lines.
        std::vector<std::unique_ptr<Record>> childs_;
        int32_t rank_ = 0;
        int64_t secondTicks_ = 0;
        int32_t secondCount_ = 0;
        double Time = 0;
        int32_t Count = 0;
    };

    // Ends its sample once, on whichever path leaves the scope.
    class Controller {
      public:
        explicit Controller(bool enabled) noexcept : Enabled(enabled) {}
        Controller(Controller&& o) noexcept : Enabled(o.Enabled) { o.Enabled = false; }
        Controller(const Controller&) = delete;
        Controller& operator=(const Controller&) = delete;
        ~Controller() { Dispose(); }
        void Dispose() {
            if (Enabled) {
                Enabled = false;
                EndSample();
            }
        }
        bool Enabled;
    };

    // One overlay line: indent, indent + name + " (calls)", time + " ms ",
    // bare name, bare time.
    using Line = std::vector<core::String>;

    static bool Visible() noexcept { return visible_; }
    static void Visible(bool v);
    static bool Enabled() noexcept { return enabled_; }
    static void Enabled(bool v);
    static Modes Mode() noexcept { return mode_; }
    static void Mode(Modes m);
    static const std::vector<Line>& Logs() noexcept { return logs_; }

    static void Reset();
    static Controller BeginSample(const core::String& name) { return Controller(Begin(name)); }
    // BeginSample for callers that close by EndSample: true when a sample opened.
    static bool Begin(const core::String& name) {
        if (!enabled_)
            return false;
        Open(name);
        return true;
    }
    static void EndSample() {
        if (enabled_)
            Close();
    }
    static void FrameUpdate() {
        if (enabled_)
            CloseFrame();
    }
    static void SecondUpdate();
    static void Draw(ui::Graphics* g, int32_t x, int32_t y, int32_t width, int32_t height);
    static double GetSampleTime(const core::String& name);
    static void ChangePattern();

    // The tick source: the host's monotonic clock unless a test puts its own
    // (null restores the host's). Ticks per second are fixed.
    using TickSource = int64_t (*)();
    static constexpr int64_t kFrequency = 10'000'000;
    static void SetTickSource(TickSource source) noexcept;
    static int64_t Ticks();

    // The application object's frame and sample seams.
    static void InstallHooks();

    // Top-level records in creation order (tests read the tree).
    static const std::vector<std::unique_ptr<Record>>& Records() noexcept { return records_; }
    // Back to the state of a fresh process (tests).
    static void ResetAll();

  private:
    static void Open(const core::String& name);
    static void Close();
    static void CloseFrame();

    static inline std::vector<std::unique_ptr<Record>> records_;
    static inline std::vector<Record*> stacks_;
    static inline std::vector<Line> logs_;
    static inline bool visible_ = false;
    static inline bool enabled_ = false;
    static inline Modes mode_ = Modes::Normal;
};

}  // namespace tovel::vanta::util
