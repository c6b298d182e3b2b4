// The task tree: stepping order, cursors and child groups, phases, searches
// and the stored record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/Id.h"
#include "framework/app/Task.h"
#include "framework/app/TaskController.h"
#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/serial/StreamUtil.h"

namespace {

using core::New;
using core::Ref;
using core::String;
using tovel::vanta::task::Task;
using tovel::vanta::task::TaskController;
using tovel::vanta::ui::Id;
using tovel::vanta::ui::IdType;
using tovel::vanta::util::StreamUtil;

const IdType& Ids() {
    static IdType t(String(u"game.TaskIds"));
    return t;
}

Ref<Id> MakeId(int32_t v) {
    return New<Id>(v, &Ids());
}

Ref<Task> MakeTask(int32_t id) {
    return New<Task>(MakeId(id), core::JArray<int32_t>{id * 10});
}

// Ids of the top sequence, children in braces after their parent.
std::string Shape(const Ref<Task>& first) {
    std::string out;
    for (Task* t = first.get(); t != nullptr; t = t->Next.get()) {
        if (!out.empty())
            out += ' ';
        out += std::to_string(t->IdValue());
        for (const Ref<Task>& c : t->Childs)
            out += "{" + Shape(c) + "}";
    }
    return out;
}

// Finishes a task once it has run as many frames as its first parameter
// says (0 for none); records every call as "id@frame".
struct Script {
    std::vector<std::string> calls;
    TaskController::DoTaskDelegate Handler() {
        return [this](TaskController&, Task& task, bool& finish) {
            calls.push_back(std::to_string(task.IdValue()) + "@" + std::to_string(task.Frame));
            int32_t frames = task.Length() > 1 ? task[1] : 0;
            finish = task.Frame + 1 >= frames;
            return true;
        };
    }
};

Ref<Task> Timed(int32_t id, int32_t frames) {
    return New<Task>(MakeId(id), core::JArray<int32_t>{0, frames});
}

TEST(TaskTree, StepsTheHeadAndMovesOnInTheSameFrame) {
    TaskController plain;
    EXPECT_EQ(plain.GetTotal(), 0);
    EXPECT_EQ(plain.FirstId()->GetValue(), -1);
    plain.Add(MakeTask(1));
    plain.Add(MakeTask(2));
    EXPECT_EQ(plain.GetTotal(), 2);
    plain.Update();  // without a handler every task finishes in its first step
    EXPECT_TRUE(plain.Empty());

    Script script;
    TaskController c(script.Handler());
    c.Add(Timed(1, 1));
    c.Add(Timed(2, 3));
    c.Add(Timed(3, 1));
    c.Update();
    EXPECT_EQ(script.calls, (std::vector<std::string>{"1@0", "2@0"}));
    EXPECT_EQ(c.FirstId()->GetValue(), 2);
    EXPECT_EQ(c.First()->Count, 0);
    c.Update();
    c.Update();
    EXPECT_EQ(script.calls.back(), "3@0");
    EXPECT_TRUE(c.Empty());

    // The first call of a handler sees both counters at 0.
    std::vector<std::pair<int32_t, int32_t>> seen;
    TaskController once([&](TaskController&, Task& task, bool& finish) {
        seen.emplace_back(task.Frame, task.Count);
        finish = true;
        return true;
    });
    once.Add(MakeTask(1));
    once.Update();
    EXPECT_EQ(seen, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}}));
}

TEST(TaskTree, CursorDecidesWhereTasksGo) {
    TaskController c;
    c.Add(MakeTask(1));
    c.Add(MakeTask(2));
    c.BeginInsert();
    c.Add(MakeTask(0));
    c.Add(MakeTask(5));  // after the cursor, which is the front task now
    EXPECT_EQ(Shape(c.First()), "0 5 1 2");
    EXPECT_EQ(c.Last()->IdValue(), 2);
    EXPECT_EQ(c.ToString().ToUtf8(),
              "[0] [TaskIds.Unknown(0),Frame=-1] \n[1] [TaskIds.Unknown(5),Frame=-1] \n"
              "[2] [TaskIds.Unknown(1),Frame=-1] \n[3] [TaskIds.Unknown(2),Frame=-1] ");

    // Tasks a handler adds follow the task being stepped.
    TaskController h([](TaskController& self, Task& task, bool& finish) {
        if (task.IdValue() == 1) {
            self.Add(MakeTask(7));
            self.Add(MakeTask(8));
        }
        finish = task.IdValue() != 2;
        return true;
    });
    h.Add(MakeTask(1));
    h.Add(MakeTask(2));
    h.Update();
    // 1 ran and finished, 7 and 8 ran in the same frame, 2 stays.
    EXPECT_EQ(Shape(h.First()), "2");
    // After the step the cursor is cleared: the next Add goes to the end.
    h.Add(MakeTask(3));
    EXPECT_EQ(Shape(h.First()), "2 3");
    h.Clear();
    EXPECT_TRUE(h.Empty());
    EXPECT_EQ(h.Last(), nullptr);
}

TEST(TaskTree, FramePhases) {
    // Check (10), Check (5), then Check (0) and End (0) at the start of the
    // third phase.
    auto task = New<Task>();
    for (int32_t frame = 0; frame < 18; ++frame) {
        task->Frame = frame;
        auto& fc = task->FrameChecker();
        fc.Init(*task);
        const bool one = fc.Check(10);
        const int32_t inOne = fc;
        const bool two = fc.Check(5);
        const int32_t inTwo = fc;
        const bool mark = fc.Check(0);
        EXPECT_EQ(one, frame < 10) << frame;
        EXPECT_EQ(two, frame >= 10 && frame < 15) << frame;
        EXPECT_EQ(mark, frame == 15) << frame;
        if (one) {
            EXPECT_EQ(inOne, frame);
        }
        if (two) {
            EXPECT_EQ(inTwo, frame - 10);
        }
        EXPECT_EQ(fc.IsFinished(), frame >= 15) << frame;
        fc.Init(*task);
        EXPECT_EQ(fc.End(10), true) << frame;
        EXPECT_EQ(fc.End(5), frame >= 10) << frame;
        EXPECT_EQ(fc.End(0), frame == 15) << frame;
    }
}

TEST(TaskTree, ChildGroupsRunSideBySide) {
    Script script;
    TaskController c(script.Handler());
    c.Add(Timed(1, 1));
    c.BeginChilds();
    c.Add(Timed(11, 2));
    c.Add(Timed(12, 1));
    c.EndChilds();
    c.BeginChilds();
    c.Add(Timed(21, 1));
    c.EndChilds();
    c.EndChilds();  // nothing left to close
    c.Add(Timed(2, 1));
    EXPECT_EQ(Shape(c.First()), "1{-1 11 12}{-1 21} 2");
    EXPECT_EQ(c.GetTotal(), 2);

    c.Update();
    // Children first, each group from its empty head; the parent's own
    // action is done but it waits for the first group.
    EXPECT_EQ(script.calls, (std::vector<std::string>{"11@0", "21@0", "1@0"}));
    EXPECT_EQ(Shape(c.First()), "-1{11 12} 2");
    // 11 finishes, 12 follows in the same frame and finishes, so the parent
    // leaves and 2 runs at once.
    c.Update();
    EXPECT_EQ(script.calls,
              (std::vector<std::string>{"11@0", "21@0", "1@0", "11@1", "12@0", "2@0"}));
    EXPECT_TRUE(c.Empty());

    // A group opened on an empty controller hangs under an empty first task.
    TaskController e;
    e.BeginChilds();
    e.Add(MakeTask(4));
    EXPECT_EQ(Shape(e.First()), "-1{-1 4}");
}

TEST(TaskTree, RemoveLetsChildrenFinish) {
    Script script;
    TaskController c(script.Handler());
    c.Add(Timed(1, 100));
    c.BeginChilds();
    c.Add(Timed(11, 3));
    c.EndChilds();
    c.Update();
    c.Remove(*c.First());
    c.Update();
    EXPECT_EQ(c.GetTotal(), 1);
    c.Update();
    EXPECT_TRUE(c.Empty());
    EXPECT_EQ(script.calls, (std::vector<std::string>{"11@0", "1@0", "11@1", "11@2"}));
}

TEST(TaskTree, SearchIsDepthFirst) {
    TaskController c;
    c.Add(MakeTask(5));
    c.BeginChilds();
    c.Add(MakeTask(7));
    c.BeginChilds();
    c.Add(MakeTask(5));
    c.EndChilds();
    c.EndChilds();
    c.Add(MakeTask(5));
    auto all = c.SearchAll(5);
    ASSERT_EQ(all.Length(), 3);
    EXPECT_EQ(all[0], c.First());
    EXPECT_EQ(all[1], c.First()->Childs[0]->Next->Childs[0]->Next);
    EXPECT_EQ(all[2], c.First()->Next);
    EXPECT_EQ(c.Search(7), c.First()->Childs[0]->Next);
    EXPECT_EQ(c.Search(c.First()->Next, 7), nullptr);
    EXPECT_EQ(c.Search(9), nullptr);
}

TEST(TaskTree, HandlerFailureReachesTheCaller) {
    TaskController c([](TaskController&, Task& task, bool&) -> bool {
        if (task.IdValue() == 1)
            throw core::InvalidOperationException(String(u"boom"));
        return true;
    });
    c.Add(MakeTask(1));
    std::vector<std::string> log;
    const bool print = tovel::common::cfg::Config::PRINT;
    tovel::common::cfg::Config::PRINT = true;
    auto saved = core::Hooks::Get().debugLog;
    core::Hooks::Get().debugLog = [&](const String& line) { log.push_back(line.ToUtf8()); };
    EXPECT_THROW(c.Update(), core::InvalidOperationException);
    core::Hooks::Get().debugLog = saved;
    tovel::common::cfg::Config::PRINT = print;
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("タスクの実行に失敗しました:[TaskIds.Unknown(1),Frame=0]  : "),
              std::string::npos)
        << log[0];
    EXPECT_NE(log[0].find("boom"), std::string::npos) << log[0];
    // The cursor was cleared: a new task goes to the end.
    c.Add(MakeTask(2));
    EXPECT_EQ(Shape(c.First()), "1 2");
}

// An option the record can carry once its class is registered.
class Note : public core::Object, public tovel::vanta::util::ISerializable {
  public:
    void Serialize(java::io::OutputStream& s) override { StreamUtil::WriteString(s, text); }
    void Deserialize(java::io::InputStream& s) override { text = StreamUtil::ReadString(s); }
    String text;
};
class Unregistered : public Note {};
class Plain : public core::Object {};

core::ByteArray Write(TaskController& c) {
    java::io::ByteArrayOutputStream out;
    c.Serialize(out);
    return out.ToByteArray();
}

void Read(TaskController& c, const core::ByteArray& bytes) {
    java::io::ByteArrayInputStream in(bytes, 0, bytes.size());
    c.Deserialize(in);
}

TEST(TaskTree, RecordRoundTrip) {
    Task::RegistOptionType<Note>(String(u"game.Note"));
    TaskController c;
    auto note = New<Note>();
    note->text = String(u"メモ");
    auto full =
        New<Task>(MakeId(3), core::JArray<int32_t>{1, -2}, core::JArray<int64_t>{int64_t(1) << 40},
                  core::JArray<float>{0.5f}, core::JArray<String>{String(u"a"), String()}, note);
    full->Frame = 4;
    full->Count = 9;
    full->Paint = New<Task::PaintInfo>(false);
    full->Paint->Pos = tovel::vanta::type::PointF(1.5f, 2, 3);
    full->Paint->SetSeb(6, 7);
    full->Paint->Dir = 2;
    c.Add(full);
    c.BeginChilds();
    c.Add(New<Task>(MakeId(31), core::JArray<int32_t>(), nullptr, nullptr, nullptr, New<Plain>()));
    c.Add(New<Task>(MakeId(32), core::JArray<int32_t>(), nullptr, nullptr, nullptr,
                    New<Unregistered>()));
    c.EndChilds();
    c.Add(MakeTask(4));
    core::ByteArray bytes = Write(c);

    TaskController back;
    Read(back, bytes);
    EXPECT_EQ(Shape(back.First()), "3{-1 31 32} 4");
    const Ref<Task>& t = back.First();
    EXPECT_EQ(t->Frame, 4);
    EXPECT_EQ(t->Count, 9);
    ASSERT_EQ(t->Length(), 2);
    EXPECT_EQ(t->Get(1), -2);
    EXPECT_EQ(t->L[0].Value(), int64_t(1) << 40);
    EXPECT_EQ(t->F[0], 0.5f);
    EXPECT_EQ(t->S[0].ToUtf8(), "a");
    EXPECT_TRUE(t->S[1].IsNull());
    auto opt = core::As<Note>(t->Opt);
    ASSERT_TRUE(opt);
    EXPECT_EQ(opt->text.ToUtf8(), "メモ");
    ASSERT_TRUE(t->Paint);
    EXPECT_EQ(t->Paint->Pos.X, 1.5f);
    EXPECT_EQ(t->Paint->Seb, 6);
    EXPECT_EQ(t->Paint->Frame, 7);
    EXPECT_EQ(t->Paint->Dir, 2);
    EXPECT_EQ(t->Paint->State, -1);
    EXPECT_FALSE(t->Paint->AutoReset);
    EXPECT_TRUE(t->Paint->Args.IsNull());
    // Options that cannot be read back are dropped.
    EXPECT_EQ(t->Childs[0]->Next->Opt, nullptr);
    EXPECT_EQ(t->Childs[0]->Next->Next->Opt, nullptr);
    EXPECT_EQ(t->Next->Get(0), 40);
    EXPECT_EQ(t->Next->Paint, nullptr);
    // Written again, the record is the same.
    core::ByteArray again = Write(back);
    EXPECT_EQ(std::vector<uint8_t>(again.begin(), again.end()),
              std::vector<uint8_t>(bytes.begin(), bytes.end()));

    // An option whose type name is not registered fails the read.
    auto names = core::Hooks::Get().textTableGet;
    core::Hooks::Get().textTableGet = [](int32_t) { return String(u"game.Unknown"); };
    TaskController unknown;
    EXPECT_THROW(Read(unknown, bytes), core::IOException);
    core::Hooks::Get().textTableGet = names;

    // An empty record leaves the tree as it was.
    TaskController empty;
    Read(back, Write(empty));
    EXPECT_EQ(back.GetTotal(), 2);
}

TEST(TaskTree, DamagedRecordsFailCleanly) {
    TaskController c;
    c.Add(MakeTask(1));
    c.Add(MakeTask(2));
    core::ByteArray bytes = Write(c);
    for (int32_t cut : {1, 10, bytes.size() / 2, bytes.size() - 1}) {
        TaskController back;
        EXPECT_THROW(Read(back, core::JArray<uint8_t>::CopyOf(bytes.data(), cut)),
                     core::IOException)
            << cut;
    }

    // A task with no id whose int array claims two billion entries.
    java::io::ByteArrayOutputStream out;
    StreamUtil::WriteBoolean(out, true);   // controller: a first task
    StreamUtil::WriteBoolean(out, false);  // no id
    StreamUtil::WriteInt(out, 0);
    StreamUtil::WriteInt(out, 0);
    StreamUtil::WriteInt(out, 2000000000);
    TaskController huge;
    EXPECT_THROW(Read(huge, out.ToByteArray()), core::IOException);

    // Children nested far deeper than any tree.
    java::io::ByteArrayOutputStream deep;
    StreamUtil::WriteBoolean(deep, true);
    for (int i = 0; i < 100000; ++i) {
        StreamUtil::WriteBoolean(deep, false);
        for (int k = 0; k < 2; ++k)
            StreamUtil::WriteInt(deep, 0);
        for (int k = 0; k < 4; ++k)
            StreamUtil::WriteInt(deep, -1);
        StreamUtil::WriteBoolean(deep, false);  // no option
        StreamUtil::WriteBoolean(deep, false);  // no next
        StreamUtil::WriteInt(deep, 1);          // one child, which follows
    }
    TaskController nested;
    EXPECT_THROW(Read(nested, deep.ToByteArray()), core::IOException);
}

TEST(TaskTree, LongSequences) {
    TaskController c;
    const Ref<Id> ids[] = {MakeId(1), MakeId(2), MakeId(3)};
    for (int i = 0; i < 100000; ++i)
        c.Add(New<Task>(ids[i % 3], core::JArray<int32_t>{i}));
    EXPECT_EQ(c.GetTotal(), 100000);
    core::ByteArray bytes = Write(c);
    TaskController back;
    Read(back, bytes);
    EXPECT_EQ(back.GetTotal(), 100000);
    EXPECT_EQ(back.Last()->Get(0), 99999);
    c.Clear();  // released one by one
    back.Update();
    EXPECT_TRUE(back.Empty());
}

}  // namespace
