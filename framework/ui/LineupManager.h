#pragma once
// The lineup of the makers' other games: the list refreshed from the common
// server and kept under "lineup/" in the data folder, the entries for the
// player's language, the weighted draw that picks what the start-up screen
// shows, and how often each game was shown (kept in the service save).

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/net/TovelBase.h"
#include "framework/render/Image.h"

namespace tovel::vanta::util {
class JarInflater;
}

namespace tovel::vanta::lineup {

class LineupData {
  public:
    // Parses one entry field: description, link, picture suffix, priority,
    // weights; throws FormatException on a malformed field.
    void Load(int32_t gameId, const core::String& src);
    core::String GetFileName() const;
    // The weight seen from product pid among the released apps.
    int32_t GetRatio(int32_t pid, const std::vector<net::GameAppli>& apps) const;
    // The weight seen from this game, among the service's apps.
    int32_t GetRatio() const;
    // From "lineup.dat" or else the data folder; true when a picture is held.
    bool LoadImage();
    void UnloadImage();

    int32_t GetGameId() const { return gameId_; }
    const core::String& GetExplain() const { return explain_; }
    const core::String& GetURL() const { return url_; }
    int32_t GetPriority() const { return priority_; }
    const core::Ref<ui::Image>& GetImage() const { return image_; }
    const std::vector<std::pair<int32_t, int32_t>>& GetRatios() const { return ratio_; }

  private:
    friend class LineupManager;
    int32_t gameId_ = 0;
    core::String explain_;
    core::String url_;
    core::String file_;
    int32_t priority_ = 0;
    std::vector<std::pair<int32_t, int32_t>> ratio_;
    core::Ref<ui::Image> image_;
};

using LineupEntry = std::shared_ptr<LineupData>;

class LineupManager {
  public:
    virtual ~LineupManager() = default;

    static LineupManager* GetInstance() { return instance_.get(); }
    static void ResetForTest() { instance_.reset(); }

    void Init() {}
    // The show counts of the service save: an int16 count, one byte each
    // (an empty blob: none); a blob shorter than its count raises.
    void Load(const core::ByteArray& blob);
    core::ByteArray Write() const;
    // Refreshes the list and picks num entries; on the service's start-up thread.
    void Start(int32_t num);
    // Replaces the list from a list file; a damaged one leaves it as it was.
    void LoadLineupList(const core::ByteArray& data);
    // The entries of a list file for a language, seen from product pid among
    // the released apps; throws on any damage.
    static std::vector<LineupEntry> ParseLineupList(const core::ByteArray& data,
                                                    const core::String& linkPattern,
                                                    int32_t language, int32_t pid,
                                                    const std::vector<net::GameAppli>& apps);
    bool CheckShowableLineup() const { return !showLineups_.empty(); }
    const std::vector<LineupEntry>& GetShowableLineups() const { return showLineups_; }
    void UnloadImage();
    const std::vector<LineupEntry>& GetLineups();

    const std::vector<int32_t>& ShowCounts() const { return showCount_; }
    const core::String& AppliLinkUrl() const { return appliLinkUrl_; }
    void SetAppliLinkUrl();

    // The data-folder files under "lineup/"; a name that is not a plain file
    // name of letters, digits, ".", "_" and "-" is refused (none, false).
    static void PutPreferences(const core::String& key, const core::ByteArray& data);
    static core::ByteArray GetPreferences(const core::String& key);
    static bool ExistPreferences(const core::String& key);
    static bool SafeName(const core::String& name);

    // The largest expanded list read (a list of a few games is a few kilobytes).
    static constexpr int64_t kListLimitBytes = 1 << 20;

  protected:
    template <class T>
    static T* Install(std::unique_ptr<T> made) {
        T* raw = made.get();
        instance_ = std::move(made);
        return raw;
    }

  private:
    bool LoadPicture(LineupData& entry, util::JarInflater* jar);

    static inline std::unique_ptr<LineupManager> instance_;

    core::String appliLinkUrl_;
    std::vector<LineupEntry> lineupList_;
    std::vector<int32_t> showCount_;
    std::vector<LineupEntry> showLineups_;
};

}  // namespace tovel::vanta::lineup
