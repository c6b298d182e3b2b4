/*
 * Lists loading jobs, runs the unfinished ones and keeps how each ended. The field forms of Add
 * resolve their designation through GetField first, so a bad one fails when the job is added, not
 * when it runs. StartLoading passes each queued task to CallBack, which calls Execute and stores
 * the outcome in the task, where Progress and the final rethrow read it.
 */
#include "framework/core/ResourceLoader.h"

#include <thread>

#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"

namespace tovel::vanta::util {

using core::Ref;
using core::String;

LoadTask::LoadTask(Ref<MemberInfo> fieldInfo, int32_t resRecord, Ref<core::Object> obj,
                   Ref<core::Object> res)
    : Object(std::move(obj)),
      FieldInfo(std::move(fieldInfo)),
      ResRecord(resRecord),
      Resource(std::move(res)) {}

LoadTask::LoadTask(Ref<MemberInfo> fieldInfo, String resDirectory, Ref<core::Object> obj,
                   Ref<core::Object> res)
    : Object(std::move(obj)),
      FieldInfo(std::move(fieldInfo)),
      ResDirectory(std::move(resDirectory)),
      Resource(std::move(res)) {}

LoadTask::LoadTask(TaskMethod method, String name)
    : Name(std::move(name)), Method(std::move(method)) {}

void LoadTask::Execute() {
    if (FieldInfo) {
        core::Object* target = FieldInfo->IsStatic() ? nullptr : Object.get();
        // A field that already holds a value ends the job normally, so CallBack marks it Complete
        // without loading.
        if (FieldInfo->GetValue(target))
            return;
        // The new set is made only when there is something to load.
        Ref<core::Object> res = Resource ? Resource : core::Hooks::Get().newResourceManager();
        IResourceSet& set = *core::Cast<IResourceSet>(res);
        if (ResRecord == -1) {
            set.Load(ResDirectory, 3);
        } else {
            set.Load(core::Hooks::Get().readRecord(1, ResRecord), 3);
        }
        // Set only after Load returns: if Load throws, the field stays empty and a later run tries
        // again.
        FieldInfo->SetValue(target, res);
    } else if (Method) {
        Method(Name);
    }
}

void ResourceLoader::Add(Ref<LoadTask> task) {
    for (auto& listed : tasks_) {
        const bool same = !task->Name.IsNull()
                              ? listed->Name == task->Name
                              : listed->Name.IsNull() && listed->FieldInfo == task->FieldInfo;
        if (same) {
            // The new job takes the old one's place in the running order and brings its own state,
            // so a fresh task runs even if the old one was Complete.
            listed = std::move(task);
            return;
        }
    }
    tasks_.push_back(std::move(task));
}

void ResourceLoader::Add(LoadTask::TaskMethod method, String name) {
    Add(core::New<LoadTask>(std::move(method), std::move(name)));
}

void ResourceLoader::Add(const FieldDesignation& e, int32_t resRecord, Ref<core::Object> obj,
                         Ref<core::Object> res) {
    // Looked up before obj is moved into the task.
    Ref<MemberInfo> field = GetField(obj, e);
    Add(core::New<LoadTask>(std::move(field), resRecord, std::move(obj), std::move(res)));
}

void ResourceLoader::Add(const FieldDesignation& e, String resName, Ref<core::Object> obj) {
    Ref<MemberInfo> field = GetField(obj, e);
    Add(core::New<LoadTask>(std::move(field), std::move(resName), std::move(obj), nullptr));
}

Ref<MemberInfo> ResourceLoader::GetField(const Ref<core::Object>& obj, const FieldDesignation& e) {
    const String& text = e.text;
    // In "GameForm.res_" last is 8 and the name is "res_"; a text without a dot is itself the
    // name.
    const int32_t last = text.IsNull() ? -1 : text.LastIndexOf(u'.');
    const String name = last < 0 ? text : text.Substring(last + 1);
    Ref<MemberInfo> field;
    if (Ref<ModuleInfo> module = ReflectionUtil::FindModule(core::Hooks::Get().entryAssembly())) {
        if (Ref<TypeInfo> type = module->FindType(e.declaringType)) {
            field = type->FindField(name, true, false);
            if (!field)
                field = type->FindField(name, false, false);
        }
    }
    if (!field)
        throw core::Exception(String(u"見つかりません"));
    if (!field->IsStatic() && !obj) {
        String holder(u"this");
        if (last >= 0) {
            // The holder is the part just before the field name: in "a.form.res_" last is 6,
            // before is 1, and Substring(2, 4) gives "form".
            const int32_t before = text.Substring(0, last).LastIndexOf(u'.');
            holder = text.Substring(before + 1, last - before - 1);
        }
        throw core::Exception(holder + u" を引数 obj に渡して下さい。");
    }
    return field;
}

int32_t ResourceLoader::Progress() const {
    if (tasks_.empty())
        return 0;
    int32_t complete = 0;
    for (const auto& t : tasks_)
        complete += t->State() == LoadTask::States::Complete;
    // Rounds down, and failed jobs do not count: two Complete and one failed give 66.
    const int32_t percent = complete * 100 / int32_t(tasks_.size());
    return percent > 100 ? 100 : percent;
}

void ResourceLoader::CallBack(LoadTask& task) {
    // An exception leaving the worker's thread function would end the process through
    // std::terminate, so each one is kept in its task and the next job still runs.
    try {
        task.Execute();
        task.state_.store(LoadTask::States::Complete, std::memory_order_release);
    } catch (...) {
        // Stored before the release store, so a thread that sees Failure through State() also sees
        // the error.
        task.error_ = std::current_exception();
        task.state_.store(LoadTask::States::Failure, std::memory_order_release);
    }
}

void ResourceLoader::StartLoading() {
    // One worker of our own runs the jobs in order; the process's shared pool
    // is left as it is, so other loading keeps its threads.
    std::vector<Ref<LoadTask>> queued;
    // Jobs that failed in an earlier call are reset and run again.
    for (const auto& t : tasks_) {
        if (t->State() == LoadTask::States::Complete)
            continue;
        t->error_ = nullptr;
        t->state_.store(LoadTask::States::Loading, std::memory_order_release);
        queued.push_back(t);
    }
    std::thread worker([&queued] {
        for (const auto& t : queued)
            CallBack(*t);
    });
    // The worker uses queued by reference, so it must end before this function does.
    worker.join();
    for (const auto& t : tasks_) {
        if (t->State() == LoadTask::States::Failure)
            std::rethrow_exception(t->error_);
    }
}

}  // namespace tovel::vanta::util
