/*
 * Holds a fixed table of what each window kind should have, and compares a filled registry with
 * it. The table is constant data: its row order and its update reasons are proved while compiling,
 * and PlanOf then reads it by index. CheckKindPlan walks the rows, looks up the registered steps
 * of the same kind and turns each difference into a line of text, then adds what the registry
 * reports about itself. It changes nothing in the registry, so a change to a registration needs
 * the matching change in the row here, and the other way round.
 */
#include "game/windows/KindPlan.h"

#include <array>

#include "game/windows/KindRegistry.h"
#include "game/windows/WindowKinds.h"

namespace game::windows {

namespace {

// Owned kinds the tables dispatch that have nothing to do per update.
constexpr const char* kMenuItsScreenRuns = "its update does nothing: the making screen acts on it";
// The reason for kinds 18, 28 and 53. They still have an owner, so their rows must explain the
// missing update; 18 and 53 also keep their sort set-up.
constexpr const char* kOpenedByNothing = "declared and opened by nothing";
// The reason for kind 38, which has neither update nor draw and yet keeps a finish step, so its
// row is not an empty one.
constexpr const char* kNoCase = "the update chain has no case for it";
// The reason for kind 122, which is drawn at link 6 but has update link 0.
constexpr const char* kActsByTouch = "it acts by its touch handling and drawing";

// kind, name, owner, set-up owner, sort set-up, update link, draw link,
// finish owner, pre-draw step, why no update. The management kinds that a
// screen opens by number alone (29, 32, 35, 43, 76, 78 to 87) do their
// factory's work in a set-up step; those made by their factory (kFactories)
// leave only the rest of it to theirs (27, 61, 75, 93). A kind with nothing
// to do in a column has no step there: the own set-up of 21, 55 and 57, the
// drawing of 16 and 38, and everything of 18, 28 and 53.
constexpr std::array<KindPlan, WindowKinds::KIND_COUNT> kPlan = {{
    {0, "TYPE_TALK", 13, 0, false, 1, 1, 13, false, nullptr},
    {1, "TYPE_DIALOG", 13, 0, false, 1, 1, 13, true, nullptr},
    {2, "unused", 0, 0, false, 0, 0, 0, false, nullptr},
    {3, "TYPE_MAIN_MENU", 13, 13, false, 1, 1, 0, false, nullptr},
    {4, "TYPE_SYSTEM_MENU", 13, 13, false, 1, 1, 0, false, nullptr},
    {5, "TYPE_CONFIG", 13, 0, false, 1, 2, 0, false, nullptr},
    {6, "TYPE_MANUAL", 13, 13, false, 1, 3, 0, false, nullptr},
    {7, "TYPE_SAVE", 13, 13, false, 1, 1, 0, false, nullptr},
    {8, "TYPE_WAIT", 13, 0, false, 1, 3, 0, false, nullptr},
    {9, "TYPE_NEWS", 13, 13, false, 1, 3, 0, false, nullptr},
    {10, "TYPE_EVENT", 13, 0, false, 1, 4, 0, false, nullptr},
    {11, "TYPE_MAKING_MENU", 13, 13, false, 0, 4, 0, false, kMenuItsScreenRuns},
    {12, "TYPE_SORT", 13, 13, false, 2, 4, 0, false, nullptr},
    {13, "TYPE_CONCOURS", 19, 19, true, 2, 4, 19, false, nullptr},
    {14, "TYPE_CLERK", 17, 17, true, 4, 4, 17, false, nullptr},
    {15, "TYPE_BUY", 17, 17, true, 4, 4, 17, false, nullptr},
    {16, "TYPE_BUY_MENU", 17, 0, false, 4, 0, 0, false, nullptr},
    {17, "TYPE_RECIPE", 18, 18, false, 5, 4, 0, false, nullptr},
    {18, "TYPE_EXAM", 19, 0, true, 0, 0, 0, false, kOpenedByNothing},
    {19, "TYPE_MAILORDER_RESULT", 20, 20, true, 6, 5, 0, false, nullptr},
    {20, "TYPE_MOVEORDER_SELECT", 20, 20, true, 6, 5, 20, false, nullptr},
    {21, "TYPE_CHANGE_ROLE", 17, 0, true, 7, 5, 0, false, nullptr},
    {22, "TYPE_SET_DISH", 18, 18, false, 7, 6, 0, false, nullptr},
    {23, "TYPE_SUCRET_INFO", 18, 18, true, 7, 6, 18, false, nullptr},
    {24, "TYPE_TALK_AND_GO_SHOP", 13, 0, false, 1, 2, 0, false, nullptr},
    {25, "TYPE_SUCRET_MENU", 13, 13, false, 7, 6, 0, false, nullptr},
    {26, "TYPE_TALK_AND_CLERK", 17, 0, false, 1, 2, 0, false, nullptr},
    {27, "TYPE_MATERIAL_INFO", 17, 17, false, 5, 2, 0, false, nullptr},
    {28, "TYPE_ITEM", 17, 0, false, 0, 0, 0, false, kOpenedByNothing},
    {29, "TYPE_ITEM_USE", 17, 17, false, 7, 2, 0, true, nullptr},
    {30, "TYPE_ACT_MENU", 13, 13, false, 7, 6, 0, false, nullptr},
    {31, "TYPE_SHELF_INFO", 17, 17, false, 5, 2, 0, false, nullptr},
    {32, "TYPE_CUSTOMER_DATA", 17, 17, false, 6, 2, 17, false, nullptr},
    {33, "TYPE_SELECT_CONCOURS_SUCRET", 19, 0, false, 6, 2, 0, false, nullptr},
    {34, "TYPE_DEVELOP", 17, 17, false, 5, 2, 17, false, nullptr},
    {35, "TYPE_MATERIAL_DETAIL", 17, 17, false, 5, 2, 17, false, nullptr},
    {36, "TYPE_SUCRET_INFO_GAMEFORM", 18, 18, true, 7, 6, 18, false, nullptr},
    {37, "TYPE_RECIPE_SET", 18, 18, false, 5, 4, 0, false, nullptr},
    {38, "TYPE_SUCRET_DETAIL_SET", 18, 0, false, 0, 0, 18, false, kNoCase},
    {39, "TYPE_EVENT_HOLD", 0, 0, false, 0, 0, 0, false, nullptr},
    {40, "TYPE_TALK_AND_SAMPLING", 19, 0, false, 1, 2, 0, false, nullptr},
    {41, "TYPE_SAMPLING", 19, 0, false, 1, 2, 0, false, nullptr},
    {42, "TYPE_SUCRET_INFO_SET", 18, 0, false, 7, 6, 18, false, nullptr},
    {43, "TYPE_SHELF_CHANGE", 17, 17, false, 7, 6, 0, false, nullptr},
    {44, "TYPE_CONCOUR_SAMPLING", 19, 0, false, 2, 0, 19, true, nullptr},
    {45, "TYPE_EQUIP_MENU", 13, 13, false, 7, 6, 0, false, nullptr},
    {46, "TYPE_INVEST", 17, 17, true, 4, 4, 17, false, nullptr},
    {47, "TYPE_SUCRET_INFO_CONCOUR", 19, 0, false, 7, 6, 19, false, nullptr},
    {48, "TYPE_INFO", 13, 13, false, 7, 6, 0, false, nullptr},
    {49, "TYPE_SHOP_INFO", 17, 17, true, 4, 4, 0, false, nullptr},
    {50, "TYPE_CLERK_TRAINING", 0, 0, false, 0, 0, 0, false, nullptr},
    {51, "TYPE_CLERK_MENU", 13, 13, false, 7, 6, 0, false, nullptr},
    {52, "TYPE_EDUCATE", 17, 17, true, 3, 4, 0, false, nullptr},
    {53, "TYPE_EDUCATE_RESULT", 17, 0, true, 0, 0, 0, false, kOpenedByNothing},
    {54, "TYPE_COMMAND_MENU", 13, 13, false, 7, 6, 0, false, nullptr},
    {55, "TYPE_GET_NEW_MATERIAL", 17, 0, true, 7, 6, 0, false, nullptr},
    {56, "TYPE_NEW_CUSTOMER", 17, 0, false, 1, 3, 0, false, nullptr},
    {57, "TYPE_MAKING_CLERK", 17, 0, true, 4, 4, 0, false, nullptr},
    {58, "TYPE_CLEARPOINT", 17, 17, false, 7, 6, 0, false, nullptr},
    {59, "TYPE_HOME_MENU", 13, 13, false, 7, 6, 0, false, nullptr},
    {60, "TYPE_HOMEMAKE_MENU", 13, 13, false, 4, 1, 0, false, nullptr},
    {61, "TYPE_SHOP_RANKING", 17, 17, false, 3, 2, 0, false, nullptr},
    {62, "TYPE_SHOP_RANKING_INVITATION", 17, 0, false, 4, 2, 0, false, nullptr},
    {63, "TYPE_SELECT_EQUIP", 20, 20, false, 3, 2, 0, false, nullptr},
    {64, "TYPE_SELECT_PLAN", 20, 0, false, 3, 2, 0, false, nullptr},
    {65, "TYPE_MOVE_SALES_LOG", 20, 20, false, 6, 5, 20, true, nullptr},
    {66, "TYPE_RECIPE_MOVESALE_SET", 20, 20, false, 5, 4, 0, false, nullptr},
    {67, "TYPE_SUCRET_MOVESALE_INFO_SET", 20, 0, false, 7, 6, 20, false, nullptr},
    {68, "TYPE_SELECT_PLACE", 20, 0, false, 3, 2, 0, false, nullptr},
    {69, "TYPE_SELECT_TIME", 20, 0, false, 3, 2, 0, false, nullptr},
    {70, "TYPE_MOVE_SUCRET_INFO", 20, 20, true, 7, 6, 0, false, nullptr},
    {71, "TYPE_MOVE_SALES_RESULT", 20, 20, false, 3, 2, 20, false, nullptr},
    {72, "TYPE_MOVE_SALES_PAST_LOG", 20, 20, true, 6, 4, 0, false, nullptr},
    {73, "TYPE_MOVE_SALES_TRESURE_RESULT", 20, 0, false, 3, 2, 20, false, nullptr},
    {74, "TYPE_DENDOU", 19, 19, false, 7, 6, 0, false, nullptr},
    {75, "TYPE_ITEM_COMPOTISION_LIST", 17, 17, false, 3, 2, 0, false, nullptr},
    {76, "TYPE_ITEM_COMPOTISION_INFO", 17, 17, false, 3, 2, 0, false, nullptr},
    {77, "TYPE_ITEM_USE_CLERK", 17, 0, false, 7, 2, 0, true, nullptr},
    {78, "TYPE_INTERIOR_SELECT_YANE", 17, 17, false, 7, 2, 17, false, nullptr},
    {79, "TYPE_INTERIOR_SELECT_HISASHI", 17, 17, false, 7, 2, 17, false, nullptr},
    {80, "TYPE_INTERIOR_SELECT_GENKAN", 17, 17, false, 7, 2, 17, false, nullptr},
    {81, "TYPE_INTERIOR_SELECT_KADAN", 17, 17, false, 7, 2, 17, false, nullptr},
    {82, "unused", 0, 0, false, 0, 0, 0, false, nullptr},
    {83, "unused", 0, 0, false, 0, 0, 0, false, nullptr},
    {84, "TYPE_INTERIOR_SELECT_HASHIRA", 17, 17, false, 7, 2, 17, false, nullptr},
    {85, "TYPE_INTERIOR_SELECT_SHUTTER", 17, 17, false, 7, 2, 17, false, nullptr},
    {86, "TYPE_INTERIOR_SELECT_TABLE", 17, 17, false, 7, 2, 17, false, nullptr},
    {87, "TYPE_INTERIOR_SELECT_INNER_SHOP", 17, 17, false, 7, 2, 17, false, nullptr},
    {88, "TYPE_SPECIAL_MINI_MAKE_LIMIT_UP", 13, 0, false, 3, 2, 0, false, nullptr},
    {89, "TYPE_SPECIAL_MINI_MAKE_HEAL", 13, 0, false, 3, 2, 0, false, nullptr},
    {90, "TYPE_SYSTEM_MENU_WINDOW", 13, 13, false, 7, 2, 0, false, nullptr},
    {91, "unused", 0, 0, false, 0, 0, 0, false, nullptr},
    {92, "TYPE_SPECIAL_MINI_USE_ITEM_BONUS", 13, 0, false, 3, 2, 0, false, nullptr},
    {93, "TYPE_MATERIAL_USE_ITEM_LIST", 17, 17, false, 5, 2, 0, false, nullptr},
    {94, "TYPE_CLERK_USE_ITEM_LIST", 17, 0, false, 4, 4, 0, false, nullptr},
    {95, "TYPE_PRODUCTION_GET_EXP", 17, 17, false, 5, 2, 0, false, nullptr},
    {96, "TYPE_SPECIAL_MINI_WINDOW", 13, 0, false, 3, 2, 0, false, nullptr},
    {97, "TYPE_GET_CONCOUR_TRESURE_RESULT", 19, 0, false, 3, 2, 0, false, nullptr},
    {98, "TYPE_KYOUKA_RECIPE", 18, 0, false, 7, 5, 0, false, nullptr},
    {99, "TYPE_RECIPE_LABO", 18, 18, false, 5, 4, 0, false, nullptr},
    {100, "TYPE_SUCRET_INFO_RECIPE_LABO", 18, 18, true, 7, 6, 18, false, nullptr},
    {101, "TYPE_SELECT_KYOUKA_COURSE", 18, 0, false, 7, 6, 0, false, nullptr},
    {102, "TYPE_LABO_EVENT_NG", 18, 18, false, 1, 3, 0, false, nullptr},
    {103, "TYPE_LABO_EVENT_OK", 18, 18, false, 1, 3, 0, false, nullptr},
    {104, "TYPE_LABO_EVENT_CHALLENGE", 18, 0, false, 1, 3, 0, false, nullptr},
    {105, "TYPE_GET_DENDOU_TRESURE_RESULT", 19, 0, false, 3, 2, 0, false, nullptr},
    {106, "TYPE_GATYA", 17, 17, false, 1, 4, 0, false, nullptr},
    {107, "TYPE_SPECIAL_WEEKLY_BONUS", 13, 0, false, 3, 2, 0, false, nullptr},
    {108, "TYPE_GATYA_MENU", 17, 0, false, 1, 3, 0, false, nullptr},
    {109, "TYPE_SELECT_OSUSUME_MENU", 18, 0, false, 1, 3, 0, true, nullptr},
    {110, "TYPE_SELECT_OSUSUME_MYSHOP", 18, 18, false, 5, 4, 0, false, nullptr},
    {111, "TYPE_SELECT_OSUSUME_MYSHOP_DETAIL", 18, 18, true, 7, 6, 18, false, nullptr},
    {112, "TYPE_CHARA_MAKE_UPPER", 17, 0, false, 7, 6, 0, false, nullptr},
    {113, "TYPE_CHARA_MAKE_LOWER", 17, 0, false, 7, 6, 0, false, nullptr},
    {114, "TYPE_CHARA_MAKE_HEAD", 17, 0, false, 7, 6, 0, false, nullptr},
    {115, "TYPE_CHARA_MAKE_MENU", 17, 0, false, 7, 6, 0, false, nullptr},
    {116, "TYPE_GET_SERVER_TIME", 13, 13, false, 7, 0, 0, false, nullptr},
    {117, "TYPE_SUCRET_OSUSUME_INFO", 18, 0, false, 7, 6, 0, false, nullptr},
    {118, "TYPE_SPECIAL_MINI_WINDOW_GET_TICKET", 13, 0, false, 3, 2, 13, false, nullptr},
    {119, "TYPE_TALK_INSTALL_BONUS", 13, 0, false, 1, 2, 0, false, nullptr},
    {120, "TYPE_TAP_JOY", 13, 0, false, 1, 6, 0, false, nullptr},
    {121, "TYPE_CHECK_VERSION", 13, 0, false, 1, 0, 0, false, nullptr},
    {122, "TYPE_SCREEN_SHOT_BONUS_GET", 13, 0, false, 0, 6, 0, false, kActsByTouch},
}};

// The kinds whose factory makes the window a menu or the shop screen opens
// by number, so that each is one window however it is opened.
constexpr int32_t kFactories[] = {13, 15, 27, 34, 61, 74, 75, 93, 94, 108};

// Looks the kind up in kFactories, which stands apart from the rows: a kind that gains or loses a
// factory is changed there, not in kPlan. Order and repeats in that list make no difference.
// Sound() does not look at it, so a wrong entry shows only when CheckKindPlan runs.
bool HasFactory(int32_t kind) {
    for (int32_t k : kFactories)
        if (k == kind)
            return true;
    return false;
}

// Checks the table against itself, without a registry. It has to stay constexpr, and so does
// kPlan, because the assertion below evaluates it during the build.
constexpr bool Sound() {
    for (int32_t k = 0; k < WindowKinds::KIND_COUNT; ++k) {
        const KindPlan& p = kPlan[size_t(k)];
        // PlanOf takes the position in the table for the kind, so row k must describe kind k. If
        // row 5 were left out, kind 6 would sit at index 5 and the test would fail there; a row
        // entered twice shifts the later ones in the same way.
        if (p.kind != k)
            return false;
        // Works in both directions: an owned kind without an update needs a reason, and any other
        // kind must not carry one. Kind 38 has owner 18, update 0 and a reason, so both sides are
        // true and it passes. Kind 39 has no owner and no reason, so both are false and it passes
        // too. Giving kind 38 an update link means taking its reason out in the same change. The
        // other columns need no reason: kind 16 simply has draw 0.
        if ((p.owner != 0 && p.update == 0) != (p.noUpdate != nullptr))
            return false;
    }
    return true;
}
static_assert(Sound(), "one row per kind, in order; an owned kind without an update says why");

// The common start of the messages, so that a line can be traced to its row: kind 13 gives "window
// kind 13 TYPE_CONCOURS: ". The number is needed as well as the name, since several rows are
// called "unused".
std::string Named(const KindPlan& p) {
    return "window kind " + std::to_string(p.kind) + " " + p.name + ": ";
}

}  // namespace

// Gives a reference into the constant table, so it stays valid for the whole run and the caller
// frees nothing.
const KindPlan& PlanOf(int32_t kind) {
    // A number that InRange refuses gets row 0, the talk window's, rather than an error. A caller
    // that must tell the two apart can compare the row's kind with the number it passed. The test
    // comes before the cast, since a negative number would turn into a huge index.
    return kPlan[WindowKinds::InRange(kind) ? size_t(kind) : 0];
}

// Collects the differences instead of stopping at the first, so one run shows them together; an
// empty result means that the rows match and the registry's own check had nothing to add. Call it
// once the registrations are done, because a step added later is reported as missing.
std::vector<std::string> CheckKindPlan(const KindRegistry& registry) {
    std::vector<std::string> problems;
    // Rows without an owner are compared too. Their columns are zero, so they ask for nothing, and
    // a step registered for such a kind, 39 for example, is reported as one its tables do not give
    // it.
    for (const KindPlan& p : kPlan) {
        const KindOps& o = registry.Of(p.kind);
        // where: the link or owner the tables give the step, at: the built one's.
        auto step = [&](const char* what, const char* by, bool want, bool have, int32_t where,
                        int32_t at) {
            const std::string place = std::string(by) + " " + std::to_string(where);
            // A step that is neither wanted nor there passes silently, and places are compared
            // only when it is both. For the update of kind 0, wanted at link 1, a missing step
            // reads "no update step (link 1)", and one built at link 2 reads "update step at link
            // 2, not 1". The test for 'u' only picks the article: "update" is the one step name
            // here that needs "an".
            if (want && !have)
                problems.push_back(Named(p) + "no " + what + " step (" + place + ")");
            else if (!want && have)
                problems.push_back(Named(p) + (what[0] == 'u' ? "an " : "a ") + what +
                                   " step its tables do not give it");
            else if (want && where != at)
                problems.push_back(Named(p) + what + " step at " + by + " " + std::to_string(at) +
                                   ", not " + std::to_string(where));
        };
        if (o.owner != p.owner)
            problems.push_back(Named(p) + "owned by " + std::to_string(o.owner) + ", not " +
                               std::to_string(p.owner));
        // Zero in a column means no step, so the number serves both as the wish and as the place.
        // Set-up and finish are placed by owner, update and draw by link. Which function is
        // registered is not compared, only that there is one and where it belongs.
        step("set-up", "owner", p.setup != 0, o.init != nullptr, p.setup, o.setupOwner);
        // The wait window shows how the two sides meet: it is registered with r.Update(1,
        // UpdateWait, ...), and row 8 asks for update link 1.
        step("update", "link", p.update != 0, o.update != nullptr, p.update, o.updateLink);
        step("draw", "link", p.draw != 0, o.draw != nullptr, p.draw, o.drawLink);
        step("finish", "owner", p.finish != 0, o.finish != nullptr, p.finish, o.finishOwner);
        // The row holds only yes or no for this step, so the same 1 is passed as wanted and as
        // built place. The places therefore never differ, and just a missing or an extra step is
        // reported.
        step("pre-draw", "link", p.preDraw, o.preDraw != nullptr, 1, 1);
        // Compares two yes-or-no answers, so it fails for a listed kind without a factory and for
        // an unlisted one with a factory. Kind 13 is listed and gets MakeContestForm in
        // RegisterContestKinds; without that call the line would end in "no factory (owner 19)".
        if (HasFactory(p.kind) != (o.make != nullptr))
            problems.push_back(Named(p) +
                               (o.make ? "a factory its tables do not give it"
                                       : "no factory (owner " + std::to_string(p.owner) + ")"));
        // Separate from the set-up step above, as a kind can have one without the other: 21 has
        // the sort set-up but no set-up of its own, while 17 has its own and no sort set-up.
        if (o.sortSetup != p.sortSetup)
            problems.push_back(Named(p) + (p.sortSetup
                                               ? "no sort set-up"
                                               : "a sort set-up its tables do not give it"));
    }
    // The registry's own findings come after those of the table, with "window " put in front. The
    // texts are moved out of the result of Check(), so the loop needs them as changeable strings,
    // not const ones.
    for (std::string& line : registry.Check())
        problems.push_back("window " + std::move(line));
    return problems;
}

}  // namespace game::windows
