// Identifiers: values, keys, names, comparisons and the stored layout; the
// common control's events.

#include <gtest/gtest.h>

#include "framework/app/CommonControl.h"
#include "framework/app/Id.h"
#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/JNumber.h"
#include "tests/framework/app/AppRig.h"

namespace apptest {
namespace {

using core::New;
using core::Ref;
using core::String;
using tovel::vanta::ui::CommonControl;
using tovel::vanta::ui::Id;
using tovel::vanta::ui::IdType;

// The function-local static is built on the first call and lives until the program ends, so the
// pointers that ids take with &OtherType() stay valid.
const IdType& OtherType() {
    static IdType t(String(u"game.Other"));
    return t;
}

std::vector<uint8_t> Bytes(Id& id) {
    java::io::ByteArrayOutputStream out;
    id.Serialize(out);
    const core::ByteArray b = out.ToByteArray();
    return std::vector<uint8_t>(b.data(), b.data() + b.size());
}

// The number is part of the key, and the key is stored: EVT_SLEEP is the second constant, so its
// key ends in ".2". A constant inserted in the middle of the declarations would shift the keys
// behind it.
TEST(Id, TheEventIdsAreNumberedAndNamedInDeclarationOrder) {
    const Ref<Id> ids[] = {CommonControl::EVT_HIDDEN, CommonControl::EVT_SLEEP,
                           CommonControl::EVT_BROWSER, CommonControl::EVT_EXIT,
                           CommonControl::EVT_RESUME};
    const char* names[] = {"EVT_HIDDEN", "EVT_SLEEP", "EVT_BROWSER", "EVT_EXIT", "EVT_RESUME"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(*ids[i] == i + 1);
        EXPECT_EQ(int32_t(*ids[i]), i + 1);
        EXPECT_EQ(ids[i]->Name().ToUtf8(), names[i]);
    }
    // ToString keeps just the last part of the class name and adds the constant's name and value;
    // GetKey uses the full class name and the value, without the constant's name.
    EXPECT_EQ(CommonControl::EVT_EXIT->ToString().ToUtf8(), "CommonControl.EVT_EXIT(4)");
    EXPECT_EQ(CommonControl::EVT_SLEEP->GetKey().ToUtf8(), "tovel.vanta.ui.CommonControl.2");
}

TEST(Id, IdsCompareByValue) {
    Id a(7, &OtherType());
    Id b(7, &CommonControl::Type());
    Id none(-1, &OtherType());
    // Equality looks at the number alone. These two ids have different classes and different keys,
    // yet 7 equals 7, so code that must tell classes apart has to compare keys.
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_NE(a.GetKey(), b.GetKey());
    EXPECT_TRUE(a.Equals(New<java::lang::JInteger>(7).get()));
    EXPECT_FALSE(a.Equals(New<java::lang::JInteger>(8).get()));
    // A boxed number is equal only with the matching box type: JInteger 7 matches, JLong 7 does
    // not.
    EXPECT_FALSE(a.Equals(New<java::lang::JLong>(7).get()));
    EXPECT_FALSE(a.Equals(nullptr));
    EXPECT_TRUE(none == -1);
    // The value -1 means no id, so the key is empty although a class is given.
    EXPECT_TRUE(none.GetKey().IsEmpty());
    // An id no field holds, and one without a class.
    EXPECT_EQ(a.ToString().ToUtf8(), "Other.Unknown(7)");
    EXPECT_EQ(Id(5, nullptr).ToString().ToUtf8(), "Unknown(5)");
    EXPECT_EQ(Id(5, nullptr).GetKey().ToUtf8(), "5");
    EXPECT_TRUE(Id::Empty()->GetValue() == -1);
}

// The record is three texts, each behind a four-byte length with the high byte first, then the
// value in four bytes. For EVT_SLEEP that is 4+9, 4+28, 4+30 and 4, together 83 bytes.
TEST(Id, SerializedLayout) {
    const std::vector<uint8_t> b = Bytes(*CommonControl::EVT_SLEEP);
    const std::string name = "EVT_SLEEP", type = "tovel.vanta.ui.CommonControl",
                      key = "tovel.vanta.ui.CommonControl.2";
    std::vector<uint8_t> expected;
    for (const std::string* s : {&name, &type, &key}) {
        // Filling the lowest length byte is enough here because each text is shorter than 256
        // bytes.
        expected.insert(expected.end(), {0, 0, 0, uint8_t(s->size())});
        expected.insert(expected.end(), s->begin(), s->end());
    }
    expected.insert(expected.end(), {0, 0, 0, 2});
    EXPECT_EQ(b, expected);
    // The literal lengths pin the expected record itself: the low length bytes lie at offsets 3,
    // 16 and 48.
    EXPECT_EQ(expected[3], 9);
    EXPECT_EQ(expected[4 + 9 + 3], 28);
    EXPECT_EQ(expected[4 + 9 + 4 + 28 + 3], 30);
}

TEST(Id, ARoundTripKeepsTheNameAndSharesTheInternedTexts) {
    std::vector<uint8_t> b = Bytes(*CommonControl::EVT_BROWSER);
    core::ByteArray bytes(int32_t(b.size()));
    std::copy(b.begin(), b.end(), bytes.data());
    java::io::ByteArrayInputStream in(bytes);
    Id read;
    read.Deserialize(in);
    EXPECT_TRUE(read == 3);
    EXPECT_EQ(read.Name().ToUtf8(), "EVT_BROWSER");
    // The buffers are compared by address, not by text: reading must give back the interned
    // string, not an equal copy.
    EXPECT_EQ(read.GetKey().data(), CommonControl::EVT_BROWSER->GetKey().data());
    EXPECT_EQ(read.GetType().data(), Id::Regist(String(u"tovel.vanta.ui.CommonControl")).data());
    // A short record fails as the stream does.
    core::ByteArray cut(int32_t(b.size() - 2));
    // Leaving out the last two bytes keeps the three texts whole and cuts the closing four-byte
    // value in half.
    std::copy(b.begin(), b.end() - 2, cut.data());
    java::io::ByteArrayInputStream shortIn(cut);
    Id broken;
    EXPECT_THROW(broken.Deserialize(shortIn), core::IOException);
}

TEST(CommonControl, DoEventPassesTheGivenPairsToTheApplicationsReceiver) {
    struct Receiver : CommonControl {
        int32_t value = 0;
        Ref<Id> event;
        std::vector<std::string> keys;
        void OnEvent(const Ref<Id>& evtId, int32_t v, const Params& param) override {
            event = evtId;
            value = v;
            for (const auto& [k, obj] : param)
                keys.push_back(k.ToUtf8());
        }
    };
    Rig rig;
    auto receiver = New<Receiver>();
    rig.app->SetCommonControl(receiver);
    // The pair with the String() key is dropped, while "b" arrives although its object is null.
    // The keys keep the order given and are not sorted, hence "b" before "a".
    CommonControl::DoEvent(CommonControl::EVT_RESUME, 9, String(u"b"), nullptr, String(), nullptr,
                           String(u"a"), New<java::lang::JInteger>(1));
    EXPECT_TRUE(*receiver->event == 5);
    EXPECT_EQ(receiver->value, 9);
    EXPECT_EQ(receiver->keys, (std::vector<std::string>{"b", "a"}));
}

}  // namespace
}  // namespace apptest
