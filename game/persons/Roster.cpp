// The pool, the clerk list and the roster rules. The persons are held by the
// game record's lists, so a load reads them where they stand; a person is
// reached by its place, never through an owning pointer of another person.
#include "game/persons/Roster.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <typeinfo>

#include "game/data/Character.h"
#include "game/data/ShopObjects.h"
#include "game/save/SaveParts.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"

namespace game::persons {

using state::AppData;
using state::WorldState;

namespace {

// The first three numbers are what GetEducateParam hands out, in this order; difficulty is fetched
// separately through GetEducateDifficault.
struct Course {
    int32_t making, speed, charge, difficulty;
};
// Starting places of the seven shelves.
constexpr std::array<std::array<int32_t, 2>, 7> kShelfPlaces = {{
    {20, 164},
    {60, 164},
    {140, 164},
    {180, 164},
    {20, 128},
    {60, 128},
    {100, 128},
}};

// The position in the table is the course number, so reordering rows changes what a course means
// to callers. Course 3, for example, gives {0, 2, 1} with difficulty 9.
constexpr std::array<Course, 9> kCourses{{{0, 0, 1, 5},
                                          {0, 1, 0, 7},
                                          {1, 0, 0, 5},
                                          {0, 2, 1, 9},
                                          {1, 2, 2, 7},
                                          {2, 1, 1, 12},
                                          {1, 3, 1, 9},
                                          {2, 2, 3, 14},
                                          {3, 3, 3, 12}}};

Human* As(std::vector<core::Ref<save::SavedRecord>>& list, int32_t i) {
    return PersonIn(list, i);
}

// Gives null for an id outside the character table. The two makers below then skip the character
// data but still return a person.
const data::Character* Master(int32_t id) {
    const auto& charas = data::CharacterPool::Get().charas_;
    return id >= 0 && size_t(id) < charas.size() ? &charas[size_t(id)] : nullptr;
}

core::Ref<Human> MakeCustomer(int32_t id) {
    auto h = core::New<Human>();
    h->exist_ = false;
    if (const data::Character* c = Master(id))
        h->SetCharacter(*c);
    // Set after SetCharacter, so that id_ is the requested id whatever the character data brought
    // along.
    h->id_ = id;
    return h;
}

// A clerk made with either of the two roles tested below starts at the stock position and not
// existing; CheckAvailableClerk or CheckDoubleClerk turns exist_ on once the clerk is employed.
core::Ref<Human> MakeClerk(int32_t id, int32_t role) {
    auto h = core::New<Human>();
    h->role_ = role;
    h->id_ = id;
    if (role == Human::ROLE_KITCHEN || role == Human::ROLE_CHARGE_AND_REGI) {
        h->haveAmount_ = 0;
        h->exist_ = false;
        h->x_ = float(Human::STOCK_X);
        h->y_ = float(Human::STOCK_Y);
    }
    if (const data::Character* c = Master(id))
        h->SetCharacterClerk(*c);
    h->flagClerk_ = true;
    return h;
}

// One clerk id per employment place, with -1 for a free place. These are ids, not indexes into the
// clerk list, so SeekClerkFromId is needed to reach the person.
auto& Roster() {
    return WorldState::Get().clerkManage_;
}
// Clerks on offer, by id. CheckDoubleClerk negates an entry to withdraw the offer while its slot
// stays in the list.
auto& Hiring() {
    return WorldState::Get().availableClerkList_;
}

}  // namespace

// Returns a view into the static memo, not a copy, so it should not be kept across a later call
// that may rebuild the memo. Entry i belongs to place i of the pool and is null where the record
// is missing or not a person.
std::span<Human* const> PoolPersons() {
    // The addresses the persons were found at: the same addresses with no
    // record destroyed since are the same records.
    struct Memo {
        std::vector<const save::SavedRecord*> records;
        std::vector<Human*> persons;
        uint64_t destroyed = 0;
    };
    static Memo memo;
    using Entry = core::Ref<save::SavedRecord>;
    // The comparison below reads the list of references as raw pointers, which works only while a
    // Ref consists of exactly one pointer.
    static_assert(sizeof(Entry) == sizeof(save::SavedRecord*) && std::is_standard_layout_v<Entry>);
    const std::vector<Entry>& list = save::HeldWorld::Get().humans_;
    const size_t n = list.size();
    const uint64_t destroyed = save::SavedRecord::Destroyed();
    // Equal addresses alone would not do: a new record can be allocated where a destroyed one
    // stood, hence the destruction count. The test for n == 0 keeps memcmp from being given the
    // null data of an empty vector.
    if (n == memo.records.size() && destroyed == memo.destroyed &&
        (n == 0 || std::memcmp(memo.records.data(), list.data(), n * sizeof(Entry)) == 0))
        return {memo.persons.data(), n};
    memo.records.resize(n);
    memo.persons.resize(n);
    for (size_t i = 0; i < n; ++i) {
        save::SavedRecord* r = list[i].get();
        memo.records[i] = r;
        memo.persons[i] = r && IsHuman(*r) ? static_cast<Human*>(r) : nullptr;
    }
    memo.destroyed = destroyed;
    return {memo.persons.data(), n};
}

// Appends without clearing, so it needs an empty list: only then does the place of a person equal
// its id, as lookups by place expect.
void CreateAllCharaData() {
    auto& pool = save::HeldWorld::Get().humans_;
    for (int32_t id = 0; id < kPoolSize; ++id)
        pool.push_back(MakeCustomer(id));
}

// Both end ids are included. It appends too, so a second run would add each clerk twice, and
// SeekClerkFromId would find only the first copy.
void CreateAllClerkData() {
    for (int32_t id = WorldState::CLERK_NO_1_ID; id <= WorldState::CLERK_NO_20_ID; ++id)
        AddClerk(id, Human::ROLE_CHARGE_AND_REGI);
}

void AddClerk(int32_t id, int32_t role) {
    save::HeldWorld::Get().clerk_.push_back(MakeClerk(id, role));
}

// Searches by id because an index into the clerk list is not stable: RemoveClerk moves later
// clerks down by one.
Human* SeekClerkFromId(int32_t id) {
    auto& clerks = save::HeldWorld::Get().clerk_;
    for (int32_t i = 0; i < int32_t(clerks.size()); ++i)
        if (Human* h = As(clerks, i); h && h->id_ == id)
            return h;
    return nullptr;
}

bool AlreadySameCreak(int32_t id) {
    return SeekClerkFromId(id) != nullptr;
}

void EmployeeClerk(int32_t no, int32_t id) {
    if (no < 0 || size_t(no) >= Roster().size())
        return;
    // The id has to be in the roster before the next call, since CheckAvailableClerk does nothing
    // while the roster is empty.
    Roster()[size_t(no)] = id;
    CheckAvailableClerk(id);
}

// Puts the clerk with this id to work: existing, at the starting spot and in the kitchen role. It
// only checks that somebody is employed, not that this id is, so the caller must have entered it.
void CheckAvailableClerk(int32_t id) {
    if (GetNowEmployeeAmount() == 0)
        return;
    auto& clerks = save::HeldWorld::Get().clerk_;
    for (int32_t i = 0; i < int32_t(clerks.size()); ++i) {
        Human* h = As(clerks, i);
        if (!h || h->id_ != id || !h->flagClerk_)
            continue;
        h->exist_ = true;
        h->x_ = 20.0f;
        h->y_ = 116.0f;
        h->ChangeMove();
        h->role_ = Human::ROLE_KITCHEN;
    }
}

// Takes a list index, not a clerk id, and ignores one out of range. The roster is not touched.
void RemoveClerk(int32_t index) {
    auto& clerks = save::HeldWorld::Get().clerk_;
    if (index >= 0 && size_t(index) < clerks.size())
        clerks.erase(clerks.begin() + index);
}

bool CheckAddClerkOK() {
    return GetEmployeeClerkAmount() < AppData::GetClerkMax();
}

// Brings the roster and the offers into agreement in four passes: withdraw offers of employed
// clerks, remove repeated roster entries, offer clerk 4 again if needed, and mark employed clerks
// as existing. The last pass comes after the removals and works on the cleaned roster.
void CheckDoubleClerk() {
    auto& roster = Roster();
    auto& hiring = Hiring();
    for (int32_t id : roster) {
        if (id <= 0)
            continue;
        for (int32_t& e : hiring)
            if (e == id) {
                // The negative value no longer counts in GetAvailableClerkNum, so
                // GetNowDiscoverClerk does not count an employed clerk twice.
                e = -e;
                break;
            }
    }
    for (size_t p = 0; p < roster.size(); ++p) {
        const int32_t a = roster[p];
        if (a <= 0)
            continue;
        int32_t count = 0;
        for (int32_t id : roster)
            count += id == a;
        if (count <= 1)
            continue;
        // Searching from the back keeps the earliest place. Each outer step clears one copy: {5,
        // 5, 5} becomes {5, 5, -1} at the first place and {5, -1, -1} at the second.
        for (size_t q = roster.size(); q-- > 0;)
            if (roster[q] == a) {
                roster[q] = -1;
                break;
            }
    }
    // Clerk 4 is offered again for each clerk employed while no list holds
    // it; only an offer changes the lists, so they are counted again only
    // after one.
    int32_t held = -1;
    for (int32_t id : roster) {
        if (id <= 0)
            continue;
        // A withdrawn offer is stored as -4 and does not count as held here; a 4 in the roster
        // does.
        if (held < 0)
            held = int32_t(std::count(roster.begin(), roster.end(), 4) +
                           std::count(hiring.begin(), hiring.end(), 4));
        if (held == 0) {
            SetClerkAvailable(3);
            held = -1;
        }
    }
    for (int32_t id : roster)
        if (id > 0)
            if (Human* h = SeekClerkFromId(id))
                h->exist_ = true;
}

void CulcAndSetExistRegiClerk() {
    bool any = false;
    auto& clerks = save::HeldWorld::Get().clerk_;
    for (int32_t i = 0; i < int32_t(clerks.size()); ++i)
        if (Human* h = As(clerks, i); h && h->iamRegiNow_ > 0 && h->exist_) {
            any = true;
            break;
        }
    WorldState::Get().existRegiClerk_ = any;
}

// Returns the stored flag, which is only as fresh as the last CulcAndSetExistRegiClerk. Changing
// iamRegiNow_ or exist_ of a clerk does not update it.
bool GetExistRegiClerk() {
    return WorldState::Get().existRegiClerk_;
}

void PrepareClerkSort() {
    if (AppData::GetInstance()->GetSaveInt(state::SAVEI_PREPARE_PHASE_NOW) == 0)
        return;
    const int32_t n = GetEmployeeClerkAmount();
    int32_t kitchen = 0, hall = 0;
    for (int32_t p = 0; p < n; ++p) {
        Human* h = SeekClerkFromId(Roster()[size_t(p)]);
        if (!h || !h->exist_)
            continue;
        if (h->role_ == Human::ROLE_KITCHEN) {
            static constexpr std::array<float, 3> kX{84, 116, 148};
            // Three kitchen spots are defined; a fourth kitchen clerk and later ones are put at x
            // = 0.
            h->x_ = kitchen < 3 ? kX[size_t(kitchen)] : 0.0f;
            h->y_ = 115;
            ++kitchen;
        } else if (h->role_ == Human::ROLE_CHARGE_AND_REGI) {
            // Each further clerk stands 6 right and 6 down of the one before, so the third is at
            // (207, 160).
            h->x_ = float(195 + 6 * hall);
            h->y_ = float(148 + 6 * hall);
            ++hall;
        } else {
            continue;
        }
        h->direction_ = Human::DIRECTION_DOWN;
        h->SetHaveNothing();
    }
}

int32_t GetAvailableClerkNum() {
    int32_t n = 0;
    for (int32_t e : Hiring())
        n += e >= 0;
    return n;
}

int32_t GetEmployeeClerkAmount() {
    int32_t n = 0;
    for (int32_t id : Roster())
        n += id >= 0;
    return n;
}

// Differs from GetEmployeeClerkAmount for negative entries other than -1, which count here but not
// there.
int32_t GetNowEmployeeAmount() {
    int32_t n = 0;
    for (int32_t id : Roster())
        n += id != -1;
    return n;
}

int32_t GetNowDiscoverClerk() {
    return GetEmployeeClerkAmount() + GetAvailableClerkNum();
}

// The result refers to one array shared by all calls, so copy it before asking for another course.
// An unknown course leaves the values of the previous call in place.
const std::array<int32_t, 3>& GetEducateParam(int32_t course) {
    auto& ret = WorldState::Get().p_ret;
    if (course >= 0 && course < int32_t(kCourses.size())) {
        const Course& c = kCourses[size_t(course)];
        ret = {c.making, c.speed, c.charge};
    }
    return ret;
}

int32_t GetEducateDifficault(int32_t course) {
    return course >= 0 && course < int32_t(kCourses.size()) ? kCourses[size_t(course)].difficulty
                                                            : 0;
}

void SetNewCustomer(int32_t id) {
    Human* h = PoolPerson(id);
    // A limit other than 0 means the customer was already introduced, so a repeated call changes
    // nothing and the counter below rises once per introduction.
    if (!h || h->comeAmountLimit_ != 0)
        return;
    h->comeAmountLimit_ = h->comeAmountCount_ = h->showComeEvent_ = 1;
    ++WorldState::Get().doCheckNewCustomer_;
    WorldState::Get().SetTempNewKyaku(id);
}

// Sums in 64 bits, so many large salaries cannot overflow the total. Clerks who are not employed
// yet have exist_ off and cost nothing.
int64_t ClerkWages() {
    int64_t sum = 0;
    for (int32_t i = 0, n = int32_t(save::HeldWorld::Get().clerk_.size()); i < n; ++i)
        if (Human* h = ClerkAt(i); h && h->exist_)
            sum += h->salary_;
    return sum;
}

// Puts persons back into a simple state: introduced customers are sent home and existing clerks
// lose their pending script. The script is cleared after InitGoHome, so rows queued before or
// during that call do not remain. Shelves are moved only on request.
void RepairAfterReadError(bool placeShelves) {
    for (int32_t i = 0, n = int32_t(save::HeldWorld::Get().humans_.size()); i < n; ++i) {
        if (Human* h = PoolPerson(i); h && h->comeAmountLimit_ > 0) {
            h->InitGoHome();
            h->ClearScript();
        }
    }
    for (int32_t i = 0, n = int32_t(save::HeldWorld::Get().clerk_.size()); i < n; ++i)
        if (Human* h = ClerkAt(i); h && h->exist_)
            h->ClearScript();
    if (!placeShelves)
        return;
    auto& shelves = data::ShopObjects::Get().shelf_;
    for (size_t i = 0; i < shelves.size() && i < kShelfPlaces.size(); ++i) {
        shelves[i].x_ = kShelfPlaces[i][0];
        shelves[i].y_ = kShelfPlaces[i][1];
    }
}

void CheckAndDestroyMissFriendAll() {
    for (int32_t id = Human::FRIEND_ID_FIRST; id <= Human::FRIEND_ID_LAST; ++id)
        if (Human* h = PoolPerson(id))
            h->CheckAndDestroyMissFriend();
}

// Only a friend whose head_ is -1 or -2 is affected. With the limit back at 0 the place counts as
// not introduced, so SetNewCustomer accepts it again.
void Human::CheckAndDestroyMissFriend() {
    if ((head_ == -1 || head_ == -2) && comeAmountLimit_ > 0)
        comeAmountLimit_ = comeAmountCount_ = 0;
}

namespace {

// The erased person leaves the register queue: those behind it move up one
// place and walk there; the erased person's own place is given up.
void ReleaseQueuePlace(Human& erased) {
    auto& pool = save::HeldWorld::Get().humans_;
    // Copied first, because the loop also lowers the count of the erased person, and the
    // comparison with those behind must use the original place.
    const int32_t from = erased.regiWaitCount_;
    for (int32_t i = 0; i < int32_t(pool.size()); ++i) {
        Human* h = As(pool, i);
        if (!h || h->regiWaitCount_ <= 0)
            continue;
        // Only those behind move: moving the ones in front too would put two
        // persons on one place.
        if (h != &erased && h->regiWaitCount_ <= from)
            continue;
        --h->regiWaitCount_;
        h->ClearScript();
        // Uses the already lowered place: a person going from 3 to 2 walks to x = 160 - 32 = 128.
        // Everybody takes the speed of the erased person, so the queue closes up at one pace.
        h->AddScript(SCR_MOVE, 160 - 16 * h->regiWaitCount_, 146, erased.speed_);
        h->AddScript(SCR_BUY);
        h->state_ = Human::STATE_MOVE;
        h->regiWalk_ = 8;
    }
    // Comes after the loop, which has moved the erased person up like the others; this overrules
    // the lowered count.
    erased.waitRegiNowCount_ = 0;
    erased.regiWaitCount_ = 0;
    AppData& app = *AppData::GetInstance();
    app.SetSaveInt(state::SAVEI_REGI_WAIT_COUNT, app.GetSaveInt(state::SAVEI_REGI_WAIT_COUNT) - 1);
}

}  // namespace

void Human::InitEraseFriend() {
    exist_ = false;
    comeAmountCount_ = comeAmountSum_ = comeAmountLimit_ = 0;
    money_lv_ = 0;
    satisfaction_ = 0;
    friendId_ = -1;
    ClearScript();
    ClearEffect();
    if (regiWaitCount_ > 0) {
        ReleaseQueuePlace(*this);
    } else if (GetExistRegiClerk() && script_[0][0] == SCR_BUY) {
        // Here the erased person has no waiting place, so the release compares with 0 and everyone
        // waiting moves up by one.
        ReleaseQueuePlace(*this);
        auto& clerks = save::HeldWorld::Get().clerk_;
        for (int32_t i = 0; i < int32_t(clerks.size()); ++i) {
            Human* c = As(clerks, i);
            // Frees the first existing clerk who is at the register or on the way there, and
            // stops, so other clerks keep their tasks.
            if (c && (c->goToRegiNow_ || c->iamRegiNow_ > 0) && c->exist_) {
                c->ClearScript();
                c->iamRegiNow_ = 0;
                c->goToRegiNow_ = false;
                break;
            }
        }
    }
    // Has to follow the queue release, which still reads this person's regiWaitCount_ and speed_.
    InitInstance();
}

}  // namespace game::persons
