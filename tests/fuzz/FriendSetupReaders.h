#pragma once
// The body of the friend set-up fuzz target, shared with the test that
// replays its committed inputs in every build.
//
// The input is a list of friends' records as the game-data server could
// send them, run through the friend set-up on a fresh world each time:
//   byte 0      the number of records (mod 12: an eleventh must be refused)
//   byte 1      the length of the local friend list (mod 11)
//   per record  int16 friend id; a flag byte (1 name, 2 shop name, 4 no
//               record at all, 8 and 16 the shop blob: none, raw bytes,
//               a well-formed blob, or a well-formed blob with bytes
//               overwritten); for each text a length byte and its UTF-8
//               bytes (255: the text repeated to 10,000 units); a raw blob
//               is an int16 length and its bytes, an overwrite an offset
//               byte, a length byte and the bytes.
// Missing input reads as zeros. A crash, an escaping exception other than
// the refusal of an eleventh record, a slot holding an id no record sent,
// or a text longer than the cap is a fault.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/serial/StreamUtil.h"
#include "game/data/Character.h"
#include "game/persons/Roster.h"
#include "game/save/GameStartParts.h"
#include "game/state/AppData.h"
#include "game/state/FriendPerson.h"
#include "game/sweets/Sweets.h"
#include "tests/game/NoSaveStore.h"
#include "tests/game/online/FriendListWeb.h"

namespace fuzz {

class Cursor {
  public:
    Cursor(const uint8_t* d, size_t n) : d_(d), n_(n) {}
    uint8_t Byte() { return i_ < n_ ? d_[i_++] : 0; }
    int16_t Short() { return int16_t(uint16_t(Byte() << 8 | Byte())); }
    std::string Bytes(size_t len) {
        std::string s;
        while (len-- > 0 && i_ < n_)
            s.push_back(char(d_[i_++]));
        return s;
    }

  private:
    const uint8_t* d_;
    size_t n_, i_ = 0;
};

class FuzzRecord final : public game::state::FriendRecord {
  public:
    int32_t GetFriendId() const override { return id; }
    core::String GetString(std::string_view f) const override {
        return f == "t_user.name" ? name : f == "s0" ? shopName : core::String();
    }
    core::ByteArray GetData(std::string_view f) const override {
        return f == "d1" ? d1 : core::ByteArray();
    }
    int32_t id = 0;
    core::String name, shopName;
    core::ByteArray d1;
};

using NoRecords = sweetshop::test::NoSaveStore;

inline core::String Text(Cursor& c) {
    const uint8_t len = c.Byte();
    core::String s = core::String::FromUtf8(c.Bytes(len == 255 ? 8 : len));
    if (len == 255 && s.size() > 0) {
        std::u16string big;
        while (big.size() < 10000)
            big.append(s.view());
        s = core::String(std::u16string_view(big));
    }
    return s;
}

inline core::ByteArray WellFormedShop(Cursor& c) {
    using tovel::vanta::util::StreamUtil;
    auto os = core::New<java::io::ByteArrayOutputStream>();
    StreamUtil::WriteShort(*os, c.Short());
    StreamUtil::WriteShort(*os, c.Short());
    StreamUtil::WriteShort(*os, c.Short());
    StreamUtil::WriteInt(*os, int32_t(c.Short()) * 1000);
    game::sweets::Sweets sweet;
    sweet.sweet_ = c.Byte() % 7;
    sweet.tex_ = c.Byte() % 7;
    for (int32_t i = 0, n = c.Byte() % 4; i < n; ++i)
        sweet.haveMaterial_.AddNew().id_ = c.Byte();
    sweet.Serialize(*os);
    for (int32_t i = 0; i < 8; ++i)
        StreamUtil::WriteByte(*os, int8_t(c.Byte()));
    return os->ToByteArray();
}

inline void RunFriendSetup(const uint8_t* data, size_t size) {
    using game::state::AppData;
    using game::state::WorldState;
    if (size > (1u << 16))
        return;
    static sweetshop::test::FriendListWeb friendList;
    static core::Ref<AppData> app = [] {
        game::state::AppDataSetup setup;
        setup.store = core::New<NoRecords>();
        auto a = AppData::Create(setup);
        a->InitSystemSaveData();
        return a;
    }();
    core::Hooks::Get().debugLog = [](const core::String&) {};
    WorldState::Reset();
    game::data::Character::InitCharacter();
    auto& pool = game::save::HeldWorld::Get().humans_;
    pool.clear();
    for (int32_t i = 0; i < 85; ++i)
        pool.push_back(core::New<game::persons::Human>());

    Cursor c(data, size);
    const size_t count = c.Byte() % 12;
    friendList.Publish(std::vector<core::String>(c.Byte() % 11, core::String(u"友")));
    AppData::FriendRecords records;
    std::vector<int32_t> sent;
    for (size_t i = 0; i < count; ++i) {
        auto r = core::New<FuzzRecord>();
        r->id = c.Short();
        const uint8_t flags = c.Byte();
        if (flags & 1)
            r->name = Text(c);
        if (flags & 2)
            r->shopName = Text(c);
        switch ((flags >> 3) & 3) {
            case 1: {
                const uint16_t len = uint16_t(c.Short());
                const std::string b = c.Bytes(len);
                r->d1 = core::ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(b.data()),
                                                int32_t(b.size()));
                break;
            }
            case 2:
                r->d1 = WellFormedShop(c);
                break;
            case 3: {
                r->d1 = WellFormedShop(c);
                const int32_t at = c.Byte();
                const std::string b = c.Bytes(c.Byte());
                for (size_t k = 0; k < b.size() && at + int32_t(k) < r->d1.Length(); ++k)
                    r->d1[at + int32_t(k)] = uint8_t(b[k]);
                break;
            }
            default:
                break;
        }
        sent.push_back(r->id);
        records.push_back(flags & 4 ? nullptr : r);
    }
    try {
        app->InitFriendData();
        app->SetAllFriendCustomer(records);
    } catch (const core::IndexOutOfRangeException&) {
        if (count <= 10)
            __builtin_trap();  // only an eleventh record is refused
        return;
    }
    for (int32_t i = 75; i < 85; ++i) {
        const game::persons::Human& p = *game::persons::PoolPerson(i);
        const int32_t id = p.friendId_;
        if (id != -1 && std::find(sent.begin(), sent.end(), id) == sent.end())
            __builtin_trap();
        if (p.name_.size() > AppData::FRIEND_TEXT_MAX)
            __builtin_trap();
    }
    for (const auto& f : WorldState::Get().friends_)
        if (f.name.size() > AppData::FRIEND_TEXT_MAX ||
            f.shopName.size() > AppData::FRIEND_TEXT_MAX)
            __builtin_trap();
}

}  // namespace fuzz
