#pragma once
// The server service and its request road: the request address with its
// scrambled parameter block, the reply's error codes, the common host, the
// support transfer and requests to other hosts, and the service object.

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/String.h"
#include "framework/net/Http.h"
#include "framework/serial/SecureString.h"

namespace tovel::vanta::util {
class Progress;
}

namespace tovel::vanta::net {

// The server's error codes (the client acts on ERROR_MAINTENANCE alone).
class ErrorCode {
  public:
    ErrorCode() = default;
    static constexpr int32_t ERROR_NG = 1;
    static constexpr int32_t ERROR_MAINTENANCE = 2;
    static constexpr int32_t ERROR_CHECK_SUM = 3;
    static constexpr int32_t ERROR_VERSIONUP = 4;
    static constexpr int32_t ERROR_PARAM_MISSING = 5;
    static constexpr int32_t ERROR_PARAM_NG = 6;
    static constexpr int32_t ERROR_USER_AGENT = 7;
    static constexpr int32_t ERROR_WRITE_FILE = 9;
    static constexpr int32_t ERROR_READ_FILE = 10;
    static constexpr int32_t ERROR_MAKE_DIR = 11;
    static constexpr int32_t ERROR_DB_CONNECT = 100;
    static constexpr int32_t ERROR_DB_TRANSACTION = 101;
    static constexpr int32_t ERROR_DB_COMMIT = 102;
    static constexpr int32_t ERROR_DB_ROLLBACK = 103;
    static constexpr int32_t ERROR_DB_QUERY = 104;
    static constexpr int32_t ERROR_FRIEND_FULL = 200;
    static constexpr int32_t ERROR_FRIEND_APPLY_FULL = 201;
    static constexpr int32_t ERROR_FRIEND_ALREADY_APPLY = 202;
    static constexpr int32_t ERROR_FRIEND_ALREADY_FRIEND = 203;
    static constexpr int32_t ERROR_FRIEND_SEARCH_NOT_FOUND = 204;
    static constexpr int32_t ERROR_FRIEND_FAILE_APPROBE = 205;
    static constexpr int32_t ERROR_FRIEND_CONNECTION = 206;
};

// What the builder reads of a server service; the service implements it.
class UrlService {
  public:
    virtual ~UrlService() = default;
    virtual core::String GetHost() = 0;  // scheme and host
    virtual int32_t GetAppliVersion() = 0;
    virtual core::String GetUserIdText() = 0;  // empty before the first login
    // The log level set for a bare CGI name; false when none is set.
    virtual bool GetCgiLogLevel(const core::String& bareName, int32_t& level) = 0;
    // Applied to the built address before its query block.
    virtual core::String Proc_changeUrl(const core::String& url, const core::String& /*cgi*/) {
        return url;
    }
};

// One entry of the maker's other-apps list.
struct GameAppli {
    int32_t Pid = 0;
    core::String Language;
    core::String Name;
    core::String AndPkg;
    int32_t AndPrice = 0;
    int32_t AndDate = -1;
    core::String IOSId;
    int32_t IOSPrice = 0;
    int32_t IOSDate = -1;
    core::String IOSPkg;
    bool IsReleaseAndroid() const { return AndDate != -1; }
    bool IsReleaseIOS() const { return IOSDate != -1; }
};

class ServiceReader;
class ServiceWriter;
class GameDataRecord;
using GameDataRecords = std::vector<core::Ref<GameDataRecord>>;

// The server service: the player's server identity, the start-up processes,
// the access counters, the request road with its background queue, and the
// service's own save. One object per process; the game's subclass is the
// real one, a placeholder answers until it exists.
class TovelBase : public UrlService {
  public:
    // One upload piece.
    struct SpTask {
        core::String File;
        core::ByteArray Data;
        int32_t Position = 0;
    };

    struct AccessCount {
        core::String name_;
        int64_t value_ = 0;
        core::String ToString() const;
    };

    struct StartProcess {
        StartProcess(core::String name, int32_t taskCount)
            : Name(std::move(name)), Weight(taskCount), TaskCount(taskCount) {}
        StartProcess(core::String name, int32_t taskCount, int32_t weight)
            : Name(std::move(name)), Weight(weight), TaskCount(taskCount) {}
        core::String Name;
        int32_t Weight;
        int32_t TaskIndex = 0;
        int32_t TaskCount;
    };

    // A requester bound to the thread that made it, without the retry dialog:
    // its errors stay in it.
    class ConnectObject : public HttpObject {
      public:
        explicit ConnectObject(TovelBase& kb);
        ~ConnectObject() override;
        void Dispose();
        std::thread::id thread_;
        TovelBase* base_;

      private:
        bool listed_ = false;
    };

    struct ConnectCommand {
        ConnectCommand(core::String url, core::String decodeUrl, core::ByteArray send)
            : url_(std::move(url)), decodeUrl_(std::move(decodeUrl)), send_(std::move(send)) {}
        bool Equals(const core::String& url, const core::ByteArray& send) const;
        core::String url_;
        core::String decodeUrl_;
        core::ByteArray send_;
        core::ByteArray result_;
    };

    struct ConnectTask {
        core::Ref<util::SecureString> url_;
        core::ByteArray send_;
        int64_t time_ = 0;
        int32_t count_ = 0;
        int32_t dayMax_ = -1;
        int32_t countMax_ = -1;
        void Serialize(ServiceWriter& out) const;
        static ConnectTask Deserialize(ServiceReader& in);
    };

    class TovelDummy;

    static constexpr int32_t NETLEVEL_LOW = 0;
    static constexpr int32_t NETLEVEL_MIDDLE = 1;
    static constexpr int32_t NETLEVEL_HIGH = 2;
    static constexpr int32_t ACCESSCOUNT_COMMON = 0;
    static constexpr int32_t ACCESSCOUNT_USER = 1;
    static constexpr int32_t FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA = 1;
    static constexpr int32_t FLAG_MIGRATION_SYSTEM_SAVE_DATA = 2;
    static constexpr int32_t FLAG_INSTALL_BONUS_GAME_SAVE_DATA = 1 << 21;
    // A counter list's count is one signed byte.
    static constexpr size_t kMaxCounters = 127;
    static constexpr std::u16string_view PREF_RESET = u"_vq_reset";

    TovelBase();
    ~TovelBase() override;
    TovelBase(const TovelBase&) = delete;
    TovelBase& operator=(const TovelBase&) = delete;

    // The game's service once made, else the placeholder (made once).
    static TovelBase* GetInstance();
    // The local time as "yyyy.MM.dd_HH.mm.ss", the stamp uploads are named by.
    static core::String LocalTimeStamp();
    // The game's service registers itself (null: back to the placeholder).
    static void SetInstance(TovelBase* service);

    // ---- lifecycle
    void Init(int32_t ver, const core::String& devHost, const core::String& pubHost,
              const core::ByteArray& data, int32_t networkLevel);
    bool IsInit() const { return init_; }
    void Start();
    void Restart() { Restart(core::String(u"")); }
    void Restart(const core::String& userId);
    static void Reset();
    void Reboot() { init_ = false; }
    virtual bool ConnectLogin(bool enforce, bool retry);
    // The reply lines; an empty list offline.
    std::vector<core::String> CgiLogin(const core::String& userid, const core::String& c,
                                       const core::String& pkg, const core::String& r,
                                       const core::ByteArray& body);
    bool IsLogin() const { return login_; }
    struct LoginReply {
        int32_t latestVersion = 0;
        int64_t serverTime = 0;
        core::String userId, friendId;
        int32_t pkgId = 0;
        bool hasArguments = false;
        std::vector<core::String> arguments;
        std::vector<int32_t> argumentsInt;
    };
    // The login reply's lines read whole; a malformed one throws.
    static LoginReply ReadLoginReply(const std::vector<core::String>& lines);
    void AccessCounter(int32_t type, const core::String& name) { AccessCounter(type, name, 1); }
    void AccessCounter(int32_t type, const core::String& name, int32_t up) {
        AccessCounter(type, name, up, true);
    }
    void AccessCounter(int32_t type, const core::String& name, int32_t up, bool save);
    virtual void ConnectAccessCounter();
    std::vector<AccessCount> GetAccessCounters(int32_t type) const;
    void SetGameState(bool playing);
    bool IsGamePlaying() const { return isPlaying_; }
    // The optional offer wall, asked for its balance at every new game and
    // load: registered by a component that has a client, else none.
    class ITapjoy {
      public:
        virtual ~ITapjoy() = default;
        virtual void CallBalance() = 0;
    };
    static void RegisterTapjoy(ITapjoy* tapjoy) { tapjoy_.store(tapjoy); }
    static ITapjoy* GetTapjoy() { return tapjoy_.load(); }
    bool Check(int32_t bit) const { return (flag_.load() & bit) != 0; }
    void On(int32_t bit) { flag_.fetch_or(bit); }
    void Off(int32_t bit) { flag_.fetch_and(~bit); }
    int32_t GetFlags() const { return flag_.load(); }
    void SetReserveSave(bool all);
    void SetReserveSaveEnable(bool enable) { reserveSaveEnable_ = enable; }
    // The reserved kind (1 Save, 2 SaveAll), cleared; 0 when none or disabled.
    int32_t TakeReservedSave();
    void SetLogLevel(const core::String& cgi, int32_t send, int32_t recv, int32_t query);
    int32_t GetLogLevel(const core::String& cgi) const;

    core::String GetUserId() const;
    int32_t GetUserIdInt() const;
    bool CheckUserId() const { return !GetUserId().IsEmpty(); }
    core::String GetFriendId() const;
    int32_t GetFriendIdInt() const;
    bool CheckFriendId() const { return !GetFriendId().IsEmpty(); }
    int32_t GetPackageId() const { return pkgId_; }
    int32_t GetStartCount() const { return startCount_; }
    int32_t GetAppliVersion() override { return appliVersion_; }
    int32_t GetLatestVersion() const {
        return latestVersion_ == 0 ? appliVersion_ : latestVersion_;
    }
    int32_t GetAccountType() const { return accountType_; }
    int64_t GetReserved() const { return reserved_; }
    int32_t GetNetworkLevel() const { return networkLevel_; }
    int32_t GetArgumentsNum() const { return int32_t(arguments_.size()); }
    core::String GetArgument(int32_t index) const;
    int32_t GetArgumentInt(int32_t index) const;
    void AddStartProcess(const core::String& name) { AddStartProcess(name, 1, 1); }
    void AddStartProcess(const core::String& name, int32_t taskCount) {
        AddStartProcess(name, taskCount, taskCount);
    }
    void AddStartProcess(const core::String& name, int32_t taskCount, int32_t weight);
    const std::vector<StartProcess>& GetStartProcesses() const { return processList_; }
    void SetSystemStartProgress(int32_t progress);
    void SetOnStartProgress(int32_t progress);
    int32_t GetStartProgress() const;
    bool IsStarted() const { return start_; }

    static bool OfflineMode() { return offlineMode_.load(); }
    static void SetOfflineMode(bool offline);
    static inline std::atomic<bool> IsUpdateAppList{true};
    static inline std::atomic<bool> IsUpdateLineup{true};
    bool IsAutoBackup();
    void SetAutoBackup(bool on);
    bool CheckNetwork();

    // ---- the request road
    // The blocks of the reply, or empty for a null cgi.
    static Blocks Connect(const core::String& cgi, const core::ByteArray& send, bool split,
                          bool autoLogin);
    static core::ByteArray Connect(const core::String& cgi) {
        return Connect(cgi, core::ByteArray());
    }
    static core::ByteArray Connect(const core::String& cgi, const core::ByteArray& send);
    static Blocks Connect(const core::String& cgi, bool split) {
        return Connect(cgi, core::ByteArray(), split, true);
    }
    std::shared_ptr<ConnectObject> ReadyConnection();
    static void ConnectAsync(const core::String& cgi, const core::ByteArray& send) {
        ConnectAsync(cgi, send, 2, 1);
    }
    static void ConnectAsync(const core::String& cgi, const core::ByteArray& send, int32_t count,
                             int32_t day);
    static void ExecuteAsyncConnects();
    int32_t GetAsyncConnectNum();
    std::vector<ConnectTask> GetConnectTasks();

    // The start-up batch (the game never starts one).
    static void StartConnectBatching(const std::vector<core::String>& extCgiList);
    static void EndConnectBatching();
    static bool IsConnectBatching() { return isStartConnectBatching_; }
    // The batch record kept in the preferences; a damaged one throws.
    static std::vector<ConnectCommand> ReadBatchRecord(const core::ByteArray& bytes);
    Blocks RegistConnectBatching(const core::String& url, const core::ByteArray& send, bool check,
                                 bool split, bool& answered);
    // The subset of patterns the batch understands; false for any other.
    static bool BatchPatternMatches(const core::String& pattern, const core::String& text,
                                    bool& understood);

    // ---- small requests
    void ConnectTime();
    void ConnectVersion();
    core::ByteArray ConnectAppList(int32_t localFileDate);
    // A list read from app-list data; a damaged one throws.
    static std::vector<GameAppli> LoadAppList(const core::ByteArray& data, int32_t& date);
    void LoadAppList();
    std::vector<GameAppli> GetAppList(bool languageOnly, bool releaseOnly);
    int32_t GetAppListDate() const;
    Blocks ConnectLineupList(const core::String& time);
    Blocks ConnectLineupImage(const core::String& files);

    // ---- the shared game-data table and the scores (offline: the empty
    // answers, nothing sent)
    core::Ref<GameDataRecord> ConnectGameData(const core::Ref<GameDataRecord>& record);
    core::Ref<GameDataRecord> ConnectGameData(const core::String& tbname,
                                              const core::Ref<GameDataRecord>& record);
    // The caller's records stay as they are; the answer holds new ones.
    GameDataRecords ConnectGameData(const GameDataRecords& records);
    GameDataRecords ConnectGameData(const core::String& tbname, const GameDataRecords& records);
    std::vector<int32_t> ConnectGameDataNumbers(const core::String& tbname);
    GameDataRecords ConnectGameDataSearch(const core::String& get, const core::String& where,
                                          const core::String& order, int32_t count, int32_t logic);
    GameDataRecords ConnectGameDataSearch(const core::String& tbname, const core::String& get,
                                          const core::String& where, const core::String& order,
                                          int32_t count, int32_t logic);
    GameDataRecords ConnectGameDataSearch(const core::String& get, const core::String& where,
                                          const core::String& order, const core::String& column,
                                          int64_t value, int64_t low, int64_t high, int32_t count,
                                          int32_t logic);
    GameDataRecords ConnectGameDataSearch(const core::String& tbname, const core::String& get,
                                          const core::String& where, const core::String& order,
                                          const core::String& column, int64_t value, int64_t low,
                                          int64_t high, int32_t count, int32_t logic);
    std::array<GameDataRecords, 2> ConnectGameDataRanking(int32_t friendId, const core::String& get,
                                                          const core::String& where,
                                                          const core::String& column,
                                                          const core::String& top, bool self,
                                                          const core::String& order);
    std::array<GameDataRecords, 2> ConnectGameDataRanking(const core::String& tbname,
                                                          int32_t friendId, const core::String& get,
                                                          const core::String& where,
                                                          const core::String& column,
                                                          const core::String& top, bool self,
                                                          const core::String& order);
    core::ByteArray ConnectRegistScore(const core::String& m, const core::String& s,
                                       const core::String& r, const core::String& all);
    core::ByteArray ConnectGetScore(const core::String& m);
    core::ByteArray ConnectRanking(const core::String& m, const core::String& r,
                                   const core::String& p);
    // The readers of the replies, on untrusted bytes: a damaged block throws.
    // A game-data block fills the first record of `into` it matches.
    static void ReadGameDataBlock(const core::ByteArray& block, GameDataRecords& into);
    static core::Ref<GameDataRecord> ReadSearchBlock(const core::ByteArray& block,
                                                     const std::vector<core::String>& fields);
    static GameDataRecords ReadRankingBlock(const core::ByteArray& block,
                                            const std::vector<core::String>& fields);
    // The body and mode of a game-data request; an empty mode when nothing goes.
    static core::ByteArray PackGameData(const GameDataRecords& records, core::String& mode);
    // ---- backup (no method is registered in this game)
    using BackupDelegate = std::function<core::ByteArray()>;
    static constexpr std::u16string_view BACKUP_AUTO_PREF = u"BACKUP_AUTO";
    static constexpr std::u16string_view BACKUP_INTERVAL_PREF = u"BACKUP_INTERVAL";
    static constexpr std::u16string_view BACKUP_LASTTIME_PREF = u"BACKUP_LASTTIME";
    static constexpr std::u16string_view BACKUP_RESERVE_PREF = u"BACKUP_RESERVE";
    static constexpr std::u16string_view BACKUP_LASTDATE_PREF = u"BACKUP_LASTDATE";
    // With an interval of three days up to just under seven.
    void SetBackupMethod(BackupDelegate method);
    // autoBackupInterval in ms; 0 or less: no automatic backups.
    void SetBackupMethod(BackupDelegate method, int64_t autoBackupInterval);
    void BackupUploadReserve();
    // The reservation step of each frame, on the UI thread.
    void UpdateBackupReserve();
    // One backup now on the calling thread; true when it was sent.
    bool BackupUpload();
    void ConnectSaveSet(const core::ByteArray& data);
    // The host name the backup host names for this player.
    core::String ConnectSaveServer();
    // The packed body: "ZIP" + the Huffman stream when that is shorter, and
    // always for data that itself begins with "ZIP", else the data.
    static core::ByteArray Compress(const core::ByteArray& data, bool verify);
    int64_t GetLastBackupTime();
    bool IsStart() const { return start_; }
    bool IsBackupRunning() const { return backupBusy_.load(); }
    // The backup thread's waits (ms); the default sleeps until StopBackup.
    void SetBackupSleep(std::function<void(int64_t)> sleep);
    // Ends the backup thread's wait and joins it.
    void StopBackup();

    // ---- migration, notifications, language packs and the coin log
    static constexpr int32_t MIGRATION_NONE = -1;
    static constexpr int32_t MIGRATION_START = 0;
    static constexpr int32_t MIGRATION_COMPLETE = 1;
    // The data code; null offline.
    core::String ConnectMigrationStart(const core::ByteArray& data);
    // The migration blob; null offline.
    core::ByteArray ConnectMigrationRead(const core::String& pw);
    int32_t ConnectMigrationComplete(const core::String& pw);
    int32_t ConnectMigrationCancel(const core::String& pw);
    // The reply when it is a number of 1 or more, else -1.
    int64_t ConnectMigrationCheck(const core::String& pw, int32_t backUserid);
    int32_t ConnectMigrationState(const core::String& pw);
    // Undoes the packed body form ("ZIP" + Huffman stream). A result above
    // RequestSettings::expandLimitBytes, or a damaged stream, throws.
    static core::ByteArray Expand(const core::ByteArray& data);
    // "&query=" and the decimal value.
    static core::String MakeQuery(const core::String& query, int32_t param);

    void ConnectNotificationRegist(const core::String& gcmId);
    void ConnectNotificationSend(const core::String& friendId, const core::String& text,
                                 const core::String& key);
    bool ConnectLangPackCheck(const core::String& file, int32_t ver, int32_t hash);
    void ConnectLangPackSet(const core::String& file, int32_t ver, int32_t hash,
                            const core::String& data);
    static void ConnectLangPackWeb(const core::String& file, const core::String& copyFile);
    // The address ConnectLangPackWeb opens.
    static core::String LangPackWebAddress(const core::String& file, const core::String& copyFile);
    Blocks ConnectLangPackLib();
    Blocks ConnectLangPackLib(const core::String& fromLang, const core::String& toLang);

    using CoinEntry = std::array<int64_t, 2>;  // time in ms, change
    void SendCoinLog(const std::vector<CoinEntry>& log, bool async);
    // False when nothing was sent or queued (offline, no user id, no host).
    bool ConnectCoinLog(const core::ByteArray& send, bool async);
    // The coin-log body of the entries after `after`; empty when none count.
    // `newest` is the newest time of all entries.
    static core::ByteArray CoinLogBody(const std::vector<CoinEntry>& log, int64_t after,
                                       int64_t& newest);

    // ---- the service save
    core::ByteArray Write();
    void Load(const core::ByteArray& data);
    core::ByteArray WriteGame();
    void LoadGame(const core::ByteArray& data);
    void NewGame(bool take);
    int64_t GetLastCoinTime() const { return lastCoinTime_; }
    void SetLastCoinTime(int64_t t) { lastCoinTime_ = t; }

    // ---- hooks of the subclass
    virtual void OnInit() {}
    virtual void OnStart() {}
    virtual void OnStart(const core::String& /*processName*/) {}
    virtual void OnLoad(ServiceReader& /*in*/) {}
    virtual void OnWrite(ServiceWriter& /*out*/) {}
    virtual void OnNewGame(bool /*take*/) {}
    virtual void OnLoadGame(ServiceReader& /*in*/) {}
    virtual void OnWriteGame(ServiceWriter& /*out*/) {}
    virtual void Finish() { start_ = false; }
    // The per-frame step: the backup reservation.
    virtual void Update() { UpdateBackupReserve(); }
    virtual void Save() = 0;
    virtual void SaveAll() = 0;
    virtual bool HandleActivityResult(int32_t, int32_t, core::Object*) { return false; }
    virtual void OnSaveGameBegin() {}
    virtual void OnSaveGameEnd() {}
    virtual void OnPreConnection(core::String& /*url*/, core::ByteArray& /*send*/) {}
    virtual void OnPostConnection(const core::String&, const core::ByteArray&,
                                  const core::ByteArray&) {}

    // ---- what the address builder reads
    core::String GetHost() override;
    core::String GetUserIdText() override { return GetUserId(); }
    bool GetCgiLogLevel(const core::String& bareName, int32_t& level) override;

    // ---- the request builder's statics
    // "&query=" and the encoded value; "" for a null or empty value.
    static core::String MakeQuery(const core::String& query, const core::String& param);
    // The request address of `cgi` (relative to the product's CGI folder, or
    // absolute) with the parameter block; `send` is the body for its digest.
    static core::String MakeUrl(UrlService& service, const core::String& cgi,
                                const core::ByteArray& send);
    static core::String MakeUrl(UrlService* service, int32_t appliVersion,
                                const core::String& userId, const core::String& host,
                                const core::String& cgi, const core::ByteArray& send);

    // The common host (full address ending in "/"), chosen once.
    static core::String GetCommonServer();
    static void ResetCommonServer();
    // The readable form of a built address (for logs: mask it first).
    static core::String DecodeUrl(const core::String& url);
    // An address fit for a log: the plain user id's value replaced.
    static core::String MaskUserId(const core::String& url);
    // Development coder: "" unless Config::DEBUG.
    static core::String Encode(const core::String& src);
    static core::String Decode(const core::JArray<int32_t>& src);

    // Base addresses: the common host's development and public ones, the
    // backup host's.
    static core::String COM_DEV();
    static core::String COM_PUB();
    static core::String SAVE_PUB();

    // ---- the support transfer
    static core::String URL_SP();
    static void SpOut(const core::ByteArray& data, const core::String& name,
                      const core::String& infomation, std::exception_ptr error);
    static void SpOut(util::Progress* progress, const core::ByteArray& data,
                      const core::String& name, const core::String& infomation,
                      std::exception_ptr error);
    static std::vector<SpTask> MakeSendDataTask(const core::ByteArray& data,
                                                const core::String& infomation,
                                                std::exception_ptr error);
    static core::ByteArray SpIn(const core::String& code);
    static core::ByteArray SpIn(util::Progress* progress, const core::String& code);
    // One request to another host; null when cgi is null.
    static core::ByteArray SConnect(const core::String& host, const core::String& cgi,
                                    const core::ByteArray& send);

    static constexpr int32_t SP_PIECE = 1048576;

    // Forgets the instance, the placeholder and every static switch.
    static void ResetForTest();

  protected:
    // The notification manager's push switch: -1 without a manager, else 0
    // off, 1 on; and the plug-in's push token. None in this game yet.
    virtual int32_t PushState() { return -1; }
    virtual core::String PushToken() { return core::String(u""); }
    virtual void Connected(const core::String& cgi, const core::ByteArray& send, bool split);
    void ExecuteConnectTask();

  private:
    friend class ConnectObject;
    Blocks HttpConnect(const core::String& url, const core::ByteArray& send, bool check,
                       bool split);
    core::ByteArray HttpConnect(const core::String& url, const core::ByteArray& send, bool check);
    core::String CgiTime();
    core::String CgiVersion();
    static Blocks CgiBatch(const core::ByteArray& post);
    void AskServerMismatch(bool debug, const core::String& devHost);
    void SendCounters(int32_t type);
    void RunStartProcess(StartProcess& process);
    bool NetworkCheckOnUi();
    static bool Reachable();
    static void RunOnUi(const std::function<void()>& fn);
    void StoreAppList(const core::ByteArray& data);
    static void SetCommonServer(const core::String& common);
    static void ResetBatchForTest();
    void SetUserIdText(const core::String& id);
    void SetFriendIdText(const core::String& id);

    static std::mutex commonLock_;
    static core::String COMMON_SERVER;
    static std::atomic<bool> offlineMode_;
    static inline std::atomic<bool> isStartConnectBatching_{false};

    core::Ref<util::SecureString> userId_;
    core::Ref<util::SecureString> friendId_;
    core::Ref<util::SecureString> host_;
    core::String publicHost_;
    core::String developHost_;
    std::atomic<int32_t> pkgId_{-1};
    std::atomic<int32_t> accountType_{-1};
    std::atomic<int32_t> appliVersion_{0};
    std::atomic<int32_t> latestVersion_{0};
    std::atomic<int32_t> networkLevel_{0};
    std::atomic<bool> login_{false};
    std::atomic<bool> init_{false};
    std::atomic<bool> start_{false};
    std::atomic<int32_t> startCount_{0};
    std::atomic<int32_t> flag_{0};
    static inline std::atomic<ITapjoy*> tapjoy_{nullptr};
    int64_t reserved_ = 0;
    std::atomic<int64_t> lastCoinTime_{0};
    mutable std::mutex counterLock_;
    std::vector<AccessCount> accessCounter_;
    std::vector<AccessCount> userCounter_;
    std::vector<core::String> arguments_;
    std::vector<int32_t> argumentsInt_;
    std::atomic<bool> isPlaying_{false};
    mutable std::mutex logLevelLock_;
    std::vector<std::pair<core::String, int32_t>> cgiLogLevel_;
    std::atomic<int32_t> prgStart_[2] = {0, 0};
    std::atomic<int32_t> processNow_{0};
    std::vector<StartProcess> processList_;
    bool processProgressOn_ = false;
    std::atomic<int32_t> reserveSave_{0};
    std::atomic<bool> reserveSaveEnable_{true};

    std::mutex connectsLock_;
    std::vector<ConnectObject*> connects_;
    // Runs of the queue, one at a time; the list itself has a lock of its own
    // so that queueing never waits for a run.
    std::mutex ExecuteConnectTask_Lock;
    std::mutex taskListLock_;
    std::vector<ConnectTask> connectTaskList_;
    // Requests on several threads run the duties after them at once.
    std::mutex gcmLock_;
    core::String gcmId_;

    void BackupThread();
    void BackupWait(int64_t millis);
    BackupDelegate backupMethod_;
    std::atomic<int64_t> autoBackupInterval_{0};
    std::thread thBackupThread_;
    std::atomic<bool> backupBusy_{false};
    int32_t failedBackupCount_ = 0;
    std::function<void(int64_t)> backupSleep_;
    std::mutex backupStopLock_;
    std::condition_variable backupStopCv_;
    bool backupStop_ = false;

    mutable std::mutex appListLock_;
    std::vector<GameAppli> appList_;
    int32_t appListDate_ = 0;
};

class TovelBase::TovelDummy final : public TovelBase {
  public:
    TovelDummy();
    void Save() override {}
    void SaveAll() override {}
};

// The application shell's and the form manager's view of the service.
void InstallServiceHooks();

// True when `path` holds a product folder: "/zq", digits, "/cgi/".
bool HasProductFolder(const core::String& path);

}  // namespace tovel::vanta::net
