#pragma once
// The offer wall: the component over the host's offer-wall client (none on
// the project's hosts, where it never connects), the state of the wall that
// is open, the currency balance, and a local balance kept in the
// preferences. MyTapjoy is the game's: every unit of currency becomes one
// premium ticket, counted in the system record until the window hands it out.

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

#include "framework/core/String.h"
#include "framework/net/TovelBase.h"
#include "host/api/OfferWall.h"

namespace game::promotion {

class Tapjoy : public host::OfferWallEvents, public tovel::vanta::net::TovelBase::ITapjoy {
  public:
    enum class OfferState : int32_t { None = 0, Start = 1, Failed = 2, Disp = 3 };
    static constexpr char16_t PREFS_KEY[] = u"_Tapjoy";

    Tapjoy(const core::String& key, const core::String& offerwallName, bool log);
    Tapjoy(const core::String& key, const core::String& offerwallName,
           const core::String& movieName, const core::String& freeMovieName, bool log);
    ~Tapjoy() override;

    // The stored component, or null.
    static Tapjoy* GetInstance();
    // The client the component talks to: the host's, unless a test put one.
    // Nothing calls it in the game.
    static void UseClient(host::OfferWallClient* client);

    // The engine's start of the component: connects when there is a client.
    void Start();
    // The quit: every handler unregistered.
    void Quit();

    bool ShowOffers();
    // Nothing calls these two; the game has no video placements.
    bool ShowMovie();
    bool ShowFreeMovie();
    OfferState GetOfferState() const;
    // Asks the service for the balance, on the UI thread; the caller waits.
    void CallBalance() override;
    int32_t GetBalance() const;
    // Nothing calls these two: the game counts the tickets in the system
    // record, and hands them out from the offer-wall window.
    void AddBalance(int32_t add);
    void SubBalance(int32_t sub);
    void Print(const core::String& s) const;

    // The client's events.
    void OnConnectSuccess() override;
    void OnConnectFailure() override;
    void OnPlacementRequestSuccess(const std::string& placement) override;
    void OnPlacementRequestFailure(const std::string& placement, const std::string& error) override;
    void OnPlacementContentReady(const std::string& placement) override;
    void OnPlacementContentShow(const std::string& placement) override;
    void OnPlacementContentDismiss(const std::string& placement) override;
    void OnPurchaseRequest(const std::string& placement) override;
    void OnRewardRequest(const std::string& placement) override;
    void OnAwardCurrencyResponse(const std::string& currency, int32_t balance) override;
    void OnAwardCurrencyResponseFailure(const std::string& error) override;
    void OnGetCurrencyBalanceResponse(const std::string& currency, int32_t balance) override;
    void OnGetCurrencyBalanceResponseFailure(const std::string& error) override;
    void OnSpendCurrencyResponse(const std::string& currency, int32_t balance) override;
    void OnSpendCurrencyResponseFailure(const std::string& error) override;
    void OnEarnedCurrency(const std::string& currency, int32_t amount) override;
    void OnVideoStart(const std::string& placement) override;
    void OnVideoError(const std::string& placement, const std::string& status) override;
    void OnVideoComplete(const std::string& placement) override;

    bool IsInitialized() const { return initialize_; }

  protected:
    // What a successful spend of amount units counts. The framework's: the
    // local balance.
    virtual void CountSpent(int32_t amount);
    // Spends what a balance answer reported and remembers the amount, so
    // that only a spend the service confirmed is counted, and counted once.
    void Spend(int32_t amount);
    host::OfferWallClient* Client() const;

  private:
    void Init();
    bool ShowPlacement(const std::string& name, const char16_t* what, const char16_t* which);

    core::String key_;
    std::string offerwallName_, movieName_, freeMovieName_;
    bool movieOnly_ = false;
    bool log_ = false;
    bool contentIsReadyForPlacement_ = false;
    bool initialize_ = false;
    bool registered_ = false;
    int32_t balance_ = 0;
    OfferState offerState_ = OfferState::None;
    mutable std::mutex lock_;
    std::deque<int32_t> spending_;
};

class MyTapjoy final : public Tapjoy {
  public:
    static constexpr char16_t OFFEREALL_NAME[] = u"GetFreeTicket";
    // The stored component, else a new one (which stores itself).
    static MyTapjoy* GetInstance();
    // Forgets the made component; the next start-up makes its own.
    // Nothing calls it; the tests' next start-up in one process does.
    static void ForgetProcess();

    void OnGetCurrencyBalanceResponse(const std::string& currency, int32_t balance) override;

  protected:
    // A confirmed spend becomes tickets waiting in the system record.
    void CountSpent(int32_t amount) override;

  private:
    MyTapjoy();
};

}  // namespace game::promotion
