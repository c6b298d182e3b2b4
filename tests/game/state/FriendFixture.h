#pragma once
// Friend customers over fake records: ten recording persons in the pool's
// friend slots (entries 75..84), the real appearance records, the local
// friend list, and shop blobs written with the sweet's own record writer.

#include <map>
#include <string>

#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/Hooks.h"
#include "framework/serial/StreamUtil.h"
#include "game/data/Character.h"
#include "game/save/GameStartParts.h"
#include "game/state/GameStartLinks.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "tests/game/state/ClockFixture.h"

namespace sweetshop::test {

using game::state::FriendPerson;
using game::state::FriendRecord;
using game::state::GameStartLinks;
using FriendField = FriendPerson::Field;

class FakePerson final : public FriendPerson {
  public:
    int32_t Get(Field f) const override {
        auto it = values.find(f);
        return it == values.end() ? 0 : it->second;
    }
    void Set(Field f, int32_t v) override { values[f] = v; }
    void SetName(const core::String& n) override { name = n; }
    void InitEraseFriend() override {
        ++erased;
        for (Field f : {Field::exist_, Field::comeAmountLimit_, Field::comeAmountCount_,
                        Field::money_lv_, Field::satisfaction_})
            values[f] = 0;
        values[Field::friendId_] = -1;
    }
    bool operator==(const FakePerson& o) const {
        return values == o.values && name == o.name && erased == o.erased;
    }

    std::map<Field, int32_t> values{{Field::friendId_, -1}};
    core::String name;
    int32_t erased = 0;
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
        GameStartLinks::Reset();
        game::save::GameStartParts::Install();
        game::data::Character::InitCharacter();
        auto& l = GameStartLinks::Get();
        l.person = [this](int32_t index) -> FriendPerson* {
            return index >= 75 && index < 85 ? &persons[size_t(index - 75)] : nullptr;
        };
        l.friendNames = [this] { return localNames; };
        core::Hooks::Get().debugLog = [this](const core::String& line) {
            logs.push_back(line.ToUtf8());
        };
        StateLinks::Get().setLoadStep = [this](int32_t step) { steps.push_back(step); };
        Game();
        app_->InitFriendData();
    }
    ~FriendTest() override { GameStartLinks::Reset(); }

    // Slot s holds friend id (no record behind it).
    void Hold(int32_t slot, int32_t id) {
        persons[size_t(slot)].values[FriendField::friendId_] = id;
        persons[size_t(slot)].values[FriendField::exist_] = 1;
    }
    std::vector<int32_t> SlotIds() const {
        std::vector<int32_t> ids;
        for (const FakePerson& p : persons)
            ids.push_back(p.Get(FriendField::friendId_));
        return ids;
    }
    static std::vector<Ref<FriendRecord>> List(std::initializer_list<Ref<FakeRecord>> records) {
        return {records.begin(), records.end()};
    }
    game::data::Character& Chara(int32_t slot) {
        return game::data::CharacterPool::Get().charas_[size_t(75 + slot)];
    }

    std::array<FakePerson, 10> persons;
    std::vector<core::String> localNames{u"あい", u"かい", u"さい", u"たい", u"なえ"};
    std::vector<std::string> logs;
    std::vector<int32_t> steps;
};

}  // namespace sweetshop::test
