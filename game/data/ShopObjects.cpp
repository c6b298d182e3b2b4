// The shop objects' lists in the game record.

#include "game/data/ShopObjects.h"

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/InputStream.h"
#include "framework/serial/StreamUtil.h"

namespace game::data {

using tovel::vanta::util::StreamUtil;

namespace {

// The count of a list, checked against what the blob still holds.
// Nothing calls these three but the list records below, which nothing calls.
int32_t ReadShopCount(java::io::InputStream& is, int32_t recordSize) {
    const int32_t count = StreamUtil::ReadInt(is);
    const int64_t left = is.Remaining();
    if (count < 0 || (left >= 0 && int64_t(count) > left / recordSize))
        throw core::IOException(core::String(u"shop record: list count beyond its blob"));
    return count;
}

template <class T, class Make>
void ReadShopList(java::io::InputStream& is, int32_t recordSize, std::vector<T>& into, Make make) {
    const int32_t count = ReadShopCount(is, recordSize);
    std::vector<T> list;
    if (is.Remaining() >= 0)
        list.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        list.push_back(make(i));
        list.back().Deserialize(is);
    }
    into.swap(list);
}

template <class T>
void WriteShopList(java::io::OutputStream& os, const std::vector<T>& list) {
    StreamUtil::WriteInt(os, int32_t(list.size()));
    for (const T& item : list)
        item.Serialize(os);
}

// A sweet's update never changes the list (an arriving sweet only counts the
// waiting ones), so the pass holds the list's end until it drops a sweet.
// step(s) is true when s has just erased itself.
template <class Step>
void ConveyorPass(std::vector<TempSucret>& list, Step step) {
    TempSucret* s = list.data();
    TempSucret* end = s + list.size();
    for (; s != end; ++s) {
        if (step(*s)) [[unlikely]] {
            const std::ptrdiff_t at = s - list.data();
            list.erase(list.begin() + at);
            s = list.data() + at;
            end = list.data() + list.size();
            if (s == end)
                break;
        }
    }
}

}  // namespace

void AddSucretConveyor(int32_t xt, int32_t yt, int32_t sucretKind, bool rare) {
    ShopObjects::Get().sucretOnConveyor.emplace_back(xt, yt, sucretKind, rare);
}

void ShopObjects::UpdateConveyor() {
    const int32_t step = TempSucret::ConveyorStep();
    // The developer switch asked once for the pass, outside its loop.
    if (tovel::common::cfg::Config::DEBUG) [[unlikely]]
        return ConveyorPass(sucretOnConveyor, [step](TempSucret& s) {
            s.Update(step);
            return s.eraseMyself_;
        });
    ConveyorPass(sucretOnConveyor, [step](TempSucret& s) { return s.Advance(step); });
}

void ShopObjects::UpdateDough() {
    if (tovel::common::cfg::Config::DEBUG) [[unlikely]] {
        for (Dough& d : doughStock_)
            d.Update();
        return;
    }
    for (Dough& d : doughStock_)
        d.Advance();
}

void ShopObjects::WriteShelves(java::io::OutputStream& os) const {
    StreamUtil::WriteInt(os, SHELVES);
    for (const Shelf& s : shelf_)
        s.Serialize(os);
}

void ShopObjects::ReadShelves(java::io::InputStream& is) {
    const int32_t count = ReadShopCount(is, Shelf::RECORD_SIZE);
    if (count > SHELVES)
        throw core::IOException(core::String(u"shop record: more shelves than the shop has"));
    for (int32_t i = 0; i < count; ++i)
        shelf_[size_t(i)].Deserialize(is);
    for (Shelf& s : shelf_)
        s.CulcTrendBoost();
}

void ShopObjects::WriteConveyor(java::io::OutputStream& os) const {
    WriteShopList(os, sucretOnConveyor);
}

void ShopObjects::ReadConveyor(java::io::InputStream& is) {
    ReadShopList(is, TempSucret::RECORD_SIZE, sucretOnConveyor,
                 [](int32_t) { return TempSucret(0, 0, 0, false); });
    if (sucretOnConveyor.capacity() < kConveyorRoom)
        sucretOnConveyor.reserve(kConveyorRoom);
}

void ShopObjects::WriteDough(java::io::OutputStream& os) const {
    WriteShopList(os, doughStock_);
}

void ShopObjects::ReadDough(java::io::InputStream& is) {
    ReadShopList(is, Dough::RECORD_SIZE, doughStock_, [](int32_t i) { return Dough(0, 0, i); });
    if (doughStock_.capacity() < kDoughRoom)
        doughStock_.reserve(kDoughRoom);
}

int32_t ShopObjects::WaitingSweets() const {
    int32_t n = 0;
    for (const TempSucret& s : sucretOnConveyor)
        n += s.available_ ? 1 : 0;
    return n;
}

}  // namespace game::data
