// The shop interior: which styles of each part are obtained, their names and
// the remodel window's lists. Current and reserved styles are game-record
// slots (AppData.h).

#include <algorithm>
#include <span>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "game/state/AppData.h"
#include "game/state/InteriorAvail.h"

namespace game::state {

using core::JArray;
using core::String;

namespace {

// Indexed by style id. GetInteriorName checks ids against StyleCount alone, so this table needs at
// least as many words as the larger of the two style counts.
constexpr std::u16string_view kStyleWords[] = {
    u"普通",   u"モダン", u"ポップ",     u"キュート", u"シック",
    u"チョコ", u"グルメ", u"カントリー", u"老舗",
};
// By kind.
constexpr std::u16string_view kPartWords[] = {
    u"屋根", u"ひさし", u"柱", u"玄関", u"内装", u"花だん", u"ﾃｰﾌﾞﾙｾｯﾄ", u"ｼｬｯﾀｰ",
};

// The inner shop has its own number of styles; the other kinds share one.
int32_t StyleCount(int32_t kind) {
    return kind == AppData::INTERIOR_KIND_INNER_SHOP ? AppData::INTERIOR_INNER_SHOP_ALL
                                                     : AppData::INTERIOR_STYLE_ALL;
}

// A view of the live flags, not a copy: writing through it changes the context. An unknown kind
// gives an empty span, which must not be indexed.
std::span<bool> Avail(int32_t kind) {
    GameContext& c = AppData::Context();
    switch (kind) {
        case AppData::INTERIOR_KIND_YANE:
            return c.interiorAvailYane_;
        case AppData::INTERIOR_KIND_HISASHI:
            return c.interiorAvailHisashi_;
        case AppData::INTERIOR_KIND_HASHIRA:
            return c.interiorAvailHashira_;
        case AppData::INTERIOR_KIND_GENKAN:
            return c.interiorAvailGenkan_;
        case AppData::INTERIOR_KIND_INNER_SHOP:
            return c.interiorAvailInnerShop_;
        case AppData::INTERIOR_KIND_KADAN:
            return c.interiorAvailKadan_;
        case AppData::INTERIOR_KIND_TABLE:
            return c.interiorAvailTable_;
        case AppData::INTERIOR_KIND_SHUTTER:
            return c.interiorAvailShutter_;
        default:
            return {};
    }
}

// Mirrors Avail kind by kind, and EnableInterior indexes both with the same id. A new kind needs a
// case in each of them.
std::span<bool> NewMarks(int32_t kind) {
    WorldState& w = WorldState::Get();
    switch (kind) {
        case AppData::INTERIOR_KIND_YANE:
            return w.newFlagInteriorYane_;
        case AppData::INTERIOR_KIND_HISASHI:
            return w.newFlagInteriorHisashi_;
        case AppData::INTERIOR_KIND_HASHIRA:
            return w.newFlagInteriorHashira_;
        case AppData::INTERIOR_KIND_GENKAN:
            return w.newFlagInteriorGenkan_;
        case AppData::INTERIOR_KIND_INNER_SHOP:
            return w.newFlagInteriorInnerShop_;
        case AppData::INTERIOR_KIND_KADAN:
            return w.newFlagInteriorKadan_;
        case AppData::INTERIOR_KIND_TABLE:
            return w.newFlagInteriorTable_;
        case AppData::INTERIOR_KIND_SHUTTER:
            return w.newFlagInteriorShutter_;
        default:
            return {};
    }
}

// Window types and part kinds are separate numberings. -1 marks a window that is not about the
// interior, which the list functions answer with nothing.
int32_t KindOfWindow(int32_t type) {
    switch (type) {
        case AppData::TYPE_INTERIOR_SELECT_YANE:
            return AppData::INTERIOR_KIND_YANE;
        case AppData::TYPE_INTERIOR_SELECT_HISASHI:
            return AppData::INTERIOR_KIND_HISASHI;
        case AppData::TYPE_INTERIOR_SELECT_GENKAN:
            return AppData::INTERIOR_KIND_GENKAN;
        case AppData::TYPE_INTERIOR_SELECT_KADAN:
            return AppData::INTERIOR_KIND_KADAN;
        case AppData::TYPE_INTERIOR_SELECT_HASHIRA:
            return AppData::INTERIOR_KIND_HASHIRA;
        case AppData::TYPE_INTERIOR_SELECT_SHUTTER:
            return AppData::INTERIOR_KIND_SHUTTER;
        case AppData::TYPE_INTERIOR_SELECT_TABLE:
            return AppData::INTERIOR_KIND_TABLE;
        case AppData::TYPE_INTERIOR_SELECT_INNER_SHOP:
            return AppData::INTERIOR_KIND_INNER_SHOP;
        default:
            return -1;
    }
}

}  // namespace

// Leaves the player with style 0 of each kind and nothing else. The new marks are not touched.
void AppData::FirstInitInteriorAvail() {
    for (int32_t kind = 0; kind < INTERIOR_KIND_ALL; ++kind) {
        std::span<bool> avail = Avail(kind);
        std::fill(avail.begin(), avail.end(), false);
        // Needs a span with at least one flag, so each kind below INTERIOR_KIND_ALL must have its
        // case in Avail.
        avail[0] = true;
    }
}

// An unknown kind is ignored, but a bad style of a known kind throws. Both checks come before the
// writes, so a failed call changes neither flag.
void AppData::EnableInterior(int32_t kind, int32_t id) {
    if (kind < 0 || kind >= INTERIOR_KIND_ALL)
        return;
    if (id < 0 || id >= StyleCount(kind))
        throw core::ArgumentOutOfRangeException(String(u"interior style out of range"));
    Avail(kind)[size_t(id)] = true;
    // Set on each call, so enabling a style already obtained marks it as new again.
    NewMarks(kind)[size_t(id)] = true;
}

// Goes through EnableInterior, so the styles also get their new marks. The inner shop has a loop
// of its own because its count differs.
void AppData::SetAllInteriorAvailable() {
    if (!tovel::common::cfg::Config::DEBUG)
        return;
    for (int32_t kind :
         {INTERIOR_KIND_YANE, INTERIOR_KIND_HISASHI, INTERIOR_KIND_HASHIRA, INTERIOR_KIND_GENKAN,
          INTERIOR_KIND_KADAN, INTERIOR_KIND_SHUTTER, INTERIOR_KIND_TABLE})
        for (int32_t id = 0; id < INTERIOR_STYLE_ALL; ++id)
            EnableInterior(kind, id);
    for (int32_t id = 0; id < INTERIOR_INNER_SHOP_ALL; ++id)
        EnableInterior(INTERIOR_KIND_INNER_SHOP, id);
}

// Takes a window type, not a kind; a window without an interior part counts 0.
int32_t CountAvailInterior(int32_t type) {
    const int32_t kind = KindOfWindow(type);
    if (kind < 0)
        return 0;
    int32_t n = 0;
    // Each true flag adds 1.
    for (bool a : Avail(kind))
        n += a;
    return n;
}

JArray<int32_t> AppData::GetListAvailInterior(int32_t type) {
    const int32_t kind = KindOfWindow(type);
    if (kind < 0)
        return JArray<int32_t>(0);
    std::span<bool> avail = Avail(kind);
    // The count sizes the list exactly, and the loop below reads the same flags, so at ends at the
    // list's length. Flags true, false, true, true give a length of 3 and the ids 0, 2, 3, in
    // rising order.
    JArray<int32_t> list(CountAvailInterior(type));
    for (int32_t id = 0, at = 0; id < int32_t(avail.size()); ++id)
        if (avail[size_t(id)])
            list[at++] = id;
    return list;
}

// Out-of-range arguments give an empty name here, where EnableInterior would throw for the style.
String AppData::GetInteriorName(int32_t kind, int32_t id) {
    if (kind < 0 || kind >= INTERIOR_KIND_ALL || id < 0 || id >= StyleCount(kind))
        return String(u"");
    // Style word, な, then part word: style 1 of kind 0 reads モダンな屋根.
    return String::Concat({kStyleWords[id], u"な", kPartWords[kind]});
}

}  // namespace game::state
