// The shared game-data table's requests: records sent, updated and read back
// in one request, the player's record numbers, searches and rankings, and the
// plain score requests. Every reply is outside input: the block readers check
// each count and length against what is left before they take it.

#include <algorithm>
#include <numeric>

#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/JNumber.h"
#include "framework/net/GameDataRecord.h"
#include "framework/net/ServiceStream.h"
#include "framework/net/TovelBase.h"
#include "framework/serial/StreamUtilCore.h"

namespace tovel::vanta::net {

using core::ByteArray;
using core::String;
using tovel::common::cfg::Config;

namespace {

// Passed to FromDBValue for each column that ReadGameDataBlock converts.
const String kTable(u"t_gamedata");

String Decimal(int64_t v) {
    return String::FromUtf8(std::to_string(v));
}

// The order of the result matters: search and ranking blocks carry values without names, and the
// readers pair them with this list by position. An empty text gives one empty field, not an empty
// list.
std::vector<String> Fields(const String& get) {
    std::vector<String> out;
    int32_t from = 0;
    while (true) {
        const int32_t at = get.IndexOf(u',', from);
        // The second argument of Substring is a length. In "v0, v1" the first piece starts at 0
        // with length 2, and the second runs from 3 to the end and loses its blank.
        out.push_back((at < 0 ? get.Substring(from) : get.Substring(from, at - from)).Trim());
        if (at < 0)
            return out;
        from = at + 1;
    }
}

// The condition used when the caller passes a null where: searches ask for friends only, rankings
// do not.
String DefaultWhere(bool friendsOnly) {
    String w = u"pid=" + Decimal(Config::PID) + u",ban=" + u"0" + u",is_alive=1";
    return friendsOnly ? w + u",reg_friend=1" : w;
}

// [[noreturn]] tells the compiler that code behind a check is reached only when the check passed,
// as with target in ReadGameDataBlock.
[[noreturn]] void Damaged(const char16_t* why) {
    throw core::IOException(String(std::u16string_view(why)));
}

}  // namespace

// ---- the body

ByteArray TovelBase::PackGameData(const GameDataRecords& records, String& mode) {
    // Indexes are sorted instead of the records, so the caller's list keeps its order.
    std::vector<size_t> order(records.size());
    std::iota(order.begin(), order.end(), size_t(0));
    auto key = [&](size_t i) {
        // Friend 12 with number 3 gives 12003, which sorts by friend first and then by number. The
        // id is widened before the multiplication, since a large int32 times 1000 would overflow.
        return int64_t(records[i]->GetFriendId()) * 1000 + int64_t(records[i]->GetNumber());
    };
    // Stable, so records with equal keys go out in the order the caller gave them.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return key(a) < key(b); });
    GameDataRecords groups[3];
    for (size_t i : order) {
        const GameDataRecord& r = *records[i];
        // Copy(true) takes the part of the record to be written and Copy(false) below the part to
        // be read. One record can therefore appear in two groups, and a side without entries is
        // left out.
        core::Ref<GameDataRecord> set = r.Copy(true);
        if (!set->Entries().empty())
            groups[r.IsInsert() ? 0 : 1].push_back(std::move(set));
    }
    for (size_t i : order) {
        core::Ref<GameDataRecord> get = records[i]->Copy(false);
        if (!get->Entries().empty())
            groups[2].push_back(std::move(get));
    }
    // The indexes follow groups: 0 inserts, 1 updates, 2 reads. mode lists the groups in the order
    // the body holds them, so an insert plus a read gives "set,get" and a body of count, inserts,
    // count, reads. With nothing to send mode stays empty.
    static const char16_t* const kNames[3] = {u"set", u"upd", u"get"};
    java::io::ByteArrayOutputStream out;
    mode = String(u"");
    for (int g = 0; g < 3; ++g) {
        if (groups[g].empty())
            continue;
        if (!mode.IsEmpty())
            mode += String(u",");
        mode += String(std::u16string_view(kNames[g]));
        util::StreamUtilCore::WriteInt(out, int32_t(groups[g].size()));
        for (const auto& r : groups[g])
            r->Pack(out);
    }
    return out.ToByteArray();
}

// ---- the readers

void TovelBase::ReadGameDataBlock(const ByteArray& block, GameDataRecords& into) {
    ServiceReader in(block);
    const int32_t userId = in.I32();
    const int32_t friendId = in.I32();
    const int32_t number = in.I32();
    GameDataRecord* target = nullptr;
    for (const auto& r : into) {
        // The number must agree, but either id is enough, so a record that knows only one of them
        // is still found. The first match wins.
        if (r->GetNumber() == number &&
            (r->GetUserId() == userId || r->GetFriendId() == friendId)) {
            target = r.get();
            break;
        }
    }
    if (!target)
        Damaged(u"a game-data block that matches no record sent");
    const int32_t count = in.I32();
    // 8 is the least size of one name and value pair. The count is checked before the target is
    // changed.
    in.NeedItems(count, 8);
    // ConnectGameData clears this on its clones beforehand, so true afterwards means that a block
    // came for the record, even one with no columns.
    target->SetExist(true);
    for (int32_t i = 0; i < count; ++i) {
        const String name = in.Str();
        const ByteArray stored = in.Bytes();
        target->Acquire(name, GameDataRecord::FromDBValue(kTable, name, stored));
    }
    // Leftover bytes mean that the block was not laid out as read here. The target has been filled
    // by then, but in ConnectGameData that is a clone which the exception discards.
    if (!in.AtEnd())
        Damaged(u"bytes after a game-data block");
}

// The block has no column names, so fields must be the list that was sent with the request, in the
// same order.
core::Ref<GameDataRecord> TovelBase::ReadSearchBlock(const ByteArray& block,
                                                     const std::vector<String>& fields) {
    ServiceReader in(block);
    const int32_t friendId = in.I32();
    const int32_t number = in.I32();
    in.NeedItems(int64_t(fields.size()), 4);
    auto r = core::New<GameDataRecord>(friendId, number, true);
    for (const String& f : fields)
        r->Add(f, in.Bytes());
    if (!in.AtEnd())
        Damaged(u"bytes after a search block");
    return r;
}

GameDataRecords TovelBase::ReadRankingBlock(const ByteArray& block,
                                            const std::vector<String>& fields) {
    ServiceReader in(block);
    const int32_t count = in.I32();
    // A row has three int32 values, 12 bytes, and at least 4 for each field; with two fields that
    // is 20 per row.
    in.NeedItems(count, 12 + 4 * fields.size());
    GameDataRecords out;
    out.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        const int32_t friendId = in.I32();
        const int32_t number = in.I32();
        const int32_t rank = in.I32();
        auto r = core::New<GameDataRecord>(friendId, number, true);
        // The rank is added as decimal text under its own name, next to the requested fields.
        r->Add(String(u"_rank"), Decimal(rank));
        for (const String& f : fields)
            r->Add(f, in.Bytes());
        out.push_back(std::move(r));
    }
    if (!in.AtEnd())
        Damaged(u"bytes after a ranking block");
    return out;
}

// ---- the requests

core::Ref<GameDataRecord> TovelBase::ConnectGameData(const core::Ref<GameDataRecord>& record) {
    return ConnectGameData(String(), record);
}

core::Ref<GameDataRecord> TovelBase::ConnectGameData(const String& tbname,
                                                     const core::Ref<GameDataRecord>& record) {
    // Index 0 exists on each way out, because the list overload returns as many records as it was
    // given.
    return ConnectGameData(tbname, GameDataRecords{record})[0];
}

GameDataRecords TovelBase::ConnectGameData(const GameDataRecords& records) {
    return ConnectGameData(String(), records);
}

// Offline, or with nothing to send, the caller's own records come back. Otherwise the result is a
// list of clones in the caller's order, although the body was sorted, and the records passed in do
// not take the reply's values.
GameDataRecords TovelBase::ConnectGameData(const String& tbname, const GameDataRecords& records) {
    if (records.empty() || OfflineMode())
        return records;
    String mode;
    const ByteArray body = PackGameData(records, mode);
    if (mode.IsEmpty())
        return records;
    // mode and body come from the same PackGameData call and must be sent together, since mode
    // names the groups in the body.
    const Blocks blocks = Connect(
        u"gamedata.php" + MakeQuery(String(u"mode"), mode) + MakeQuery(String(u"tbname"), tbname),
        body, true, true);
    GameDataRecords result;
    result.reserve(records.size());
    for (const auto& r : records) {
        result.push_back(r->Clone());
        // A record for which no block arrives stays marked as not existing.
        result.back()->SetExist(false);
    }
    for (const ByteArray& b : blocks)
        if (b.size() > 0)
            ReadGameDataBlock(b, result);
    return result;
}

// The first block is plain text, so "1,2,5" becomes the numbers 1, 2 and 5. Offline or without a
// reply the list is empty.
std::vector<int32_t> TovelBase::ConnectGameDataNumbers(const String& tbname) {
    std::vector<int32_t> out;
    if (OfflineMode())
        return out;
    const Blocks blocks = Connect(u"gamedata.php" + MakeQuery(String(u"mode"), String(u"num")) +
                                      MakeQuery(String(u"tbname"), tbname),
                                  ByteArray(), true, true);
    // Tested before splitting, because Fields would turn an empty text into one empty piece to
    // parse.
    if (blocks.empty() || blocks[0].size() == 0)
        return out;
    const String text = String::FromUtf8(std::string_view(
        reinterpret_cast<const char*>(blocks[0].data()), size_t(blocks[0].size())));
    for (const String& piece : Fields(text))
        out.push_back(java::lang::JInteger::ParseInt(piece));
    return out;
}

GameDataRecords TovelBase::ConnectGameDataSearch(const String& get, const String& where,
                                                 const String& order, int32_t count,
                                                 int32_t logic) {
    // The null column switches off the value and both limits, so kNoValue and the zeros are not
    // sent.
    return ConnectGameDataSearch(String(), get, where, order, String(), GameDataRecord::kNoValue, 0,
                                 0, count, logic);
}

GameDataRecords TovelBase::ConnectGameDataSearch(const String& tbname, const String& get,
                                                 const String& where, const String& order,
                                                 int32_t count, int32_t logic) {
    return ConnectGameDataSearch(tbname, get, where, order, String(), GameDataRecord::kNoValue, 0,
                                 0, count, logic);
}

GameDataRecords TovelBase::ConnectGameDataSearch(const String& get, const String& where,
                                                 const String& order, const String& column,
                                                 int64_t value, int64_t low, int64_t high,
                                                 int32_t count, int32_t logic) {
    return ConnectGameDataSearch(String(), get, where, order, column, value, low, high, count,
                                 logic);
}

// The other search overloads end here. A null where or get is replaced by a default, and both then
// pass through the same correction as the caller's text.
GameDataRecords TovelBase::ConnectGameDataSearch(const String& tbname, const String& get,
                                                 const String& where, const String& order,
                                                 const String& column, int64_t value, int64_t low,
                                                 int64_t high, int32_t count, int32_t logic) {
    GameDataRecords out;
    if (OfflineMode())
        return out;
    const String w =
        GameDataRecord::CorrectWhereGameData(where.IsNull() ? DefaultWhere(true) : where);
    const String g =
        GameDataRecord::CorrectGetGameData(get.IsNull() ? String(u"friendid,number,v0") : get);
    // Split from g, the corrected text that is sent, and not from get: the server's values are
    // paired with these names by position.
    const std::vector<String> fields = Fields(g);
    const bool hasColumn = !String::IsNullOrEmpty(column);
    // Without a value, logic 1 and 2 start from the middle of the limits: 10 and 15 give 12. The
    // unsigned arithmetic keeps the difference from overflowing for far-apart limits, and -5 and 5
    // still give 0.
    if (value == GameDataRecord::kNoValue && hasColumn && (logic == 1 || logic == 2) && high > low)
        value = int64_t(uint64_t(low) + (uint64_t(high) - uint64_t(low)) / 2);
    String columnParam, lowText, highText;
    if (hasColumn) {
        // With a value the parameter reads like "v0,15", without one just "v0".
        columnParam = value == GameDataRecord::kNoValue ? column : column + u"," + Decimal(value);
        lowText = Decimal(low);
        highText = Decimal(high);
    }
    // The value and limit texts are still null when there is no column. A negative logic is sent
    // as 0.
    const String cgi =
        u"gamedata.php" + MakeQuery(String(u"tbname"), tbname) +
        MakeQuery(String(u"mode"), String(u"search")) + MakeQuery(String(u"get"), g) +
        MakeQuery(String(u"where"), w) + MakeQuery(String(u"order"), order) +
        MakeQuery(String(u"value"), columnParam) + MakeQuery(String(u"low"), lowText) +
        MakeQuery(String(u"high"), highText) + MakeQuery(String(u"count"), Decimal(count)) +
        MakeQuery(String(u"logic"), Decimal(logic < 0 ? 0 : logic));
    const Blocks blocks = Connect(cgi, ByteArray(), true, true);
    out.reserve(blocks.size());
    // Each block becomes one record in reply order; a damaged block throws and the whole result is
    // lost.
    for (const ByteArray& b : blocks)
        out.push_back(ReadSearchBlock(b, fields));
    return out;
}

std::array<GameDataRecords, 2> TovelBase::ConnectGameDataRanking(
    int32_t friendId, const String& get, const String& where, const String& column,
    const String& top, bool self, const String& order) {
    return ConnectGameDataRanking(String(), friendId, get, where, column, top, self, order);
}

// Unlike a search, the default condition is not limited to friends. A null top is sent as "0" and
// a null order as "DESC".
std::array<GameDataRecords, 2> TovelBase::ConnectGameDataRanking(
    const String& tbname, int32_t friendId, const String& get, const String& where,
    const String& column, const String& top, bool self, const String& order) {
    std::array<GameDataRecords, 2> out;
    if (OfflineMode())
        return out;
    const String w =
        GameDataRecord::CorrectWhereGameData(where.IsNull() ? DefaultWhere(false) : where);
    const String g =
        GameDataRecord::CorrectGetGameData(get.IsNull() ? String(u"friendid,number,v0") : get);
    const std::vector<String> fields = Fields(g);
    const String cgi = u"gamedata.php" + MakeQuery(String(u"tbname"), tbname) +
                       MakeQuery(String(u"mode"), String(u"rank")) +
                       MakeQuery(String(u"friendid"), Decimal(friendId)) +
                       MakeQuery(String(u"get"), g) + MakeQuery(String(u"where"), w) +
                       MakeQuery(String(u"column"), column) +
                       MakeQuery(String(u"top"), top.IsNull() ? String(u"0") : top) +
                       MakeQuery(String(u"self"), self ? String(u"1") : String(u"0")) +
                       MakeQuery(String(u"order"), order.IsNull() ? String(u"DESC") : order);
    const Blocks blocks = Connect(cgi, ByteArray(), true, true);
    // Checked before reading because out has exactly two places. With fewer blocks the remaining
    // lists stay empty.
    if (blocks.size() > 2)
        Damaged(u"a ranking reply of more than two blocks");
    for (size_t i = 0; i < blocks.size(); ++i)
        out[i] = ReadRankingBlock(blocks[i], fields);
    return out;
}

// The three score requests return the reply as it came, without block reading, and offline an
// empty array without any request.
ByteArray TovelBase::ConnectRegistScore(const String& m, const String& s, const String& r,
                                        const String& all) {
    if (OfflineMode())
        return ByteArray();
    return Connect(u"regist_score.php" + MakeQuery(String(u"m"), m) + MakeQuery(String(u"s"), s) +
                   MakeQuery(String(u"r"), r) + MakeQuery(String(u"all"), all));
}

ByteArray TovelBase::ConnectGetScore(const String& m) {
    if (OfflineMode())
        return ByteArray();
    return Connect(u"get_score.php" + MakeQuery(String(u"m"), m));
}

// The parameters go to the query as given; no defaults are filled in here.
ByteArray TovelBase::ConnectRanking(const String& m, const String& r, const String& p) {
    if (OfflineMode())
        return ByteArray();
    return Connect(u"ranking.php" + MakeQuery(String(u"m"), m) + MakeQuery(String(u"r"), r) +
                   MakeQuery(String(u"p"), p));
}

}  // namespace tovel::vanta::net
