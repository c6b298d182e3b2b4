#pragma once
// The offer-wall advertising client: connect by key, placements by name,
// the currency balance and spending it. No host of the project has one; a
// phone host hands its client out, and the events come back on the main
// thread through the listener.

#include <cstdint>
#include <string>

namespace host {

class OfferWallEvents {
  public:
    virtual ~OfferWallEvents() = default;
    virtual void OnConnectSuccess() = 0;
    virtual void OnConnectFailure() = 0;
    virtual void OnPlacementRequestSuccess(const std::string& placement) = 0;
    virtual void OnPlacementRequestFailure(const std::string& placement,
                                           const std::string& error) = 0;
    virtual void OnPlacementContentReady(const std::string& placement) = 0;
    virtual void OnPlacementContentShow(const std::string& placement) = 0;
    virtual void OnPlacementContentDismiss(const std::string& placement) = 0;
    virtual void OnPurchaseRequest(const std::string& placement) = 0;
    virtual void OnRewardRequest(const std::string& placement) = 0;
    virtual void OnAwardCurrencyResponse(const std::string& currency, int32_t balance) = 0;
    virtual void OnAwardCurrencyResponseFailure(const std::string& error) = 0;
    virtual void OnGetCurrencyBalanceResponse(const std::string& currency, int32_t balance) = 0;
    virtual void OnGetCurrencyBalanceResponseFailure(const std::string& error) = 0;
    virtual void OnSpendCurrencyResponse(const std::string& currency, int32_t balance) = 0;
    virtual void OnSpendCurrencyResponseFailure(const std::string& error) = 0;
    virtual void OnEarnedCurrency(const std::string& currency, int32_t amount) = 0;
    virtual void OnVideoStart(const std::string& placement) = 0;
    virtual void OnVideoError(const std::string& placement, const std::string& status) = 0;
    virtual void OnVideoComplete(const std::string& placement) = 0;
};

class OfferWallClient {
  public:
    virtual ~OfferWallClient() = default;
    // Null stops the events.
    virtual void SetListener(OfferWallEvents* events) = 0;
    virtual void Connect(const std::string& key) = 0;
    virtual bool IsConnected() const = 0;
    virtual void CreatePlacement(const std::string& name) = 0;
    virtual void RequestContent(const std::string& placement) = 0;
    virtual bool IsContentAvailable(const std::string& placement) const = 0;
    virtual void ShowContent(const std::string& placement) = 0;
    virtual void GetCurrencyBalance() = 0;
    virtual void SpendCurrency(int32_t amount) = 0;
    virtual void ShowDefaultEarnedCurrencyAlert() = 0;
    virtual void CompleteActionRequest(const std::string& placement) = 0;
};

}  // namespace host
