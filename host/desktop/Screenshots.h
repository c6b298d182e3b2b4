#pragma once
// Screenshots written off the UI thread: PNG, atomically, never over another shot.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace host::desktop {

// "sweetshop-YYYYMMDD-HHMMSS" of a wall-clock moment in local time.
std::string ScreenshotStem(int64_t millis);

class ScreenshotWriter {
  public:
    // Shots without a path go into `folder` (made when first needed); `log` receives
    // each written path and each failure.
    ScreenshotWriter(std::string folder, std::function<void(const std::string&)> log);
    ~ScreenshotWriter();  // finishes every queued shot
    ScreenshotWriter(const ScreenshotWriter&) = delete;
    ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;

    // Queues a frame (RGBA8, rows bottom-up). An empty path names it from `millis`
    // ("-2", "-3", ... when the name is taken); a given path is replaced.
    void Write(int width, int height, std::vector<uint32_t> pixels, int64_t millis,
               std::string path = {});
    void Flush();  // returns once every queued shot is on disk (or has failed)

  private:
    struct Job {
        int width, height;
        std::vector<uint32_t> pixels;
        int64_t millis;
        std::string path;
    };
    void Run();
    void Save(const Job& job);
    std::string folder_;
    std::function<void(const std::string&)> log_;
    std::mutex mu_;
    std::condition_variable cv_, idle_;
    std::deque<Job> jobs_;
    bool busy_ = false, stop_ = false;
    std::thread worker_;
};

}  // namespace host::desktop
