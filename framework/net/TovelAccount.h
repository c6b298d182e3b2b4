#pragma once
// The web account's login page, opened from a worker thread: the product id
// is encrypted by a server procedure, the page opens in the browser with the
// local key, and once the player is back the account's user object id is
// fetched for that key and kept. A stored, non-empty id means linked.

#include <cstdint>
#include <exception>

#include "framework/core/String.h"
#include "framework/net/Routines.h"

namespace tovel::vanta::net {

class TovelAccount {
  public:
    using String = core::String;
    TovelAccount() = delete;

    static constexpr char16_t PREF_KEY[] = u"KEY";
    static constexpr char16_t PREF_USROBJID[] = u"USR_OBJ_ID";
    // Which identifier the encryption procedure receives.
    static constexpr char16_t ENC_KEY_0[] = u"0";  // the product id
    static constexpr char16_t ENC_KEY_1[] = u"1";
    static constexpr char16_t ENC_KEY_2[] = u"2";
    static constexpr char16_t ENC_KEY_3[] = u"3";  // the user object id
    static constexpr char16_t ENC_KEY_4[] = u"4";  // the friend id
    static constexpr char16_t ENC_PID_ERR_01[] = u"E101";
    static constexpr char16_t ENC_PID_ERR_02[] = u"E102";
    static constexpr char16_t ENC_USRID_ERR_01[] = u"E111";
    static constexpr char16_t ENC_USRID_ERR_02[] = u"E112";
    static constexpr char16_t ENC_FRIID_ERR_01[] = u"E121";
    static constexpr char16_t ENC_FRIID_ERR_02[] = u"E122";

    // The local key, made and stored at first use.
    static String Key();
    // The user object id, read once from the preferences and cached.
    static String UserObjectId();
    static bool IsLogined() { return !UserObjectId().IsEmpty(); }
    static bool IsOpendLoginPage();
    // Opens the login page and waits until the player is back; only from a
    // worker thread. Throws the failure of the page's procedure.
    static bool OpenLoginPage();
    // Starts the refresh routine.
    static void UpdateUserObjectId();
    // The application is in front again.
    static void Resume() { UpdateUserObjectId(); }
    // The game's own account form stored an id: the cache follows it.
    static void UserObjectIdStored(const String& id);

    // The routines, for the runner.
    static StepRoutine LoginPageRoutine();
    static StepRoutine UpdUsrObjIdFromSrv();

    // 32 lower-case hexadecimal digits from the system's random source.
    static String NewKey();
    // The translated server-error text with the code: "...\n(E101)".
    static String ErrorText(const String& code);
    // A server procedure of the account service: keyword1.. = values.
    static StepRoutine Post(const String& url, std::initializer_list<String> values);
    static String Reply();

    // AppHooks' account links to this class.
    static void InstallHooks();
    static void ResetForTest();
};

// The translation the account texts use.
core::String AccountText(const core::String& text);

}  // namespace tovel::vanta::net
