/*
 * Parses a format string into a size, two position adjustments and an anchor, and applies them to
 * a caller's values. Init does the parsing, with ParseAdjust for x and y. GetXY and GetAnchor then
 * combine the stored parts with what the caller passes, and an absent part leaves that value as it
 * is.
 */
#include "framework/text/TextFormat.h"

#include <cmath>
#include <memory>

#include "framework/core/IntMath.h"
#include "framework/core/JNumber.h"
#include "framework/core/StringUtil.h"
#include "framework/render/Font.h"

namespace tovel::vanta::ui {

TextFormat* TextFormat::Create(const core::String& format) {
    static std::unique_ptr<TextFormat> shared;
    if (!shared)
        shared = std::make_unique<TextFormat>();
    shared->Init(format);
    return shared.get();
}

namespace {

// Needs a non-empty part, which Init ensures. "+1.5" gives OP_ADD with 15, and digits beyond a
// tenth are lost. "-3" subtracts 3 rather than setting -3.
TextFormat::Adjust ParseAdjust(const core::String& part) {
    int32_t op = TextFormat::OP_SET;
    core::String rest = part;
    switch (part[0]) {
        case u'*':
            op = TextFormat::OP_MUL;
            break;
        case u'+':
            op = TextFormat::OP_ADD;
            break;
        case u'-':
            op = TextFormat::OP_SUB;
            break;
        case u'/':
            op = TextFormat::OP_DIV;
            break;
        default:
            break;
    }
    if (op != TextFormat::OP_SET)
        rest = part.Substring(1);
    const float v = java::lang::JFloat::ParseFloat(rest);
    return std::array<int32_t, 2>{op, core::FloatToInt(v * 10)};
}

}  // namespace

void TextFormat::Init(const core::String& format) {
    // Cleared first, so nothing of an earlier format survives in the shared instance, even for a
    // null one.
    x_.reset();
    y_.reset();
    font_ = -1;
    anchor_ = -1;
    if (format.IsNull())
        return;
    const auto parts = util::StringUtil::Split(format, core::String(u","), true, false, false);
    for (int32_t i = 0; i < parts.size() && i < 4; ++i) {
        const core::String& p = parts[i];
        // An empty part keeps its reset value: "9,,+1" leaves x_ unset. Parts after the fourth are
        // ignored.
        if (p.IsNull() || p.Length() == 0)
            continue;
        switch (i) {
            case 0:
                font_ = java::lang::JInteger::ParseInt(p);
                break;
            case 1:
                x_ = ParseAdjust(p);
                break;
            case 2:
                y_ = ParseAdjust(p);
                break;
            default:
                anchor_ = java::lang::JInteger::ParseInt(p);
                break;
        }
    }
}

float TextFormat::GetXY(float basis, const Adjust& elem) {
    if (!elem)
        return basis;
    const float v = float((*elem)[1]) / 10;
    switch ((*elem)[0]) {
        case OP_SET:
            return v;
        case OP_ADD:
            return basis + v;
        case OP_SUB:
            return basis - v;
        case OP_MUL:
            return v * basis;
        default:
            // An infinite or NaN coordinate would reach an integer conversion.
            return v == 0 ? basis : basis / v;
    }
}

int32_t TextFormat::GetAnchor(int32_t anchor) const {
    // Horizontal bits (7) and vertical bits (0x70) are replaced separately: 17 with a format
    // anchor of 2 becomes 18, keeping its vertical 16.
    if (anchor_ == -1)
        return anchor;
    if (anchor_ & 7)
        anchor &= ~7;
    if (anchor_ & 0x70)
        anchor &= ~0x70;
    return anchor | anchor_;
}

void InstallTextFormatHooks() {
    // No format answers -1, the same as a format without a size.
    Font::GetServices().formatSize = [](const TextFormat* lf) { return lf ? lf->GetFont() : -1; };
}

}  // namespace tovel::vanta::ui
