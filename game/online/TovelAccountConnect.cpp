/*
 * Stores and reads back migration data on the account server, one TovelBase::Connect request per
 * call. Both directions build their URL with Address, which puts the mode and password in the
 * query, and send the linked user's id as the body. Nothing is kept between calls. Standard
 * exceptions raised by a request are logged with the address masked and turned into false or a
 * null array, so a caller cannot tell a failed request from an empty reply.
 */
#include "game/online/TovelAccountConnect.h"

#include <vector>

#include "framework/core/Config.h"
#include "framework/core/Log.h"
#include "framework/net/TovelBase.h"
#include "framework/net/UrlMask.h"
#include "game/online/LoginForm.h"

namespace game::online {

using core::ByteArray;
using core::JArray;
using core::String;
using tovel::vanta::net::TovelBase;

namespace {

// Nothing calls these two.
ByteArray Utf8(const String& s) {
    // The string needs a name: CopyOf reads through its pointer, so it has to live until the copy
    // is made.
    const std::string u = s.ToUtf8();
    return ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(u.data()), int32_t(u.size()));
}

String Text(const ByteArray& b) {
    if (b.IsNull())
        return String();
    return String::FromUtf8(
        std::string_view(reinterpret_cast<const char*>(b.data()), size_t(b.Length())));
}

// The failure's text, with any address in it masked: the password rides in
// the query.
// Nothing calls it.
void LogFailure(const std::exception& e) {
    tovel::vanta::util::Log::Print(String(u"TovelAccountConnect: ") +
                                   tovel::vanta::net::MaskUrl(String::FromUtf8(e.what())));
}

}  // namespace

TovelAccountConnect& TovelAccountConnect::GetInstance() {
    static TovelAccountConnect instance;
    return instance;
}

String TovelAccountConnect::Address(const String& mode, const String& passward) {
    return String::Concat({tovel::common::cfg::Config::TOVEL_ACOUNT_SERVER.view(),
                           u"external_tovelgame/tovelgame_migration.php"}) +
           TovelBase::MakeQuery(String(u"mode"), mode) +
           TovelBase::MakeQuery(String(u"pw"), passward);
}

bool TovelAccountConnect::SendTovelAccountMigData(const String& passward) {
    const String user = online::LoginForm::GetUsrObjId();
    // Without a linked account there is no id to send, so the call ends before any request is
    // made.
    if (user.IsEmpty())
        return false;
    try {
        const ByteArray reply = TovelBase::Connect(Address(String(u"start"), passward), Utf8(user));
        return !reply.IsNull() && reply.Length() > 0;
    } catch (const std::exception& e) {
        LogFailure(e);
        return false;
    }
}

JArray<String> TovelAccountConnect::GetTovelAccountMigData() {
    const String user = online::LoginForm::GetUsrObjId();
    if (user.IsEmpty())
        return JArray<String>();
    try {
        // Reading sends an empty password; the id in the body is what names the account.
        const String reply =
            Text(TovelBase::Connect(Address(String(u"read"), String()), Utf8(user)));
        if (String::IsNullOrEmpty(reply) || reply.view() == u"-99")
            return JArray<String>();
        std::vector<std::u16string_view> fields;
        std::u16string_view rest = reply.view();
        // The loop takes the fields that end in a comma and the push after it takes the last one.
        // "a,,c" gives three fields with an empty middle, "a,b" gives two and is refused. The
        // views point into reply, which must stay alive until the fields are copied into out.
        for (size_t comma; (comma = rest.find(u',')) != std::u16string_view::npos;) {
            fields.push_back(rest.substr(0, comma));
            rest = rest.substr(comma + 1);
        }
        fields.push_back(rest);
        if (fields.size() != 3)
            return JArray<String>();
        JArray<String> out(3);
        for (int32_t i = 0; i < 3; ++i)
            out[i] = String(std::u16string(fields[size_t(i)]));
        return out;
    } catch (const std::exception& e) {
        LogFailure(e);
        return JArray<String>();
    }
}

}  // namespace game::online
