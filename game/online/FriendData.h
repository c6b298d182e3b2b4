#pragma once
// The friend service: the player's nickname and play minutes on the friend
// server, the friend and request lists as last fetched, one suggested
// random friend and the history of every friend's minutes. Workers fetch
// and replace the lists while the UI thread draws them, so each list is an
// immutable snapshot swapped in one atomic step; the rest of the state is
// under one lock.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/core/InputStream.h"
#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/OutputStream.h"
#include "framework/core/String.h"
#include "framework/serial/SecureProperty.h"

namespace game::online {

class FriendForm;

// One player as the friend server describes it. Names always end with the
// U+0008 mark that keeps them out of translation.
struct Friend {
    static constexpr int32_t STATE_APPLY = 1;       // a request this player received
    static constexpr int32_t STATE_APPLY_WAIT = 2;  // a request this player sent
    static constexpr int32_t STATE_FRIEND = 3;

    core::String friendId_;  // null: none
    core::String name_ = core::String(u"");
    int32_t state_ = STATE_APPLY;
    int32_t minute_ = 0;
    int32_t updated_ = 0;

    // The record text "id|name|state|minute|updated"; the name URL-encoded.
    // A piece that is no number throws FormatException.
    static Friend FromText(const core::String& src);
    // The same from UTF-8 bytes (a leading byte-order mark skipped).
    static Friend FromBytes(const core::ByteArray& src);

    // One entry of the new-friends blob.
    void Serialize(java::io::OutputStream& os) const;
    static Friend Deserialize(java::io::InputStream& is);
};

// One entry of the play-time history.
struct FriendPlayTimeData {
    core::String friendId_;
    int32_t minute_ = 0;
    int32_t state_ = 0;  // -1 once the player left the friend list

    void Serialize(java::io::OutputStream& os) const;
    static FriendPlayTimeData Deserialize(java::io::InputStream& is);
};

using FriendList = std::shared_ptr<const std::vector<Friend>>;
using FriendRef = std::shared_ptr<const Friend>;

class FriendData {
  public:
    // Slots of the friend save record.
    static constexpr int32_t FRISAVEI_FLAG = 0;
    static constexpr int32_t FRISAVEI_MINUTE_MY = 1;
    static constexpr int32_t FRISAVEI_MINUTE_PREVIOUS = 2;
    static constexpr int32_t FRISAVEI_MINUTE_DIFF = 3;
    static constexpr int32_t FRISAVEI_MINUTE_TOTAL = 4;
    static constexpr int32_t FRISAVEI_SAVE_VERSION = 5;
    static constexpr int32_t FRISAVES_FRIEND_NAME = 0;
    static constexpr int32_t FRISAVEB_FRIEND_HISTORY = 0;
    static constexpr int32_t FRISAVEB_NEW_FRIEND = 1;
    static constexpr int32_t FRISAVE_FLAG_ABOUT_FRIEND = 1;

    virtual ~FriendData() = default;
    FriendData(const FriendData&) = delete;
    FriendData& operator=(const FriendData&) = delete;

    // The service, or null before MyFriend::GetInstance made it.
    static FriendData* GetInstance();

    int32_t FRIEND_MAX = 10;
    core::String INTRODUCTION_SUBJECT, INTRODUCTION_TEXT;
    core::String INTRODUCTION_APPLY_SUBJECT, INTRODUCTION_APPLY_TEXT;

    // ---- the service save's third block
    void Init() {}
    // Damaged bytes throw, with the service left as it was.
    void Load(const core::ByteArray& data);
    core::ByteArray Write();
    void NewGame(bool) {}
    void InitializeData() {}
    void LoadGame(const core::ByteArray&) {}
    core::ByteArray WriteGame() { return core::ByteArray(0); }

    // ---- friend server requests, blocking on the calling thread
    void CgiRegistFriend(const core::String& name, int64_t minute);
    virtual FriendList CgiGetFriendList() = 0;
    // Null for an empty reply.
    FriendRef CgiSearchFriend(const core::String& friendId);
    void CgiApplyFriend(const core::String& friendId);
    void CgiApproveFriend(const core::String& friendId);
    void CgiRefuseFriend(const core::String& friendId);
    FriendRef CgiRandomFriend();

    // ---- state
    bool CheckRegistFriend() const;
    void SetFriendName(const core::String& name);
    core::String GetFriendName() const;
    static core::String GetFriendID();
    void RefreshFriendList();
    bool UpdateRandomFriend();
    bool ExistRandomFriend() const { return GetRandomFriend() != nullptr; }
    FriendRef GetRandomFriend() const { return std::atomic_load(&randomFriend_); }

    FriendList GetFriendList() const { return std::atomic_load(&friendList_); }
    FriendList GetApplyList() const { return std::atomic_load(&applyList_); }
    // Nothing calls these two: the screens read the lists they draw.
    std::vector<Friend> GetNewFriendList() const;
    std::vector<FriendPlayTimeData> GetFriendHistory() const;

    // The friend save record's ints and nickname.
    int32_t GetInt(int32_t slot) const;
    void SetInt(int32_t slot, int32_t value);

    static void ActionSendMail(const core::String& subject, const core::String& text);
    static bool IsEffectiveRegistName(const core::String& name) {
        return IsEffectiveRegistName(name, -1);
    }
    static bool IsEffectiveRegistName(const core::String& name, int32_t max);

    // The friends screen to open now (in FriendForm.cpp).
    core::Ref<FriendForm> GetCurrentForm();
    core::Ref<FriendForm> GetCurrentForm(const FriendRef& fr);

    // Called once after every update pass; no allocation.
    void UpdatePlayTime();

    // The own minutes the friends screen last sent (-1 at start).
    std::atomic<int32_t> previousUpdateMinute_{-1};

  protected:
    FriendData();
    static void SetInstance(FriendData* data);

    void SetRandomFriend(FriendRef fr) { std::atomic_store(&randomFriend_, std::move(fr)); }
    // Parses a list reply into the two lists; both are replaced only after
    // every piece was read, an empty body keeps them.
    FriendList ReadFriendList(const core::ByteArray& body);

  private:
    static core::Ref<tovel::vanta::util::SecureProperty> DefaultRecord();

    mutable std::mutex mu_;
    core::Ref<tovel::vanta::util::SecureProperty> friSave_;
    std::vector<Friend> newFriendList_;
    std::vector<FriendPlayTimeData> friendHistory_;
    FriendList friendList_;
    FriendList applyList_;
    FriendRef randomFriend_;
    int64_t playTimeBegin_ = -1;
    int64_t playTimeSec_ = 0;
};

// The game's friend service.
class MyFriend final : public FriendData {
  public:
    static MyFriend* GetInstance();
    // Forgets the service; the next start-up makes its own.
    // Nothing calls it; the tests' next start-up in one process does.
    static void ForgetProcess();

    FriendList CgiGetFriendList() override;

  private:
    MyFriend();
};

}  // namespace game::online
