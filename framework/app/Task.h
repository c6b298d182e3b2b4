#pragma once
// One action of the task tree: an id that says what it does, parameters, a
// frame counter and an optional paint record. Tasks chain into sequences
// through Next (only the head runs) and hold child sequences that run side by
// side under them; TaskController steps the tree once per frame.

#include <cstdint>
#include <functional>
#include <typeinfo>
#include <vector>

#include "framework/app/Id.h"
#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/Point.h"
#include "framework/core/String.h"
#include "framework/serial/ISerializable.h"
#include "framework/serial/XNumber.h"

namespace tovel::vanta::task {

class Task;

// Splits a task's running time into consecutive phases of fixed frame counts:
// a handler calls Check (a), Check (b), ... in order, and exactly one of them
// is true in each frame, with Frame counted from the start of its phase.
class TaskFrameChecker {
  public:
    void Init(Task& task);
    // True while the task is within this phase (for length 0: only in the
    // frame in which the phase begins).
    bool Check(int32_t length);
    // True from this phase's first frame on (length 0: as Check).
    bool End(int32_t length);
    // The task has run past every phase tested in this step.
    bool IsFinished() const;
    operator int32_t() const { return Frame; }

    Task* task_ = nullptr;
    int32_t frame_ = 0;
    int32_t Frame = 0;
    int32_t Length = 0;

  private:
    int32_t Advance(int32_t length);
};

class Task : public core::Object, public util::ISerializable {
  public:
    // A drawing record a handler may keep with its task.
    class PaintInfo : public core::Object, public util::ISerializable {
      public:
        explicit PaintInfo(bool autoReset) : AutoReset(autoReset) {}

        // Pos (0, 0, 0) and every number -1; Args and AutoReset stay.
        void Reset();
        void SetSeb(int32_t seb, int32_t frame) {
            Seb = seb;
            Frame = frame;
        }
        PaintInfo& SetArgs(core::JArray<int32_t> args) {
            Args = args;
            return *this;
        }

        void Serialize(java::io::OutputStream& stream) override;
        void Deserialize(java::io::InputStream& stream) override;

        type::PointF Pos;
        int32_t Seb = -1;
        int32_t Frame = -1;
        int32_t Dir = -1;
        int32_t State = -1;
        core::JArray<int32_t> Args;
        // Cleared at every step of the task.
        bool AutoReset;
    };

    Task();
    Task(core::Ref<ui::Id> id, const core::JArray<int32_t>& param);
    Task(core::Ref<ui::Id> id, const core::JArray<int32_t>& ints,
         const core::JArray<int64_t>& longs, core::JArray<float> floats,
         core::JArray<core::String> strs, core::Ref<core::Object> option);
    ~Task() override;

    // The integer parameters as plain ints.
    int32_t operator[](int32_t index) const { return I[index]; }
    int32_t Get(int32_t index) const { return I[index]; }
    void Set(int32_t index, int32_t value) { I[index] = secure::XInt(value); }
    int32_t Length() const { return I.Length(); }
    TaskFrameChecker& FrameChecker() { return frameChecker_; }

    // The id's value; a task without an id counts as done.
    int32_t IdValue() const { return Id ? Id->GetValue() : -1; }

    core::String ToString() const override;

    // The rest of the sequence (Next) is written and read with the task.
    void Serialize(java::io::OutputStream& stream) override;
    void Deserialize(java::io::InputStream& stream) override;

    // Makes a serialisable class known to the tree's records under its full
    // name, so that an Opt of that class survives Serialize and Deserialize.
    // T derives from core::Object and util::ISerializable and is default
    // constructible.
    template <class T>
    static void RegistOptionType(const core::String& fullName) {
        RegistOptionType(typeid(T), fullName,
                         [] { return core::Ref<core::Object>(core::New<T>()); });
    }
    static void RegistOptionType(const std::type_info& type, const core::String& fullName,
                                 std::function<core::Ref<core::Object>()> make);

    core::Ref<ui::Id> Id;
    int32_t Frame = -1;
    int32_t Count = -1;
    core::JArray<secure::XInt> I;
    core::JArray<secure::XLong> L;
    core::JArray<float> F;
    core::JArray<core::String> S;
    core::Ref<core::Object> Opt;
    core::Ref<Task> Next;
    std::vector<core::Ref<Task>> Childs;
    core::Ref<PaintInfo> Paint;

  private:
    friend class TaskController;

    void WriteHead(java::io::OutputStream& stream);
    void WriteTail(java::io::OutputStream& stream);
    void ReadHead(java::io::InputStream& stream);
    void ReadTail(java::io::InputStream& stream, int32_t depth);
    void Read(java::io::InputStream& stream, int32_t depth);

    TaskFrameChecker frameChecker_;
};

}  // namespace tovel::vanta::task
