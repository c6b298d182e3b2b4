#pragma once
// The support data transfer screen: sends the save (or every record) with a
// short information text to the support service, and receives a file that
// support prepared under an inquiry code. Each transfer runs on a worker of
// the screen, polled every update; both directions resume after a failure
// with the pieces not yet done. A received file is read and checked whole,
// block by block, before any record is written.

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "framework/core/JThread.h"
#include "framework/core/String.h"
#include "game/boot/MyFormBase.h"
#include "game/online/SupportFile.h"

namespace game::state {
class AppData;
}

namespace game::online {

class SpForm : public game::boot::MyFormBase {
  public:
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"SpForm");
        return name;
    }

    static constexpr int32_t FORMID = 3;
    static constexpr int32_t STATE_MAIN = 0, STATE_SEND = 1, STATE_RECV = 2;
    static constexpr int32_t TOUCH_ROW = 131072;
    // Shown when a received file fails its check; nothing is written then.
    static constexpr char16_t BROKEN_TEXT[] = u"受信したデータが壊れています。";

    // The title's and the game pad's screen.
    SpForm();
    // The crash-report screen: uploads go to the crash folder, and the
    // exception (when there is one) becomes the error description.
    explicit SpForm(std::exception_ptr th);
    ~SpForm() override;

    // Every form replaced by a crash-report screen.
    static bool Show(std::exception_ptr th, bool bootFailed);
    // The description of the crash-report screen: the failed request's
    // script name and code, the exception from its type name, its status.
    static String CrashText(std::exception_ptr th, const String& errorUrl, int32_t errorCode);

    bool Init() override;
    bool Update() override;
    void Draw(Graphics* g) override;
    bool Resume() override;
    bool Finish() override;
    int32_t GetTouchValue(int32_t type, int32_t index) override;
    void SetTouchValue(int32_t type, int32_t value) override;
    core::String ToString() const override;

    // The worker's body.
    void Run();
    // The information text and the data file for the row being sent, as
    // its pieces (the screen calls it before the worker starts).
    void MakeSendDataTask();

    // The information text, the data file and its pieces for the row id.
    struct UploadParts {
        String info;
        core::ByteArray file;
        std::vector<support::UploadPiece> pieces;
    };
    static UploadParts BuildUpload(game::state::AppData& app, int32_t id);
    // A received file written into app's records once every block has been
    // parsed as the record it replaces; askSystem answers the question
    // whether the system record is replaced too (a Dialog button).
    enum class Applied { Written, WrittenEnd, Cancelled, Broken };
    static Applied ApplyReceived(game::state::AppData& app, const support::Received& file,
                                 const std::function<int32_t()>& askSystem);

    // ---- what the tests read
    int32_t State() const { return state_; }
    int32_t Select() const { return select_; }
    bool Running() const { return running_.load(std::memory_order_acquire); }
    const std::vector<std::vector<String>>& Commands() const { return commands_; }
    const String& Text() const { return text_; }
    const String& Date() const { return date_; }
    bool CrashReport() const { return crashReport_; }
    int32_t ErrorCode() const { return errorCode_; }
    const String& ErrorText() const { return errorText_; }
    const String& InfoText() const { return infoText_; }
    const core::ByteArray& DataFile() const { return dataFile_; }
    int32_t PiecesLeft() const { return piecesLeft_.load(std::memory_order_acquire); }
    int32_t TaskMax() const { return taskMax_.load(std::memory_order_acquire); }
    // The progress figure of the transfer states.
    int32_t Progress() const;
    // The texts of the last native dialogs shown (at most 32), oldest first.
    // Nothing calls it; the tests read the dialogs' texts with it.
    static const std::vector<String>& Notices();
    // Nothing calls it: tests start each case clean with it.
    static void ClearNotices();
    // Starts a download of code as the code panel does (the check included).
    void StartDownload(const String& code);

  private:
    void AddCommand(int32_t id, const String& str);
    void ChangeState(int32_t state);
    void SetSoftLabels();
    void ShowDialog(const String& text, const String& buttons);
    int32_t TakeAnswer();
    void StartWorker();
    void BeginDownload(const String& code);
    void MainInput();
    void AfterUpload();
    void AfterDownload();
    static void RefreshSlot(game::state::AppData& app, int32_t record, const core::ByteArray& block,
                            bool exist);
    void Upload();
    void Download();
    core::ByteArray Fetch(const String& url);
    String Base() const;
    String LoadPart() const;

    int32_t state_ = STATE_MAIN;
    std::vector<std::vector<String>> commands_;
    int32_t select_ = 0;
    int32_t send_ = 0;
    String text_;
    bool crashReport_ = false;
    bool bootFailed_ = false;
    String date_;
    String recvDataId_ = String(u"");
    int32_t frame_ = 0;
    // The rows' drawn texts, made once.
    struct RowTexts {
        String size, when, money;
    };
    std::vector<RowTexts> rowTexts_;
    int32_t shownProgress_ = -1;
    String progressText_;
    int32_t nativeAnswer_ = -1;

    // Written by the worker while running_ holds; read by the UI thread once
    // it has dropped (the counters also while it runs).
    core::Ref<java::lang::JThread> th_;
    std::atomic<bool> running_{false};
    bool succeed_ = false;
    int32_t errorCode_ = 0;
    String errorText_;
    bool ngSet_ = false;
    std::optional<std::vector<support::UploadPiece>> upTask_;
    std::optional<std::vector<support::Range>> downTask_;
    size_t next_ = 0;  // the first piece not yet done
    std::atomic<int32_t> taskMax_{0};
    std::atomic<int32_t> piecesLeft_{0};
    bool deleted_ = false;
    core::ByteArray recv_;
    String infoText_;
    core::ByteArray dataFile_;
};

}  // namespace game::online
