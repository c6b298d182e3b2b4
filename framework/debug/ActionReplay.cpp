/*
 * Records mouse frames, or feeds recorded ones back in place of the live mouse, through the filter
 * that InstallHooks sets. Init restores a leftover backup, reads the preference keys, loads the
 * chosen file and parks the mode in reserveMode_; the first Start makes that mode active, and
 * until then StepMouse leaves the mouse alone. From there StepMouse pushes and pops frames, and
 * Quit writes the recording and puts the player's files back. The save folder is cleared only when
 * a complete, marked backup exists, so a run killed midway can still be undone.
 */
#include "framework/debug/ActionReplay.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "framework/app/AppHooks.h"
#include "framework/app/FormBase.h"
#include "framework/app/FormHooks.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/EOFException.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/JRandom.h"
#include "framework/input/TouchInput.h"
#include "framework/resource/Storage.h"
#include "host/api/Device.h"
#include "host/api/Host.h"
#include "host/api/Input.h"
#include "host/api/Preferences.h"

#ifndef SWEETSHOP_DEVELOPER_TOOLS
// A build that does not define the switch counts as one without the tools, and Mode then answers
// None whatever the keys say.
#define SWEETSHOP_DEVELOPER_TOOLS 0
#endif

namespace tovel::vanta::ui {

namespace fs = std::filesystem;

const bool ActionReplay::kBuildAllows = SWEETSHOP_DEVELOPER_TOOLS != 0;

namespace {

bool developer = false;
std::optional<fs::path> replayFolder;
std::optional<fs::path> saveFolder;
// Mode's last answer. Whatever changes an input of that answer must reset it, as the two setters,
// Init and Quit do.
std::optional<ActionReplay::Modes> cachedMode;

// The marker written last when a backup is complete; without it the backup
// is a half-made copy and the save folder is still the player's.
constexpr const char* kBackupDone = ".backup-complete";

// Null when no host is set; PrefString then gives the caller's default and Quit skips the key.
host::Preferences* Prefs() {
    host::Host* h = core::HostContext::Get();
    return h ? &h->GetPreferences() : nullptr;
}

std::string PrefString(const char* key, const char* def) {
    host::Preferences* p = Prefs();
    return p ? p->GetString(key, def) : std::string(def);
}

// Big-endian reads over the file's bytes, each checked against what is left.
class Reader {
  public:
    explicit Reader(std::span<const uint8_t> b) : b_(b) {}
    size_t Left() const { return b_.size() - at_; }
    // at_ never passes the end of the bytes, so Left cannot wrap below zero. Comparing n with
    // Left, instead of adding n to at_, keeps a huge n from overflowing.
    void Need(size_t n) const {
        if (n > Left())
            throw java::io::EOFException(core::String::FromUtf8(
                "request[" + std::to_string(n) + "] read[" + std::to_string(Left()) + "]"));
    }
    uint32_t U32() {
        Need(4);
        uint32_t v = uint32_t(b_[at_]) << 24 | uint32_t(b_[at_ + 1]) << 16 |
                     uint32_t(b_[at_ + 2]) << 8 | uint32_t(b_[at_ + 3]);
        at_ += 4;
        return v;
    }
    int32_t I32() { return int32_t(U32()); }
    float F32() { return std::bit_cast<float>(U32()); }
    bool Bool() {
        Need(1);
        // Only the byte 1 reads as true; any other value is false.
        return b_[at_++] == 1;
    }
    std::span<const uint8_t> Bytes(size_t n) {
        Need(n);
        auto s = b_.subspan(at_, n);
        at_ += n;
        return s;
    }
    // A count of items of at least `each` bytes, checked before anything is made for them.
    size_t Count(size_t each) {
        const int32_t n = I32();
        if (n < 0)
            throw core::IOException(core::String(u"A negative count in the replay file."));
        // For example, a count of 1000 frames of 31 bytes passes only with 31000 bytes left, so a
        // damaged count stops here and not in a huge reserve.
        Need(size_t(n) * each);
        return size_t(n);
    }

  private:
    std::span<const uint8_t> b_;
    size_t at_ = 0;
};

void Put32(std::vector<uint8_t>& o, uint32_t v) {
    o.push_back(uint8_t(v >> 24));
    o.push_back(uint8_t(v >> 16));
    o.push_back(uint8_t(v >> 8));
    o.push_back(uint8_t(v));
}
// Stores the bits of the float, so that F32 gives back exactly the same value.
void PutF(std::vector<uint8_t>& o, float f) {
    Put32(o, std::bit_cast<uint32_t>(f));
}

// The order of the fields is the file format and must match Write. An old frame is 5 floats and 3
// flags, 23 bytes, for one button; a newer one is 6 floats and 6 flags, 30 bytes, or 31 with the
// capture flag. Parse checks counts with these sizes, so a new field changes them too.
ActionReplay::Record ReadFrame(Reader& r, bool old, bool capture) {
    ActionReplay::Record f;
    f.scrollDelta_[0] = r.F32();
    f.scrollDelta_[1] = r.F32();
    f.position_[0] = r.F32();
    f.position_[1] = r.F32();
    f.position_[2] = r.F32();
    if (old) {
        f.button_[0] = r.Bool();
        f.buttonDown_[0] = r.Bool();
        f.buttonUp_[0] = r.Bool();
        return f;
    }
    f.wheel_ = r.F32();
    if (capture)
        f.capture_ = r.Bool();
    for (int b = 0; b < 2; ++b) {
        f.button_[b] = r.Bool();
        f.buttonDown_[b] = r.Bool();
        f.buttonUp_[b] = r.Bool();
    }
    return f;
}

std::vector<uint8_t> ReadWhole(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in)
        throw core::IOException(core::String::FromUtf8("Cannot read " + p.string()));
    in.seekg(0, std::ios::end);
    const auto size = std::streamoff(in.tellg());
    // tellg gives -1 when the seek failed, which is caught here together with the size limit,
    // before the buffer is allocated.
    if (size < 0 || uint64_t(size) > ActionReplay::kMaxFileBytes)
        throw core::IOException(core::String::FromUtf8("Too large to read: " + p.string()));
    in.seekg(0);
    std::vector<uint8_t> data(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(data.data()), size);
    if (!in)
        throw core::IOException(core::String::FromUtf8("Cannot read " + p.string()));
    return data;
}

// Written beside, flushed, then renamed over: a reader sees the old file or the new.
void WriteAtomically(const fs::path& p, std::span<const uint8_t> data) {
    fs::path tmp = p;
    tmp += ".tmp";
    {
        // The inner block closes the file before the rename, as some systems will not rename a
        // file that is still open.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
        out.flush();
        if (!out)
            throw core::IOException(core::String::FromUtf8("Cannot write " + p.string()));
    }
    fs::rename(tmp, p);
}

// The regular files directly in the folder, by name.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> out;
    std::error_code ec;
    // A folder that is missing gives an empty list and no error, so callers need not check for it
    // first.
    if (!fs::is_directory(folder, ec))
        return out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file())
            out.push_back(e.path());
    // A directory is listed in no fixed order; sorting makes Save write the same files in the same
    // order.
    std::sort(out.begin(), out.end());
    return out;
}

// FilesIn has finished listing before the first file is removed, so the folder does not change
// under its iterator. Subfolders stay.
void ClearFiles(const fs::path& folder) {
    for (const fs::path& p : FilesIn(folder))
        fs::remove(p);
}

void CopyFiles(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    // The marker is left out, or a restore would put it among the player's save files. Subfolders
    // are not copied, just as ClearFiles does not delete them.
    for (const fs::path& p : FilesIn(from))
        if (p.filename() != kBackupDone)
            WriteAtomically(to / p.filename(), ReadWhole(p));
}

}  // namespace

namespace {

void MouseFilter(TouchInput::MouseFrame& m, bool& capture) {
    // A false answer means that the replay has run out, and the application ends.
    if (!ActionReplay::StepMouse(m, capture))
        if (IApplication* app = IApplication::GetCurrentApp())
            app->Terminate();
}

}  // namespace

bool ActionReplay::StepMouse(TouchInput::MouseFrame& m, bool& capture) {
    const Modes mode = ActiveMode();
    if (mode == Modes::None)
        return true;
    form::FormManagerBase* fm = form::FormManagerBase::GetInstance();
    const bool capturing = fm && fm->IsCapturing();
    // A paused frame is neither recorded nor played: played, it would take
    // a frame the recording never had, and the replay would run ahead.
    const bool paused = fm && fm->IsPause();
    if (mode == Modes::Record && !capturing && !paused) {
        Record live;
        if (host::Host* h = core::HostContext::Get()) {
            const host::Input& in = h->GetInput();
            for (int b = 0; b < 2; ++b) {
                live.button_[b] = in.MouseHeld(b);
                live.buttonDown_[b] = in.MouseDown(b);
                live.buttonUp_[b] = in.MouseUp(b);
            }
            live.position_[0] = in.MouseX();
            live.position_[1] = in.MouseY();
            live.scrollDelta_[0] = in.ScrollDeltaX();
            live.scrollDelta_[1] = in.ScrollDeltaY();
            live.wheel_ = in.ScrollWheel();
        }
        live.capture_ = capture;
        // The push comes before the pop: when an old replay is being recorded, Push copies the
        // frame at replayNext_, and Pop below then moves past that same frame.
        Push(live);
    }
    // The mouse stays live here, and replayNext_ does not move, so the replay goes on at the same
    // frame afterwards.
    if (capturing || paused)
        return true;
    Record r;
    if (Pop(r)) {
        m.held[0] = r.button_[0];
        m.held[1] = r.button_[1];
        m.x = r.position_[0];
        m.y = r.position_[1];
        m.wheel = r.wheel_;
        // Without the capture key the caller's own flag stands, even if the file holds another.
        if (CaptureEnable())
            capture = r.capture_;
        return true;
    }
    // No frame is left. A current replay ends the run in Play, while Record goes on with the live
    // mouse. With an old file the run goes on only while its frames still wait in oldReplay_ for
    // Start to release them; once those are used up it ends, in Record too.
    return OldVersion() ? HoldingOldReplay() : mode != Modes::Play;
}

void ActionReplay::InstallHooks() {
    core::Hooks::Get().actionReplayMode = [] { return int32_t(Mode()); };
    AppHooks::Get().actionReplayInit = [] { Init(); };
    TouchInput::SetMouseFilter(&MouseFilter);
}

bool ActionReplay::SafeName(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    // The length is given because the set holds a NUL, at which a plain C string would end.
    if (name.find_first_of(std::string_view("/\\\0:", 4)) != std::string_view::npos)
        return false;
    // Two dots are refused anywhere, so a name such as "a..b" fails as well.
    return name.find("..") == std::string_view::npos;
}

ActionReplay::File ActionReplay::Parse(std::span<const uint8_t> bytes) {
    if (bytes.size() > kMaxFileBytes)
        throw core::IOException(core::String(u"The replay file is too large."));
    Reader r(bytes);
    File f;
    // The first number tells the formats apart. An old file starts with its frame count, so 500
    // means 500 frames and needs 500 * 23 = 11500 more bytes. Anything below 11 is a version,
    // followed by a frame count of its own.
    const int32_t n = r.I32();
    if (n >= 11) {
        f.oldFormat = true;
        f.version = 0;
        r.Need(size_t(n) * 23);
        f.frames.reserve(size_t(n));
        for (int32_t i = 0; i < n; ++i)
            f.frames.push_back(ReadFrame(r, true, false));
        return f;
    }
    f.version = n;
    // Version 1 and up have the capture flag in each frame; version 0 does not.
    const bool capture = n > 0;
    const size_t count = r.Count(capture ? 31 : 30);
    f.frames.reserve(count);
    for (size_t i = 0; i < count; ++i)
        f.frames.push_back(ReadFrame(r, false, capture));
    // Even an empty save file takes 8 bytes, the two 4-byte lengths of its name and its data.
    const size_t files = r.Count(8);
    for (size_t i = 0; i < files; ++i) {
        const size_t nameLength = r.Count(1);
        auto name = r.Bytes(nameLength);
        SaveFile s;
        s.name.assign(name.begin(), name.end());
        // Load joins this name to the save folder, so a name with a path in it could write outside
        // that folder.
        if (!SafeName(s.name))
            throw core::IOException(
                core::String(u"A save-file name in the replay file is not a "
                             u"bare file name."));
        const size_t length = r.Count(1);
        auto data = r.Bytes(length);
        s.data.assign(data.begin(), data.end());
        f.files.push_back(std::move(s));
    }
    return f;
}

std::vector<uint8_t> ActionReplay::Write(const std::vector<Record>& frames,
                                         const std::vector<SaveFile>& files) {
    std::vector<uint8_t> o;
    // The 12 bytes are the version, the frame count and the file count, and 31 is one frame with
    // its capture flag. The save files come on top and may make the buffer grow.
    o.reserve(12 + frames.size() * 31);
    // Version 1 tells Parse to expect the capture byte that is written for each frame below.
    Put32(o, 1);
    Put32(o, uint32_t(frames.size()));
    for (const Record& f : frames) {
        PutF(o, f.scrollDelta_[0]);
        PutF(o, f.scrollDelta_[1]);
        PutF(o, f.position_[0]);
        PutF(o, f.position_[1]);
        PutF(o, f.position_[2]);
        PutF(o, f.wheel_);
        o.push_back(f.capture_ ? 1 : 0);
        for (int b = 0; b < 2; ++b) {
            o.push_back(f.button_[b] ? 1 : 0);
            o.push_back(f.buttonDown_[b] ? 1 : 0);
            o.push_back(f.buttonUp_[b] ? 1 : 0);
        }
    }
    Put32(o, uint32_t(files.size()));
    for (const SaveFile& s : files) {
        Put32(o, uint32_t(s.name.size()));
        o.insert(o.end(), s.name.begin(), s.name.end());
        Put32(o, uint32_t(s.data.size()));
        o.insert(o.end(), s.data.begin(), s.data.end());
    }
    return o;
}

void ActionReplay::SetDeveloperSwitch(bool on) noexcept {
    developer = on;
    cachedMode.reset();
}

bool ActionReplay::DeveloperSwitch() noexcept {
    return developer;
}

void ActionReplay::SetReplayFolder(const fs::path& folder) {
    replayFolder = folder;
    cachedMode.reset();
}

fs::path ActionReplay::ReplayFolder() {
    return replayFolder ? *replayFolder : fs::current_path() / "replay";
}

void ActionReplay::SetSaveFolder(const fs::path& folder) {
    saveFolder = folder;
}

fs::path ActionReplay::SaveFolder() {
    if (saveFolder)
        return *saveFolder;
    return fs::path(util::Storage::GetFolder(util::Storage::MEDIA_RECORDSTORE).ToUtf8());
}

fs::path ActionReplay::BackupFolder() {
    fs::path p = SaveFolder();
    // A path that ends in a separator has no file name, and the suffix would make a folder inside
    // the save folder. Dropping the separator turns "saves/" into "saves.replay-backup" beside it.
    if (!p.has_filename())
        p = p.parent_path();
    p += ".replay-backup";
    return p;
}

ActionReplay::Modes ActionReplay::ModeFor(bool build, bool developerOn, const std::string& record,
                                          bool replayFileThere) {
    if (!build || !developerOn)
        return Modes::None;
    // Recording wins over playing when both keys are set.
    if (record == "on")
        return Modes::Record;
    return replayFileThere ? Modes::Play : Modes::None;
}

bool ActionReplay::CheckReplayFile() {
    const std::string name = PrefString(kPlayKey, "");
    if (name.empty() || !SafeName(name))
        return false;
    std::error_code ec;
    const fs::path folder = ReplayFolder();
    // The key holds the name without its extension: "run1" stands for run1.bin in the replay
    // folder.
    return fs::is_directory(folder, ec) && fs::is_regular_file(folder / (name + ".bin"), ec);
}

ActionReplay::Modes ActionReplay::Mode() {
    // The disk is looked at only when the build and the developer switch both allow a replay.
    if (!cachedMode)
        cachedMode = ModeFor(kBuildAllows, developer, PrefString(kRecordKey, "off"),
                             kBuildAllows && developer && CheckReplayFile());
    return *cachedMode;
}

void ActionReplay::RecoverBackup() {
    const fs::path backup = BackupFolder();
    std::error_code ec;
    if (!fs::is_directory(backup, ec))
        return;
    // Without the marker the copies are simply deleted: Load clears the save folder only after the
    // marker is written, so the player's files are still in place. With it, a kill during the
    // copying leaves the marker, and the next recovery starts again from the beginning.
    if (fs::exists(backup / kBackupDone, ec)) {
        const fs::path save = SaveFolder();
        fs::create_directories(save);
        ClearFiles(save);
        CopyFiles(backup, save);
        // The marker goes first: a kill while the copies are deleted must
        // not leave a marked backup that a later recovery copies back short.
        fs::remove(backup / kBackupDone);
    }
    fs::remove_all(backup);
}

void ActionReplay::Init() {
    cachedMode.reset();
    util::Storage::ClearShadowStore();
    // This must come before Load below, which would otherwise find the marked backup of the last
    // run and keep it as it is.
    if (kBuildAllows)
        RecoverBackup();
    reserveMode_ = Modes::None;
    const Modes mode = Mode();
    if (mode == Modes::None)
        return;
    using tovel::common::cfg::Config;
    Config::SHOW_DEBUG = Config::SHOW_FPS = Config::SHOW_MEM = Config::DEBUG = false;
    // The file is loaded in Record mode as well, so its save files are in place and the new
    // recording starts from them.
    if (CheckReplayFile()) {
        Load(ReadWhole(ReplayFolder() / (PrefString(kPlayKey, "") + ".bin")));
        reserveMode_ = Modes::Play;
    }
    if (PrefString(kRecordKey, "off") == "on") {
        reserveMode_ = Modes::Record;
        // Frames of the current format are dropped when recording, and only their save files are
        // used. Old frames are kept, to be played and recorded again.
        if (!oldVersion_) {
            replay_.clear();
            replayNext_ = 0;
        }
    }
    if (PrefString(kCaptureKey, "off") == "on")
        captureEnable_ = true;
    // Old frames are set aside until Start meets a form past the boot and title forms. Until then
    // replay_ is empty and StepMouse leaves the mouse live.
    if (oldVersion_ && reserveMode_ != Modes::None) {
        oldReplay_.assign(replay_.begin() + std::ptrdiff_t(replayNext_), replay_.end());
        replay_.clear();
        replayNext_ = 0;
    }
}

void ActionReplay::Start(const form::FormBase& form) {
    Start(form.TypeName().view());
}

void ActionReplay::Start(std::u16string_view typeName) {
    if (!oldReplay_.empty() && typeName.find(u"Boot") == std::u16string_view::npos &&
        typeName.find(u"Title") == std::u16string_view::npos) {
        replay_ = std::move(oldReplay_);
        replayNext_ = 0;
        // A vector that was moved from need not be empty, and HoldingOldReplay must answer false
        // from here on.
        oldReplay_.clear();
    }
    // Only the first form puts the mode into force; later calls can still release the old frames
    // above.
    if (!start_) {
        start_ = true;
        mode_ = reserveMode_;
    }
}

void ActionReplay::Load(std::span<const uint8_t> data) {
    // Read whole and checked before the save folder is touched.
    File f = Parse(data);
    replay_.clear();
    replayNext_ = 0;
    oldVersion_ = f.oldFormat;
    replay_ = std::move(f.frames);
    // The old format holds no save files, so the save folder is left alone and no backup is made.
    if (f.oldFormat)
        return;
    const fs::path save = SaveFolder();
    const fs::path backup = BackupFolder();
    fs::create_directories(save);
    std::error_code ec;
    // A marked backup already holds the player's files. Copying again would replace them with
    // those of an earlier replay, so only an unmarked one is thrown away and made anew.
    if (!fs::exists(backup / kBackupDone, ec)) {
        fs::remove_all(backup, ec);
        CopyFiles(save, backup);
        const uint8_t done[] = {'1'};
        WriteAtomically(backup / kBackupDone, done);
    }
    // Only now, with the marker on disk, may the player's files be deleted.
    ClearFiles(save);
    for (const SaveFile& s : f.files)
        WriteAtomically(save / s.name, s.data);
}

std::vector<uint8_t> ActionReplay::Save() {
    const fs::path save = SaveFolder();
    fs::create_directories(save);
    std::vector<SaveFile> files;
    for (const fs::path& p : FilesIn(save))
        files.push_back({p.filename().string(), ReadWhole(p)});
    return Write(records_, files);
}

// When an old replay is being played during a recording, its frame is recorded in place of the
// live mouse, so the result is the same run in the current format. The frame is only looked at
// here; Pop takes it.
void ActionReplay::Push(const Record& live) {
    if (oldVersion_ && FramesLeft() > 0) {
        records_.push_back(replay_[replayNext_]);
        return;
    }
    records_.push_back(live);
}

bool ActionReplay::Pop(Record& out) {
    if (replayNext_ >= replay_.size())
        return false;
    out = replay_[replayNext_++];
    return true;
}

void ActionReplay::Restore() {
    std::error_code ec;
    // A backup without its marker is not touched here; the next Init clears it away.
    if (fs::exists(BackupFolder() / kBackupDone, ec))
        RecoverBackup();
}

void ActionReplay::Quit() {
    if (mode_ == Modes::Record) {
        // Save reads the save folder, so it must run before Restore puts the player's files back
        // there.
        const std::vector<uint8_t> bytes = Save();
        const fs::path folder = ReplayFolder();
        fs::create_directories(folder);
        // The name is fixed, so each recording replaces the last; the play key "default" picks it.
        WriteAtomically(folder / "default.bin", bytes);
        if (host::Host* h = core::HostContext::Get()) {
            const int answer = h->GetDevice().ShowDialog(
                3, "ﾒｯｾｰｼﾞ", "リプレイが記録されました。\nフォルダを開きますか？", {});
            if (answer == 4)
                h->GetDevice().OpenFolder(folder.string());
        }
    }
    if (host::Preferences* p = Prefs()) {
        // With the key gone the next start does not record again. The play key is kept.
        p->Delete(kRecordKey);
        p->Save();
    }
    cachedMode.reset();
    Restore();
}

// Clears what is held in memory only; a backup or recording on disk stays.
void ActionReplay::ResetForTest() {
    mode_ = Modes::None;
    reserveMode_ = Modes::None;
    records_.clear();
    replay_.clear();
    replayNext_ = 0;
    captureEnable_ = false;
    oldVersion_ = false;
    oldReplay_.clear();
    start_ = false;
    java::util::JRandom::SetFix(false);
    developer = false;
    replayFolder.reset();
    saveFolder.reset();
    cachedMode.reset();
}

}  // namespace tovel::vanta::ui
