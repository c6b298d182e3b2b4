#pragma once
// The world's persons: the customer pool (85, place = id) and the 20 clerks,
// kept by the game record's lists (save::HeldWorld) so a load reads them in
// place, plus the roster and hiring-list rules, the clerk counts, the
// education courses, new customers, the wages and the repair after a load
// that met unreadable texts.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <typeinfo>
#include <vector>

#include "game/persons/Human.h"
#include "game/save/SaveParts.h"
#include "game/state/HiringList.h"

namespace game::persons {

inline constexpr int32_t kPoolSize = 85, kClerkCount = 20;

// A record is a Human. Human is final, so its exact type is the whole test:
// far cheaper than a cast. The type's own record is tried first; another one
// (a second copy of the type's record, as a shared library may hold) is
// compared by name.
inline bool IsHuman(const save::SavedRecord& r) {
    const std::type_info& t = typeid(r);
    return &t == &typeid(Human) || t == typeid(Human);
}

// The person at an index of one of the game record's lists; null when out
// of range or when the list holds another kind of record. The floor asks for
// its persons hundreds of times a tick.
inline Human* PersonIn(std::vector<core::Ref<save::SavedRecord>>& list, int32_t i) {
    if (i < 0 || size_t(i) >= list.size())
        return nullptr;
    save::SavedRecord* r = list[size_t(i)].get();
    return r && IsHuman(*r) ? static_cast<Human*>(r) : nullptr;
}

// The pool's person at a place and the clerk at a list index.
inline Human* PoolPerson(int32_t place) {
    return PersonIn(save::HeldWorld::Get().humans_, place);
}
inline Human* ClerkAt(int32_t index) {
    return PersonIn(save::HeldWorld::Get().clerk_, index);
}

// The pool's persons by place, null where a place holds no person, so a
// pass tests no record's type. Kept from one call to the next while the list
// holds the same records. UI thread only; valid until the next call.
std::span<Human* const> PoolPersons();

// A pass over the pool: the persons looked up once rather than per person.
// Not to be held across anything that may load or reset the world.
class PoolPass {
  public:
    PoolPass() : persons_(PoolPersons()) {}
    Human* operator[](int32_t place) const {
        return place >= 0 && size_t(place) < persons_.size() ? persons_[size_t(place)] : nullptr;
    }
    // f(place, person) for the persons of places 0 .. places - 1 in order,
    // until f returns true; whether one did. f must not change the list.
    template <class F>
    bool Find(int32_t places, F&& f) const {
        const size_t n = std::min(persons_.size(), size_t(std::max(places, 0)));
        Human* const* at = persons_.data();
        for (size_t i = 0; i < n; ++i)
            if (Human* h = at[i])
                if (f(int32_t(i), *h))
                    return true;
        return false;
    }
    size_t size() const { return persons_.size(); }

  private:
    std::span<Human* const> persons_;
};

// The game record's pools (pool place i: id i; clerk i: id 1 + i), each
// person bound to its master row when the master table is built, so a
// load's id check holds and what the record leaves out comes back.
void CreateAllCharaData();
void CreateAllClerkData();
void AddClerk(int32_t id, int32_t role);

Human* SeekClerkFromId(int32_t id);
// Nothing calls it.
bool AlreadySameCreak(int32_t id);
void EmployeeClerk(int32_t no, int32_t id);
void CheckAvailableClerk(int32_t id);
void RemoveClerk(int32_t index);
// The hiring list's rule (game/state/HiringList.h).
using state::SetClerkAvailable;
bool CheckAddClerkOK();
void CheckDoubleClerk();
void CulcAndSetExistRegiClerk();
bool GetExistRegiClerk();
void PrepareClerkSort();

int32_t GetAvailableClerkNum();
int32_t GetEmployeeClerkAmount();
int32_t GetNowEmployeeAmount();
int32_t GetNowDiscoverClerk();

// The world's shared result array, refilled for a course 0..8 only.
const std::array<int32_t, 3>& GetEducateParam(int32_t course);
int32_t GetEducateDifficault(int32_t course);

void SetNewCustomer(int32_t id);
void CheckAndDestroyMissFriendAll();

// The monthly wages of the clerks on the roster.
int64_t ClerkWages();
// After a load that met unreadable texts: the customers still due to come go
// home with their scripts cleared, the clerks' scripts are cleared, and with
// placeShelves the shelves go back to their starting places.
void RepairAfterReadError(bool placeShelves);

}  // namespace game::persons
