#pragma once
// The windows of the shop's people: education (52), items on clerks (94
// picker, 77 item window) and the character maker (112 to 115).

#include <array>
#include <cstdint>

#include "framework/core/String.h"
#include "game/windows/SubForm.h"

namespace game::persons {
class Human;
}

namespace game::windows::manage {

using core::Ref;
using core::String;
using windows::SubForm;

// Registers the kinds' steps in the window class's dispatch (start-up).
void InstallStaffWindowKinds();

// Education for the clerk clerkSelectNow_ names; the second form is the
// clerk window's, which returns to its data page when this one closes.
Ref<SubForm> MakeEducateForm();
Ref<SubForm> MakeEducateForm(int32_t selectClerk);

// Items on clerks: the picker of the hired clerks and the item window of
// roster slot id.
Ref<SubForm> MakeClerkUseItemListForm();
Ref<SubForm> MakeItemUseClerkForm(const String& text, int32_t id);

// The character maker: the menu and the upper-body, lower-body and head
// pickers (the head picker clears all three parts when made).
Ref<SubForm> MakeCharaMakeUpperForm();
Ref<SubForm> MakeCharaMakeLowerForm();
Ref<SubForm> MakeCharaMakeHeadForm();
Ref<SubForm> MakeCharaMakeMenuForm();

// The clerk window (14): hiring, dismissal and the role check.
Ref<SubForm> MakeClerkForm();
// The window a tap on a clerk of the floor opens: that clerk's data page.
Ref<SubForm> MakeClerkFormFromFloor(int32_t humanId);

namespace clerkhire {
// The first slot holding humanId; 0 for -1 or an id in no slot.
int32_t GetClerkSelectNowFromHumanId(int32_t humanId);
// 0: the roles may stay; 2: more than 4 hall or 3 kitchen clerks on the
// floor; 1: a role with nobody.
int32_t CheckClerkRoleOK();
// Hired clerks to the front slots, in their order.
void CompactSlots();
// The free candidates (hiring-list entries not negative).
int32_t Candidates();
enum class Hired { YES, NO_MONEY, FULL };
// The candidate at availableClerkSelect_ into slot clerkSelectNow_, with
// its fee, greeting and the talks of a refusal.
Hired Hire(SubForm& w);
// The clerk of slot clerkSelectNow_ leaves (its work released) and is
// offered again.
void Dismiss(SubForm& w);
}  // namespace clerkhire

namespace charamake {
inline constexpr int32_t kSlots = 14, kHeadCells = 46, kBodyCells = 23;
inline constexpr int32_t kFirstMale = 21, kFirstFemale = 44;
// The first person table position a picker kind offers.
int32_t FirstPerson(int32_t kind);
int32_t Cells(int32_t kind);
int32_t Pages(int32_t kind);
// The person table position of a picker's slot on a page; -1 for an
// empty cell.
int32_t PersonAt(int32_t kind, int32_t page, int32_t slot);
bool AvatarMale();
}  // namespace charamake

namespace clerkitem {
// What amount items of gain add to a stat whose item boost is boost under
// the item's limit.
int32_t Preview(int32_t gain, int32_t limit, int32_t boost, int32_t amount);
// One item landing: each stat below its limit gains min(gain, limit -
// boost), stat and boost alike (the stat is not capped); the three gains.
std::array<int32_t, 3> ApplyOne(persons::Human& clerk, const std::array<int32_t, 6>& eff);
// The frame at which a batch of amount items is done.
int32_t EndFrame(int32_t amount);
}  // namespace clerkitem

namespace educate {

inline constexpr int32_t kCourses = 9, kCoursesShort = 5;
inline constexpr int32_t EDUCATE_MAX = 46, EDUCATE_UP_STATUS_MAX = 110, EDUCATE_FUKIDASHI_MAX = 50;
// The owned item that opens all nine courses.
inline constexpr int32_t kItemMoreCourses = 3;

// Empty text, 0 and zeros outside 0..8.
String Name(int32_t course);
int32_t Medal(int32_t course);
int32_t Difficult(int32_t course);
std::array<int32_t, 3> ParamGrowth(int32_t course);

// One random gain of a growth level (one draw for levels 1 and above).
int32_t Growth(int32_t level);
// A gain reduced by the base stat it lands on.
int32_t Diminish(int32_t gain, int32_t base);

struct Outcome {
    std::array<int32_t, 3> gain{};    // making speed, speed, charge as added
    std::array<int32_t, 3> before{};  // the base stats (item boosts left out)
    bool great = false;
};
// Rolls and applies a course to the clerk: three gains, the great-success
// roll (and the coin from the 14th on), the diminishing and the cap.
Outcome Resolve(persons::Human& clerk, int32_t course);

// The number of roster slots holding a clerk id.
int32_t Employed();
// The clerk the shown roster slot names; null for an empty or bad slot.
persons::Human* ClerkOfSlot(int32_t slot);

}  // namespace educate

}  // namespace game::windows::manage
