#pragma once
// The game's utility routines: text and time formatting, integer arithmetic,
// random numbers, directions, array checks and records, server addresses,
// the blocked-word filter and the message box.
//
// Two copies exist with one implementation: install::util::Lib, which the
// game calls, and ext::util::Lib, whose few differences the Ext switch
// carries (its debug log is LogDraw, its time text follows the language, its
// English page path differs, it has AccessCounter). Each copy owns its state.
// Results are returned by value, never in shared arrays, so no call can
// overwrite another caller's result.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/core/InputStream.h"
#include "framework/core/JArray.h"
#include "framework/core/JCalendar.h"
#include "framework/core/JRandom.h"
#include "framework/core/OutputStream.h"
#include "framework/core/String.h"
#include "framework/core/Vector.h"
#include "framework/serial/SecureString.h"
#include "game/util/ExNumber.h"
#include "game/util/LibRecords.h"
#include "game/util/LibSprite.h"

namespace tovel::vanta::form {
class FormBase;
}
namespace tovel::vanta::ui {
class Graphics;
}

namespace game::util {

// The two settings of the server addresses: the game server's host (no
// scheme) and the web site's scheme and host of the policy pages.
struct LibSettings {
    // Nothing calls these three.
    static core::String GameServerHost();
    static core::String WebSite();
    static void Configure(const core::String& gameServerHost, const core::String& webSite);
};

// The class-wide state of one copy.
struct LibState {
    core::Ref<core::Object> apdat_;  // the game-state object given to Setup
    core::Ref<tovel::vanta::util::SecureString> host_;
    std::vector<core::JArray<core::Ref<core::Object>>> lifeImg_;
    std::array<int32_t, 91> sin_angle{};  // sin(k degrees) x 10000, rounded
    java::util::JRandom random;
    // Nothing calls it but S, which no routine the game calls reaches.
    LibState();
};

// The parts both copies share, apart from the class.
namespace detail {
// Nothing calls these three: the library's own routines of these names,
// which nothing calls, are the only callers.
void SetHost(LibState& s, const core::String& host);
core::String ScriptUrl(const LibState& s, const core::String& cgi);
core::String NotesUrl(bool ext);
void OpenNotesPage(const core::String& url, tovel::vanta::form::FormBase* form);
// Nothing calls these three but the library's uncalled routines.
// The bytes at the address (no body, unchecked); throws on failure.
core::ByteArray Connect(const core::String& url);
// Sprite set index of the common resource set; none before it is loaded, so
// the number and meter forms draw nothing.
SpriteSource CommonSprites(int32_t index);
core::String ConvBlockWord(const core::String& str);
}  // namespace detail

// A yes/no flag: YES is 0 and NO is 1 in the stored and passed forms.
enum class YesNo : int8_t { YES = 0, NO = 1 };

template <bool Ext>
class BasicLib {
  public:
    using String = core::String;
    using Family = std::conditional_t<Ext, ExtFamily, InstallFamily>;
    using ExInt = BasicExInt<Family>;
    using ExLong = BasicExLong<Family>;

    static constexpr int8_t ERR_NUM = -1;
    static constexpr int8_t YES = 0;
    static constexpr int8_t NO = 1;
    static constexpr int32_t COMPARA_OVER_UP = 0;
    static constexpr int32_t COMPARA_OVER = 1;
    static constexpr int32_t COMPARA_UNDER = 2;
    static constexpr int32_t COMPARA_LESS = 3;
    static constexpr int32_t COMPARA_EQUAL = 4;
    static constexpr int32_t COMPARA_NOT_EQUAL = 5;
    static constexpr int32_t COL_RND = 0;
    static constexpr int32_t COL_ADD = 1;
    static constexpr int32_t COL_SUB = 2;
    static constexpr int32_t COL_MUL = 3;
    static constexpr int32_t COL_DIV = 4;
    static constexpr int32_t COL_MOD = 5;
    static constexpr int8_t DIR_UP = 0;
    static constexpr int8_t DIR_RIGHT = 1;
    static constexpr int8_t DIR_DOWN = 2;
    static constexpr int8_t DIR_LEFT = 3;
    static constexpr std::array<std::array<int32_t, 2>, 4> DIR_LIST = {
        {{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

    using State = LibState;
    // This copy's state, made on first use.
    static State& S();
    // Nothing calls it but the session's end, which only tests call.
    static void ForgetProcess();

    // ---- setup and texts
    // Nothing calls these five.
    static void Setup(core::Ref<core::Object> apdat) { S().apdat_ = std::move(apdat); }
    static String GetYesNoStr(int8_t flag);
    static String GetYesNoStr(YesNo flag) { return GetYesNoStr(int8_t(flag)); }
    static String GetDIRString(int32_t dir);
    static int8_t GetDir(int32_t x, int32_t y);

    // ---- time
    // Nothing calls these three.
    // Hours, minutes, seconds of a count of seconds (negative counts as 0).
    static std::array<int32_t, 3> GetTimeSplit(int64_t time);
    static String GetTimeStr(int64_t time);
    static String GetRealTimeStr(int64_t time);

    // ---- comparison, arithmetic and bits
    // Nothing calls these seven: the game has its own arithmetic.
    static bool Comp(int64_t num1, int32_t sign, int64_t num2);
    static int32_t Col(int32_t ope, int32_t x, int32_t value);
    static int32_t Pow(int32_t loop, int32_t value);
    static int32_t Bezier(int64_t x1, int64_t x2, int64_t x3, int32_t t);
    static int32_t Easing2(int32_t from, int32_t to, int32_t length, int32_t frame, int32_t edging);
    static float Sin(int32_t angle);
    static float Cos(int32_t angle) { return Sin(int32_t(uint32_t(angle) + 90u)); }
    // Nothing calls these seven.
    static bool BitCheck(int64_t value, int64_t bit) { return (value & bit) != 0; }
    static int32_t BitON(int32_t value, int32_t bit) { return value | bit; }
    static int32_t BitOFF(int32_t value, int32_t bit) { return value & ~bit; }
    static int32_t GetPageMax(int32_t size, int32_t onePageMax);
    static int32_t GetNumWidth(int64_t num);
    static int64_t Length(int64_t x1, int64_t y1, int64_t x2, int64_t y2);
    static float Length(float x1, float y1, float x2, float y2);

    // ---- ratios
    // Nothing calls these five.
    static int32_t GetRatio(int64_t now, int64_t max);
    static int32_t GetRatio(double now, double max);
    static int32_t GetRatio(int64_t now, int64_t max, int32_t range);
    static int32_t GetRatio(double now, double max, int32_t range);
    static int32_t GetRatioValue(int32_t value, int32_t minRatio, int32_t maxRatio);

    // ---- random numbers, on the library's own generator
    // Nothing calls these five: the game draws from its own sources.
    static int32_t Random(int32_t range);
    static int32_t GetRand(int32_t range);
    static int32_t GetRand(int32_t range1, int32_t range2);
    static core::JArray<int32_t> GetRandTable(int32_t max) { return GetRandTable(0, max); }
    static core::JArray<int32_t> GetRandTable(int32_t min, int32_t max);

    // ---- arrays
    // Nothing calls these two.
    static void ArrayChange(const core::JArray<int32_t>& list, int32_t index1, int32_t index2);
    static core::JArray<int32_t> GetCopyIntArray(const core::JArray<int32_t>& ary);
    template <class T>
    static bool CheckLength(const core::JArray<T>& ary, int32_t index) {
        return !ary.IsNull() && index >= 0 && index < ary.Length();
    }
    template <class T>
    static bool CheckLength(const java::util::Vector<T>* ary, int32_t index) {
        return ary && !ary->IsEmpty() && index >= 0 && index < ary->Size();
    }
    template <class T>
    static bool CheckLength(const core::JArray<core::JArray<T>>& ary, int32_t ix, int32_t iy) {
        return !ary.IsNull() && iy >= 0 && ix >= 0 && iy < ary.Length() && !ary[iy].IsNull() &&
               ix < ary[iy].Length();
    }

    // ---- message box, log, images, memory, platform
    // Nothing calls it.
    static void ShowDialog(const String& str);
    // The game state's lines.
    static void LogPrint(const String& str) requires(!Ext) { Log(str); }
    // Nothing calls these three but the install list's cell dump, which
    // nothing calls.
    static void LogPrint(const core::Object* obj) requires(!Ext) { LogObject(obj); }
    static void LogPrint(int64_t val) requires(!Ext) { LogNumber(val); }
    static void LogPrint() requires(!Ext) { Log(String(u"")); }
    // Nothing calls these four.
    static void LogDraw(const String& str) requires Ext { Log(str); }
    static void LogDraw(const core::Object* obj) requires Ext { LogObject(obj); }
    static void LogDraw(int64_t val) requires Ext { LogNumber(val); }
    static void LogDraw() requires Ext { Log(String(u"")); }
    // The resource manager's image array, kept for AllUnuseImage.
    // Nothing calls these two, nor AppData's namesakes.
    static void AddLifeImage(core::JArray<core::Ref<core::Object>> images);
    static void Gc();
    // Nothing calls these two.
    static void AllUnuseImage();
    static void LifeImgSubLife() {}
    // Nothing calls it but the install-bonus form, which no screen opens.
    static bool IsInstalledApplication(const String& appID);
    // Nothing calls these two.
    static void AccessCounter(const String&) requires Ext {}
    static void AccessCounter(const String&, const String&) requires Ext {}

    // ---- drawing (LibDraw.h): render modes, fills, origin, colours, font
    template <class G>
    static void SetAlpha(G& g, int32_t alpha);
    template <class G>
    static void ClearAlpha(G& g) {
        g.SetRenderMode();
    }
    template <class G>
    static void SetHalfDarkAlpha(G& g) {
        g.SetRenderMode(0, 128, 0);
    }
    template <class G>
    static void FillAlpha(G& g, bool force, int32_t color, int32_t x, int32_t y, int32_t w,
                          int32_t h, int32_t alpha);
    template <class G>
    static void FillAlpha(G& g, bool force, int32_t color, int32_t x, int32_t y, int32_t w,
                          int32_t h) {
        FillAlpha(g, force, color, x, y, w, h, 128);
    }
    // The forms without force: the game's copy fills, the second does nothing.
    template <class G>
    static void FillAlpha(G& g, int32_t color, int32_t x, int32_t y, int32_t w, int32_t h) {
        FillAlpha(g, false, color, x, y, w, h, 128);
    }
    template <class G>
    static void FillAlpha(G& g, int32_t color, int32_t x, int32_t y, int32_t w, int32_t h,
                          int32_t alpha) {
        FillAlpha(g, false, color, x, y, w, h, alpha);
    }
    // Nothing calls these two but the install-bonus form, which no screen opens.
    template <class G>
    static void SetCenterOrigin(G& g, int32_t width, int32_t height);
    template <class G>
    static void SetCenterOrigin(G& g) {
        SetCenterOrigin(g, 240, 240);
    }
    // Nothing calls it: the game's colours are the graphics' own.
    // (r << 16) | (g << 8) | b, each clamped to 0..255, alpha byte 0.
    static int32_t GetColorOfRGB(int32_t r, int32_t g, int32_t b);
    template <class G, class F>
    static void SetFontSize(G* g, F* f, int32_t size);

    // Gradients and lines.
    // Nothing calls it but the install-bonus form, which no screen opens.
    template <class G>
    static void FillGradationRectV(G& g, int32_t x, int32_t y, int32_t w, int32_t h,
                                   int32_t startColor, int32_t endColor, int32_t step);
    template <class G>
    static void FillGradationRectU(G& g, int32_t x, int32_t y, int32_t w, int32_t h,
                                   int32_t startColor, int32_t endColor, int32_t step);
    // Nothing calls it but the install-bonus form.
    static std::array<int32_t, 3> GetGradationColor(int32_t startColor, int32_t endColor,
                                                    int32_t ratio);
    template <class G>
    static void DrawBrokenLine(G& g, int32_t x, int32_t y, int32_t w, int32_t step);

    // Clipping and anchors: (left, top, width, height), none when empty.
    // Nothing calls it in the second copy; the game's copy clips the
    // command areas.
    static std::optional<std::array<int32_t, 4>> ClipArea(int32_t clipX, int32_t clipY,
                                                          int32_t clipW, int32_t clipH, int32_t x,
                                                          int32_t y, int32_t w, int32_t h);
    template <class G>
    static std::optional<std::array<int32_t, 4>> ClipArea(G& g, int32_t x, int32_t y, int32_t w,
                                                          int32_t h);
    static std::array<int32_t, 2> GetAnchorPos(int32_t x, int32_t y, int32_t objW, int32_t objH,
                                               int32_t anchor);

    // Strings.
    template <class G>
    static std::array<int32_t, 2> FillString(G& g, const String& s, int32_t fontColor,
                                             int32_t backColor, int32_t x, int32_t y,
                                             int32_t anchor);
    // Nothing calls these two.
    static void DrawString2(tovel::vanta::ui::Graphics& g, const String& text, int32_t x, int32_t y,
                            int32_t anchor, int32_t lineSpace);
    static String GetEraseTagStr(const String& value, const String& args);
    template <class G>
    static int32_t TagStringWidth(G& g, const String& value, const String& args);
    template <class G>
    static int32_t DrawTagString(G& g, const String& s, int32_t x, int32_t y, int32_t color,
                                 int32_t anchor);

    // ---- sprite-frame drawing (LibSprite.h); R is a resource set with its
    // animations in seb and its images in img
    using SebCanvas = tovel::vanta::ui::SebCanvas;
    template <class R>
    static SpriteSource Sprites(R& res, int32_t index) {
        return {index >= 0 && index < res.seb.size() ? res.seb[index].get() : nullptr, &res.img};
    }
    // Nothing calls it but the number and meter forms below, which nothing calls.
    static SpriteSource Common(int32_t index) { return detail::CommonSprites(index); }
    template <class R>
    static void DrawMater(SebCanvas& g, R& res, int32_t sebID, int32_t x, int32_t y,
                          int32_t ratio) {
        sprite::Meter(g, Sprites(res, sebID), x, y, ratio, sprite::Fill::Left);
    }
    template <class R>
    static void DrawMaterReverse(SebCanvas& g, R& res, int32_t sebID, int32_t x, int32_t y,
                                 int32_t ratio) {
        sprite::Meter(g, Sprites(res, sebID), x, y, ratio, sprite::Fill::Right);
    }
    template <class R>
    static void DrawMaterV(SebCanvas& g, R& res, int32_t sebID, int32_t x, int32_t y,
                           int32_t ratio) {
        sprite::Meter(g, Sprites(res, sebID), x, y, ratio, sprite::Fill::Bottom);
    }
    // Nothing calls these seven: the game draws its numbers and gauges with
    // AppData's routines.
    static void DrawMater(SebCanvas& g, int32_t sebID, int32_t x, int32_t y, int32_t ratio) {
        sprite::Meter(g, Common(sebID), x, y, ratio, sprite::Fill::Left);
    }
    static void DrawMaterReverse(SebCanvas& g, int32_t sebID, int32_t x, int32_t y, int32_t ratio) {
        sprite::Meter(g, Common(sebID), x, y, ratio, sprite::Fill::Right);
    }
    static void DrawMiniNum(SebCanvas& g, int32_t value, int32_t x, int32_t y, int32_t anchor) {
        sprite::MiniNum(g, Common(390), Common(391), value, x, y, anchor);
    }
    // These return (left, left + total width).
    static std::array<int32_t, 2> DrawCommaNum(SebCanvas& g, int64_t value, float x, float y,
                                               int32_t anchor, YesNo plusSign, YesNo unit,
                                               YesNo minusSign, YesNo sign) {
        const bool plus = plusSign == YesNo::YES;
        return sprite::CommaNum(
            g,
            Common(value < 0 ? 394
                   : plus    ? 393
                             : 392),
            value, x, y, anchor,
            {plus, unit == YesNo::YES, minusSign == YesNo::YES, sign == YesNo::YES});
    }
    static std::array<int32_t, 2> DrawCommaNum(SebCanvas& g, int64_t value, float x, float y,
                                               int32_t anchor, YesNo plusSign, YesNo unit,
                                               YesNo minusSign) {
        return DrawCommaNum(g, value, x, y, anchor, plusSign, unit, minusSign, YesNo::YES);
    }
    static std::array<int32_t, 2> DrawCommaNum(SebCanvas& g, int64_t value, float x, float y,
                                               int32_t anchor, YesNo plusSign, YesNo unit) {
        return DrawCommaNum(g, value, x, y, anchor, plusSign, unit, YesNo::YES, YesNo::YES);
    }
    static std::array<int32_t, 2> DrawMoney(SebCanvas& g, int64_t value, float x, float y,
                                            int32_t anchor, YesNo plusSign) {
        return DrawCommaNum(g, value, x, y, anchor, plusSign, YesNo::YES, YesNo::YES, YesNo::YES);
    }
    template <class R>
    static void DrawWide(SebCanvas& g, R& res, int32_t seb, int32_t x, int32_t y, int32_t width,
                         int32_t anchor = 0) {
        sprite::Wide(g, Sprites(res, seb), x, y, width, anchor);
    }
    template <class R>
    static void DrawRepeat(SebCanvas& g, R& res, int32_t seb, int32_t x, int32_t y, int32_t w) {
        sprite::Repeat(g, Sprites(res, seb), x, y, w);
    }
    template <class R>
    static void DrawScaleSeb(SebCanvas& g, R& res, float x, float y, int32_t seb, int32_t frame,
                             int32_t layer, float scaleW, float scaleH) {
        sprite::ScaleSeb(g, Sprites(res, seb), x, y, frame, layer, scaleW, scaleH);
    }
    template <class R>
    static void DrawScaleSeb(SebCanvas& g, R& res, float x, float y, int32_t seb, int32_t frame,
                             float scaleW, float scaleH) {
        sprite::ScaleSeb(g, Sprites(res, seb), x, y, frame, -1, scaleW, scaleH);
    }
    template <class R>
    static void DrawScaleSeb(SebCanvas& g, R& res, float x, float y, int32_t seb, int32_t frame,
                             float scale) {
        sprite::ScaleSeb(g, Sprites(res, seb), x, y, frame, -1, scale, scale);
    }

    // ---- array records (a presence byte, a count, the elements; LibRecords.h)
    // Nothing calls these two.
    static void WriteIntArray(java::io::OutputStream& os, const core::JArray<int32_t>& ary) {
        records::WriteArray(os, ary);
    }
    static void WriteIntArrayLength(java::io::OutputStream& os, const core::JArray<int32_t>& ary) {
        records::WriteArray(os, ary);
    }
    // Nothing calls it, nor AppData's namesakes.
    static void WriteLongArray(java::io::OutputStream& os, const core::JArray<int64_t>& ary) {
        records::WriteArray(os, ary);
    }
    // Nothing calls these two.
    static void WriteShortArray(java::io::OutputStream& os, const core::JArray<int16_t>& ary) {
        records::WriteArray(os, ary);
    }
    static void WriteByteArray(java::io::OutputStream& os, const core::ByteArray& ary) {
        records::WriteArray(os, ary);
    }
    // Nothing calls these five.
    static void WriteExIntArray(java::io::OutputStream& os,
                                const core::JArray<core::Ref<ExInt>>& ary) {
        records::WriteArray(os, ary);
    }
    static void WriteExLongArray(java::io::OutputStream& os,
                                 const core::JArray<core::Ref<ExLong>>& ary) {
        records::WriteArray(os, ary);
    }
    static void WriteIntDoubleArray(java::io::OutputStream& os,
                                    const core::JArray<core::JArray<int32_t>>& ary) {
        records::WriteArray(os, ary);
    }
    static void WriteLongDoubleArray(java::io::OutputStream& os,
                                     const core::JArray<core::JArray<int64_t>>& ary) {
        records::WriteArray(os, ary);
    }
    static void WriteByteDoubleArray(java::io::OutputStream& os,
                                     const core::JArray<core::ByteArray>& ary) {
        records::WriteArray(os, ary);
    }
    // Nothing calls it.
    static core::JArray<int32_t> ReadIntArray(java::io::InputStream& in) {
        return records::ReadArray<int32_t>(in);
    }
    // Nothing calls it.
    static core::JArray<int64_t> ReadLongArray(java::io::InputStream& in) {
        return records::ReadArray<int64_t>(in);
    }
    // Nothing calls these two.
    static core::JArray<int16_t> ReadShortArray(java::io::InputStream& in) {
        return records::ReadArray<int16_t>(in);
    }
    static core::ByteArray ReadByteArray(java::io::InputStream& in) {
        return records::ReadArray<uint8_t>(in);
    }
    // Nothing calls these five.
    static core::JArray<core::Ref<ExInt>> ReadExIntArray(java::io::InputStream& in) {
        return records::ReadArray<core::Ref<ExInt>>(in);
    }
    static core::JArray<core::Ref<ExLong>> ReadExLongArray(java::io::InputStream& in) {
        return records::ReadArray<core::Ref<ExLong>>(in);
    }
    static core::JArray<core::JArray<int32_t>> ReadIntDoubleArray(java::io::InputStream& in) {
        return records::ReadArray<core::JArray<int32_t>>(in);
    }
    static core::JArray<core::JArray<int64_t>> ReadLongDoubleArray(java::io::InputStream& in) {
        return records::ReadArray<core::JArray<int64_t>>(in);
    }
    static core::JArray<core::ByteArray> ReadByteDoubleArray(java::io::InputStream& in) {
        return records::ReadArray<core::ByteArray>(in);
    }
    // Nothing calls it.
    // A record fitted to def's length: missing entries keep def's values,
    // extra ones are read and dropped.
    static core::JArray<int32_t> ReadIntArrayLength(java::io::InputStream& in,
                                                    const core::JArray<int32_t>& def) {
        return records::ReadFitted(in, def);
    }

    // ---- server addresses and pages
    // Nothing calls these four.
    static void SetHost(const String& host) { detail::SetHost(S(), host); }
    static String ScriptUrl(const String& cgi) { return detail::ScriptUrl(S(), cgi); }
    static core::ByteArray ConnectPHP(const String& cgi) { return detail::Connect(ScriptUrl(cgi)); }
    static String GetNotesUrl() { return detail::NotesUrl(Ext); }
    // Nothing calls it, and so nothing reaches GetNotesUrl.
    static void OpenNotesPage(tovel::vanta::form::FormBase* form) {
        detail::OpenNotesPage(GetNotesUrl(), form);
    }

    // ---- the blocked-word filter
    // Nothing calls it: no text the player writes goes through it.
    static String ConvBlockWord(const String& str) { return detail::ConvBlockWord(str); }

  private:
    static void Log(const String& str);
    // Nothing calls these two but the uncalled log forms.
    static void LogObject(const core::Object* obj);
    static void LogNumber(int64_t val);
};

// The blocked words, in list order: the project's list (content/words,
// compiled in), parsed once; tests put their own.
struct BlockWords {
    // Nothing calls these four but the filter, which nothing calls, and tests.
    static std::shared_ptr<const std::vector<core::String>> List();
    static void Use(std::vector<core::String> words);
    static void UseProjectList();
    // The list from UTF-8 text, one word a line (empty lines skipped).
    static std::vector<core::String> ParseList(std::string_view utf8);
};

}  // namespace game::util

#include "game/util/LibDraw.h"

namespace game::util {

extern template class BasicLib<false>;
extern template class BasicLib<true>;

}  // namespace game::util

namespace game::util::install {
using Lib = game::util::BasicLib<false>;
}
namespace game::util {
using Lib = game::util::BasicLib<true>;
}
