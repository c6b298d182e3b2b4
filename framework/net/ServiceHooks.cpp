// The application shell, the form manager, the save recorder and the clock
// reach the server service through these.

#include "framework/app/AppHooks.h"
#include "framework/core/Hooks.h"
#include "framework/net/TovelBase.h"

namespace tovel::vanta::net {

namespace {

// The connection object of each thread that asked for one.
thread_local std::shared_ptr<TovelBase::ConnectObject> tConnection;

// Forwards each call to the service instance, fetched anew every time, so the link itself has no
// state. The one thing kept between calls is tConnection, which belongs to the calling thread.
class ServiceLink final : public ui::ServerLink {
  public:
    void Finish() override { TovelBase::GetInstance()->Finish(); }
    bool IsLogin() override { return TovelBase::GetInstance()->IsLogin(); }
    int32_t GetAsyncConnectNum() override { return TovelBase::GetInstance()->GetAsyncConnectNum(); }
    void ReadyConnection() override { tConnection = TovelBase::GetInstance()->ReadyConnection(); }
    // Must run on the thread that called ReadyConnection, since another thread sees its own empty
    // slot and disposes of nothing.
    void ReleaseConnection() override {
        if (tConnection)
            tConnection->Dispose();
        // Emptied so that a second release finds no object and does not dispose of the same one
        // twice.
        tConnection.reset();
    }
    void ExecuteAsyncConnects() override { TovelBase::ExecuteAsyncConnects(); }
    void Save() override { TovelBase::GetInstance()->Save(); }
    void SaveAll() override { TovelBase::GetInstance()->SaveAll(); }
    void OnSaveGameBegin() override { TovelBase::GetInstance()->OnSaveGameBegin(); }
    void OnSaveGameEnd() override { TovelBase::GetInstance()->OnSaveGameEnd(); }
    core::String GetUserId() override { return TovelBase::GetInstance()->GetUserId(); }
    void Update() override { TovelBase::GetInstance()->Update(); }
    bool IsGamePlaying() override { return TovelBase::GetInstance()->IsGamePlaying(); }
    void SetGameState(bool playing) override { TovelBase::GetInstance()->SetGameState(playing); }
    int32_t TakeReservedSave() override { return TovelBase::GetInstance()->TakeReservedSave(); }
};

}  // namespace

// The link is static because the server hook hands out its address long after this function has
// returned.
void InstallServiceHooks() {
    static ServiceLink link;
    ui::AppHooks::Get().server = []() -> ui::ServerLink* { return &link; };
    core::Hooks::Get().connectTime = [] {
        TovelBase* kb = TovelBase::GetInstance();
        // Holds the connection object until ConnectTime returns; being a local, it leaves the
        // thread's tConnection slot as it was.
        const std::shared_ptr<TovelBase::ConnectObject> own = kb->ReadyConnection();
        kb->ConnectTime();
    };
}

}  // namespace tovel::vanta::net
