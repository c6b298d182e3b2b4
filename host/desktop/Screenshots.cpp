/*
 * Saves screenshots as PNG on a worker thread, so the caller does not wait for encoding or the
 * disk. Write queues a job, Run takes jobs in order and hands them to Save, and Flush blocks until
 * none is queued or being saved. One mutex guards the queue and the stop and busy flags.
 */
#include "host/desktop/Screenshots.h"

#include <ctime>
#include <exception>
#include <stdexcept>

#include "host/desktop/Folders.h"
#include "host/headless/AtomicFile.h"
#include "host/soft/Png.h"

namespace host::desktop {

// Local time in whole seconds, so two pictures within one second get the same stem; Save tells
// them apart.
std::string ScreenshotStem(int64_t millis) {
    const std::time_t t = std::time_t(millis / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, "sweetshop-%Y%m%d-%H%M%S", &tm);
    return buf;
}

// The thread starts inside the initialiser list, so every member Run uses must be declared before
// worker_.
ScreenshotWriter::ScreenshotWriter(std::string folder, std::function<void(const std::string&)> log)
    : folder_(std::move(folder)), log_(std::move(log)), worker_([this] { Run(); }) {}

// Jobs already queued are still written before the join returns.
ScreenshotWriter::~ScreenshotWriter() {
    {
        std::lock_guard lock(mu_);
        stop_ = true;
    }
    cv_.notify_all();
    worker_.join();
}

void ScreenshotWriter::Write(int width, int height, std::vector<uint32_t> pixels, int64_t millis,
                             std::string path) {
    {
        std::lock_guard lock(mu_);
        jobs_.push_back({width, height, std::move(pixels), millis, std::move(path)});
    }
    cv_.notify_all();
}

void ScreenshotWriter::Flush() {
    std::unique_lock lock(mu_);
    // The queue alone is not enough: a job leaves it before it is saved, and busy_ covers that
    // time.
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void ScreenshotWriter::Run() {
    std::unique_lock lock(mu_);
    for (;;) {
        cv_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (jobs_.empty()) {
            return;  // stopping, and everything queued is written
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // Saving runs unlocked so that Write can queue more meanwhile.
        lock.unlock();
        Save(job);
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
}

void ScreenshotWriter::Save(const Job& job) {
    // An exception leaving the thread would end the program, so a failed save is only logged, from
    // the worker thread.
    try {
        const std::vector<uint8_t> png = soft::EncodePng(job.width, job.height, job.pixels);
        std::string path = job.path;
        if (path.empty()) {
            MakePrivateFolder(folder_);
            const std::string stem = folder_ + "/" + ScreenshotStem(job.millis);
            for (int n = 1;; ++n) {
                if (n > 9999) {
                    throw std::runtime_error("no free name for " + stem);
                }
                path = stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".png";
                // A false result moves on to the next name: stem.png, then stem-2.png, up to
                // stem-9999.png.
                if (headless::WriteFileAtomicNew(path, png)) {
                    break;
                }
            }
        } else {
            headless::WriteFileAtomic(path, png);
        }
        if (log_) {
            log_("screenshot: " + path);
        }
    } catch (const std::exception& e) {
        if (log_) {
            log_(std::string("screenshot not written: ") + e.what());
        }
    }
}

}  // namespace host::desktop
