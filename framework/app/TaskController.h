#pragma once
// Owns the top sequence of the task tree and steps it once per frame through
// the application's handler; builds sequences and child groups with a cursor,
// finds tasks by id, and writes and reads the whole tree as one record.

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/app/Task.h"
#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/serial/ISerializable.h"

namespace tovel::vanta::task {

class TaskController : public core::Object, public util::ISerializable {
  public:
    // Performs one frame of the task's action and sets finish when the action
    // is complete; the result is not looked at.
    using DoTaskDelegate =
        std::function<bool(TaskController& controller, Task& task, bool& finish)>;

    TaskController() = default;
    explicit TaskController(DoTaskDelegate method) : DoTask(std::move(method)) {}

    void Serialize(java::io::OutputStream& stream) override;
    // Leaves the tree as it is when the record holds none; cursor, stack and
    // handler stay in any case.
    void Deserialize(java::io::InputStream& stream) override;
    virtual void OnBeginTask() {}
    virtual void OnEndTask() {}
    // Empties the tree; the child-group stack and BeginInsert stay.
    virtual void Clear();
    // In front after BeginInsert, else after the cursor (the last task added,
    // or during a step the task being stepped), else at the end; the added
    // task becomes the cursor.
    virtual core::Ref<Task> Add(core::Ref<Task> add);
    ~TaskController() override = default;

    void SetDoTaskMethod(DoTaskDelegate method) { DoTask = std::move(method); }

    const core::Ref<Task>& First() const { return first_; }
    core::Ref<ui::Id> FirstId() const;
    bool Empty() const { return !first_; }
    core::Ref<Task> Last() const;
    // Tasks of the top sequence; children are not counted.
    int32_t GetTotal() const;

    void BeginInsert() { beginInsert_ = true; }
    // Tasks added until EndChilds form a new child sequence under the cursor.
    void BeginChilds();
    void EndChilds();
    // Ends the task's own action; it leaves its sequence once its children
    // are done.
    void Remove(Task& task);

    // Depth first: a task, then its child sequences, then the next task.
    core::Ref<Task> Search(int32_t id) const { return Search(first_, id); }
    core::Ref<Task> Search(const core::Ref<Task>& task, int32_t id) const;
    core::JArray<core::Ref<Task>> SearchAll(int32_t id) const;
    void SearchAll(const core::Ref<Task>& task, int32_t id,
                   std::vector<core::Ref<Task>>& list) const;

    // Once per frame.
    void Update();
    // One step of the task and its children; true when it is done.
    bool Update(const core::Ref<Task>& task);

    core::String ToString() const override;

    DoTaskDelegate DoTask;

  private:
    core::Ref<Task> first_;
    core::Ref<Task> pointer_;
    std::vector<core::Ref<Task>> stack_;
    bool beginInsert_ = false;
};

}  // namespace tovel::vanta::task
