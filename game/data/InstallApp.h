#pragma once
// One app of the install list: the makers' other game the daily install
// bonus is for. The list is read from "install.txt" at boot; each entry's
// bonus state is saved in every game record (blob 98).

#include <cstdint>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/String.h"
#include "game/save/SaveParts.h"
#include "game/util/ExNumber.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io
namespace tovel::vanta::util {
class JarInflater;
}
namespace tovel::vanta::ui {
class Image;
}

namespace game::data {

class StringArrayStream;

class Install final : public save::SavedRecord {
  public:
    Install();
    // A fresh record of the same app: the listed fields shared, the bonus
    // state not yet loaded.
    core::Ref<Install> Fresh() const;

    // One line of the list: id, tickets, game id, paid flag, names, store ids.
    // Every "|" is dropped from names and ids. A missing cell raises the
    // index error, a word where a number belongs the format error.
    void DataLoad(StringArrayStream& sa);
    // The bonus screen's view of an entry, and no screen of the game opens
    // that screen. IsCurrentLanguageApp: both the name and the store id of
    // the current language are set. LoadIcon: "zq<gid>_en.png" for English
    // when the archive has it, else "zq<gid>.png". GetRealDate: day of month
    // of the server clock's second in the player's zone. IsAddBonus: a paid
    // app on its day (id + 1 is today's day of month). BonusCount: the
    // tickets taking the bonus today gives, doubled on the app's day.
    bool IsGet() const { return getTime_.Get() > 0; }
    // Nothing calls these nine.
    bool IsCurrentLanguageApp() const;
    core::String GetAppName() const;
    core::String GetAppID() const;
    void LoadIcon(tovel::vanta::util::JarInflater& jar);
    void DisposeIcon();
    static int32_t GetRealDate();
    bool IsAddBonus() const;
    int32_t BonusCount() const;
    void NewGame();
    // int64 taken time, int8 new mark.
    void Save(java::io::OutputStream& os) const;
    // A taken bonus has been seen, whatever was stored.
    void Load(java::io::InputStream& is);
    void Serialize(java::io::OutputStream& os) const override { Save(os); }
    void Deserialize(java::io::InputStream& is) override { Load(is); }

    // The record fields of the master-data base.
    int32_t id_ = -1;
    int32_t flag_ = 0;
    util::install::ExInt getNum_;
    int32_t gid_ = 0;
    // 1 is a paid game ("有料"), 0 a free one: the list's own meaning, kept
    // though the name says the opposite.
    int8_t free_ = 0;
    core::JArray<core::String> appName_;  // [0] Japanese, [1] any other language
    core::JArray<core::String> appID_;
    util::install::ExLong getTime_;  // seconds, server clock; 0 = not taken
    int8_t new_ = 0;                 // 0 = not yet seen
    int8_t newDelete_ = 1;           // 0 once the new mark was drawn
    int8_t isInstall_ = 1;           // 1 = still to install
    core::Ref<tovel::vanta::ui::Image> icon_;
};

// One entry of a line of "install.txt" (the boot reads the list itself).
// Nothing calls it.
core::Ref<Install> ReadInstallLine(const core::String& line);

// The bonus screen's day, which starts at 04:00 in the player's zone.
namespace bonusday {
// The server clock in whole seconds; the first 04:00:00 after a taken time
// t (seconds), that morning for 00:00 to 03:59, else the next day's; that
// boundary less the current second; open when none of the shown apps was
// taken, or the latest one's day is over.
// Nothing calls these four.
int64_t GetTime();
int64_t GetNextDay4Hour(int64_t t);
int64_t GetNextDay4HourSec(int64_t t);
bool IsPassOneDay(const std::vector<core::Ref<Install>>& shown);
}  // namespace bonusday

}  // namespace game::data
