#pragma once
// Friend customers over fake records: a pool of fresh persons (the friend
// slots are entries 75..84), the real appearance records, the friend service's local
// list, and shop blobs written with the sweet's own record writer.

#include <map>
#include <string>

#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/Hooks.h"
#include "framework/serial/StreamUtil.h"
#include "game/data/Character.h"
#include "game/persons/Roster.h"
#include "game/save/GameStartParts.h"
#include "game/state/FriendPerson.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "tests/game/online/FriendListWeb.h"
#include "tests/game/state/ClockFixture.h"

namespace sweetshop::test {

using game::state::FriendPerson;
using game::state::FriendRecord;
using FriendField = FriendPerson::Field;

// A person's fields as the friend set-up reads them, and its name.
struct PersonValues {
    std::map<FriendPerson::Field, int32_t> values;
    core::String name;
    bool operator==(const PersonValues&) const = default;
};

class FakeRecord final : public FriendRecord {
  public:
    int32_t GetFriendId() const override { return id; }
    core::String GetString(std::string_view field) const override {
        auto it = texts.find(std::string(field));
        return it == texts.end() ? core::String() : it->second;
    }
    core::ByteArray GetData(std::string_view field) const override {
        return field == "d1" ? d1 : core::ByteArray();
    }
    int32_t id = -1;
    std::map<std::string, core::String> texts;
    core::ByteArray d1;  // null: no shop uploaded
};

struct Shop {
    int32_t head = 3, upper = 4, lower = 5, points = 0;
    int32_t sweet = 6, tex = 0;
    std::array<int32_t, 8> interior{1, 2, 3, 8, 4, 5, 6, 7};  // the inner shop fourth
};

// A shop blob in the friends' shop screen's layout.
inline core::ByteArray ShopBlob(const Shop& shop,
                                const std::function<void(game::sweets::Sweets&)>& edit = {}) {
    using tovel::vanta::util::StreamUtil;
    auto os = core::New<java::io::ByteArrayOutputStream>();
    StreamUtil::WriteShort(*os, shop.head);
    StreamUtil::WriteShort(*os, shop.upper);
    StreamUtil::WriteShort(*os, shop.lower);
    StreamUtil::WriteInt(*os, shop.points);
    game::sweets::Sweets sweet;
    sweet.sweet_ = shop.sweet;
    sweet.tex_ = shop.tex;
    if (edit)
        edit(sweet);
    sweet.Serialize(*os);
    for (int32_t v : shop.interior)
        StreamUtil::WriteByte(*os, v);
    return os->ToByteArray();
}

inline Ref<FakeRecord> Friend(int32_t id, const core::String& name, core::ByteArray d1 = {}) {
    auto r = core::New<FakeRecord>();
    r->id = id;
    r->texts["t_user.name"] = name;
    r->texts["s0"] = name + u"の店";
    r->d1 = d1;
    return r;
}

class FriendTest : public ClockTest {
  protected:
    FriendTest() {
        game::data::Character::InitCharacter();
        friendList.Publish(localNames);
        core::Hooks::Get().debugLog = [this](const core::String& line) {
            logs.push_back(line.ToUtf8());
        };
        Game();
        FreshPersons();
        app_->InitFriendData();
    }
    ~FriendTest() override { game::online::MyFriend::ForgetProcess(); }

    // The pool's persons as a new one makes them.
    static void FreshPersons() {
        auto& pool = game::save::HeldWorld::Get().humans_;
        pool.clear();
        for (int32_t i = 0; i < 85; ++i)
            pool.push_back(core::New<game::persons::Human>());
    }
    // The person of friend slot s.
    static FriendPerson& Person(int32_t slot) {
        return *game::save::GameStartParts::Person(75 + slot);
    }
    static const core::String& NameOf(int32_t slot) {
        return game::persons::PoolPerson(75 + slot)->name_;
    }
    static std::vector<PersonValues> Persons() {
        std::vector<PersonValues> all;
        for (int32_t s = 0; s < 10; ++s) {
            PersonValues v;
            for (int32_t f = 0; f <= int32_t(FriendField::likeFinalFlavor_); ++f)
                v.values[FriendField(f)] = Person(s).Get(FriendField(f));
            v.name = NameOf(s);
            all.push_back(v);
        }
        return all;
    }
    // Slot s holds friend id (no record behind it).
    void Hold(int32_t slot, int32_t id) {
        Person(slot).Set(FriendField::friendId_, id);
        Person(slot).Set(FriendField::exist_, 1);
    }
    std::vector<int32_t> SlotIds() const {
        std::vector<int32_t> ids;
        for (int32_t s = 0; s < 10; ++s)
            ids.push_back(Person(s).Get(FriendField::friendId_));
        return ids;
    }
    static std::vector<Ref<FriendRecord>> List(std::initializer_list<Ref<FakeRecord>> records) {
        return {records.begin(), records.end()};
    }
    game::data::Character& Chara(int32_t slot) {
        return game::data::CharacterPool::Get().charas_[size_t(75 + slot)];
    }

    // The friend service's local list, as the server sent it.
    const std::vector<core::String> localNames{u"あい", u"かい", u"さい", u"たい", u"なえ"};
    FriendListWeb friendList;
    std::vector<std::string> logs;
};

}  // namespace sweetshop::test
