/*
 * Talks to the offer-wall service and turns currency earned there into a count kept by the game.
 * Start connects, and a successful connection leads to Init, which creates the placements that the
 * Show methods request. When the content is dismissed the balance is fetched, spent in full at the
 * service, and counted only once the spend is confirmed. Tapjoy counts into a stored preference,
 * MyTapjoy into the system save. lock_ guards the offer state, the balance and the queue of
 * spends, which the service's answers also touch.
 */
#include "game/promotion/Tapjoy.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include "framework/app/MyConfig.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/Log.h"
#include "framework/resource/PlayerPrefs.h"
#include "game/state/AppData.h"
#include "host/api/Host.h"

namespace game::promotion {

using core::String;
using tovel::vanta::util::Log;
using tovel::vanta::util::PlayerPrefs;

namespace {

std::atomic<Tapjoy*> g_instance{nullptr};
std::atomic<host::OfferWallClient*> g_client{nullptr};
bool g_clientSet = false;

String S(const std::string& s) {
    return String::FromUtf8(s);
}

String TrueFalse(bool b) {
    return b ? String(u"True") : String(u"False");
}

String OrNull(const std::string& s) {
    return s.empty() ? String(u"null") : S(s);
}

String With(const char16_t* head, const std::string& name, int32_t n) {
    return core::StringBuilder()
        .Append(head)
        .Append(S(name))
        .Append(u", balance: ")
        .Append(n)
        .ToString();
}

}  // namespace

Tapjoy::Tapjoy(const String& key, const String& offerwallName, bool log)
    : Tapjoy(key, offerwallName, String(), String(), log) {}

Tapjoy::Tapjoy(const String& key, const String& offerwallName, const String& movieName,
               const String& freeMovieName, bool log)
    : key_(key),
      offerwallName_(offerwallName.IsNull() ? std::string() : offerwallName.ToUtf8()),
      movieName_(movieName.IsNull() ? std::string() : movieName.ToUtf8()),
      freeMovieName_(freeMovieName.IsNull() ? std::string() : freeMovieName.ToUtf8()),
      log_(log) {
    // Null is tested on the arguments, because the std::string copies are empty for a null and an
    // empty name alike. A movie-only instance never asks for the balance after a dismissal.
    movieOnly_ = offerwallName.IsNull() && !movieName.IsNull();
    // The newest instance becomes the current one, replacing any earlier one.
    g_instance.store(this);
    Print(String(u"[Tapjoy] Create(") + OrNull(offerwallName_) + u"," + OrNull(movieName_) +
          u")    movieOnly_:" + TrueFalse(movieOnly_));
}

Tapjoy::~Tapjoy() {
    Quit();
    Tapjoy* self = this;
    // Clears the pointer only if it still names this object. When a newer instance has taken over,
    // destroying the old one leaves the newer one current.
    g_instance.compare_exchange_strong(self, nullptr);
}

Tapjoy* Tapjoy::GetInstance() {
    return g_instance.load();
}

void Tapjoy::UseClient(host::OfferWallClient* client) {
    g_client.store(client);
    g_clientSet = client != nullptr;
}

// Looked up at each use and not kept, so Quit removes the listener from whichever client is
// current then. A client given to UseClient wins; passing null goes back to the host's.
host::OfferWallClient* Tapjoy::Client() const {
    if (g_clientSet)
        return g_client.load();
    host::Host* h = core::HostContext::Get();
    return h ? h->GetDevice().OfferWall() : nullptr;
}

void Tapjoy::Start() {
    host::OfferWallClient* c = Client();
    if (!c)
        return;
    // The listener is set before Connect so that the answer has somewhere to go. The constructor
    // does not connect, so nothing can be shown until this has run and succeeded.
    c->SetListener(this);
    registered_ = true;
    tovel::vanta::net::TovelBase::RegisterTapjoy(this);
    // The key stays out of the log.
    Print(String(u"[Tapjoy] Connect"));
    c->Connect(key_.IsNull() ? std::string() : key_.ToUtf8());
}

void Tapjoy::Quit() {
    // registered_ covers a Start whose connection has not succeeded yet; its listener must be
    // removed as well.
    if (!initialize_ && !registered_)
        return;
    if (initialize_)
        Print(String(u"[Tapjoy] Quit"));
    if (host::OfferWallClient* c = Client())
        c->SetListener(nullptr);
    registered_ = false;
    // The slot may hold another instance by now, which must stay registered.
    if (tovel::vanta::net::TovelBase::GetTapjoy() == this)
        tovel::vanta::net::TovelBase::RegisterTapjoy(nullptr);
}

void Tapjoy::OnConnectSuccess() {
    Print(String(u"[Tapjoy] HandleOnConnectSuccess"));
    Init();
}

void Tapjoy::OnConnectFailure() {
    Print(String(u"[Tapjoy] HandleOnConnectFailure"));
}

// Works once per object; a repeated connect success neither reloads the balance nor creates the
// placements again.
void Tapjoy::Init() {
    if (initialize_)
        return;
    Print(String(u"[Tapjoy] Init"));
    initialize_ = true;
    {
        std::lock_guard lock(lock_);
        // A damaged preference hands out nothing.
        balance_ = std::max(0, PlayerPrefs::GetInt(String(PREFS_KEY), 0));
    }
    // GetBalance takes lock_ itself, so it is called after the block above has released it.
    Print(core::StringBuilder().Append(u"[Tapjoy] Init_balance:").Append(GetBalance()).ToString());
    if (host::OfferWallClient* c = Client())
        for (const std::string* name : {&offerwallName_, &movieName_, &freeMovieName_})
            if (!name->empty())
                c->CreatePlacement(*name);
}

// Returns whether a request was sent, not whether content was shown; the outcome comes later
// through the listener and GetOfferState. It needs a connected client, a finished Init and a name
// that is not empty, otherwise the state ends as Failed.
bool Tapjoy::ShowPlacement(const std::string& name, const char16_t* what, const char16_t* which) {
    host::OfferWallClient* c = Client();
    const bool connected = c && c->IsConnected();
    const bool placed = initialize_ && !name.empty();
    Print(String(std::u16string_view(what)) + TrueFalse(connected) +
          String(std::u16string_view(which)) + (placed ? S(name) : String(u"null")));
    // Held across the request, so an answer on another thread can change the state only after this
    // method is done with it.
    std::lock_guard lock(lock_);
    offerState_ = OfferState::Start;
    if (connected && placed) {
        c->RequestContent(name);
        return true;
    }
    offerState_ = OfferState::Failed;
    return false;
}

bool Tapjoy::ShowOffers() {
    return ShowPlacement(offerwallName_, u"[Tapjoy] ShowOffers connect=", u", offerwallPlacement=");
}

bool Tapjoy::ShowMovie() {
    return ShowPlacement(movieName_, u"[Tapjoy] ShowMovie connect=", u", moviePlacement=");
}

bool Tapjoy::ShowFreeMovie() {
    return ShowPlacement(freeMovieName_, u"[Tapjoy] ShowFreeMovie connect=", u", moviePlacement=");
}

Tapjoy::OfferState Tapjoy::GetOfferState() const {
    std::lock_guard lock(lock_);
    return offerState_;
}

void Tapjoy::OnPlacementRequestSuccess(const std::string& placement) {
    host::OfferWallClient* c = Client();
    // A successful request can still bring no content, which counts as a failure here.
    if (!c || !c->IsContentAvailable(placement)) {
        Print(String(u"[Tapjoy] No content available for ") + S(placement));
        std::lock_guard lock(lock_);
        offerState_ = OfferState::Failed;
        return;
    }
    Print(String(u"[Tapjoy] Content available for ") + S(placement));
    // For these two names only the state changes; the content itself is shown from
    // OnPlacementContentReady. The fixed name below is shown at once, unless it is also one of
    // these two.
    if (placement == offerwallName_ || placement == movieName_) {
        std::lock_guard lock(lock_);
        contentIsReadyForPlacement_ = true;
        offerState_ = OfferState::Disp;
    } else if (placement == "offerwall_unit") {
        c->ShowContent(placement);
    }
}

void Tapjoy::OnPlacementRequestFailure(const std::string& placement, const std::string& error) {
    Print(String(u"[Tapjoy] HandlePlacementRequestFailure"));
    Print(String(u"[Tapjoy] Request for ") + S(placement) + u" has failed because: " + S(error));
    std::lock_guard lock(lock_);
    offerState_ = OfferState::Failed;
}

void Tapjoy::OnPlacementContentReady(const std::string& placement) {
    Print(String(u"[Tapjoy] HandlePlacementContentReady"));
    host::OfferWallClient* c = Client();
    if (c && c->IsContentAvailable(placement))
        c->ShowContent(placement);
    else
        Print(String(u"[Tapjoy] no content"));
}

void Tapjoy::OnPlacementContentShow(const std::string&) {
    Print(String(u"[Tapjoy] HandlePlacementContentShow"));
}

void Tapjoy::OnPlacementContentDismiss(const std::string&) {
    Print(String(u"[Tapjoy] HandlePlacementContentDismiss"));
    {
        std::lock_guard lock(lock_);
        contentIsReadyForPlacement_ = false;
        offerState_ = OfferState::None;
    }
    // The wall has closed, so anything earned in it can now be collected. This begins the chain of
    // balance, spend and count.
    if (!movieOnly_)
        CallBalance();
}

void Tapjoy::OnPurchaseRequest(const std::string& placement) {
    Print(String(u"[Tapjoy] HandleOnPurchaseRequest"));
    if (host::OfferWallClient* c = Client())
        c->CompleteActionRequest(placement);
}

void Tapjoy::OnRewardRequest(const std::string& placement) {
    Print(String(u"[Tapjoy] HandleOnRewardRequest"));
    if (host::OfferWallClient* c = Client())
        c->CompleteActionRequest(placement);
}

void Tapjoy::OnAwardCurrencyResponse(const std::string& currency, int32_t balance) {
    // Only logged: an award does not change the game's count.
    Print(With(u"[Tapjoy] HandleAwardCurrencySucceeded: currencyName: ", currency, balance));
}

void Tapjoy::OnAwardCurrencyResponseFailure(const std::string& error) {
    Print(String(u"[Tapjoy] HandleAwardCurrencyResponseFailure: ") + S(error));
}

void Tapjoy::CallBalance() {
    Print(String(u"[Tapjoy] CallBalance"));
    // The task holds this, so the object must live until it has run. The client is looked up then,
    // not now.
    core::Hooks::RunOnUiThread([this] {
        if (host::OfferWallClient* c = Client())
            c->GetCurrencyBalance();
    });
}

void Tapjoy::OnGetCurrencyBalanceResponse(const std::string& currency, int32_t balance) {
    Print(With(u"[Tapjoy] HandleGetCurrencyBalanceResponse: currencyName: ", currency, balance));
    // The whole balance is spent, so currency already collected does not appear again in the next
    // answer.
    Spend(balance);
}

void Tapjoy::OnGetCurrencyBalanceResponseFailure(const std::string& error) {
    Print(String(u"[Tapjoy] HandleGetCurrencyBalanceResponseFailure: ") + S(error));
}

void Tapjoy::Spend(int32_t amount) {
    {
        std::lock_guard lock(lock_);
        // Queued before the request so that the answer finds it. The answer carries the balance
        // that is left, not the amount spent: after spending 30 it may report 0, and the 30 must
        // come from here.
        spending_.push_back(amount);
    }
    if (host::OfferWallClient* c = Client())
        c->SpendCurrency(amount);
}

void Tapjoy::OnSpendCurrencyResponse(const std::string& currency, int32_t balance) {
    Print(With(u"[Tapjoy] HandleSpendCurrencyResponse: currencyName: ", currency, balance));
    int32_t spent = 0;
    {
        std::lock_guard lock(lock_);
        // An answer with no spend waiting counts nothing.
        if (spending_.empty())
            return;
        // Answers are matched to spends in the order they were sent.
        spent = spending_.front();
        spending_.pop_front();
    }
    // Called after lock_ is released, because AddBalance takes it again.
    CountSpent(spent);
}

void Tapjoy::OnSpendCurrencyResponseFailure(const std::string& error) {
    Print(String(u"[Tapjoy] HandleSpendCurrencyResponseFailure: ") + S(error));
    // The currency stays at the service; the next balance answer reports it.
    std::lock_guard lock(lock_);
    // The failed amount leaves the queue uncounted to keep the pairing right: with 30 and 5
    // waiting, a failure drops the 30 and the next success counts 5.
    if (!spending_.empty())
        spending_.pop_front();
}

void Tapjoy::CountSpent(int32_t amount) {
    AddBalance(amount);
}

// Only tells the player. The amount is not added here, since counting goes through the balance
// answer and its spend, and adding it here as well would count it twice.
void Tapjoy::OnEarnedCurrency(const std::string& currency, int32_t amount) {
    Print(core::StringBuilder()
              .Append(u"[Tapjoy] HandleEarnedCurrency: currencyName: ")
              .Append(S(currency))
              .Append(u", amount: ")
              .Append(amount)
              .ToString());
    if (host::OfferWallClient* c = Client())
        c->ShowDefaultEarnedCurrencyAlert();
}

void Tapjoy::OnVideoStart(const std::string&) {
    Print(String(u"[Tapjoy] HandleVideoStarted"));
}

void Tapjoy::OnVideoError(const std::string&, const std::string& status) {
    Print(String(u"[Tapjoy] HandleVideoError, status: ") + S(status));
}

void Tapjoy::OnVideoComplete(const std::string&) {
    Print(String(u"[Tapjoy] HandleVideoComplete"));
}

int32_t Tapjoy::GetBalance() const {
    std::lock_guard lock(lock_);
    return balance_;
}

void Tapjoy::AddBalance(int32_t add) {
    int32_t b;
    {
        std::lock_guard lock(lock_);
        // The sum is tested in 64 bits and capped: 2147483640 plus 10 stays at 2147483647 instead
        // of wrapping to a negative balance. The copy in b lets the log and the preference be
        // written outside the lock.
        b = balance_ = int32_t(int64_t(balance_) + add > INT32_MAX ? INT32_MAX : balance_ + add);
    }
    Print(core::StringBuilder().Append(u"[Tapjoy] AddBalance:").Append(b).ToString());
    PlayerPrefs::SetInt(String(PREFS_KEY), b);
    PlayerPrefs::Save();
}

void Tapjoy::SubBalance(int32_t sub) {
    int32_t b;
    {
        std::lock_guard lock(lock_);
        // Taking more than there is leaves 0: 5 minus 8 stores 0, and the caller is not told of
        // the shortfall.
        b = balance_ = balance_ - sub < 0 ? 0 : balance_ - sub;
    }
    Print(core::StringBuilder().Append(u"[Tapjoy] SubBalance:").Append(b).ToString());
    PlayerPrefs::SetInt(String(PREFS_KEY), b);
    PlayerPrefs::Save();
}

void Tapjoy::Print(const String& s) const {
    if (log_)
        Log::Info(s, nullptr);
}

// ---- MyTapjoy

namespace {
// Held in a function so that it is made on first use, whatever the order in which other static
// objects start.
std::unique_ptr<MyTapjoy>& Made() {
    static std::unique_ptr<MyTapjoy> made;
    return made;
}
std::mutex& MadeLock() {
    static std::mutex m;
    return m;
}
}  // namespace

// Gives no movie names, so ShowMovie and ShowFreeMovie have no placement to request.
MyTapjoy::MyTapjoy() : Tapjoy(cfg::GameSettings().offerWallKey, String(OFFEREALL_NAME), true) {}

MyTapjoy* MyTapjoy::GetInstance() {
    std::lock_guard lock(MadeLock());
    // A MyTapjoy that is already current is returned even if it was not made here. With none, or
    // with a plain Tapjoy current, a new one is made.
    if (auto* t = dynamic_cast<MyTapjoy*>(Tapjoy::GetInstance()))
        return t;
    // The new object is built, and becomes current, before reset destroys the old one, whose
    // destructor then leaves the pointer alone.
    Made().reset(new MyTapjoy());
    return Made().get();
}

// Pointers from GetInstance to the object held here dangle after this. The next GetInstance makes
// a new one, which has to be started again.
void MyTapjoy::ForgetProcess() {
    std::lock_guard lock(MadeLock());
    Made().reset();
}

void MyTapjoy::OnGetCurrencyBalanceResponse(const std::string& currency, int32_t balance) {
    Print(With(u"[MyTapjoy] HandleGetCurrencyBalanceResponse: currencyName: ", currency, balance));
    // The system data is saved before the currency is spent, and CountSpent saves it again with
    // the raised counter. A failed save does not stop the spend.
    if (state::AppData* app = state::AppData::GetInstance()) {
        try {
            app->SaveSystem();
        } catch (const std::exception&) {
            // Written again at the next save.
        }
    }
    Spend(balance);
}

// Raises the ticket counter in the system save instead of the stored balance, so GetBalance does
// not show these amounts. Without AppData the amount is not counted.
void MyTapjoy::CountSpent(int32_t amount) {
    state::AppData* app = state::AppData::GetInstance();
    if (!app)
        return;
    const int32_t before = app->GetSysInt(state::AppData::SYSSAVEI_TAPJOY_GET_TICKET);
    // Added in 64 bits and capped: 2147483600 plus 100 is stored as 2147483647.
    app->SetSysInt(state::AppData::SYSSAVEI_TAPJOY_GET_TICKET,
                   int32_t(std::min<int64_t>(int64_t(before) + amount, INT32_MAX)));
    try {
        app->SaveSystem();
    } catch (const std::exception&) {
        // The counter stays raised in memory and is written at the next save.
    }
}

}  // namespace game::promotion
