/*
 * Implements the phase arithmetic that handlers use to split a task's running time, and the binary
 * record of a task tree. A sequence is written as all its heads followed by all its tails in
 * reverse order, and the reader walks the same path, so every write needs its matching read in the
 * same place. Options of arbitrary classes go through a process-wide registry that maps a class to
 * its name for writing and the name to a maker for reading. A record that breaks the format's
 * rules raises an IOException.
 */
#include "framework/app/Task.h"

#include <map>
#include <mutex>
#include <typeindex>
#include <utility>

#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/serial/StreamUtil.h"

namespace tovel::vanta::task {

using util::StreamUtil;

namespace {

// Child sequences nest this deep at most in a record; deeper nesting in a
// damaged record would exhaust the stack while reading.
constexpr int32_t kMaxChildDepth = 256;

// Names serve writing and makers serve reading; the one lock covers both maps.
struct OptionTypes {
    std::mutex lock;
    std::map<std::type_index, core::String> names;
    std::map<core::String, std::function<core::Ref<core::Object>()>> makers;
};

OptionTypes& Options() {
    // Built on first call, so a class may be registered while other static objects are still being
    // constructed.
    static OptionTypes types;
    return types;
}

// typeid looks at the object's real class, so a subclass of a registered class is not found unless
// it is registered itself. The null string means unregistered.
core::String OptionName(const core::Object& obj) {
    OptionTypes& t = Options();
    std::lock_guard g(t.lock);
    auto it = t.names.find(std::type_index(typeid(obj)));
    return it == t.names.end() ? core::String() : it->second;
}

core::Ref<core::Object> MakeOption(const core::String& name) {
    OptionTypes& t = Options();
    std::lock_guard g(t.lock);
    auto it = t.makers.find(name);
    // The maker runs with the lock held, and the mutex is not recursive: an option's constructor
    // must not register option types.
    return it == t.makers.end() ? core::Ref<core::Object>() : it->second();
}

[[noreturn]] void Damaged(std::u16string_view what) {
    throw core::IOException(core::String(u"damaged task record: ") + core::String(what));
}

// -1 stands for a null array; values are read one by one, so a damaged count
// cannot make a large allocation ahead of the data.
template <class T, class ReadOne>
core::JArray<T> ReadArray(java::io::InputStream& stream, ReadOne readOne) {
    int32_t count = StreamUtil::ReadInt(stream);
    if (count == -1)
        return core::JArray<T>();
    if (count < 0)
        Damaged(u"negative array length");
    std::vector<T> items;
    for (int32_t i = 0; i < count; ++i)
        items.push_back(readOne());
    // The array is allocated only here, once all count values have really been read.
    core::JArray<T> out(count);
    for (int32_t i = 0; i < count; ++i)
        out.data()[i] = std::move(items[size_t(i)]);
    return out;
}

template <class T, class WriteOne>
void WriteArray(java::io::OutputStream& stream, const core::JArray<T>& a, WriteOne writeOne) {
    if (a.IsNull()) {
        // Keeps a null array apart from an empty one, which is written as length 0.
        StreamUtil::WriteInt(stream, int32_t(-1));
        return;
    }
    StreamUtil::WriteInt(stream, a.Length());
    for (const T& v : a)
        writeOne(v);
}

}  // namespace

// --- TaskFrameChecker

void TaskFrameChecker::Init(Task& task) {
    // Must run at each step before the first phase test, since the tests use up frame_ and add to
    // Length.
    task_ = &task;
    Length = 0;
    frame_ = task.Frame;
}

// Returns the frame counted from the start of this phase and moves frame_ on to the next. With the
// task at frame 7 and two phases of 5, the first call returns 7 and leaves 2; the second returns
// 2, and Length is then 10.
int32_t TaskFrameChecker::Advance(int32_t length) {
    int32_t f = frame_;
    frame_ = f - length;
    Frame = f;
    Length += length;
    return f;
}

bool TaskFrameChecker::Check(int32_t length) {
    int32_t f = Advance(length);
    // A negative f means the phase has not begun, and f >= length that it is over. Length 0 has no
    // frames of its own, so it shares the first frame of the phase after it.
    return length == 0 ? f == 0 : 0 <= f && f < length;
}

bool TaskFrameChecker::End(int32_t length) {
    int32_t f = Advance(length);
    return length == 0 ? f == 0 : f >= 0;
}

bool TaskFrameChecker::IsFinished() const {
    // Length is the sum of the phases tested so far in this step, so this belongs after the last
    // test. For two phases of 5 it turns true at frame 10.
    return task_ != nullptr && task_->Frame >= Length;
}

// --- Task::PaintInfo

void Task::PaintInfo::Reset() {
    Pos = type::PointF(0, 0, 0);
    Seb = Frame = Dir = State = -1;
}

void Task::PaintInfo::Serialize(java::io::OutputStream& stream) {
    StreamUtil::WriteFloat(stream, Pos.X);
    StreamUtil::WriteFloat(stream, Pos.Y);
    StreamUtil::WriteFloat(stream, Pos.H);
    StreamUtil::WriteInt(stream, Seb);
    StreamUtil::WriteInt(stream, Frame);
    StreamUtil::WriteInt(stream, Dir);
    StreamUtil::WriteInt(stream, State);
    WriteArray(stream, Args, [&](int32_t v) { StreamUtil::WriteInt(stream, v); });
    StreamUtil::WriteBoolean(stream, AutoReset);
}

void Task::PaintInfo::Deserialize(java::io::InputStream& stream) {
    // Read into locals first, because C++ leaves the evaluation order of function arguments open
    // and the stream order is fixed.
    float x = StreamUtil::ReadFloat(stream);
    float y = StreamUtil::ReadFloat(stream);
    float h = StreamUtil::ReadFloat(stream);
    Pos = type::PointF(x, y, h);
    Seb = StreamUtil::ReadInt(stream);
    Frame = StreamUtil::ReadInt(stream);
    Dir = StreamUtil::ReadInt(stream);
    State = StreamUtil::ReadInt(stream);
    Args = ReadArray<int32_t>(stream, [&] { return StreamUtil::ReadInt(stream); });
    AutoReset = StreamUtil::ReadBoolean(stream);
}

// --- Task

Task::Task() : Id(ui::Id::Empty()) {}

Task::Task(core::Ref<ui::Id> id, const core::JArray<int32_t>& param) : Id(std::move(id)) {
    I = secure::XInt::ToArray(param);
}

Task::Task(core::Ref<ui::Id> id, const core::JArray<int32_t>& ints,
           const core::JArray<int64_t>& longs, core::JArray<float> floats,
           core::JArray<core::String> strs, core::Ref<core::Object> option)
    : Id(std::move(id)), F(std::move(floats)), S(std::move(strs)), Opt(std::move(option)) {
    I = secure::XInt::ToArray(ints);
    L = secure::XLong::ToArray(longs);
}

Task::~Task() {
    // Unlink a long sequence one task at a time rather than by nested
    // destructors, which would run out of stack.
    core::Ref<Task> next = std::move(Next);
    // A count of 1 means that only this loop still holds the task. With another owner the rest of
    // the sequence lives on, so the unlinking stops there.
    while (next && next->RefCount() == 1) {
        // Next is emptied before the task is released, so its destructor finds nothing to follow.
        core::Ref<Task> after = std::move(next->Next);
        next = std::move(after);
    }
}

core::String Task::ToString() const {
    core::StringBuilder sb;
    sb.Append(u"[").Append(Id ? Id->ToString() : core::String(u"null")).Append(u",Frame=");
    sb.Append(Frame).Append(u"] ");
    return sb.ToString();
}

void Task::RegistOptionType(const std::type_info& type, const core::String& fullName,
                            std::function<core::Ref<core::Object>()> make) {
    OptionTypes& t = Options();
    std::lock_guard g(t.lock);
    // Registering a class again under another name changes what is written, while the maker under
    // the old name stays and older records can still be read.
    t.names[std::type_index(type)] = fullName;
    t.makers[fullName] = std::move(make);
}

void Task::WriteHead(java::io::OutputStream& stream) {
    StreamUtil::WriteBoolean(stream, bool(Id));
    if (Id)
        Id->Serialize(stream);
    StreamUtil::WriteInt(stream, Frame);
    StreamUtil::WriteInt(stream, Count);
    WriteArray(stream, I, [&](const secure::XInt& v) { StreamUtil::WriteInt(stream, v.Value()); });
    WriteArray(stream, L,
               [&](const secure::XLong& v) { StreamUtil::WriteLong(stream, v.Value()); });
    WriteArray(stream, F, [&](float v) { StreamUtil::WriteFloat(stream, v); });
    WriteArray(stream, S, [&](const core::String& v) { StreamUtil::WriteString(stream, v); });
    // Only an option of a registered serialisable class can be read back.
    auto* serial = dynamic_cast<util::ISerializable*>(Opt.get());
    // Null for a missing option, one that is not serialisable, or one of an unregistered class.
    // The option is then left out and reads back as null.
    core::String name = serial ? OptionName(*Opt) : core::String();
    StreamUtil::WriteBoolean(stream, !name.IsNull());
    if (!name.IsNull()) {
        // The name is stored as its number in the text table, so reading needs a table that gives
        // the same name for that number.
        StreamUtil::WriteInt(stream, core::Hooks::Get().textTableRegist(name));
        StreamUtil::WriteBoolean(stream, true);
        serial->Serialize(stream);
    }
}

void Task::WriteTail(java::io::OutputStream& stream) {
    StreamUtil::WriteInt(stream, int32_t(Childs.size()));
    // Each child writes its whole sequence, so the count is of child sequences, not of tasks.
    for (const core::Ref<Task>& child : Childs)
        child->Serialize(stream);
    StreamUtil::WriteBoolean(stream, bool(Paint));
    if (Paint)
        Paint->Serialize(stream);
}

// The sequence is written head by head (each with its Next flag), then the
// children and paint records from the last task back to the first: the
// nesting of the record without nesting calls along the sequence.
void Task::Serialize(java::io::OutputStream& stream) {
    std::vector<Task*> chain;
    for (Task* t = this; t != nullptr; t = t->Next.get()) {
        t->WriteHead(stream);
        // For A, B, C the record runs head A, true, head B, true, head C, false, then the tails of
        // C, B and A.
        StreamUtil::WriteBoolean(stream, bool(t->Next));
        chain.push_back(t);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->WriteTail(stream);
}

void Task::ReadHead(java::io::InputStream& stream) {
    if (StreamUtil::ReadBoolean(stream)) {
        auto id = core::New<ui::Id>();
        id->Deserialize(stream);
        Id = id;
    } else {
        Id = nullptr;
    }
    Frame = StreamUtil::ReadInt(stream);
    Count = StreamUtil::ReadInt(stream);
    I = ReadArray<secure::XInt>(stream, [&] { return secure::XInt(StreamUtil::ReadInt(stream)); });
    L = ReadArray<secure::XLong>(stream,
                                 [&] { return secure::XLong(StreamUtil::ReadLong(stream)); });
    F = ReadArray<float>(stream, [&] { return StreamUtil::ReadFloat(stream); });
    S = ReadArray<core::String>(stream, [&] { return StreamUtil::ReadString(stream); });
    // Cleared first, since the task being read into may already hold an option.
    Opt = nullptr;
    if (StreamUtil::ReadBoolean(stream)) {
        core::String name = core::Hooks::Get().textTableGet(StreamUtil::ReadInt(stream));
        if (StreamUtil::ReadBoolean(stream)) {
            core::Ref<core::Object> opt = name.IsNull() ? nullptr : MakeOption(name);
            // The cast also yields null for a null name or one without a maker. The option's data
            // cannot be skipped, as its length is not recorded, so reading stops here.
            auto* serial = dynamic_cast<util::ISerializable*>(opt.get());
            if (serial == nullptr)
                Damaged(u"unknown option type");
            serial->Deserialize(stream);
            Opt = opt;
        }
    }
}

void Task::ReadTail(java::io::InputStream& stream, int32_t depth) {
    int32_t count = StreamUtil::ReadInt(stream);
    std::vector<core::Ref<Task>> childs;
    for (int32_t i = 0; i < count; ++i) {
        // Tested per child, so a task at depth 256 is accepted as long as it has no children.
        // Depth grows with child nesting only, not along a sequence.
        if (depth >= kMaxChildDepth)
            Damaged(u"children nested too deep");
        auto child = core::New<Task>();
        child->Read(stream, depth + 1);
        childs.push_back(child);
    }
    // The old children are replaced only after all the new ones have been read.
    Childs = std::move(childs);
    Paint = nullptr;
    if (StreamUtil::ReadBoolean(stream)) {
        // The true is a placeholder; Deserialize overwrites AutoReset.
        auto paint = core::New<PaintInfo>(true);
        paint->Deserialize(stream);
        Paint = paint;
    }
}

void Task::Read(java::io::InputStream& stream, int32_t depth) {
    std::vector<Task*> chain;
    Task* t = this;
    for (;;) {
        t->ReadHead(stream);
        // The raw pointers stay valid because each task is held by the Next of the one before it.
        chain.push_back(t);
        if (!StreamUtil::ReadBoolean(stream)) {
            t->Next = nullptr;
            break;
        }
        t->Next = core::New<Task>();
        t = t->Next.get();
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->ReadTail(stream, depth);
}

void Task::Deserialize(java::io::InputStream& stream) {
    Read(stream, 0);
}

}  // namespace tovel::vanta::task
