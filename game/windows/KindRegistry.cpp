/*
 * Fills a table with one row per window kind and hands the rows out by kind number. The first Get
 * runs the six registrations in a fixed order, and each registering call writes its step into the
 * row of every kind it lists. Naming the same step for a kind twice leaves the later one, so the
 * order matters. Reads through Of accept a number out of range, while writes through Row throw on
 * it. Check then looks for rows whose parts contradict each other.
 */
#include "game/windows/KindRegistry.h"

#include <memory>

#include "framework/core/Exception.h"

namespace game::windows {

namespace {

std::unique_ptr<KindRegistry>& Slot() {
    static std::unique_ptr<KindRegistry> current;
    return current;
}

// Fills a local registry and hands it over only when complete, so a throwing registration leaves
// the slot as it was. Registrations must write to the reference they get: during the first build
// Get would find the slot still empty and start another build.
std::unique_ptr<KindRegistry> Build() {
    auto registry = std::make_unique<KindRegistry>();
    RegisterCoreKinds(*registry);
    RegisterCoreDraws(*registry);
    RegisterManageKinds(*registry);
    RegisterRecipeKinds(*registry);
    RegisterContestKinds(*registry);
    RegisterTravelKinds(*registry);
    return registry;
}

}  // namespace

KindRegistry& KindRegistry::Get() {
    if (!Slot())
        Slot() = Build();
    return *Slot();
}

// Destroys the previous registry, so references taken earlier from Get or Of dangle, and steps
// added after the first build are gone.
void KindRegistry::Rebuild() {
    Slot() = Build();
}

const KindOps& KindRegistry::Of(int32_t kind) const {
    static const KindOps blank{};
    return WindowKinds::InRange(kind) ? rows_[kind] : blank;
}

KindOps& KindRegistry::Row(int32_t kind) {
    if (!WindowKinds::InRange(kind))
        throw core::ArgumentOutOfRangeException(core::String(u"window kind"));
    return rows_[kind];
}

void KindRegistry::Own(int8_t owner, Kinds kinds) {
    for (int32_t k : kinds)
        Row(k).owner = owner;
}

void KindRegistry::Setup(int8_t owner, KindOps::Step step, Kinds kinds) {
    for (int32_t k : kinds) {
        Row(k).setupOwner = owner;
        Row(k).init = step;
    }
}

void KindRegistry::SortSetup(Kinds kinds) {
    for (int32_t k : kinds)
        Row(k).sortSetup = true;
}

void KindRegistry::Update(int8_t link, KindOps::Step step, Kinds kinds) {
    for (int32_t k : kinds) {
        Row(k).updateLink = link;
        Row(k).update = step;
    }
}

void KindRegistry::Draw(int8_t link, KindOps::DrawStep step, Kinds kinds) {
    for (int32_t k : kinds) {
        Row(k).drawLink = link;
        Row(k).draw = step;
    }
}

void KindRegistry::PreDraw(KindOps::PreDrawStep step, Kinds kinds) {
    for (int32_t k : kinds)
        Row(k).preDraw = step;
}

void KindRegistry::Finish(int8_t owner, KindOps::Step step, Kinds kinds) {
    for (int32_t k : kinds) {
        Row(k).finishOwner = owner;
        Row(k).finish = step;
    }
}

void KindRegistry::Factory(KindOps::Make make, Kinds kinds) {
    for (int32_t k : kinds)
        Row(k).make = make;
}

std::vector<std::string> KindRegistry::Check() const {
    std::vector<std::string> problems;
    for (int32_t k = 0; k < WindowKinds::KIND_COUNT; ++k) {
        const KindOps& o = rows_[k];
        auto fail = [&](const char* what) {
            problems.push_back("kind " + std::to_string(k) + ": " + what);
        };
        // Each side becomes a bool, so the test fails when exactly one is present: an owner with a
        // null step gives true against false and is reported, while both or neither passes.
        if ((o.setupOwner != WindowKinds::OWNER_NONE) != (o.init != nullptr))
            fail("set-up step and its owner disagree");
        if ((o.updateLink != 0) != (o.update != nullptr))
            fail("update case and its link disagree");
        if ((o.drawLink != 0) != (o.draw != nullptr))
            fail("draw case and its link disagree");
        if ((o.finishOwner != WindowKinds::OWNER_NONE) != (o.finish != nullptr))
            fail("finish step and its owner disagree");
        if (o.updateLink < 0 || o.updateLink > 7 || o.drawLink < 0 || o.drawLink > 6)
            fail("link out of the chain");
        const bool used = o.owner != WindowKinds::OWNER_NONE;
        if (!used &&
            (o.init || o.update || o.draw || o.preDraw || o.finish || o.sortSetup || o.make))
            fail("handlers on a kind nobody owns");
    }
    return problems;
}

}  // namespace game::windows
