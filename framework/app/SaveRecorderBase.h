#pragma once
// The registration of an application's save recorder: the recorder made
// last is the one GetInstance returns, and the form manager holds its lock
// around every frame's form update. Without a recorder nothing is locked.

#include <atomic>

#include "framework/core/Object.h"

namespace tovel::vanta::util {

class SaveRecorderBase : public core::Object {
  public:
    // The recorder constructed last and still alive; null when none.
    static SaveRecorderBase* GetInstance() noexcept { return objectInstance_.load(); }

    virtual void Lock() = 0;
    virtual void Unlock(bool forced) = 0;

  protected:
    SaveRecorderBase() noexcept { objectInstance_.store(this); }
    ~SaveRecorderBase() override {
        SaveRecorderBase* self = this;
        objectInstance_.compare_exchange_strong(self, nullptr);
    }

  private:
    static inline std::atomic<SaveRecorderBase*> objectInstance_{nullptr};
};

}  // namespace tovel::vanta::util
