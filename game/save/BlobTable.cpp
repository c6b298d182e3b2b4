#include "game/save/BlobTable.h"

#include <algorithm>

#include "framework/core/EOFException.h"
#include "framework/core/Exception.h"
#include "framework/serial/StreamUtil.h"
#include "game/data/Dendou.h"
#include "game/data/Invest.h"
#include "game/data/ShopObjects.h"
#include "game/save/SaveParts.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/WorldSweets.h"

namespace game::save {

using core::String;
using java::io::InputStream;
using java::io::OutputStream;
using state::WorldState;
using tovel::vanta::util::StreamUtil;

namespace {

// ---- checks every count goes through

[[noreturn]] void ThrowShort(int64_t need, int64_t left) {
    core::StringBuilder sb;
    sb.Append(u"request[").Append(need).Append(u"] read[").Append(left).Append(u"]");
    throw java::io::EOFException(sb.ToString());
}

int32_t ReadCount(InputStream& is) {
    const int32_t n = StreamUtil::ReadInt(is);
    if (n < 0) {
        core::StringBuilder sb;
        sb.Append(u"negative count ").Append(n);
        throw core::IOException(sb.ToString());
    }
    return n;
}

// A count into a target of `length` elements (the record's index error).
int32_t ReadCountInto(InputStream& is, size_t length) {
    const int32_t n = ReadCount(is);
    if (size_t(n) > length)
        core::ThrowIndexOutOfRange();
    return n;
}

// A count of things to make, each at least minBytes long in the blob.
int32_t ReadCountToMake(InputStream& is, int32_t minBytes) {
    const int32_t n = ReadCount(is);
    const int64_t left = is.Remaining();
    if (left >= 0 && int64_t(n) * minBytes > left)
        ThrowShort(int64_t(n) * minBytes, left);
    return n;
}

void Count1(OutputStream& os) {
    StreamUtil::WriteInt(os, 1);
}

bool ReadFlag(InputStream& is) {
    return StreamUtil::ReadByte(is) == 1;
}

// ---- element codecs of the list forms

struct FlagItem {
    template <class T>
    static void Write(OutputStream& os, const T& v) {
        StreamUtil::WriteBoolean(os, bool(v));
    }
    template <class T>
    static void Read(InputStream& is, T& v) {
        v = ReadFlag(is);
    }
};
struct ByteItem {
    template <class T>
    static void Write(OutputStream& os, const T& v) {
        StreamUtil::WriteByte(os, int32_t(v));
    }
    template <class T>
    static void Read(InputStream& is, T& v) {
        v = T(StreamUtil::ReadByte(is));
    }
};
struct ShortItem {
    template <class T>
    static void Write(OutputStream& os, const T& v) {
        StreamUtil::WriteShort(os, int32_t(v));
    }
    template <class T>
    static void Read(InputStream& is, T& v) {
        v = T(StreamUtil::ReadShort(is));
    }
};
struct IntItem {
    template <class T>
    static void Write(OutputStream& os, const T& v) {
        StreamUtil::WriteInt(os, int32_t(v));
    }
    template <class T>
    static void Read(InputStream& is, T& v) {
        v = T(StreamUtil::ReadInt(is));
    }
};

// A list: its count, then the elements; a shorter list leaves the rest.
template <class Item, class C>
void WriteList(OutputStream& os, const C& c) {
    StreamUtil::WriteInt(os, int32_t(c.size()));
    for (const auto& v : c)
        Item::Write(os, v);
}
template <class Item, class C>
void ReadList(InputStream& is, C& c) {
    const int32_t n = ReadCountInto(is, c.size());
    for (int32_t i = 0; i < n; ++i)
        Item::Read(is, c[size_t(i)]);
}

// A list codec bound to one field: Get(Target&) gives the container.
template <class Item, auto Get>
struct ListCodec {
    static void Write(const Target& t, OutputStream& os) { WriteList<Item>(os, Get(t)); }
    static void Read(Target& t, InputStream& is) { ReadList<Item>(is, Get(t)); }
};

// Several lists back to back in one blob (steps 34, 18, 58 ...): one entry each.

// ---- the sweet record, in place

void WriteSweet(OutputStream& os, const sweets::Sweets& s) {
    s.Serialize(os);
}
void ReadSweet(InputStream& is, sweets::Sweets& s) {
    s.Deserialize(is);
}

// ---- the moved-discovery tables: 97 rows of 3, row by row, no count

constexpr size_t kDiscoverRows = 97, kDiscoverCols = 3;

void ShapeDiscover(std::vector<std::vector<bool>>& rows) {
    if (rows.size() < kDiscoverRows)
        rows.resize(kDiscoverRows);
    for (auto& r : rows)
        if (r.size() < kDiscoverCols)
            r.resize(kDiscoverCols);
}
void WriteDiscover(OutputStream& os, const std::vector<std::vector<bool>>& rows) {
    for (size_t r = 0; r < kDiscoverRows; ++r)
        for (size_t c = 0; c < kDiscoverCols; ++c)
            StreamUtil::WriteBoolean(os, r < rows.size() && c < rows[r].size() && rows[r][c]);
}
void ReadDiscover(InputStream& is, std::vector<std::vector<bool>>& rows) {
    ShapeDiscover(rows);
    for (size_t r = 0; r < kDiscoverRows; ++r)
        for (size_t c = 0; c < kDiscoverCols; ++c)
            rows[r][c] = ReadFlag(is);
}

// ---- records in place and rebuilt

template <class L>
void WriteRecords(OutputStream& os, const L& list) {
    StreamUtil::WriteInt(os, int32_t(list.size()));
    for (const auto& r : list)
        r->Serialize(os);
}
template <class L>
void ReadRecordsInPlace(InputStream& is, L& list) {
    const int32_t n = ReadCountInto(is, list.size());
    for (int32_t i = 0; i < n; ++i)
        list[size_t(i)]->Deserialize(is);
}
template <class T, class Make>
void ReadRecordsRebuilt(InputStream& is, std::vector<T>& list, int32_t minBytes, Make make) {
    list.clear();
    const int32_t n = ReadCountToMake(is, minBytes);
    for (int32_t i = 0; i < n; ++i) {
        list.push_back(make(i));
        list.back().Deserialize(is);
    }
}

// ---- the table's bindings

#define FIELD(expr)        \
    [](auto& t) -> auto& { \
        return expr;       \
    }

template <class Item, class F>
constexpr BlobEntry List(int32_t slot, int32_t step, Codec codec, std::string_view binds, F) {
    return BlobEntry{slot,
                     step,
                     codec,
                     binds,
                     [](const Target& t, OutputStream& os) { WriteList<Item>(os, F{}(t)); },
                     [](Target& t, InputStream& is) { ReadList<Item>(is, F{}(t)); }};
}

// The trip state's lists: exactly the layout's count (a shorter or longer
// list is a damaged record), and a value outside lo..hi read as -1, the
// empty value, so no later lookup by it leaves its table.
template <class Item, int32_t Lo, int32_t Hi, class F>
constexpr BlobEntry TripList(int32_t slot, int32_t step, Codec codec, std::string_view binds, F) {
    return BlobEntry{
        slot,
        step,
        codec,
        binds,
        [](const Target& t, OutputStream& os) { WriteList<Item>(os, F{}(t)); },
        [](Target& t, InputStream& is) {
            auto& c = F{}(t);
            const int32_t n = ReadCountInto(is, c.size());
            if (size_t(n) != c.size()) {
                core::StringBuilder sb;
                sb.Append(u"count ").Append(n).Append(u" for ").Append(int64_t(c.size()));
                throw core::IOException(sb.ToString());
            }
            for (auto& v : c) {
                Item::Read(is, v);
                if (v < Lo || v > Hi)
                    v = -1;
            }
        }};
}
constexpr int32_t kAny = INT32_MIN, kAll = INT32_MAX;

// The business plans' state lists, indexed by plan id: the plan window and
// the monthly rules index the plan table by them, so a state past hi, or
// any state for an id below the first plan, makes the record damaged.
template <int32_t Hi, class F>
constexpr BlobEntry PlanStates(int32_t slot, int32_t step, std::string_view binds, F) {
    return BlobEntry{
        slot,
        step,
        Codec::Bytes,
        binds,
        [](const Target& t, OutputStream& os) { WriteList<ByteItem>(os, F{}(t)); },
        [](Target& t, InputStream& is) {
            auto& c = F{}(t);
            ReadList<ByteItem>(is, c);
            for (size_t id = 0; id < c.size(); ++id) {
                const int32_t v = c[id];
                if (v >= 0 && v <= Hi && (v == 0 || int32_t(id) >= data::Invest::FIRST_ID))
                    continue;
                core::StringBuilder sb;
                sb.Append(u"plan ").Append(int32_t(id)).Append(u" state ").Append(v);
                sb.Append(u" out of range");
                throw core::IOException(sb.ToString());
            }
        }};
}

// A single value behind its count 1 (the count is read and not used).
template <class Item, class F>
constexpr BlobEntry Single(int32_t slot, int32_t step, std::string_view binds, F) {
    return BlobEntry{slot,
                     step,
                     Codec::Single,
                     binds,
                     [](const Target& t, OutputStream& os) {
                         Count1(os);
                         Item::Write(os, F{}(t));
                     },
                     [](Target& t, InputStream& is) {
                         StreamUtil::ReadInt(is);
                         Item::Read(is, F{}(t));
                     }};
}

// n times the value, the last one staying; n = 0 keeps it.
template <class Item, class F>
constexpr BlobEntry Repeated(int32_t slot, int32_t step, std::string_view binds, F) {
    return BlobEntry{slot,
                     step,
                     Codec::Repeated,
                     binds,
                     [](const Target& t, OutputStream& os) {
                         Count1(os);
                         Item::Write(os, F{}(t));
                     },
                     [](Target& t, InputStream& is) {
                         const int32_t n = ReadCount(is);
                         for (int32_t i = 0; i < n; ++i)
                             Item::Read(is, F{}(t));
                     }};
}

template <class F>
constexpr BlobEntry Timelines(int32_t slot, int32_t step, std::string_view binds, F) {
    return BlobEntry{slot,
                     step,
                     Codec::Timeline,
                     binds,
                     [](const Target& t, OutputStream& os) { trip::WriteTimeline(os, F{}(t)); },
                     [](Target& t, InputStream& is) { trip::ReadTimeline(is, F{}(t)); }};
}

template <class F>
constexpr BlobEntry FixedDiscover(int32_t slot, int32_t step, std::string_view binds, F) {
    return BlobEntry{slot,
                     step,
                     Codec::Fixed,
                     binds,
                     [](const Target& t, OutputStream& os) { WriteDiscover(os, F{}(t)); },
                     [](Target& t, InputStream& is) { ReadDiscover(is, F{}(t)); }};
}

template <class F>
constexpr BlobEntry InPlace(int32_t slot, int32_t step, std::string_view binds, F) {
    return BlobEntry{slot,
                     step,
                     Codec::InPlace,
                     binds,
                     [](const Target& t, OutputStream& os) { WriteRecords(os, F{}(t)); },
                     [](Target& t, InputStream& is) { ReadRecordsInPlace(is, F{}(t)); }};
}

// The nine lists of blobs 78 and 85: the clerk flags (step s), then eight
// interior kinds (step s + 1).
template <int32_t Step, auto Clerk, auto Genkan, auto Hashira, auto Hisashi, auto Inner, auto Kadan,
          auto Shutter, auto Table, auto Yane>
constexpr BlobEntry NineLists(int32_t slot, std::string_view binds) {
    const int32_t step = Step;
    return BlobEntry{slot,
                     step,
                     Codec::NineLists,
                     binds,
                     [](const Target& t, OutputStream& os) {
                         WorldState& w = *t.world;
                         WriteList<FlagItem>(os, w.*Clerk);
                         WriteList<FlagItem>(os, w.*Genkan);
                         WriteList<FlagItem>(os, w.*Hashira);
                         WriteList<FlagItem>(os, w.*Hisashi);
                         WriteList<FlagItem>(os, w.*Inner);
                         WriteList<FlagItem>(os, w.*Kadan);
                         WriteList<FlagItem>(os, w.*Shutter);
                         WriteList<FlagItem>(os, w.*Table);
                         WriteList<FlagItem>(os, w.*Yane);
                     },
                     [](Target& t, InputStream& is) {
                         WorldState& w = *t.world;
                         ReadList<FlagItem>(is, w.*Clerk);
                         if (t.step)
                             t.step(Step + 1);
                         ReadList<FlagItem>(is, w.*Genkan);
                         ReadList<FlagItem>(is, w.*Hashira);
                         ReadList<FlagItem>(is, w.*Hisashi);
                         ReadList<FlagItem>(is, w.*Inner);
                         ReadList<FlagItem>(is, w.*Kadan);
                         ReadList<FlagItem>(is, w.*Shutter);
                         ReadList<FlagItem>(is, w.*Table);
                         ReadList<FlagItem>(is, w.*Yane);
                     }};
}

// ---- the special blobs

void WriteCounters(const Target& t, OutputStream& os) {
    const Counters& c = *t.counters;
    StreamUtil::WriteLong(os, c.money);
    for (int32_t v : {c.medal, c.ticket, c.makePNow, c.makePLimit, c.moveLevel, c.moveExp,
                      c.totalLogin, c.dendouP})
        StreamUtil::WriteInt(os, v);
}
void ReadCounters(Target& t, InputStream& is) {
    Counters& c = *t.counters;
    c.money = StreamUtil::ReadLong(is);
    for (int32_t* v : {&c.medal, &c.ticket, &c.makePNow, &c.makePLimit, &c.moveLevel, &c.moveExp,
                       &c.totalLogin, &c.dendouP})
        *v = StreamUtil::ReadInt(is);
}

// Blob 98 is read only when it holds something; its records are filled in place.
void WriteInstalls(const Target& t, OutputStream& os) {
    const auto& list = *t.installs;
    StreamUtil::WriteInt(os, list.IsNull() ? 0 : list.Length());
    for (const auto& r : list)
        core::Cast<SavedRecord>(r)->Serialize(os);
}
// Entries beyond the apps listed at boot have no app: reading stops at the
// end of the list, and a count below 1 reads none.
void ReadInstalls(Target& t, InputStream& is) {
    if (is.Remaining() == 0)
        return;
    auto& list = *t.installs;
    const int32_t n = std::min(StreamUtil::ReadInt(is), list.IsNull() ? 0 : list.Length());
    for (int32_t i = 0; i < n; ++i)
        core::Cast<SavedRecord>(list[i])->Deserialize(is);
}

// Blob 0: the seven shelves, filled in place.
void WriteShelves(const Target& t, OutputStream& os) {
    StreamUtil::WriteInt(os, int32_t(t.shop->shelf_.size()));
    for (const data::Shelf& s : t.shop->shelf_)
        s.Serialize(os);
}
void ReadShelves(Target& t, InputStream& is) {
    const int32_t n = ReadCountInto(is, t.shop->shelf_.size());
    for (int32_t i = 0; i < n; ++i) {
        data::Shelf& s = t.shop->shelf_[size_t(i)];
        s.Deserialize(is);
        // The shelf windows and the shelf drawing index their tables by kind.
        if (s.kind_ < data::Shelf::KIND_DISABLE || s.kind_ >= data::Shelf::KIND_ALL) {
            core::StringBuilder sb;
            sb.Append(u"shelf kind ").Append(s.kind_).Append(u" out of range");
            throw core::IOException(sb.ToString());
        }
    }
}

// Blob 9: always the constant 162, then every master piece.
void WriteMaterials(const Target& t, OutputStream& os) {
    StreamUtil::WriteInt(os, sweets::Material::MATERIAL_ALL);
    for (const auto& m : t.world->materialAll_)
        core::Cast<sweets::Material>(m)->Serialize(os);
}
void ReadMaterials(Target& t, InputStream& is) {
    auto& all = t.world->materialAll_;
    const int32_t n = ReadCountInto(is, all.size());
    for (int32_t i = 0; i < n; ++i)
        core::Cast<sweets::Material>(all[size_t(i)])->Deserialize(is);
}

void WriteRecipes(const Target& t, OutputStream& os) {
    StreamUtil::WriteInt(os, int32_t(t.sweets->allRecipe_.size()));
    for (const auto& s : t.sweets->allRecipe_)
        s->Serialize(os);
}
void ReadRecipes(Target& t, InputStream& is) {
    auto& all = t.sweets->allRecipe_;
    const int32_t n = ReadCountInto(is, all.size());
    for (int32_t i = 0; i < n; ++i)
        all[size_t(i)]->Deserialize(is);
}

void WriteItems(const Target& t, OutputStream& os) {
    WriteRecords(os, t.held->haveItem_);
}
void ReadItems(Target& t, InputStream& is) {
    auto& list = t.held->haveItem_;
    list.clear();
    t.held->ItemsChanged();
    const int32_t n = ReadCountToMake(is, 1);
    for (int32_t i = 0; i < n; ++i) {
        list.push_back(core::New<sweets::ItemData>(0));
        list.back()->Deserialize(is);
    }
}

void WriteDendou(const Target& t, OutputStream& os) {
    const auto& list = t.world->Part<data::DendouOffers>().availDendouAll_;
    StreamUtil::WriteInt(os, int32_t(list.size()));
    for (const data::Dendou& d : list)
        d.Serialize(os);
}
void ReadDendou(Target& t, InputStream& is) {
    auto& list = t.world->Part<data::DendouOffers>().availDendouAll_;
    const int32_t n = data::Dendou::CheckCount(ReadCountToMake(is, data::Dendou::RECORD_SIZE));
    list.clear();
    for (int32_t i = 0; i < n; ++i) {
        list.emplace_back();
        list.back().Deserialize(is);
    }
}

void WriteDough(const Target& t, OutputStream& os) {
    StreamUtil::WriteInt(os, int32_t(t.shop->doughStock_.size()));
    for (const data::Dough& d : t.shop->doughStock_)
        d.Serialize(os);
}
void ReadDough(Target& t, InputStream& is) {
    ReadRecordsRebuilt(is, t.shop->doughStock_, data::Dough::RECORD_SIZE,
                       [](int32_t i) { return data::Dough(0, 0, i); });
}
void WriteConveyor(const Target& t, OutputStream& os) {
    StreamUtil::WriteInt(os, int32_t(t.shop->sucretOnConveyor.size()));
    for (const data::TempSucret& s : t.shop->sucretOnConveyor)
        s.Serialize(os);
}
void ReadConveyor(Target& t, InputStream& is) {
    ReadRecordsRebuilt(is, t.shop->sucretOnConveyor, data::TempSucret::RECORD_SIZE,
                       [](int32_t) { return data::TempSucret(0, 0, 0, false); });
}

void WriteAwards(const Target& t, OutputStream& os) {
    const GameTables& g = *t.tables;
    StreamUtil::WriteInt(os, int32_t(g.allAwardResult_.size()));
    for (size_t i = 0; i < g.allAwardResult_.size(); ++i) {
        StreamUtil::WriteInt(os, g.allAwardResult_[i]);
        StreamUtil::WriteInt(os, g.allAwardResultScore_[i]);
    }
}
void ReadAwards(Target& t, InputStream& is) {
    GameTables& g = *t.tables;
    const int32_t n = ReadCountInto(is, g.allAwardResult_.size());
    for (int32_t i = 0; i < n; ++i) {
        int32_t rank = StreamUtil::ReadInt(is);
        // The award windows index their tables by rank: 1 .. 1000 (never
        // entered). Earlier builds started a game with 0 for never entered,
        // and their records must still load.
        if (rank == 0)
            rank = 1000;
        if (rank < 1 || rank > 1000) {
            core::StringBuilder sb;
            sb.Append(u"award rank ").Append(rank).Append(u" out of range");
            throw core::IOException(sb.ToString());
        }
        g.allAwardResult_[size_t(i)] = rank;
        g.allAwardResultScore_[size_t(i)] = StreamUtil::ReadInt(is);
    }
}

// Blob 91: count 1, then byte, byte, short, byte, byte, byte, byte (12 bytes).
void WriteMoveSale(const Target& t, OutputStream& os) {
    const WorldState& w = *t.world;
    const HeldWorld& h = *t.held;
    Count1(os);
    StreamUtil::WriteByte(os, w.prepareMakeTresureResult_);
    StreamUtil::WriteByte(os, h.thisPlaceId_);
    StreamUtil::WriteShort(os, h.thisPlanTime_);
    StreamUtil::WriteByte(os, h.planNow_[0]);
    StreamUtil::WriteByte(os, w.moveSucret1_recipeId);
    StreamUtil::WriteByte(os, w.moveSucret2_recipeId);
    StreamUtil::WriteByte(os, w.moveSucret3_recipeId);
}
void ReadMoveSale(Target& t, InputStream& is) {
    WorldState& w = *t.world;
    HeldWorld& h = *t.held;
    StreamUtil::ReadInt(is);
    w.prepareMakeTresureResult_ = StreamUtil::ReadByte(is);
    h.thisPlaceId_ = StreamUtil::ReadByte(is);
    h.thisPlanTime_ = StreamUtil::ReadShort(is);
    h.planNow_[0] = StreamUtil::ReadByte(is);
    w.moveSucret1_recipeId = StreamUtil::ReadByte(is);
    w.moveSucret2_recipeId = StreamUtil::ReadByte(is);
    w.moveSucret3_recipeId = StreamUtil::ReadByte(is);
}

// Blob 94: the board game, 99 bytes.
template <class Io, class W>
void BoardFields(Io& io, W& w) {
    io.Flag(w.sugorokuNow_);
    io.Flag(w.sugorokuNormaClear_);
    io.Int(w.sugorokuFrame_);
    io.Int(w.tiyokoPointNorma_);
    io.Int(w.tiyokoHavePoint_);
    io.Int(w.nowSugorokuLoop_);
    io.Byte(w.nowSugorokuMasu_);
    io.Int(w.zureMasu_);
    io.Int(w.zureFrame_);
    io.Int(w.zureMasuScrollAll_);
    io.Int(w.beforeZureMasuScrollAll_);
    io.Int(w.zureMasuScrollTempSum_);
    io.Flag(w.sugorokuHatenaAllRandomMag_);
    io.Flag(w.sugorokuHatenaAllRandomPlus_);
    io.Flag(w.sugorokuHatenaAllRandomMinus_);
    io.Flag(w.sugorokuHatenaAllRandomPlusMinus1_);
    io.Flag(w.sugorokuHatenaAllRandomPlusMinus2_);
    io.Byte(w.thisTurnSaikoro_);
    io.Byte(w.sugorokuRewardPoint_);
    io.Byte(w.sugorokuNeedMakePoint_);
    io.Int(w.sugorokuTimeEla_);
    io.Flag(w.sugorokuReserverStart_);
    for (auto& d : w.diceStock_)
        io.Byte(d);
    io.Int(w.actWaitDiceCount_);
    io.Byte(w.sugorokuJpPoint_);
    for (auto& s : w.sugorokuJPMapSafe_)
        io.Flag(s);
    io.Int(w.zureJPMasuScrollTempSum_);
    io.Int(w.zureJPMasuScrollAll_);
    io.Int(w.sugorokuJpPointBefore_);
    io.Byte(w.JPDiceRest_);
    io.Flag(w.sugorokuHatenaAllRandomJP_);
    io.Int(w.tempRestMedalDraw_);
    io.Int(w.tempRestUpMetal_);
    io.Int(w.tempRestUpMetalVal_);
}
struct BoardWriter {
    OutputStream& os;
    template <class T>
    void Flag(const T& v) {
        StreamUtil::WriteBoolean(os, v != T{});
    }
    template <class T>
    void Int(const T& v) {
        StreamUtil::WriteInt(os, int32_t(v));
    }
    template <class T>
    void Byte(const T& v) {
        StreamUtil::WriteByte(os, int32_t(v));
    }
};
struct BoardReader {
    InputStream& is;
    template <class T>
    void Flag(T& v) {
        v = T(ReadFlag(is));
    }
    template <class T>
    void Int(T& v) {
        v = T(StreamUtil::ReadInt(is));
    }
    template <class T>
    void Byte(T& v) {
        v = T(StreamUtil::ReadByte(is));
    }
};
void WriteBoard(const Target& t, OutputStream& os) {
    Count1(os);
    BoardWriter io{os};
    BoardFields(io, *t.world);
}
// Every field within what a run can reach, so that no saved value indexes
// the board, the dice or the jackpot squares out of range.
void CheckBoard(const WorldState& w) {
    auto check = [](bool ok, const char16_t* field) {
        if (!ok)
            throw core::IOException(core::String(u"board game field out of range: ") +
                                    core::String(std::u16string_view(field)));
    };
    auto in = [](int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; };
    check(in(w.nowSugorokuMasu_, 0, 49), u"nowSugorokuMasu_");
    check(in(w.thisTurnSaikoro_, 0, 6), u"thisTurnSaikoro_");
    check(in(w.sugorokuRewardPoint_, 0, 50), u"sugorokuRewardPoint_");
    check(in(w.sugorokuNeedMakePoint_, 0, 50), u"sugorokuNeedMakePoint_");
    for (const int32_t d : w.diceStock_)
        check(in(d, 0, 6), u"diceStock_");
    check(in(w.sugorokuJpPoint_, 0, 5), u"sugorokuJpPoint_");
    check(in(w.sugorokuJpPointBefore_, 0, 5), u"sugorokuJpPointBefore_");
    check(in(w.JPDiceRest_, 0, 6), u"JPDiceRest_");
    check(in(w.zureMasu_, 0, 6 * 40), u"zureMasu_");
    check(in(w.zureFrame_, -1, 26), u"zureFrame_");
    for (const int32_t scroll :
         {w.zureMasuScrollAll_, w.beforeZureMasuScrollAll_, w.zureMasuScrollTempSum_,
          w.zureJPMasuScrollTempSum_, w.zureJPMasuScrollAll_})
        check(scroll >= 0, u"scroll");
    check(w.sugorokuTimeEla_ >= -1, u"sugorokuTimeEla_");
    check(w.sugorokuFrame_ >= 0, u"sugorokuFrame_");
    check(w.actWaitDiceCount_ >= 0, u"actWaitDiceCount_");
    check(w.nowSugorokuLoop_ >= 0, u"nowSugorokuLoop_");
    check(w.tiyokoHavePoint_ >= 0 && in(w.tiyokoPointNorma_, 0, 9999), u"tiyokoHavePoint_");
}
void ReadBoard(Target& t, InputStream& is) {
    StreamUtil::ReadInt(is);
    BoardReader io{is};
    BoardFields(io, *t.world);
    CheckBoard(*t.world);
}

void WriteCoins(const Target& t, OutputStream& os) {
    StreamUtil::WriteInt(os, t.coins->Size());
    for (const auto& entry : *t.coins) {
        if (!entry) {
            StreamUtil::WriteByte(os, 1);
            continue;
        }
        StreamUtil::WriteByte(os, 0);
        StreamUtil::WriteInt(os, int32_t(entry->size()));
        for (int64_t v : *entry)
            StreamUtil::WriteLong(os, v);
    }
}
// The empty blob's seeding needs the balance: the loader does it.
void ReadCoins(Target& t, InputStream& is) {
    state::CoinHistory fresh;
    const int32_t n = ReadCountToMake(is, 1);
    if (n > state::CoinHistory::kMax) {
        core::StringBuilder sb;
        sb.Append(u"coin history of ").Append(n).Append(u" entries");
        throw core::IOException(sb.ToString());
    }
    for (int32_t i = 0; i < n; ++i)
        fresh.PushBack(ReadLongArray(is));
    *t.coins = std::move(fresh);
}

// Blob 61 is the service's own; the save and the load hand it over.
void NoWrite(const Target&, OutputStream&) {}
void NoRead(Target&, InputStream&) {}

using W = WorldState;

constexpr BlobEntry kBlobs[] = {
    {97, 1, Codec::Counters, "counters", WriteCounters, ReadCounters},
    {98, 2, Codec::Install, "installList_", WriteInstalls, ReadInstalls},
    {0, 2, Codec::InPlace, "shelf_", WriteShelves, ReadShelves},
    List<FlagItem>(1, 3, Codec::Flags, "availList_", FIELD(t.world->availList_)),
    List<FlagItem>(3, 4, Codec::Flags, "discoverComboList_", FIELD(t.world->discoverComboList_)),
    List<FlagItem>(8, 5, Codec::Flags, "chargeAvailableShelf_",
                   FIELD(t.world->chargeAvailableShelf_)),
    List<IntItem>(4, 6, Codec::Ints, "clerkManage_", FIELD(t.world->clerkManage_)),
    List<IntItem>(5, 7, Codec::Ints, "availableClerkList_", FIELD(t.world->availableClerkList_)),
    InPlace(2, 8, "humans_", FIELD(t.held->humans_)),
    InPlace(6, 9, "clerk_", FIELD(t.held->clerk_)),
    {7, 10, Codec::Single, "trendSweets_, myselfSweets",
     [](const Target& t, OutputStream& os) {
         Count1(os);
         WriteSweet(os, *t.sweets->trendSweets_);
         WriteSweet(os, *t.sweets->myselfSweets);
     },
     [](Target& t, InputStream& is) {
         StreamUtil::ReadInt(is);
         ReadSweet(is, *t.sweets->trendSweets_);
         ReadSweet(is, *t.sweets->myselfSweets);
     }},
    {38, 11, Codec::Single, "moveSaleSweets_1 .. 3",
     [](const Target& t, OutputStream& os) {
         Count1(os);
         for (const auto& s : t.sweets->moveSaleSweets_)
             WriteSweet(os, *s);
     },
     [](Target& t, InputStream& is) {
         StreamUtil::ReadInt(is);
         for (const auto& s : t.sweets->moveSaleSweets_)
             ReadSweet(is, *s);
     }},
    List<FlagItem>(59, 12, Codec::Flags, "moveSellDiscoverCustomer_",
                   FIELD(t.world->moveSellDiscoverCustomer_)),
    FixedDiscover(58, 13, "moveSellDiscoverItem_", FIELD(t.world->moveSellDiscoverItem_)),
    FixedDiscover(60, 14, "moveSellDiscoverItemTemp_", FIELD(t.world->moveSellDiscoverItemTemp_)),
    {9, 15, Codec::InPlace, "materialAll_", WriteMaterials, ReadMaterials},
    {10, 16, Codec::InPlace, "allRecipe_", WriteRecipes, ReadRecipes},
    Timelines(37, 17, "allMoveSellOccurenece_", FIELD(t.held->allMoveSellOccurenece_)),
    Timelines(41, 18, "movePastLog1_", FIELD(t.held->movePastLog1_)),
    Timelines(42, 18, "movePastLog2_", FIELD(t.held->movePastLog2_)),
    Timelines(43, 18, "movePastLog3_", FIELD(t.held->movePastLog3_)),
    Timelines(44, 18, "movePastLog4_", FIELD(t.held->movePastLog4_)),
    Single<ByteItem>(92, 19, "newProductionMessage_", FIELD(t.world->newProductionMessage_)),
    TripList<IntItem, 0, 62>(90, 20, Codec::Ints, "equipItemNow_", FIELD(t.held->equipItemNow_)),
    {91, 21, Codec::MoveSaleSetting, "move sale setting", WriteMoveSale, ReadMoveSale},
    Single<IntItem>(96, 22, "expandRecipeMaxAmount_", FIELD(t.world->expandRecipeMaxAmount_)),
    Single<IntItem>(86, 23, "now_mail_order", FIELD(t.world->now_mail_order)),
    Single<IntItem>(87, 24, "nowMoveEndFrame_", FIELD(t.world->nowMoveEndFrame_)),
    Single<IntItem>(88, 25, "beforeTresureWait_", FIELD(t.world->beforeTresureWait_)),
    {89, 26, Codec::Single, "moveSalesSuccessed_, moveSalesFailed_",
     [](const Target& t, OutputStream& os) {
         Count1(os);
         StreamUtil::WriteBoolean(os, t.world->moveSalesSuccessed_);
         StreamUtil::WriteBoolean(os, t.world->moveSalesFailed_);
     },
     [](Target& t, InputStream& is) {
         StreamUtil::ReadInt(is);
         t.world->moveSalesSuccessed_ = ReadFlag(is);
         t.world->moveSalesFailed_ = ReadFlag(is);
     }},
    List<FlagItem>(11, 27, Codec::Flags, "availShelfKind_", FIELD(t.world->availShelfKind_)),
    PlanStates<WorldState::INVEST_COUNT_END - 1>(12, 28, "investAvailable_",
                                                 FIELD(t.world->investAvailable_)),
    List<ByteItem>(13, 29, Codec::Bytes, "eatTableAvailable", FIELD(t.world->eatTableAvailable)),
    {14, 30, Codec::Rebuilt, "doughStock_", WriteDough, ReadDough},
    {15, 31, Codec::Rebuilt, "sucretOnConveyor", WriteConveyor, ReadConveyor},
    List<ByteItem>(16, 32, Codec::Bytes, "availConcours_", FIELD(t.world->availConcours_)),
    {17, 33, Codec::Rebuilt, "haveItem_", WriteItems, ReadItems},
    TripList<ShortItem, -1, 2>(54, 34, Codec::Shorts, "tresureEventKind_",
                               FIELD(t.world->tresureEventKind_)),
    TripList<ShortItem, kAny, kAll>(55, 34, Codec::Shorts, "tresureEventParam_",
                                    FIELD(t.world->tresureEventParam_)),
    TripList<ShortItem, kAny, kAll>(56, 34, Codec::Shorts, "tresureEventActTime_",
                                    FIELD(t.world->tresureEventActTime_)),
    TripList<ShortItem, -1, 3>(57, 34, Codec::Shorts, "tresureEventRare_",
                               FIELD(t.world->tresureEventRare_)),
    List<FlagItem>(19, 35, Codec::Flags, "prouctionAvailable_",
                   FIELD(t.world->prouctionAvailable_)),
    List<FlagItem>(20, 36, Codec::Flags, "developAvailableList_",
                   FIELD(t.world->developAvailableList_)),
    List<ByteItem>(21, 37, Codec::Bytes, "shop_item_stock", FIELD(t.world->shop_item_stock)),
    TripList<ByteItem, kAny, kAll>(39, 38, Codec::Bytes, "haveEquipItemAll_",
                                   FIELD(t.world->haveEquipItemAll_)),
    TripList<ByteItem, kAny, kAll>(40, 39, Codec::Bytes, "haveStockItemAll_",
                                   FIELD(t.world->haveStockItemAll_)),
    {51, 40, Codec::Repeated, "getTresureMedal_, getDendouMedal_",
     [](const Target& t, OutputStream& os) {
         Count1(os);
         StreamUtil::WriteInt(os, t.world->getTresureMedal_);
         StreamUtil::WriteInt(os, t.world->getDendouMedal_);
     },
     [](Target& t, InputStream& is) {
         const int32_t n = ReadCount(is);
         for (int32_t i = 0; i < n; ++i) {
             t.world->getTresureMedal_ = StreamUtil::ReadInt(is);
             t.world->getDendouMedal_ = StreamUtil::ReadInt(is);
         }
     }},
    List<FlagItem>(22, 41, Codec::Flags, "flag_list", FIELD(t.world->flag_list)),
    {36, 42, Codec::AwardPairs, "allAwardResult_, allAwardResultScore_", WriteAwards, ReadAwards},
    List<ShortItem>(23, 43, Codec::Shorts, "delay_time_list", FIELD(t.world->delay_time_list)),
    List<ByteItem>(24, 44, Codec::Bytes, "checkFirstComeInCustomer_",
                   FIELD(t.world->checkFirstComeInCustomer_)),
    {25, 45, Codec::Fixed, "salesAll2_",
     [](const Target& t, OutputStream& os) {
         for (int32_t v : t.world->salesAll2_)
             StreamUtil::WriteInt(os, v);
     },
     [](Target& t, InputStream& is) {
         for (int32_t& v : t.world->salesAll2_)
             v = StreamUtil::ReadInt(is);
     }},
    List<ByteItem>(26, 46, Codec::Bytes, "productionLv_", FIELD(t.world->productionLv_)),
    List<IntItem>(27, 47, Codec::Ints, "productionNeedExpVolume_",
                  FIELD(t.world->productionNeedExpVolume_)),
    List<IntItem>(28, 48, Codec::Ints, "productionNeedExpTaste_",
                  FIELD(t.world->productionNeedExpTaste_)),
    List<IntItem>(29, 49, Codec::Ints, "productionNeedExpFlavor_",
                  FIELD(t.world->productionNeedExpFlavor_)),
    List<ByteItem>(30, 50, Codec::Bytes, "newRecipeDiscover", FIELD(t.world->newRecipeDiscover)),
    PlanStates<2>(31, 51, "investAddFlag_", FIELD(t.world->investAddFlag_)),
    {32, 52, Codec::Single, "concour_sweets",
     [](const Target& t, OutputStream& os) {
         Count1(os);
         WriteSweet(os, *t.sweets->concour_sweets);
     },
     [](Target& t, InputStream& is) {
         StreamUtil::ReadInt(is);
         ReadSweet(is, *t.sweets->concour_sweets);
     }},
    {93, 53, Codec::Single, "tempKyoukaSweets",
     [](const Target& t, OutputStream& os) {
         Count1(os);
         WriteSweet(os, t.held->tempKyoukaSweets);
     },
     [](Target& t, InputStream& is) {
         StreamUtil::ReadInt(is);
         ReadSweet(is, t.held->tempKyoukaSweets);
         // A staked recipe (the slot holds its pieces) names a recipe of the
         // box, read before it; the lab would strengthen another slot's.
         const sweets::Sweets& lab = t.held->tempKyoukaSweets;
         const auto& box = t.sweets->allRecipe_;
         const int32_t id = lab.recipeId_;
         if (lab.haveMaterial_.Size() > 1 && id != -1 &&
             (id < 0 || size_t(id) >= box.size() || !box[size_t(id)] ||
              !box[size_t(id)]->recipeAvailable_))
             throw core::IOException(core::String(u"lab recipe not in the box"));
     }},
    Repeated<ByteItem>(33, 54, "nowConcourId_", FIELD(t.world->nowConcourId_)),
    Repeated<ByteItem>(34, 55, "nowConcourLv_", FIELD(t.world->nowConcourLv_)),
    Repeated<IntItem>(35, 56, "sale_concour_", FIELD(t.world->sale_concour_)),
    Repeated<IntItem>(52, 57, "thisPlaceId_", FIELD(t.held->thisPlaceId_)),
    List<FlagItem>(72, 58, Codec::Flags, "newFlagInvest_", FIELD(t.world->newFlagInvest_)),
    List<FlagItem>(73, 58, Codec::Flags, "newFlagShop_", FIELD(t.world->newFlagShop_)),
    List<FlagItem>(74, 58, Codec::Flags, "newFlagConcour_", FIELD(t.world->newFlagConcour_)),
    List<FlagItem>(75, 58, Codec::Flags, "newFlagMaterial_", FIELD(t.world->newFlagMaterial_)),
    List<FlagItem>(76, 58, Codec::Flags, "newFlagProduction_", FIELD(t.world->newFlagProduction_)),
    List<FlagItem>(77, 58, Codec::Flags, "newFlagKyaku_", FIELD(t.world->newFlagKyaku_)),
    NineLists<58, &W::newFlagClerk_, &W::newFlagInteriorGenkan_, &W::newFlagInteriorHashira_,
              &W::newFlagInteriorHisashi_, &W::newFlagInteriorInnerShop_, &W::newFlagInteriorKadan_,
              &W::newFlagInteriorShutter_, &W::newFlagInteriorTable_, &W::newFlagInteriorYane_>(
        78, "newFlagClerk_ and the interior marks"),
    List<FlagItem>(79, 60, Codec::Flags, "newTempFlagInvest_", FIELD(t.world->newTempFlagInvest_)),
    List<FlagItem>(80, 60, Codec::Flags, "newTempFlagShop_", FIELD(t.world->newTempFlagShop_)),
    List<FlagItem>(81, 60, Codec::Flags, "newTempFlagConcour_",
                   FIELD(t.world->newTempFlagConcour_)),
    List<FlagItem>(82, 60, Codec::Flags, "newTempFlagMaterial_",
                   FIELD(t.world->newTempFlagMaterial_)),
    List<FlagItem>(83, 60, Codec::Flags, "newTempFlagProduction_",
                   FIELD(t.world->newTempFlagProduction_)),
    List<FlagItem>(84, 60, Codec::Flags, "newTempFlagKyaku_", FIELD(t.world->newTempFlagKyaku_)),
    NineLists<60, &W::newTempFlagClerk_, &W::newTempFlagInteriorGenkan_,
              &W::newTempFlagInteriorHashira_, &W::newTempFlagInteriorHisashi_,
              &W::newTempFlagInteriorInnerShop_, &W::newTempFlagInteriorKadan_,
              &W::newTempFlagInteriorShutter_, &W::newTempFlagInteriorTable_,
              &W::newTempFlagInteriorYane_>(85, "newTempFlagClerk_ and the interior marks"),
    List<FlagItem>(62, 62, Codec::Flags, "interiorAvailYane_", FIELD(t.tables->interiorAvailYane_)),
    List<FlagItem>(63, 62, Codec::Flags, "interiorAvailHisashi_",
                   FIELD(t.tables->interiorAvailHisashi_)),
    List<FlagItem>(64, 62, Codec::Flags, "interiorAvailHashira_",
                   FIELD(t.tables->interiorAvailHashira_)),
    List<FlagItem>(65, 62, Codec::Flags, "interiorAvailGenkan_",
                   FIELD(t.tables->interiorAvailGenkan_)),
    List<FlagItem>(68, 62, Codec::Flags, "interiorAvailKadan_",
                   FIELD(t.tables->interiorAvailKadan_)),
    List<FlagItem>(69, 62, Codec::Flags, "interiorAvailShutter_",
                   FIELD(t.tables->interiorAvailShutter_)),
    List<FlagItem>(70, 62, Codec::Flags, "interiorAvailTable_",
                   FIELD(t.tables->interiorAvailTable_)),
    List<FlagItem>(71, 62, Codec::Flags, "interiorAvailInnerShop_",
                   FIELD(t.tables->interiorAvailInnerShop_)),
    {94, 63, Codec::BoardGame, "board game", WriteBoard, ReadBoard},
    {95, 64, Codec::Rebuilt, "availDendouAll_", WriteDendou, ReadDendou},
    {99, 65, Codec::CoinHistory, "coinHistory_", WriteCoins, ReadCoins},
    {61, 65, Codec::Service, "service block", NoWrite, NoRead},
};

#undef FIELD

}  // namespace

std::span<const BlobEntry> Blobs() {
    return kBlobs;
}

const BlobEntry* EntryOf(int32_t slot) {
    for (const BlobEntry& e : kBlobs)
        if (e.slot == slot)
            return &e;
    return nullptr;
}

std::optional<state::CoinEntry> ReadLongArray(InputStream& is) {
    if (StreamUtil::ReadByte(is) != 0)
        return std::nullopt;
    const int32_t n = StreamUtil::ReadInt(is);
    if (n < 0) {
        core::StringBuilder sb;
        sb.Append(u"negative count ").Append(n);
        throw core::IOException(sb.ToString());
    }
    const int64_t left = is.Remaining();
    if (left >= 0 && int64_t(n) * 8 > left)
        ThrowShort(int64_t(n) * 8, left);
    if (n != 4) {
        core::StringBuilder sb;
        sb.Append(u"coin history entry of ").Append(n).Append(u" values");
        throw core::IOException(sb.ToString());
    }
    state::CoinEntry e{};
    for (int64_t& v : e)
        v = StreamUtil::ReadLong(is);
    return e;
}

}  // namespace game::save
