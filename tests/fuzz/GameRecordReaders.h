#pragma once
// The body of the game-record fuzz target, shared with the test that
// replays its committed inputs in every build.
//
// The first input byte picks the reader (bits 0-1: 0 owned items, 1 material
// pieces, 2 and 3 the utility library's array records of either copy, each
// record's kind picked by the byte before it; with bit 7 set instead the shop
// objects' lists as the game record frames them, bits 5-6 choosing conveyor
// sweets, dough, shelves or all three, which then run and draw for a while;
// with bits 7 and 4 set the hall-of-fame offers, which are then asked
// everything the challenge window asks; reader 0 with bit 6 set the trip
// state's lists and timelines of the game record, each picked by the byte before it and
// then looked up by every id it holds) and the stream
// kind (bit 2: one that hides its length and delivers short reads). Reader 1
// with bit 6 set reads whole sweet records instead of pieces, each into a
// fresh sweet that is then recalculated, priced, evolved, tasted, named, drawn
// in its layered and framed forms through a counting context and written again. Records are read
// one after another; each piece or item read is used as the game would (its per-id lookups, its
// experience need, its ownership flag) and written again. Expected failures are the system's
// exceptions; anything else escaping, a crash, a hang or a large allocation is a fault.

#include <array>
#include <cstddef>
#include <cstdint>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/Exception.h"
#include "game/data/Dendou.h"
#include "game/data/ShopObjects.h"
#include "game/save/BlobTable.h"
#include "game/save/SaveParts.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/sweets/ItemData.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/Sweets.h"
#include "game/trip/MoveSellOccurence.h"
#include "game/trip/TripState.h"
#include "game/util/Lib.h"
#include "tests/fuzz/RecordReaders.h"

namespace fuzz {

template <class L>
void ReadLibRecord(java::io::InputStream& in, java::io::OutputStream& out) {
    switch (tovel::vanta::util::StreamUtil::ReadUnsignedByte(in) % 13) {
        case 0:
            L::WriteIntArray(out, L::ReadIntArray(in));
            break;
        case 1:
            L::WriteLongArray(out, L::ReadLongArray(in));
            break;
        case 2:
            L::WriteShortArray(out, L::ReadShortArray(in));
            break;
        case 3:
            L::WriteByteArray(out, L::ReadByteArray(in));
            break;
        case 4:
            L::WriteExIntArray(out, L::ReadExIntArray(in));
            break;
        case 5:
            L::WriteExLongArray(out, L::ReadExLongArray(in));
            break;
        case 6:
            L::WriteIntDoubleArray(out, L::ReadIntDoubleArray(in));
            break;
        case 7:
            L::WriteLongDoubleArray(out, L::ReadLongDoubleArray(in));
            break;
        case 8:
            L::WriteByteDoubleArray(out, L::ReadByteDoubleArray(in));
            break;
        default: {
            static const core::JArray<int32_t> def{7, 8, 9};
            auto got = L::ReadIntArrayLength(in, def);
            if (!got.IsNull() && got.Length() != def.Length())
                __builtin_trap();
            break;
        }
    }
}

// A sweet from another player's shop used as the game uses one.
inline void UseSweet(game::sweets::Sweets& sweet) {
    game::data::effect::SweetContext& ctx = game::data::effect::SweetContext::Game();
    game::state::GameContext& game = game::state::GameContext::Current();
    game.nowWeek_ = 2;  // a weekday with double points
    // A fixed sequence, so that a record replays the same way.
    uint32_t draws = 0;
    game.randomScript_ = [&draws](int32_t n) { return n > 1 ? int32_t(draws++ % uint32_t(n)) : 0; };
    try {
        sweet.CulcPrice(ctx);
        sweet.CheckEvolve(ctx);
        sweet.CulcPopGauge();
        sweet.GetCulcFriendSweetsPrice();
        sweet.GetRecyclePoint();
        sweet.SetTrendBoostYear();
        sweet.SetName(false, ctx);
        for (int frame = 0; frame < 3; ++frame) {
            sweet.Draw(nullptr, 10, 20, ctx);
            sweet.DrawWithoutEffect(nullptr, 0, 0, ctx);
            sweet.DrawSucretShelfInfo(nullptr, 4, ctx);
            sweet.DrawComboEffectAll(nullptr, ctx);
        }
    } catch (...) {
        game.randomScript_ = nullptr;
        throw;
    }
    game.randomScript_ = nullptr;
}

// Lists read whole into a fresh world, then ticked and drawn: no step may
// index outside a table whatever the records held.
inline void ReadShopLists(java::io::InputStream& in, java::io::OutputStream& out, int which) {
    game::state::WorldState::Reset();
    game::state::AppData::GetInstance()->SetSaveInt(game::state::AppData::SAVEI_MONTH, 3);
    auto& shop = game::data::ShopObjects::Get();
    if (which == 2 || which == 3)
        shop.ReadShelves(in);
    if (which != 1 && which != 2)
        shop.ReadConveyor(in);
    if (which == 1 || which == 3)
        shop.ReadDough(in);
    for (int tick = 0; tick < 64; ++tick) {
        auto& list = shop.sucretOnConveyor;
        for (size_t i = 0; i < list.size(); ++i) {
            list[i].Update();
            list[i].Draw(nullptr);
            if (list[i].eraseMyself_)
                list.erase(list.begin() + std::ptrdiff_t(i--));
        }
        for (auto& d : shop.doughStock_) {
            d.Update();
            d.Draw(nullptr, d.x_, d.y_ + 8);
        }
        for (auto& s : shop.shelf_) {
            s.Update();
            s.PlusGoods(1);
            s.SubGoods(2);
            s.GetMainMaterialID();
            if (tick % 9 == 0)
                s.SetEffect(0, 0, 20);
        }
        for (auto& o : shop.oven_) {
            o.Update();
            o.Draw(nullptr);
        }
    }
    shop.WriteShelves(out);
    shop.WriteConveyor(out);
    shop.WriteDough(out);
}

// The offers as the game record frames them; every entry answers the
// window's questions and is written again.
inline void ReadOffers(java::io::InputStream& in, java::io::OutputStream& out) {
    game::state::WorldState::Reset();
    auto& offers = game::data::DendouOffers::Get();
    offers.ReadOffers(in);
    for (const auto& d : offers.availDendouAll_) {
        d.EraseMySelf(1000);
        d.GetRestTime(1000);
        d.GetCaption();
        if (d.feature_ < 0 || d.feature_ > 28)
            if (!d.GetFeatureName().IsEmpty())
                __builtin_trap();  // a feature outside the table names nothing
        game::data::Dendou::DoGetFeatureItem(d.feature_ + 200);
        game::data::Dendou::GetTresureId(d.judgeAmount_, d.diff_, d.id_);
    }
    offers.WriteOffers(out);
}

// The trip lists as the game record's blob table reads them: whatever the
// bytes, every slot holds an item id or -1, every queue kind -1..2 and every
// rarity -1..3, so the lookups by them stay in their tables; a timeline's
// events are revealed, their log lines made and their sales summed.
inline void ReadTripList(java::io::InputStream& in, java::io::OutputStream& out) {
    static constexpr std::array<int32_t, 9> kSlots{39, 40, 54, 55, 56, 57, 90, 37, 41};
    const int32_t slot = kSlots[tovel::vanta::util::StreamUtil::ReadUnsignedByte(in) % 9];
    game::save::Target t;
    t.world = &game::state::WorldState::Get();
    t.held = &game::save::HeldWorld::Get();
    const game::save::BlobEntry* e = game::save::EntryOf(slot);
    e->read(t, in);
    auto& w = *t.world;
    for (int32_t id : t.held->equipItemNow_) {
        if (id < -1 || id > 62)
            __builtin_trap();
        if (id >= 0)
            ++w.haveEquipItemAll_[size_t(id)];
    }
    for (size_t s = 0; s < w.tresureEventKind_.size(); ++s) {
        if (w.tresureEventKind_[s] < -1 || w.tresureEventKind_[s] > 2 ||
            w.tresureEventRare_[s] < -1 || w.tresureEventRare_[s] > 3)
            __builtin_trap();
    }
    for (const auto* list : {&t.held->allMoveSellOccurenece_, &t.held->movePastLog1_}) {
        for (const auto& ev : *list) {
            ev->DoAffectReleaseTime();
            (void)ev->GetTextFromTextId(ev->textId_, list->front().get());
            (void)game::trip::MoveSellOccurence::GetLogIconIdFromKind(ev->kind_);
        }
    }
    (void)game::trip::Trip::GetMoveSellSucret2Amount();
    (void)game::trip::Trip::GetNowTresureAmount();
    e->write(t, out);
}

inline void RunGameRecordReaders(const uint8_t* data, size_t size) {
    using game::sweets::ItemData;
    using game::sweets::Material;
    if (size == 0 || size > (1u << 20))
        return;
    const core::ByteArray body = core::ByteArray::CopyOf(data + 1, int32_t(size - 1));
    core::Ref<java::io::InputStream> in = core::New<java::io::ByteArrayInputStream>(body);
    if (data[0] & 4)
        in = core::New<HiddenLengthStream>(in, 1 + (data[0] >> 3));
    auto out = core::New<java::io::ByteArrayOutputStream>();
    auto piece = core::New<Material>();
    auto item = core::New<ItemData>(0);
    try {
        if ((data[0] & 0x90) == 0x90) {
            ReadOffers(*in, *out);
            game::state::WorldState::Reset();
            return;
        }
        if (data[0] & 0x80) {
            ReadShopLists(*in, *out, (data[0] >> 5) & 3);
            game::state::WorldState::Reset();
            return;
        }
        for (int step = 0; step < 10000; ++step) {
            const int reader = data[0] & 3;
            if (reader == 2) {
                ReadLibRecord<game::util::install::Lib>(*in, *out);
            } else if (reader == 3) {
                ReadLibRecord<game::util::Lib>(*in, *out);
            } else if (reader == 1 && (data[0] & 0x40)) {
                game::sweets::Sweets sweet;
                sweet.Deserialize(*in);
                sweet.UpdateWithoutEffect();
                sweet.GetMostHeight();
                UseSweet(sweet);
                sweet.Serialize(*out);
            } else if (reader == 0 && (data[0] & 0x40)) {
                ReadTripList(*in, *out);
            } else if (reader == 1) {
                piece->Deserialize(*in);
                if (Material::GetName(piece->id_).IsNull() ||
                    game::sweets::MaterialList::CheckMaterialHave(piece->id_))
                    __builtin_trap();  // a fresh world owns nothing
                piece->NextLvNeedExp();
                piece->Serialize(*out);
            } else {
                item->Deserialize(*in);
                if (item->name_.IsNull())
                    __builtin_trap();
                item->Serialize(*out);
            }
        }
    } catch (const core::Exception&) {
        // Damaged records end in the system's errors; that is the contract.
    }
    game::state::WorldState::Reset();
}

}  // namespace fuzz
