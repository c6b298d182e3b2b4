// The support transfer through the program's real start-up on the headless
// host, against the reference server's support script: the title's pound
// key held, the screen's rows, uploads resumed after a failed piece,
// downloads of every kind applied only once every block has passed its
// check, the refused codes, the retried delete and the crash report.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app/Dialog.h"
#include "framework/core/Config.h"
#include "framework/core/ConfigSettings.h"
#include "framework/net/Http.h"
#include "game/boot/GamePad.h"
#include "game/boot/Main.h"
#include "game/online/SpForm.h"
#include "game/online/TovelService.h"
#include "game/state/RecordSlots.h"
#include "game/state/SaveStore.h"
#include "tests/game/main/GameRun.h"
#include "tests/server/ReferenceServer.h"
#include "tests/server/SupportScript.h"

namespace sweetshop::test {
namespace {

using core::ByteArray;
using core::String;
using game::online::SpForm;
using tovel::common::cfg::BuildSettings;
using tovel::common::cfg::Config;
using tovel::vanta::ui::Dialog;
namespace support = game::online::support;

// Copies the bytes so that gtest can compare two records by content and print them when they
// differ.
std::vector<uint8_t> Vec(const ByteArray& b) {
    return std::vector<uint8_t>(b.begin(), b.end());
}

// Walks the whole form stack, not just its top, because the game's form counts as open even with
// another form above it. Without a form manager the loop does not start and the answer is false.
bool ShopOpen() {
    auto* m = game::boot::FormManager::GetInstance();
    for (int32_t i = 0; m && i < m->GetFormsNum(); ++i)
        if (m->GetForm(i)->GetId() == AppData::FORMID_GAME)
            return true;
    return false;
}

// A data folder holding a new game saved once, made once per process.
const fs::path& SavedGame(const Assets& assets) {
    // Static, so the folder outlives the first test that asks for it and stays in place for the
    // later ones to copy.
    static Folder folder;
    static bool made = false;
    if (!made) {
        // Set before the run, so a failed start-up is reported once and not repeated by each later
        // test; those then copy whatever the folder holds.
        made = true;
        GameRun run(assets, folder.path);
        EXPECT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_TITLE; }, 20000));
        run.host->Run(100);
        // The name is queued before Return opens the entry, which then finds its answer waiting.
        // The first test expects this same name in the save's row.
        run.host->Phone().AnswerFep({true, "サポート堂"});
        run.Press(host::KeyCode::Return);
        EXPECT_TRUE(run.RunUntil(ShopOpen, 20000));
        game::state::AppData::GetInstance()->SaveGame(false);
        run.host->Run(5);
    }
    return folder.path;
}

// Drives the support screen as a player would. A test calls Start first, since run_ is null until
// then and Run, State and Record all go through it. Open then yields the screen's form, and
// Choose, Answer and Download act on it. What happened is read from three places: the notices
// SpForm collects, the requests the server saw and the records in the store.
class SupportRun : public ::testing::Test {
  protected:
    SupportRun() : server_(tovel::vanta::util::ResourceSettings::QueryKey()) {}

    // The program on a copy of the saved game (or a fresh folder), at its
    // title, its support address on the reference server.
    void Start(bool saved = true) {
        // The test works on its own copy, because it may replace or damage the records and the
        // shared folder must stay as it was saved. Without a save, data_ stays empty and the
        // program starts as on first use.
        if (saved)
            fs::copy(SavedGame(assets_), data_.path, fs::copy_options::recursive);
        run_ = std::make_unique<GameRun>(assets_, data_.path, nullptr, 300, 0, true);
        // Not about friends: the nickname entry is left unanswered.
        ASSERT_TRUE(run_->RunPastNickname([&] { return run_->TopId() == AppData::FORMID_TITLE; }));
        run_->host->Run(100);
        Config::HTTPS = false;
        const std::string segment = BuildSettings().portalAccessSegment.ToUtf8();
        const std::string pid = std::to_string(Config::PID);
        // The path is built from the same segment and product id as the route given to the script
        // below. If the two differed, the requests would not reach the script.
        Config::URL_SP = String::FromUtf8(server_.Origin() + "/" + segment + "/zq" + pid +
                                          "/save.php?&pid=" + pid);
        script_.Attach(server_, server::SupportScript::Route(segment, Config::PID));
        // The notices are kept statically by SpForm, so texts left by an earlier test in this
        // process could otherwise satisfy AskedText here.
        SpForm::ClearNotices();
    }
    // The program is taken down first, while the server and the data folder it works with still
    // exist.
    ~SupportRun() override { run_.reset(); }

    GameRun& Run() { return *run_; }
    AppData& State() { return run_->State(); }
    // Reads from the store rather than from the game's state in memory, so the tests compare what
    // was written. Record 0 is the system record and record 1 the saved game.
    ByteArray Record(int32_t rc) { return State().Store().ReadRecord(0, rc); }

    // The title's pound key held past 80 updates.
    core::Ref<SpForm> Open() {
        // Down at f + 1 and up at f + 90 holds the key for 89 frames, enough for the 80 updates
        // the title asks for.
        const int f = run_->host->FrameCount();
        run_->host->Script().KeyDown(f + 1, host::KeyCode::Hash);
        run_->host->Script().KeyUp(f + 90, host::KeyCode::Hash);
        EXPECT_TRUE(run_->RunUntil([] { return TopSp() != nullptr; }, 200));
        // The form opens while the key is still down. These frames carry the run past the release
        // at f + 90, so the key is up before a test presses another.
        run_->host->Run(95);
        return core::Ref<SpForm>(TopSp());
    }
    // Null when there is no manager, no form, or another kind of form on top. The tests use that
    // last case to notice that a question window has opened over the support screen.
    static SpForm* TopSp() {
        auto* m = game::boot::FormManager::GetInstance();
        return m ? dynamic_cast<SpForm*>(m->GetTopForm().get()) : nullptr;
    }
    void Key(host::KeyCode k) { run_->Press(k); }
    // Row i chosen with the keys.
    void Choose(SpForm& form, int32_t row) {
        // Ten presses bound the search, so a row that cannot be reached ends in the assertion and
        // not in an endless loop. A failed ASSERT leaves this helper alone; the calling test goes
        // on.
        for (int i = 0; i < 10 && form.Select() != row; ++i)
            Key(host::KeyCode::DownArrow);
        ASSERT_EQ(form.Select(), row);
        Key(host::KeyCode::Return);
    }
    // The game's yes/no window on top answered.
    void Answer(bool yes) {
        // Waits until the window covers the support form. A key pressed earlier would go to the
        // form's own rows instead.
        ASSERT_TRUE(run_->RunUntil([] { return TopSp() == nullptr; }, 200));
        // The window starts on yes, so a no needs one step to the right before Return.
        if (!yes)
            Key(host::KeyCode::RightArrow);
        Key(host::KeyCode::Return);
    }
    static std::vector<std::string> Asked() {
        std::vector<std::string> out;
        for (const String& e : SpForm::Notices())
            out.push_back(e.ToUtf8());
        return out;
    }
    bool AskedText(const std::string& text) {
        for (const std::string& e : Asked())
            if (e.find(text) != std::string::npos)
                return true;
        return false;
    }
    std::vector<server::Envelope> SupportRequests() {
        std::vector<server::Envelope> out;
        // Keeps the requests for the support script alone, so other traffic of the running program
        // cannot upset the counts.
        for (const server::Envelope& e : server_.Requests())
            if (e.route.find("save.php") != std::string::npos)
                out.push_back(e);
        return out;
    }
    // The code typed into the entry panel of the last row.
    void Download(SpForm& form, const std::string& code) {
        // The typed code must be queued before the row is chosen, since choosing it opens the
        // entry panel. The row is counted from the end because a crash report puts one more row on
        // the screen.
        run_->host->Phone().AnswerFep({true, code});
        Choose(form, int32_t(form.Commands().size()) - 1);
    }

    Assets assets_;
    Folder data_;
    server::ReferenceServer server_;
    server::SupportScript script_;
    std::unique_ptr<GameRun> run_;
};

TEST_F(SupportRun, TheTitlesPoundKeyOpensTheRowsAndTheSaveIsSentWithARetriedPiece) {
    Start();
    // A log entry to follow through the run: it must appear in the info text as an err= line and
    // be gone once the send has succeeded.
    State().SetSysString(game::state::SYSSAVES_ERROR, String(u"e:old\n"));
    const core::Ref<SpForm> form = Open();
    ASSERT_TRUE(form);
    Run().SavePng("support_rows.png");
    const auto& rows = form->Commands();
    ASSERT_EQ(rows.size(), 3u);  // the save, everything, the code
    // A save that exists fills six cells of its row; the next test sees two cells when there is
    // none.
    ASSERT_EQ(rows[0].size(), 6u);
    EXPECT_EQ(rows[0][3].ToUtf8(), "サポート堂\b");
    EXPECT_EQ(rows[1][1].ToUtf8(), "全てのﾃﾞｰﾀを送信");
    EXPECT_EQ(form->Date().Length(), 19);

    // The info text goes up first, so refusing the second piece lets one through and stops the run
    // at the data file.
    script_.FailUploadOnce(2);
    Choose(*form, 0);
    Answer(true);
    // The pieces' progress shows while the worker runs.
    EXPECT_TRUE(Run().RunUntil([&] { return form->State() == SpForm::STATE_SEND; }, 50));
    Run().SavePng("support_sending.png");
    ASSERT_TRUE(Run().RunUntil([&] { return TopSp() == nullptr; }, 20000));  // the retry question
    const int32_t pieces = form->TaskMax();
    // Just the info was accepted. The refused piece still counts as left, which is what lets the
    // retry begin with it.
    EXPECT_EQ(form->PiecesLeft(), pieces - 1);
    // The text shown to the player must not give away the address of the service.
    EXPECT_EQ(form->ErrorText().ToUtf8().find("save.php"), std::string::npos);
    // Queued before the retry is accepted, because the closing notice is a native dialog that
    // comes up as soon as the last piece is in.
    Run().host->Phone().AnswerDialog(Dialog::BUTTON_OK);
    Answer(true);
    ASSERT_TRUE(Run().RunUntil([&] { return Run().TopId() == AppData::FORMID_TITLE; }, 20000));
    EXPECT_TRUE(AskedText("送信を完了しました"));

    // Info, the refused piece, the same piece again and those after it.
    const auto seen = SupportRequests();
    // One request more than there are pieces, for the one sent twice. With two pieces that makes
    // three requests: the info, the refused piece and its repeat.
    ASSERT_EQ(seen.size(), size_t(pieces + 1));
    EXPECT_EQ(seen[1].params.at("index"), seen[2].params.at("index"));
    for (const auto& e : seen) {
        EXPECT_EQ(e.method, "POST");
        EXPECT_EQ(e.params.at("ver"), "216");
        EXPECT_EQ(e.params.count("folder"), 0u);
        // The date ties the pieces of one send together on the server, so the retried piece must
        // carry the same date as those before the failure.
        EXPECT_EQ(e.params.at("date"), "(" + form->Date().ToUtf8() + ")");
    }
    const std::string date = seen[0].params.at("date");
    EXPECT_EQ(script_.Assembled(date, "save"), Vec(form->DataFile()));
    const std::vector<uint8_t> file = script_.Assembled(date, "save");
    // The checks below read the 11 bytes of header and the record after them, so a shorter file
    // has to stop the test here.
    ASSERT_GT(file.size(), 11u);
    // The header starts with the four letters and holds the kind in byte 6; the record follows
    // from byte 11 on, byte for byte as it is in the store.
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "save");
    EXPECT_EQ(file[6], 0);  // the single save
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 11, file.end()), Vec(Record(1)));
    const std::vector<uint8_t> info = script_.Assembled(date, "info");
    const std::string text(info.begin(), info.end());
    EXPECT_EQ(text.rfind("dev=", 0), 0u) << text;
    // Each entry begins with a line break, so it matches at the start of a line and not somewhere
    // inside another value.
    for (const char* line : {"\nver216,", "\nerr=e:old\n",
                             "\nsave1\nuserId=", "\nfriendId=", "\nthis user has system save=true"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in " << text;
    // The log is emptied after the whole send has gone through, so the same errors are not
    // reported a second time.
    EXPECT_TRUE(State().GetSysString(game::state::SYSSAVES_ERROR).IsEmpty());
    // Native questions that found no queued answer are listed here. The message is evaluated only
    // when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(Run().unanswered.empty()) << Run().unanswered.front();
}

TEST_F(SupportRun, NoToTheRetryDropsThePiecesAndWithoutASaveItsRowDoesNothing) {
    Start(false);
    const core::Ref<SpForm> form = Open();
    ASSERT_TRUE(form);
    ASSERT_EQ(form->Commands()[0].size(), 2u);  // greyed
    Choose(*form, 0);
    // A few frames in which a window would have opened, had the greyed row reacted.
    Run().host->Run(5);
    EXPECT_EQ(TopSp(), form.get());
    EXPECT_EQ(form->State(), SpForm::STATE_MAIN);

    // The first piece is the info itself, so after this refusal the server holds nothing, as the
    // empty list of pieces below confirms.
    script_.FailUploadOnce(1);
    Choose(*form, 1);
    Answer(true);
    ASSERT_TRUE(Run().RunUntil([&] { return TopSp() == nullptr; }, 20000));
    Answer(false);
    Run().host->Run(3);
    EXPECT_EQ(form->State(), SpForm::STATE_MAIN);
    EXPECT_TRUE(script_.Pieces().empty());
    // A new send builds the file again and sends every piece.
    Run().host->Phone().AnswerDialog(Dialog::BUTTON_OK);
    Choose(*form, 1);
    Answer(true);
    ASSERT_TRUE(Run().RunUntil([&] { return Run().TopId() == AppData::FORMID_TITLE; }, 20000));
    ASSERT_EQ(script_.Pieces().size(), 2u);
    EXPECT_EQ(script_.Pieces()[0].file, "info");
    // Byte 6 is the kind: 0 in the file of the single save, 0xFF here for every record, which is
    // -1 in one byte.
    EXPECT_EQ(script_.Pieces()[1].data[6], 0xFF);
}

// What each received file does to the save.
struct Recv {
    const char* name;
    // Kind 0 builds a file with the game record alone. A value without a case of its own, -1 in
    // the table, is handed to BuildDataFile as the kind, with the system and the game record as
    // blocks.
    int kind;     // of the data file; 1 a plain record, 2 a damaged block, 3 an empty file,
                  // 4 every record with an unplayed (empty) slot after the game
    int answer;   // the system question's button, 0 when none is asked
    bool game;    // record 1 replaced
    bool system;  // record 0 replaced
    bool end;     // the application ends
    // A part of the text that one of the notices must contain.
    const char* says;
};

class SupportReceive : public SupportRun, public ::testing::WithParamInterface<Recv> {};

TEST_P(SupportReceive, AReceivedFileIsAppliedOnlyWhenEveryBlockPasses) {
    const Recv& c = GetParam();
    Start();
    // A game record of another shop, and a system record that says so.
    const ByteArray localGame = Record(1), localSystem = Record(0);
    // Loading the local record and changing two fields gives a record that is well formed yet
    // differs in its bytes, so a replaced record can be told from a kept one.
    core::Ref<AppData::Property> other = AppData::NewSaveData();
    other->Load(localGame);
    other->strs[0] = String(u"受信堂");
    other->ints[game::state::SAVEI_YEAR] = 4;
    const ByteArray otherGame = other->ToByteArray();
    core::Ref<AppData::Property> sys = AppData::NewSystemData();
    sys->Load(localSystem);
    // Marks the received system record. The same text read back from the running state shows that
    // the record was loaded as well as written.
    sys->strs[game::state::SYSSAVES_ERROR] = String(u"from support");
    const ByteArray otherSystem = sys->ToByteArray();
    ByteArray file;
    switch (c.kind) {
        case 1:
            file = otherGame;
            break;
        case 2:
            // The system block is whole and only the game block after it is cut to 9 bytes.
            // Writing block by block would already have replaced record 0 by the time the damage
            // showed, so this case demands that both records stay.
            file = support::BuildDataFile(2, support::KIND_ALL,
                                          {otherSystem, ByteArray::CopyOf(otherGame.data(), 9)});
            break;
        case 3:
            file = ByteArray(0);
            break;
        case 4:
            // The empty third block stands for a slot that was not played. It must not be taken
            // for damage, and the game before it must still be applied.
            file = support::BuildDataFile(2, support::KIND_ALL,
                                          {otherSystem, otherGame, ByteArray(0)});
            break;
        case 0:
            file = support::BuildDataFile(2, 0, {otherGame});
            break;
        default:
            file = support::BuildDataFile(2, c.kind, {otherSystem, otherGame});
    }
    script_.PutFile("20270101", Vec(file));
    // Answers are used in the order they are queued: the question about the system data comes
    // first, the closing notice after it.
    if (c.answer)
        Run().host->Phone().AnswerDialog(c.answer);
    Run().host->Phone().AnswerDialog(Dialog::BUTTON_OK);
    const core::Ref<SpForm> form = Open();
    ASSERT_TRUE(form);
    Download(*form, "20270101");
    // Waits for the worker to stop and for the form to be back at its rows or no longer on top.
    // The second half also covers the application's end, when no form is left; the reference held
    // here keeps the form usable even then.
    Run().RunUntil(
        [&] {
            return !form->Running() &&
                   (form->State() == SpForm::STATE_MAIN || TopSp() != form.get());
        },
        20000);
    Run().host->Run(5);
    EXPECT_TRUE(AskedText(c.says)) << ::testing::PrintToString(Asked());
    // Record 1 must equal exactly one of the two versions, so a half-written mixture fails one of
    // these two checks.
    EXPECT_EQ(Vec(Record(1)) == Vec(otherGame), c.game);
    EXPECT_EQ(Vec(Record(1)) == Vec(localGame), !c.game);
    // Asks only whether the received system record was taken over. Equality with the old one is
    // not demanded, because applying a game alone still updates the save's name and date in the
    // system data.
    EXPECT_EQ(Vec(Record(0)) == Vec(otherSystem), c.system);
    if (c.system) {
        // The received system record is the one held now.
        EXPECT_EQ(State().GetSysString(game::state::SYSSAVES_ERROR).ToUtf8(), "from support");
    } else if (c.game) {
        EXPECT_EQ(State().GetSysString(game::state::SYSSAVES_SAVE1_NAME).ToUtf8(), "受信堂");
        // Dividing by 10000 drops the four lower digits and leaves the year put into the record
        // above: 40105 / 10000 gives 4.
        EXPECT_EQ(State().GetSysInt(game::state::SYSSAVEI_SAVE1_DATE) / 10000, 4);
        EXPECT_EQ(State().GetSysInt(game::state::SYSSAVEI_SAVE_EXIST), 1);
    }
    // An ended application has no forms left on the stack, which is how the end is recognised
    // here.
    const int32_t forms = game::boot::FormManager::GetInstance()->GetFormsNum();
    if (c.end)
        EXPECT_EQ(forms, 0);
    else
        EXPECT_GT(forms, 0);
    // Deleted once it was whole here, whatever became of it.
    EXPECT_FALSE(script_.HasFile("20270101"));
    EXPECT_TRUE(Run().unanswered.empty()) << Run().unanswered.front();
}

// The three all_ cases receive the same file and differ in the button alone: yes replaces both
// records and ends the application, no replaces the game, cancel replaces neither. The first field
// becomes part of the test's name, so it must be unique and hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SupportReceive,
    ::testing::Values(
        Recv{"one_save", 0, 0, true, false, false, "受信完了しました。"},
        Recv{"all_yes", -1, Dialog::BUTTON_YES, true, true, true, "アプリを終了します"},
        Recv{"all_no", -1, Dialog::BUTTON_NO, true, false, false, "受信完了しました。"},
        Recv{"all_cancel", -1, Dialog::BUTTON_CANCEL, false, false, false,
             "システムデータも上書きしますか"},
        Recv{"plain", 1, 0, true, false, false, "受信完了しました。"},
        Recv{"damaged", 2, 0, false, false, false, "受信したデータが壊れています。"},
        Recv{"all_unplayed_slot", 4, Dialog::BUTTON_NO, true, false, false, "受信完了しました。"},
        Recv{"empty", 3, 0, false, false, false, "ファイルが見つかりません。"}),
    [](const ::testing::TestParamInfo<Recv>& i) { return std::string(i.param.name); });

TEST_F(SupportRun, UnknownAndRefusedCodesAskNothingOfTheServer) {
    Start();
    const core::Ref<SpForm> form = Open();
    ASSERT_TRUE(form);
    // The service answers -200 for a code it holds nothing under.
    Run().host->Phone().AnswerDialog(Dialog::BUTTON_OK);
    Download(*form, "555");
    ASSERT_TRUE(Run().RunUntil(
        [&] { return form->State() == SpForm::STATE_MAIN && !form->Running(); }, 20000));
    EXPECT_TRUE(AskedText("該当するデータが存在しません。"));
    // The question for the file's size is the only request: after the refusal neither a piece nor
    // a delete is asked for.
    ASSERT_EQ(SupportRequests().size(), 1u);
    EXPECT_EQ(SupportRequests()[0].params.at("load"), "555.bin");
    server_.ClearRequests();
    // A letter, path characters, thirteen digits and a query separator. Each code would otherwise
    // become part of the request, so it has to be turned down before anything is sent.
    // StartDownload is called directly, past the entry panel.
    for (const char16_t* code : {u"12a", u"../1", u"1234567890123", u"1&delete=2"}) {
        Run().host->Phone().AnswerDialog(Dialog::BUTTON_OK);
        form->StartDownload(String(std::u16string(code)));
        Run().host->Run(3);
        EXPECT_EQ(form->State(), SpForm::STATE_MAIN);
    }
    EXPECT_TRUE(SupportRequests().empty());
    EXPECT_TRUE(Run().unanswered.empty()) << Run().unanswered.front();
}

TEST_F(SupportRun, AFailedDeleteIsRetriedAloneAndTheEmptyCodeSendsNone) {
    Start();
    core::Ref<AppData::Property> other = AppData::NewSaveData();
    other->Load(Record(1));
    other->strs[0] = String(u"削除堂");
    const ByteArray otherGame = other->ToByteArray();
    script_.PutFile("77", Vec(otherGame));
    script_.FailDeleteOnce();
    Run().host->Phone().AnswerDialog(Dialog::BUTTON_OK);
    core::Ref<SpForm> form = Open();
    ASSERT_TRUE(form);
    Download(*form, "77");
    ASSERT_TRUE(Run().RunUntil([&] { return TopSp() == nullptr; }, 20000));  // the retry question
    // The file has arrived whole by now, but the save is replaced only after the delete has gone
    // through.
    EXPECT_EQ(Vec(Record(1)) == Vec(otherGame), false);
    server_.ClearRequests();
    Answer(true);
    ASSERT_TRUE(Run().RunUntil([&] { return Run().TopId() == AppData::FORMID_TITLE; }, 20000));
    const auto again = SupportRequests();
    // The retry repeats the delete alone. The downloaded pieces are kept, so none of them is asked
    // for again.
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].params.at("delete"), "77.bin");
    EXPECT_EQ(Vec(Record(1)), Vec(otherGame));
    EXPECT_FALSE(script_.HasFile("77"));

    // The debug build's question downloads "save.bin" and deletes nothing.
    Config::DEBUG = true;
    script_.PutFile("", Vec(otherGame));
    // Yes is for the debug question, which takes the place of the code entry, and OK is for the
    // closing notice. For that reason the row is chosen directly below, without a typed code.
    Run().host->Phone().AnswerDialog(Dialog::BUTTON_YES);
    Run().host->Phone().AnswerDialog(Dialog::BUTTON_OK);
    server_.ClearRequests();
    form = Open();
    ASSERT_TRUE(form);
    Choose(*form, int32_t(form->Commands().size()) - 1);
    ASSERT_TRUE(Run().RunUntil([&] { return Run().TopId() == AppData::FORMID_TITLE; }, 20000));
    const auto debug = SupportRequests();
    // One request asks for the size, and one more follows for each piece that DownloadPieces cuts
    // that size into.
    ASSERT_EQ(debug.size(), 1 + support::DownloadPieces(otherGame.size()).size());
    for (const auto& e : debug) {
        EXPECT_EQ(e.params.at("load"), "save.bin");
        EXPECT_EQ(e.params.count("delete"), 0u);
    }
    EXPECT_TRUE(script_.HasFile(""));
    Config::DEBUG = false;
    EXPECT_TRUE(Run().unanswered.empty()) << Run().unanswered.front();
}

TEST_F(SupportRun, TheCrashReportGoesToTheCrashFolderAndClearsTheLog) {
    Start();
    State().SetSysString(game::state::SYSSAVES_ERROR, String(u"e:crash\n"));
    SpForm::Show(std::make_exception_ptr(
                     tovel::vanta::net::ConnectionException(String(u"the line went quiet"), 408)),
                 false);
    Run().host->Run(3);
    const core::Ref<SpForm> form(TopSp());
    ASSERT_TRUE(form);
    // The report stands alone: the title that was open before is no longer under it.
    EXPECT_EQ(game::boot::FormManager::GetInstance()->GetFormsNum(), 1);
    EXPECT_TRUE(form->CrashReport());
    const std::string text = form->Text().ToUtf8();
    // The text starts with the exception's class name and ends with its code after a comma, here
    // the 408 given above.
    EXPECT_EQ(text.rfind("ConnectionException", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - 4), ",408");
    // A crash report has four rows, one more than usual. The additional one, at index 2, shows the
    // error, and sending everything stays at index 1.
    ASSERT_EQ(form->Commands().size(), 4u);
    EXPECT_EQ(form->Commands()[2][1].ToUtf8(), "エラー内容を表示する");
    Run().SavePng("support_crash.png");
    Run().host->Phone().AnswerDialog(Dialog::BUTTON_OK);
    Choose(*form, 1);
    Answer(true);
    ASSERT_TRUE(Run().RunUntil([&] { return !form->Running() && TopSp() == nullptr; }, 20000));
    Run().host->Run(3);
    const auto seen = SupportRequests();
    // Nothing was refused in this run, so the requests and the pieces are equal in number.
    ASSERT_EQ(seen.size(), size_t(form->TaskMax()));
    for (const auto& e : seen)
        EXPECT_EQ(e.params.at("folder"), "crash");
    EXPECT_TRUE(State().GetSysString(game::state::SYSSAVES_ERROR).IsEmpty());
    EXPECT_TRUE(AskedText("送信を完了しました"));
}

TEST_F(SupportRun, TheGamePadAndTheErrorHandlerReachTheScreen) {
    Start(false);
    // The pad's site button held five seconds on the title.
    using game::boot::GamePad;
    GamePad* pad = GamePad::GetInstance();
    const tovel::vanta::ui::TouchComponent* site = nullptr;
    for (int32_t i = 0; i < pad->GetComponentLength(); ++i)
        if (pad->GetComponent(i)->id == GamePad::ID_WEB)
            site = pad->GetComponent(i);
    ASSERT_NE(site, nullptr);
    // The ratio is a percentage. With a pad at x 10, a button at x 20 that is 40 wide and a ratio
    // of 50, the centre lies at 10 + (20 + 20) * 0.5 = 30.
    const float scale = pad->GetScaleRatio() / 100;
    const float x = float(pad->GetX()) + (float(site->x) + float(site->width) / 2) * scale;
    const float y = float(pad->GetY()) + (float(site->y) + float(site->height) / 2) * scale;
    // The host counts y from the bottom edge and the pad from the top: on a screen 300 high, y 280
    // becomes 20.
    const float hostY = float(Run().host->GetScreen().Height()) - y;
    Run().host->Script().TouchDown(Run().host->FrameCount() + 1, 0, x, hostY);
    ASSERT_TRUE(Run().RunUntil([] { return TopSp() != nullptr; }, 400));
    // Let go only once the screen is open, since the button has to be held until then.
    Run().host->Script().TouchUp(Run().host->FrameCount() + 1, 0);
    Run().host->Run(3);
    ASSERT_NE(TopSp(), nullptr);
    EXPECT_FALSE(TopSp()->CrashReport());
    // The back soft key closes it.
    Run().RunUntil([] { return TopSp() == nullptr; }, 100);
    // A hundred updates without a key leave the screen open, so the closing below is due to the
    // key.
    EXPECT_NE(TopSp(), nullptr);
    ASSERT_TRUE(Run().RunUntil(
        [&] {
            const int f = Run().host->FrameCount();
            // Each sixth frame starts a new press that lasts one frame, with the key up in between
            // so that every press counts as a fresh one.
            if (f % 6 == 0) {
                Run().host->Script().KeyDown(f + 1, host::KeyCode::Escape);
                Run().host->Script().KeyUp(f + 2, host::KeyCode::Escape);
            }
            return Run().TopId() == AppData::FORMID_TITLE;
        },
        200));
    // The error handler's form for an exception that left no request behind.
    const auto sp = core::New<SpForm>(std::make_exception_ptr(core::IOException(String(u"lost"))));
    EXPECT_TRUE(sp->CrashReport());
    EXPECT_EQ(sp->Text().ToUtf8().rfind("IOException", 0), 0u) << sp->Text().ToUtf8();
}

TEST_F(SupportRun, AnOversizedAnnouncementOrALongerPieceFailsTheRunAndWritesNothing) {
    Start();
    const ByteArray localGame = Record(1);
    core::Ref<AppData::Property> other = AppData::NewSaveData();
    other->Load(localGame);
    other->strs[0] = String(u"長すぎ堂");
    const ByteArray otherGame = other->ToByteArray();
    script_.PutFile("31", Vec(otherGame));
    const core::Ref<SpForm> form = Open();
    ASSERT_TRUE(form);
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step);
        // The first round announces one byte more than the limit. The second takes that back and
        // makes the piece one byte longer than asked for; the comma keeps both calls under the
        // else.
        if (step == 0)
            script_.SetAnnouncedSize(std::to_string(support::MAX_DOWNLOAD + 1));
        else
            script_.SetAnnouncedSize(""), script_.SetPieceDelta(1);
        // Cleared in each round, so the count after the loop covers the second round alone.
        server_.ClearRequests();
        Download(*form, "31");
        ASSERT_TRUE(
            Run().RunUntil([&] { return TopSp() == nullptr; }, 20000));  // the retry question
        Answer(false);
        Run().host->Run(3);
        EXPECT_EQ(form->State(), SpForm::STATE_MAIN);
        EXPECT_EQ(Vec(Record(1)), Vec(localGame));
        EXPECT_TRUE(script_.HasFile("31"));  // no delete after a failed download
        for (const auto& e : SupportRequests())
            EXPECT_EQ(e.params.count("delete"), 0u);
    }
    EXPECT_EQ(SupportRequests().size(), 2u);  // the size, the one piece that came longer
    EXPECT_TRUE(Run().unanswered.empty()) << Run().unanswered.front();
}

TEST_F(SupportRun, BeforeTheCommonPicturesTheQuestionsAreNativeAndARowTakesATap) {
    Start(false);
    const core::Ref<SpForm> form = Open();
    ASSERT_TRUE(form);
    // As at a boot that failed before the common set was loaded.
    auto common = std::move(AppData::Context().resCom_);
    AppData::Context().resCom_ = nullptr;
    Run().host->Run(3);
    Run().SavePng("support_no_common.png");
    EXPECT_EQ(TopSp(), form.get());
    // Without the common pictures both the question and the closing notice are native, so both
    // take queued answers and Answer, which waits for the game's own window, is not used.
    Run().host->Phone().AnswerDialog(Dialog::BUTTON_YES);
    Run().host->Phone().AnswerDialog(Dialog::BUTTON_OK);
    // A tap on the row of every record (y 133 from the top; the host counts
    // from the bottom) selects it and chooses it.
    Run().host->Script().Tap(Run().host->FrameCount() + 1, 120, 300 - 133);
    Run().host->Run(6);
    EXPECT_TRUE(AskedText("全てのデータを送信します"));
    ASSERT_TRUE(Run().RunUntil([&] { return Run().TopId() == AppData::FORMID_TITLE; }, 20000));
    EXPECT_EQ(script_.Pieces().size(), 2u);
    // Put back before the fixture takes the program down, so the context holds its pictures again
    // by then.
    AppData::Context().resCom_ = std::move(common);
    EXPECT_TRUE(Run().unanswered.empty()) << Run().unanswered.front();
}

}  // namespace
}  // namespace sweetshop::test
