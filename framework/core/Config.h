#pragma once
// The build switches, the product's identity and the service addresses.
//
// Every member is a public static that the whole system reads directly. The
// framework's defaults hold from the start; Config::Create copies the game's
// values over them (a table of name and value, standing for the game's
// configuration class), and Config::Init builds the service addresses.

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/String.h"

namespace tovel::common::cfg {

enum class Platforms : int32_t { Android = 0, iOS = 1, NSwitch = 2, PS4 = 3, x86 = 4 };

class Config {
  public:
    // Only so that a game's configuration can derive from it.
    Config() = default;

    static constexpr int32_t APPLITYPE_DOCOMO = 0;
    static constexpr int32_t APPLITYPE_SOFTBANK = 1;
    static constexpr int32_t APPLITYPE_ANDROID = 2;
    static constexpr int32_t APPLITYPE_IPHONE = 3;
    static constexpr int32_t BUILDTYPE_NORMAL = 0;
    static constexpr int32_t BUILDTYPE_AMAZON = 1;
    static constexpr int32_t BUILDTYPE_AU = 2;
    static constexpr int32_t BUILDTYPE_SUGO = 3;
    static constexpr int32_t BUILDTYPE_HATCH = 4;
    static constexpr int32_t BUILDTYPE_ARCADE = 5;
    static constexpr int32_t SAFEAREA_B_NONE = 0;
    static constexpr int32_t SAFEAREA_B_PORTRAIT = 1;
    static constexpr int32_t SAFEAREA_B_LANDSCAPE = 2;
    static constexpr int32_t SAFEAREA_B_ALL = 3;

    // --- Build identity and product ---
    // The platform kind: address set, file-name rewriting, platform branches.
    static int32_t APPLI_TYPE;
    // Distribution variant; Init reacts to 1 to 4.
    static int32_t BUILD_TYPE;
    // Version number sent to the servers.
    static int32_t APPLI_VERSION;
    // Product id, part of every service address and request.
    static int32_t PID;
    // Package base name and save-folder name.
    static core::String APPLI_NAME;
    static core::String APPLI_TITLE;
    // Application name in the language-pack template.
    static core::String OUTPUT_CSV_NAME;
    // Build time stamp text; set by Create in the editor when empty.
    static core::String BUILD_TIMESTAMP;
    static core::String PID_NAME;
    // Application id handed to the phone-side plug-in.
    static core::String APP_ID;

    // --- Developer switches ---
    static bool DEBUG;
    static bool PTW;
    // The log switch of Log and of debug output everywhere.
    static bool PRINT;
    static bool COUNT_ENABLE;
    static bool USE_UNUSE_CHECK;
    static bool NUMPADCONTROL;
    static bool DEBUG_CMD;
    static bool DEBUG_CMD_DEV;
    static bool DEBUG_SEND_SC;
    static bool SHOW_DEBUG;
    static bool SHOW_FPS;
    static bool SHOW_MEM;
    static bool SHOW_GUIDEPOINT;
    static bool MUTE_SE;
    static bool FPS_UNLIMITED;
    static bool DEBUG_SLOW;
    static bool DEBUG_FAST;
    static bool DEBUG_MONEYUP;
    static bool DEBUG_UID;
    static core::String UID;
    // Running inside the engine's editor rather than on a device. Once an
    // application is created it is on exactly in the Editor environment
    // (core::PlatformEnvironment).
    static bool VANTA_EDITOR;

    // --- Display, input and platform switches ---
    // -1 multi-language, 0 Japanese, 1 English.
    static int32_t LANGUAGE;
    static bool TRANSLATE;
    static bool LANG_EN_ENABLE;
    static bool LANG_CN_ENABLE;
    static bool LANG_TW_ENABLE;
    static bool LANG_KR_ENABLE;
    static bool LANG_TH_ENABLE;
    static bool LANG_FR_ENABLE;
    static bool LANG_DE_ENABLE;
    static bool LANG_IT_ENABLE;
    static bool LANG_ES_ENABLE;
    static bool LANG_PT_ENABLE;
    static bool LANG_RU_ENABLE;
    static bool LANG_AR_ENABLE;
    static bool LANG_HI_ENABLE;
    static bool LANG_TR_ENABLE;
    static bool LOCALIZE_FONT_SCALE;
    static bool ASIA_FONT_SCALE;
    static bool FULLSCREEN;
    static bool LANDSCAPE_GAME;
    static bool SCREEN_ROTATION;
    static bool LOWDEPTH_TEST;
    // Frames per touch-effect step; 0 or less turns touch effects off.
    static int32_t TOUCH_EFFECT_FPS;
    // One of SAFEAREA_B_NONE to SAFEAREA_B_ALL.
    static int32_t SAFEAREA_TYPE_BOTTOM;
    static bool GUI_DIALOG;
    static bool GUI_INPUTPANEL;
    static bool FORM_LANGUAGESELECT;
    static bool FRAMEWORK;
    static bool MULTIPLE_PACKAGE;
    static bool ICLOUD;
    static bool ICLOUD_V2;
    static core::String OLD_SAVENAME;
    static bool FAST_BRIGHTNESS;
    static bool FAST_LOADER;
    static bool MU_VC_APPEND_JA;
    static bool POST_MARK;
    static bool USE_MEMORY;
    static bool USE_MEXA_UNIT1;
    static int32_t REGIST_WAIT;

    // --- Storage, network and advertising ---
    // Folder prefix of the running sub-application ("" for the root one).
    static core::String ROOT_FOLDER;
    static bool USE_HEAP_STORAGE;
    static bool MULTI_USER_ENABLE;
    static bool SAVEDATA_LOCALIZE;
    static bool INTERNET;
    static bool HTTPS;
    static bool TRACE_URL;
    static bool LOG_COMPRESS;
    static bool LOG_TAPJOY;
    static bool LOG_STORE;
    static bool REGIST_ENABLE;
    static bool ADMOB_ENABLE;
    static core::String AD_UNIT_ID;
    static int32_t AD_SIZE;
    static int32_t AD_LOCATION;
    static bool USE_ADVERTISING_ID;

    // --- Service addresses (built by Init, except URL_VERSIONUP) ---
    static core::String CGI_COMMON_QUERY;
    static core::String URL_REGIST;
    static core::String URL_RANKING;
    static core::String URL_REGIST_SCORE;
    static core::String URL_GET_SCORE;
    static core::String URL_DATA;
    static core::String URL_SITE;
    static core::String URL_VERSIONUP;
    static core::String URL_SP;
    static core::String URL_PACKAGE;
    static core::String URL_PHP;
    static core::String TOVEL_ACOUNT_SERVER;
    static core::String NUMB_SERVER;
    static core::String TOVEL_NOTIFICATION_SERVER;

    // --- Run-time state of the drawing code ---
    static int32_t drawImageCount_;
    static int32_t drawStringCount_;
    static int32_t drawShapeCount_;
    static int32_t drawImageArea_;
    static int32_t drawSourceImageArea_;
    static int32_t createImageArea_;
    static int32_t checkCount_;
    // The names Create keeps from a host application in a sub-application.
    static core::JArray<core::String> SKIP_OVERRIDE_STATIC_FIELD_NAMES;
    // Cache of CheckVRAM.
    static core::JArray<bool> checkVRAM_result;
    // Cache of GetPlatform.
    static core::String platform_;

    // One static value of the game's configuration.
    struct Field {
        enum class Kind { Bool, Int, String };
        // The name is a String, so one built from a passing text stays valid.
        Field(core::String n, bool v) : name(std::move(n)), kind(Kind::Bool), boolValue(v) {}
        Field(core::String n, int32_t v) : name(std::move(n)), kind(Kind::Int), intValue(v) {}
        Field(core::String n, core::String v)
            : name(std::move(n)), kind(Kind::String), stringValue(std::move(v)) {}
        template <std::size_t N>
        Field(core::String n, const char16_t (&v)[N])
            : Field(std::move(n), core::String(std::u16string_view(v, N - 1))) {}

        core::String name;
        Kind kind;
        bool boolValue = false;
        int32_t intValue = 0;
        core::String stringValue;
    };
    // The game's configuration: its static values in declaration order.
    using Fields = std::vector<Field>;

    // Copies the game's values over the defaults (never APPLI_TYPE; not the
    // skip list in a sub-application), then applies the editor and DEBUG
    // steps. Null does nothing; a name Config lacks is ignored; a value of
    // the wrong kind raises InvalidCastException.
    static void Create(const Fields* config);
    static void Create(const Fields& config) { Create(&config); }
    // Builds every service address from the source address (null counts as
    // ""), the product id and the build kind. A source without a "/" at
    // index 7 or later raises ArgumentOutOfRangeException.
    static void Init(const core::String& sourceUrl);

    // Always Android in this build.
    static Platforms Platform() noexcept { return Platforms::Android; }
    // The application's "microedition.platform" property, kept once fetched.
    static core::String GetPlatform();
    // On Android and iPhone builds ".gif" becomes ".png", then ".mld" ".ogg".
    static core::String ConvertExtension(const core::String& file);
    // Always false.
    static bool CheckVRAM();
    // A value of the editor's own settings file; null off the editor (no
    // application-data folder), without the file, or without a matching line.
    static core::String GetConfigValue(const core::String& key);

    // Every member back to the framework default.
    static void ResetForTest();
};

}  // namespace tovel::common::cfg
