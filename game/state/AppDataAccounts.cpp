// The shop's books (ten ledgers, each a month and a year total), the monthly
// counters beside them, the sudden-event countdown, and the error log.

#include <limits>

#include "framework/core/Log.h"
#include "game/state/AppData.h"

namespace game::state {

void AppData::ResetAllMonthSale() {
    for (int32_t i = 0; i < LEDGER_ALL; ++i)
        ClearThisMonth(Ledger(i));
}

void AppData::ResetAllYearSale() {
    for (int32_t i = 0; i < LEDGER_ALL; ++i)
        ClearThisYear(Ledger(i));
    WorldState::Get().salesAll2_.fill(std::numeric_limits<int32_t>::max());
}

void AppData::InitNowEventCharge() {
    SetSaveInt(SAVEI_SUDDEN_EVENT_CHARGE, EVENT_CHARGE_DEFAULT + Random(EVENT_CHARGE_RANDOM_ZURE));
}

void AppData::SubThisMonthSellAmount(int32_t sub) {
    AddToSlot(SAVEI_SUDDEN_EVENT_CHARGE, -int64_t(sub));
}

bool AppData::SubCoffeeStock() {
    if (GetCoffeeStockAmount() < 1)
        return false;
    AddToSlot(SAVEI_COFFEE_STOCK_AMOUNT, -1);
    return true;
}

void AppData::AddAccessCounter(int32_t add) {
    AddToSlot(SAVEI_ACCESS_COUNTER, add);
    if (GetAccessCounter() > ACCESS_COUNTER_MAX)
        SetSaveInt(SAVEI_ACCESS_COUNTER, ACCESS_COUNTER_MAX);
}

void AppData::AddErrorLog(const core::String& log) {
    try {
        WithSystemData([&](Property& sys) {
            core::String text = sys.strs[SYSSAVES_ERROR];
            text = (text.IsNull() ? core::String(u"") : text) +
                   (log.IsNull() ? core::String(u"") : log);
            int32_t cut = text.Length() - ERROR_LOG_MAX;
            if (cut > 0) {
                // A kept low surrogate would lose its high half: drop it too.
                if (const char16_t u = text.view()[size_t(cut)]; u >= 0xDC00 && u <= 0xDFFF)
                    ++cut;
                text = text.Substring(cut);
            }
            sys.strs[SYSSAVES_ERROR] = text;
        });
        SaveSystem();
    } catch (const std::exception& e) {
        // The log stays in memory; it must never raise an error of its own.
        tovel::vanta::util::Log::Info(&e);
    }
}

}  // namespace game::state
