#pragma once
// Loading jobs run on a worker thread while the caller waits: field jobs fill a
// field with a loaded resource set unless it already holds one, callback jobs
// call a function with their name. Progress is the share of finished jobs.

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/ReflectionUtil.h"
#include "framework/core/String.h"

namespace tovel::vanta::util {

// What a field job loads: the resource layer's ResourceManager implements it.
class IResourceSet : public core::Object {
  public:
    // From an archive folder, or from an archive held in bytes.
    virtual void Load(const core::String& directory, int32_t m3dVer) = 0;
    virtual void Load(const core::ByteArray& data, int32_t m3dVer) = 0;
};

// A field as written in code: the access text ("GameForm.res_", "this.res_")
// and the full name of the type that declares it. The field's name is the
// text after the last ".".
struct FieldDesignation {
    core::String text;
    core::String declaringType;
};

class LoadTask : public core::Object {
  public:
    enum class States : int32_t { None = 0, Loading = 1, Complete = 2, Failure = 3 };
    using TaskMethod = std::function<void(const core::String& name)>;

    // A field job loading record `resRecord` of record store 1.
    LoadTask(core::Ref<MemberInfo> fieldInfo, int32_t resRecord, core::Ref<core::Object> obj,
             core::Ref<core::Object> res);
    // A field job loading the archive folder `resDirectory`.
    LoadTask(core::Ref<MemberInfo> fieldInfo, core::String resDirectory,
             core::Ref<core::Object> obj, core::Ref<core::Object> res);
    // A callback job.
    LoadTask(TaskMethod method, core::String name);

    // Runs the job on the calling thread.
    void Execute();

    States State() const { return state_.load(std::memory_order_acquire); }
    std::exception_ptr Error() const { return error_; }

    core::Ref<core::Object> Object;  // whose field is filled; unused for static fields
    core::String Name;
    core::Ref<MemberInfo> FieldInfo;
    int32_t ResRecord = -1;  // -1: load from ResDirectory
    core::String ResDirectory;
    TaskMethod Method;
    core::Ref<core::Object> Resource;  // an IResourceSet, or null for a new one

  private:
    friend class ResourceLoader;
    std::atomic<States> state_{States::None};
    std::exception_ptr error_;  // written before the state
};

class ResourceLoader : public core::Object {
  public:
    ResourceLoader() = default;

    // Replaces the first listed job that is the same (same name, or for jobs
    // without a name the same field), else appends.
    void Add(core::Ref<LoadTask> task);
    void Add(LoadTask::TaskMethod method, core::String name);
    void Add(const FieldDesignation& e, int32_t resRecord, core::Ref<core::Object> obj,
             core::Ref<core::Object> res);
    void Add(const FieldDesignation& e, core::String resName, core::Ref<core::Object> obj);

    // The designated field in the running application's module, public or not.
    // core::Exception "見つかりません" when there is none, and "<holder> を引数 obj
    // に渡して下さい。" for an instance field without an object.
    static core::Ref<MemberInfo> GetField(const core::Ref<core::Object>& obj,
                                          const FieldDesignation& e);

    // Complete jobs x 100 / all jobs, at most 100; 0 without jobs.
    int32_t Progress() const;
    // Runs every job that is not complete, in order, on one worker thread and
    // returns when all have ended; then raises the first failed job's error.
    void StartLoading();
    // The worker's step for one job: Execute, and the state it ends in.
    static void CallBack(LoadTask& task);

    const std::vector<core::Ref<LoadTask>>& Tasks() const { return tasks_; }

  private:
    std::vector<core::Ref<LoadTask>> tasks_;
};

// One progress value, set by whoever works and read by whoever waits.
class Progress {
  public:
    Progress() = default;
    int32_t Value() const { return value_.load(); }
    void SetValue(int32_t v) { value_.store(v); }

  private:
    std::atomic<int32_t> value_{0};
};

}  // namespace tovel::vanta::util
