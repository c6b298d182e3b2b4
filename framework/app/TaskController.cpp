/*
 * Builds a tree of tasks and steps it once per frame. One insertion point, pointer_, serves both
 * uses: while building it is the task added last, and while a handler runs it is the handler's own
 * task, so tasks added there follow it directly. A task counts as done when its id value is -1,
 * and it leaves the tree during an update once its child sequences are gone too. Handlers may add
 * to or clear the tree while it is being stepped, so the update holds its own references and looks
 * at the tree again after each call.
 */
#include "framework/app/TaskController.h"

#include "framework/core/Exception.h"
#include "framework/core/Log.h"
#include "framework/serial/StreamUtil.h"

namespace tovel::vanta::task {

using util::StreamUtil;

core::Ref<ui::Id> TaskController::FirstId() const {
    return first_ ? first_->Id : ui::Id::Empty();
}

core::Ref<Task> TaskController::Last() const {
    if (!first_)
        return nullptr;
    Task* t = first_.get();
    while (t->Next)
        t = t->Next.get();
    return core::Ref<Task>(t);
}

int32_t TaskController::GetTotal() const {
    int32_t n = 0;
    for (Task* t = first_.get(); t != nullptr; t = t->Next.get())
        ++n;
    return n;
}

core::Ref<Task> TaskController::Add(core::Ref<Task> add) {
    if (beginInsert_) {
        if (first_)
            add->Next = first_;
        first_ = add;
        beginInsert_ = false;
    } else if (!first_) {
        first_ = add;
    } else if (pointer_) {
        // With A, B linked and A running, adding X and then Y gives A, X, Y, B. The new task's own
        // Next is overwritten, so it should be a single task.
        add->Next = pointer_->Next;
        pointer_->Next = add;
    } else {
        Last()->Next = add;
    }
    pointer_ = add;
    return add;
}

void TaskController::BeginChilds() {
    if (!first_)
        Add(core::New<Task>());
    if (!pointer_)
        pointer_ = first_;
    stack_.push_back(pointer_);
    // A blank task gives the new sequence a head for later Add calls to link behind. Having no id
    // to run, it drops out at the next update.
    auto head = core::New<Task>();
    pointer_->Childs.push_back(head);
    pointer_ = head;
}

void TaskController::EndChilds() {
    if (stack_.empty())
        return;
    // Back to the parent, so the next Add follows it instead of joining its children.
    pointer_ = stack_.back();
    stack_.pop_back();
}

// Only marks the task as done. It stays linked until an update reaches it, and its children still
// run to their end.
void TaskController::Remove(Task& task) {
    task.Id = ui::Id::Empty();
}

void TaskController::Clear() {
    first_ = nullptr;
    pointer_ = nullptr;
}

// Looks at a task, then its children, then its Next, and returns the first match. Only child
// nesting recurses.
core::Ref<Task> TaskController::Search(const core::Ref<Task>& task, int32_t id) const {
    for (Task* t = task.get(); t != nullptr; t = t->Next.get()) {
        if (t->IdValue() == id)
            return core::Ref<Task>(t);
        for (const core::Ref<Task>& child : t->Childs) {
            if (core::Ref<Task> found = Search(child, id))
                return found;
        }
    }
    return nullptr;
}

void TaskController::SearchAll(const core::Ref<Task>& task, int32_t id,
                               std::vector<core::Ref<Task>>& list) const {
    for (Task* t = task.get(); t != nullptr; t = t->Next.get()) {
        if (t->IdValue() == id)
            list.emplace_back(t);
        for (const core::Ref<Task>& child : t->Childs)
            SearchAll(child, id, list);
    }
}

core::JArray<core::Ref<Task>> TaskController::SearchAll(int32_t id) const {
    std::vector<core::Ref<Task>> list;
    SearchAll(first_, id, list);
    core::JArray<core::Ref<Task>> out(int32_t(list.size()));
    for (size_t i = 0; i < list.size(); ++i)
        out.data()[i] = list[i];
    return out;
}

void TaskController::Update() {
    if (!first_)
        return;
    OnBeginTask();
    // Held here: the handler may clear the tree while its task runs.
    core::Ref<Task> head = first_;
    // A finished head makes way at once, so the next task runs in the same frame.
    while (head && Update(head)) {
        // A handler may have cleared the tree or put a task in front; first_ is then already right
        // and must not be overwritten.
        if (first_ == head)
            first_ = head->Next;
        head = first_;
    }
    OnEndTask();
}

bool TaskController::Update(const core::Ref<Task>& taskRef) {
    core::Ref<Task> task = taskRef;
    for (size_t i = 0; i < task->Childs.size();) {
        core::Ref<Task> child = task->Childs[i];
        bool removed = false;
        while (Update(child)) {
            child = child->Next;
            // The handler may have shortened Childs, so the index is tested again before it is
            // used.
            if (i >= task->Childs.size())
                break;
            if (!child) {
                task->Childs.erase(task->Childs.begin() + std::ptrdiff_t(i));
                removed = true;
                break;
            }
            task->Childs[i] = child;
        }
        // After an erase the next sequence has moved into slot i, so i stays.
        if (!removed)
            ++i;
    }
    if (task->IdValue() != -1) {
        pointer_ = task;
        // Frame starts at -1, so the handler first sees 0.
        ++task->Frame;
        ++task->Count;
        if (task->Paint && task->Paint->AutoReset)
            task->Paint->Reset();
        if (DoTask) {
            // Has to follow the increment, because the checker copies Frame.
            task->frameChecker_.Init(*task);
            bool finish = false;
            try {
                DoTask(*this, *task, finish);
            } catch (...) {
                util::Log::Info(core::String(u"タスクの実行に失敗しました:") + task->ToString() +
                                    u" : " + core::ExceptionText(std::current_exception()),
                                nullptr);
                // Otherwise a later Add would still link behind the failed task.
                pointer_ = nullptr;
                throw;
            }
            if (finish)
                task->Id = ui::Id::Empty();
        } else {
            // Without a handler, tasks finish at once.
            task->Id = ui::Id::Empty();
        }
        pointer_ = nullptr;
    }
    // Children keep a finished task in place, including those its handler has just added.
    return task->IdValue() == -1 && task->Childs.empty();
}

core::String TaskController::ToString() const {
    core::StringBuilder sb;
    int32_t index = 0;
    for (Task* t = first_.get(); t != nullptr; t = t->Next.get(), ++index) {
        if (index > 0)
            sb.Append(u'\n');
        sb.Append(u'[').Append(index).Append(u"] ").Append(t->ToString());
    }
    return sb.ToString();
}

void TaskController::Serialize(java::io::OutputStream& stream) {
    StreamUtil::WriteBoolean(stream, bool(first_));
    if (first_)
        first_->Serialize(stream);
}

void TaskController::Deserialize(java::io::InputStream& stream) {
    if (!StreamUtil::ReadBoolean(stream))
        return;
    auto first = core::New<Task>();
    first->Deserialize(stream);
    // Set only after the whole record has been read, so a failed read leaves the current tree.
    first_ = first;
}

}  // namespace tovel::vanta::task
