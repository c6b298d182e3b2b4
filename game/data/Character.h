#pragma once
// The person master table: every clerk, customer, special guest and friend
// customer as one row built from tables in code. The rows never change once
// built, so the table rows (0..74 and 85) are built once per process and
// served by reference; friend rows (75..84) read the world state and are
// built when asked.

#include <array>
#include <cstdint>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "game/data/LikedSweet.h"
#include "game/data/MapRecords.h"
#include "game/state/Painter.h"
#include "game/sweets/BaseData.h"

namespace game::sweets {

class Sweets;

}  // namespace game::sweets

namespace game::data {
class Character final : public sweets::BaseData {
  public:
    using String = core::String;
    using Paint = game::state::Paint;

    static constexpr int32_t CHARA_DATA_ALL_NO = 86;
    static constexpr int32_t HUMAN_INIT_NO = 10;
    static constexpr int32_t DIRECTION_UP = 0;
    static constexpr int32_t DIRECTION_RIGHT = 1;
    static constexpr int32_t DIRECTION_DOWN = 2;
    static constexpr int32_t DIRECTION_LEFT = 3;
    static constexpr int32_t CHARA_FRIEND_1 = 0, CHARA_FRIEND_2 = 1, CHARA_FRIEND_3 = 2,
                             CHARA_FRIEND_4 = 3, CHARA_FRIEND_5 = 4, CHARA_FRIEND_6 = 5,
                             CHARA_FRIEND_7 = 6, CHARA_FRIEND_8 = 7, CHARA_FRIEND_9 = 8,
                             CHARA_FRIEND_10 = 9;
    static constexpr int32_t FIRST_FRIEND_ROW = 75;
    static constexpr int32_t EMPTY_ROW = 85;

    // Animation numbers by direction (up, right, down, left).
    static constexpr std::array<int32_t, 4> SEB_BODY_LOWER_MOVE{0, 1, 2, 3};
    static constexpr std::array<int32_t, 4> SEB_BODY_UPPER_MOVE00{0, 2, 4, 6};
    static constexpr std::array<int32_t, 4> SEB_HEAD_MOVE{0, 1, 2, 3};
    static constexpr std::array<int32_t, 4> SEB_BODY_UPPER_SHAKE{8, 9, 10, 11};
    static constexpr std::array<int32_t, 4> SEB_BODY_SHAKE_CLERK{28, 29, 30, 31};
    static constexpr std::array<int32_t, 4> SEB_HEAD_SHAKE{4, 5, 6, 7};
    static constexpr int32_t SEB_BODY_UPPER_MOVE_TOP00 = 0, SEB_BODY_UPPER_MOVE_TOP01 = 1,
                             SEB_BODY_UPPER_MOVE_RIGHT00 = 2, SEB_BODY_UPPER_MOVE_RIGHT01 = 3,
                             SEB_BODY_UPPER_MOVE_BOTTOM00 = 4, SEB_BODY_UPPER_MOVE_BOTTOM01 = 5,
                             SEB_BODY_UPPER_MOVE_LEFT00 = 6, SEB_BODY_UPPER_MOVE_LEFT01 = 7,
                             SEB_BODY_UPPER_SHAKE_TOP00 = 8, SEB_BODY_UPPER_SHAKE_RIGHT00 = 9,
                             SEB_BODY_UPPER_SHAKE_BOTTOM00 = 10, SEB_BODY_UPPER_SHAKE_LEFT00 = 11,
                             SEB_BODY_UPPER_SHAKE_TOP01 = 28, SEB_BODY_UPPER_SHAKE_RIGHT01 = 29,
                             SEB_BODY_UPPER_SHAKE_BOTTOM01 = 30, SEB_BODY_UPPER_SHAKE_LEFT01 = 31;
    static constexpr int32_t SEB_BODY_LOWER_MOVE_TOP00 = 0, SEB_BODY_LOWER_MOVE_RIGHT00 = 1,
                             SEB_BODY_LOWER_MOVE_BOTTOM00 = 2, SEB_BODY_LOWER_MOVE_LEFT00 = 3;
    static constexpr int32_t SEB_HEAD_MOVE_TOP = 0, SEB_HEAD_MOVE_RIGHT = 1,
                             SEB_HEAD_MOVE_BOTTOM = 2, SEB_HEAD_MOVE_LEFT = 3,
                             SEB_HEAD_SHAKE_TOP = 4, SEB_HEAD_SHAKE_RIGHT = 5,
                             SEB_HEAD_SHAKE_BOTTOM = 6, SEB_HEAD_SHAKE_LEFT = 7;
    static constexpr int32_t SEB_HEAD_JUDGE = 29, SEB_HEAD_JUDGE_EX = 31;
    static constexpr int32_t RESCOM_SEB_TOVEL_HANE = 131;

    // Named sprite ids (they equal the table's values).
    static constexpr int32_t CLERK_1_FACE_ID = 1, CLERK_2_FACE_ID = 2, CLERK_3_FACE_ID = 3,
                             CLERK_4_FACE_ID = 4, CLERK_5_FACE_ID = 5, CLERK_6_FACE_ID = 6,
                             CLERK_7_FACE_ID = 7, CLERK_8_FACE_ID = 8, CLERK_9_FACE_ID = 11,
                             CLERK_10_FACE_ID = 10, CLERK_11_FACE_ID = 9, CLERK_12_FACE_ID = 12,
                             CLERK_13_FACE_ID = 13, CLERK_14_FACE_ID = 14, CLERK_15_FACE_ID = 15,
                             CLERK_16_FACE_ID = 16, CLERK_17_FACE_ID = 17, CLERK_18_FACE_ID = 18,
                             CLERK_19_FACE_ID = 19, CLERK_20_FACE_ID = 20;
    static constexpr int32_t CUSTOMER_SPECIAL_1_FACE_ID = 67, CUSTOMER_SPECIAL_2_FACE_ID = 68,
                             CUSTOMER_SPECIAL_3_FACE_ID = 69, CUSTOMER_SPECIAL_4_FACE_ID = 70;
    static constexpr int32_t RIVAL_1_FACE_ID = 83, RIVAL_2_FACE_ID = 84;
    static constexpr int32_t RIVAL_1_BODY_ID = 114, RIVAL_2_BODY_ID = 115;
    // Customer k (1..23) of either sex: face 20 + k (men) or 43 + k (women);
    // bodies as the rows 20 + k and 43 + k hold them.
    static constexpr int32_t CustomerManFaceId(int32_t k) { return 20 + k; }
    static constexpr int32_t CustomerWomanFaceId(int32_t k) { return 43 + k; }
    // Nothing calls these four.
    static int32_t CustomerManUpperId(int32_t k);
    static int32_t CustomerManLowerId(int32_t k);
    static int32_t CustomerWomanUpperId(int32_t k);
    static int32_t CustomerWomanLowerId(int32_t k);
    // Contest judges' looks: faces 1..11 are 72..82, 12..26 are 85..99, 27 is
    // 102; upper bodies 1..11 are 103..113, 12..26 are 117..131.
    static constexpr int32_t AddJudgeFaceId(int32_t n) {
        return n <= 11 ? 71 + n : n <= 26 ? 73 + n : 102;
    }
    static constexpr int32_t AddJudgeUpperId(int32_t n) { return n <= 11 ? 102 + n : 105 + n; }
    static constexpr int32_t ADD_JUDGE_MOTIPON_EX = 104;
    static constexpr int32_t ADD_JUDGE_FINAL_FACE_ID = 105;
    static constexpr int32_t ADD_JUDGE_9_UPPER_ID = 111;
    static constexpr int32_t ADD_JUDGE_NOTHING_UPPER_ID = 132;
    static constexpr int32_t ADD_JUDGE_NOTHING_LOWER_ID = 74;

    // The row of an id (0..85; any other id keeps the defaults).
    explicit Character(int32_t chara_ID);
    // An empty row, for storage that fills itself with Load.
    Character() : Character(EMPTY_ROW) {}

    // The row of an id as windows need it every frame: a table row by
    // reference, or (friend rows and ids outside the table) the row built
    // into `scratch`, which is returned. Table rows allocate nothing.
    // Nothing calls it but its tests.
    static const Character& Row(int32_t id, Character& scratch);
    // The table row of 0..74 and 85, else null.
    static const Character* TableRow(int32_t id);

    void InitInstance();
    void Load(int32_t chara_ID);
    void LoadFriend(int32_t friendNo);
    void SetClerk(int32_t chara_ID);
    // Builds the 86 rows in id order and appends them to the world's pool.
    static void InitCharacter();

    int32_t GetHead(bool initial_img) const { return initial_img ? initialHead_ : head_; }
    int32_t GetBodyUpper(bool initial_img) const {
        return initial_img ? initialBodyUpper_ : bodyUpper_;
    }
    int32_t GetBodyLower(bool initial_img) const {
        return initial_img ? initialBodyLower_ : bodyLower_;
    }
    bool CheckFriend() const { return false; }

    // Clerks and likes.
    static int32_t GetClerkSalary(int32_t id);
    static int32_t GetClerkContract(int32_t id);
    static String GetSkillName(int32_t /*id*/) { return String(u""); }
    static String GetSkillCaption(int32_t id);
    static int32_t GetCharaLikeColor(int32_t id);
    static int32_t GetCharaLikeSweet(int32_t id);
    static int32_t GetCharaLikeTex(int32_t id);
    static int32_t GetCharaLikeType(int32_t id);
    static int32_t GetFriendLikeSucretKind(int32_t friendId);
    static int32_t GetCharaLikeTypeFromIconId(int32_t id);
    static String GetNameFromKind(int32_t kind);
    // The eight parameters a friend's sweet hands on (LoadFriend's copy).
    void SetFriendLikeSweets(const sweets::Sweets& friendSweets);
    void SetNeedPop(int32_t needPopChild_man, int32_t needPopChild_woman, int32_t needPopYoung_man,
                    int32_t needPopYoung_woman, int32_t needPopElder_man,
                    int32_t needPopElder_woman);
    void SetNeedPop2(int32_t chara_ID);

    // Drawing: three layers from the head, upper-body and lower-body sets.
    void Draw(const Paint& g, int32_t x, int32_t y) const { Draw(g, x, y, DIRECTION_DOWN, false); }
    void Draw(const Paint& g, int32_t x, int32_t y, int32_t direction, bool initial_img) const;
    void DrawHead(const Paint& g, int32_t x, int32_t y) const;
    void DrawBodyUpper(const Paint& g, int32_t x, int32_t y) const;
    void DrawBodyLower(const Paint& g, int32_t x, int32_t y) const;
    void DrawHead(const Paint& g, int32_t x, int32_t y, int32_t direction, bool initial_img,
                  int32_t loop) const;
    void DrawClerkHead(const Paint& g, int32_t x, int32_t y) const {
        Draw(g, x, y, DIRECTION_DOWN, false);
    }
    void DrawClerkHead(const Paint& g, int32_t x, int32_t y, int32_t direction,
                       bool initial_img) const;
    void DrawWaitMove(const Paint& g, int32_t x, int32_t y, int32_t loop) const {
        DrawWaitMove(g, x, y, DIRECTION_DOWN, false, loop);
    }
    void DrawWaitMove(const Paint& g, int32_t x, int32_t y, int32_t direction, bool initial_img,
                      int32_t loop) const;
    void DrawJudgeWaitMove(const Paint& g, int32_t x, int32_t y, int32_t loop, int32_t dir) const {
        DrawWaitMove(g, x, y, dir, false, loop);
    }
    void DrawJudgeHappy(const Paint& g, int32_t x, int32_t y, int32_t loop, int32_t dir) const {
        DrawWaitMove(g, x, y, dir, false, loop);
    }

    // The person's id; it hides the base's, which stays -1 for persons.
    int32_t id_ = -1;
    String lastName_, firstName_;
    String name_;
    String inComment_, outComment_, notice_;
    bool male_ = true;
    int32_t type_ = 0;
    core::Ref<Job> initialJob_, job_;  // never set
    bool visible_ = false, employment_ = false;
    int32_t gender_ = 0, age_ = 0;
    int32_t initialHead_ = 0, initialBodyUpper_ = 0, initialBodyLower_ = 0;
    int32_t head_ = 5, bodyUpper_ = 5, bodyLower_ = 5;
    int32_t direction_ = 0;
    int32_t speed_ = 180;
    int32_t charge_ = 0;
    int32_t salary_ = 0;
    int32_t contract_ = 0;
    int32_t money_ = 0;
    int32_t lvUpCost_ = 6000;
    LikedSweet likeSweets_;
    int32_t likePointThreshold_ = 0;
    int32_t makingSpeed_ = 0;
    bool boss_ = false;
    int32_t requestLvA_ = 0, requestLvB_ = 0, requestLvC_ = 0, requestLvD_ = 0;
    int32_t needPopChild_man_ = 0, needPopChild_woman_ = 0, needPopYoung_man_ = 0,
            needPopYoung_woman_ = 0, needPopElder_man_ = 0, needPopElder_woman_ = 0;

  private:
    void DrawLayer(const Paint& g, int32_t x, int32_t y, int32_t layer, int32_t seb, int32_t image,
                   int32_t frame) const;
};

// GameForm::charas_: the world's person pool, rebuilt at every new game and
// load (a part of the world state).
struct CharacterPool {
    std::vector<Character> charas_;
    static CharacterPool& Get();
};

}  // namespace game::data
