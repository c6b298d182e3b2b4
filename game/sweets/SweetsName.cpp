// A made sweet's generated name (the rename panel is the recipe windows',
// game/windows/recipe/SweetsRename.cpp).

#include "game/sweets/Sweets.h"

namespace game::sweets {

namespace {

// The first piece of a genre from the plate up, or the last one down to
// piece 1; -1 for none.
int32_t Forward(const SweetPieces& s, int32_t genre) {
    for (int32_t i = 0; i < s.Size(); i++)
        if (s[i].genre_ == genre)
            return i;
    return -1;
}

int32_t Backward(const SweetPieces& s, int32_t genre) {
    for (int32_t i = s.Size() - 1; i >= 1; i--)
        if (s[i].genre_ == genre)
            return i;
    return -1;
}

int32_t Scan(const SweetPieces& s, int32_t genre, bool forward) {
    return forward ? Forward(s, genre) : Backward(s, genre);
}

}  // namespace

void Sweets::SetName(bool inputName, data::effect::SweetContext& ctx) {
    if (inputName) {
        InputName({});
        return;
    }
    const SweetPieces& p = haveMaterial_;
    std::u16string name;
    auto append = [&](const core::String& part) {
        const core::String t = ctx.LT(part);
        if (!t.IsNull())
            name.append(t.data(), size_t(t.Length()));
    };

    const int32_t sauce = Scan(p, Material::GENRE_SAUCE, ctx.Random(2) == 1);
    if (sauce >= 0)
        append(ctx.Random(2) == 1 ? p[sauce].nameSuffix_ : p[sauce].namePrefix_);

    if (name.empty()) {
        if (ctx.Random(2) == 1) {
            const int32_t f = Forward(p, Material::GENRE_DECO);
            if (f >= 0) {
                append(p[f].namePrefix_);
                // A record may put its only decoration at the bottom, where
                // the backward scan does not reach.
                const int32_t l = Backward(p, Material::GENRE_DECO);
                if (l >= 0 && l != f)
                    append(p[l].nameSuffix_);
            }
        } else {
            const int32_t l = Backward(p, Material::GENRE_DECO);
            if (l >= 0) {
                append(p[l].namePrefix_);
                const int32_t f = Forward(p, Material::GENRE_DECO);
                if (f != l)
                    append(p[f].nameSuffix_);
            }
        }
    } else {
        const int32_t d = Scan(p, Material::GENRE_DECO, ctx.Random(2) == 1);
        if (d >= 0)
            append(ctx.Random(2) == 1 ? p[d].namePrefix_ : p[d].nameSuffix_);
    }

    const int32_t main = Forward(p, Material::GENRE_MAIN);
    const core::String none(u"");
    const core::String& prefix = main >= 0 ? p[main].namePrefix_ : none;
    const core::String& suffix = main >= 0 ? p[main].nameSuffix_ : none;
    append(ctx.Random(2) == 1 ? suffix : prefix);

    if (!ctx.Japanese())
        while (!name.empty() && name.back() == u' ')
            name.pop_back();
    name_ = core::String(name);
}

}  // namespace game::sweets
