#pragma once
// Window pieces the item, material, synthesis and shop windows share, so
// that no window draws them its own way: the page arrows, the "first tap
// marks, second tap decides" row, the owned-item list, the falling items
// and their puff, the outlined completion text, comma money and the
// empty-shelf notice.

#include <array>
#include <cstdint>

#include "framework/core/String.h"
#include "game/state/Painter.h"
#include "game/windows/SubForm.h"

namespace game::windows::manage {
struct OwnedEntry;
}

namespace game::windows::manage::parts {

using core::String;
using state::Paint;
using windows::SubForm;

// The shown owned-item entry under the equip cursor; null for an empty list.
const OwnedEntry* ChosenItem();

// Left and right: the amount while it is being chosen (1 to the chosen
// entry's count), else the page, wrapping.
void AmountOrPageKeys(SubForm& w, const OwnedEntry* chosen);

// Common set 16 frames 3 and 2 around the middle, bouncing with frame;
// they answer as LEFT and RIGHT.
void PageArrows(const Paint& g, int32_t frame, int32_t y);
// A row that the first tap marks and a second tap on it decides.
void MarkedRow(const Paint& g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
               int32_t value);
void MarkedRow(const Paint& g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
               int32_t value, const std::array<int32_t, 4>& margins);
// A row chosen and decided by one tap.
void TapRow(const Paint& g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t value);
// A command area that acts as the decide key.
void CommandArea(const Paint& g, int32_t x, int32_t y, int32_t w, int32_t h);

// The decide marker (common set 6 at its running frame).
void DecideMarker(const Paint& g, int32_t x, int32_t y);
void Sprite(const Paint& g, int32_t set, int32_t x, int32_t y, int32_t seb, int32_t frame);
enum Set : int32_t { COM, EFFECT, BOX, COMBO };
void Text(const Paint& g, const String& s, int32_t x, int32_t y, int32_t anchor, int32_t colour);
// A text under a text format ("10", ",+10,,"): as the framework's formats,
// it sizes and moves the text outside Japanese only.
void FormattedText(const Paint& g, std::u16string_view format, const String& s, int32_t x,
                   int32_t y, int32_t anchor, int32_t colour);
// A text with colour mark-up (captions, explanations).
void MarkedText(const Paint& g, const String& s, int32_t x, int32_t y, int32_t anchor,
                int32_t colour);
// Stamina, charm and word of mouth in their signed digit sets.
void ItemValue(const Paint& g, int32_t value, int32_t x, int32_t y);
// The chosen item's weight under a list.
void ItemWeight(const Paint& g, int32_t weight);

// The owned-item list (kinds 29, 77 with notDrawWindow, 63 with its frame).
void DrawSelectEquipWindow(SubForm& w, const Paint& g, int32_t offY, bool notDrawWindow);
// "棚が設置されていません" with its command; kind 36 also gets page arrows.
void NotAvailDraw(SubForm& w, const Paint& g);

// Item i of a use of amount falling at effect frame ef (first ten only).
void FallingItems(const Paint& g, int32_t ef, int32_t amount);
// The puff of counter m at (x, y).
void Puff(const Paint& g, int32_t x, int32_t y, int32_t m);
int32_t PuffFrame(int32_t m);
// "パワーアップ完了!!" in light yellow over an orange outline.
void PowerUpDone(const Paint& g, int32_t x, int32_t y);

// 1234567 as "1,234,567" in buf; the view lives as long as buf.
String CommaMoney(int64_t value, std::array<char16_t, 32>& buf, char16_t suffix = 0);

// A number as a String view into buf (no heap).
String NumText(int64_t value, std::array<char16_t, 32>& buf);

// A literal as a String view (no copy).
inline String Lit(std::u16string_view s) {
    return String::Static(s.data(), int32_t(s.size()));
}

}  // namespace game::windows::manage::parts
