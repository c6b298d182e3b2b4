#pragma once
// Mouse input recorded frame by frame and played back, so that a run of the
// game can be repeated: the recording carries the save folder as the run
// found it, a replay puts those files in place first, and the player's own
// files are kept in a backup folder beside the save folder until the replay
// ends (a crash leaves them there for the next start-up to put back).
//
// Steered by three preference keys that the developer options of the
// executable set; a build without the developer tools never replays,
// whatever the keys say. Everything runs on the UI thread.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/input/TouchInput.h"

namespace tovel::vanta::form {
class FormBase;
}

namespace tovel::vanta::ui {

class ActionReplay {
  public:
    enum class Modes : int32_t { None = 0, Record = 1, Play = 2 };

    // One frame of mouse input; position in screen pixels, origin bottom left.
    struct Record {
        float scrollDelta_[2] = {0, 0};
        float position_[3] = {0, 0, 0};
        bool button_[2] = {false, false};
        bool buttonDown_[2] = {false, false};
        bool buttonUp_[2] = {false, false};
        float wheel_ = 0;
        bool capture_ = false;
        bool operator==(const Record&) const = default;
    };
    struct SaveFile {
        std::string name;
        std::vector<uint8_t> data;
        bool operator==(const SaveFile&) const = default;
    };
    // A replay file as read: the frames and, but in the old format, the save files.
    struct File {
        int32_t version = 1;
        bool oldFormat = false;
        std::vector<Record> frames;
        std::vector<SaveFile> files;
    };

    static constexpr const char* kRecordKey = "DEVCMD_REPLAY_RECORD";
    static constexpr const char* kPlayKey = "DEVCMD_REPLAY_PLAY";
    static constexpr const char* kCaptureKey = "DEVCMD_REPLAY_CAPTURE";
    // Larger replay files are refused unread.
    static constexpr size_t kMaxFileBytes = size_t(256) << 20;
    // Whether this build carries the developer tools (a release build does not).
    static const bool kBuildAllows;

    // The file format. Parse checks every count and length against the bytes
    // left, and every save-file name, before it allocates or touches anything;
    // a damaged file fails with the stream's end-of-stream error.
    static File Parse(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> Write(const std::vector<Record>& frames,
                                      const std::vector<SaveFile>& files);
    // A bare file name: not empty, not absolute, no separator, "..", drive
    // prefix or NUL.
    static bool SafeName(std::string_view name);

    // The developer switch, set before start-up by the executable's options;
    // off, every mode is None.
    static void SetDeveloperSwitch(bool on) noexcept;
    static bool DeveloperSwitch() noexcept;
    // The replay folder (default "replay" in the working folder) and the save
    // folder (default the record stores' folder).
    static void SetReplayFolder(const std::filesystem::path& folder);
    static std::filesystem::path ReplayFolder();
    static void SetSaveFolder(const std::filesystem::path& folder);
    static std::filesystem::path SaveFolder();
    static std::filesystem::path BackupFolder();

    // The mode the keys choose: Record, else Play when the replay file is
    // there, else None. Read once at Init and after each key change.
    static Modes Mode();
    // The same answer from a build switch, the developer switch and the keys.
    static Modes ModeFor(bool build, bool developer, const std::string& record,
                         bool replayFileThere);
    static bool CheckReplayFile();
    static Modes ActiveMode() noexcept { return mode_; }
    static bool CaptureEnable() noexcept { return captureEnable_; }
    static bool Started() noexcept { return start_; }
    static size_t FramesLeft() noexcept { return replay_.size() - replayNext_; }
    static size_t FramesRecorded() noexcept { return records_.size(); }
    static bool OldVersion() noexcept { return oldVersion_; }
    static bool HoldingOldReplay() noexcept { return !oldReplay_.empty(); }

    // Start-up: puts back a backup a crash left, then chooses the mode.
    static void Init();
    static void Start(const form::FormBase& form);
    static void Start(std::u16string_view typeName);
    static void Load(std::span<const uint8_t> data);
    static std::vector<uint8_t> Save();
    static void Push(const Record& live);
    // The first frame still to play into out; false when none is left.
    static bool Pop(Record& out);
    // One frame's mouse, as the canvas steps it (and an application without
    // a canvas): the live frame recorded, then the frame to play put in its
    // place. False once a replay has run out: the application ends there.
    static bool StepMouse(TouchInput::MouseFrame& mouse, bool& capture);
    static void Restore();
    // The save folder as the backup holds it, when a backup is there.
    static void RecoverBackup();
    // At quit: the recording written (and the folder offered), the record
    // key deleted, the player's files put back.
    static void Quit();

    // The preference keys, the frame step of the canvas and the form
    // manager's start call behind the lower layers' seams.
    static void InstallHooks();
    // Back to a fresh process (tests).
    static void ResetForTest();

  private:
    static inline Modes mode_ = Modes::None;
    static inline Modes reserveMode_ = Modes::None;
    static inline std::vector<Record> records_;
    static inline std::vector<Record> replay_;
    static inline size_t replayNext_ = 0;
    static inline bool captureEnable_ = false;
    static inline bool oldVersion_ = false;
    static inline std::vector<Record> oldReplay_;
    static inline bool start_ = false;
};

}  // namespace tovel::vanta::ui
