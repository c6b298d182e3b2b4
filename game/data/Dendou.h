#pragma once
// A hall-of-fame challenge offer: its type, end time, judges, difficulty,
// creation-point cost and feature prize; the treasure tables its boxes draw
// from; and the 13-byte record the game record keeps of it.

#include <array>
#include <cstdint>
#include <vector>

#include "framework/core/InputStream.h"
#include "framework/core/Object.h"
#include "framework/core/OutputStream.h"
#include "framework/core/String.h"

namespace game::data {

class Dendou final : public core::Object {
  public:
    using String = core::String;

    static constexpr int32_t DENDOU_ID_NORMAL = 0;
    static constexpr int32_t DENDOU_ID_RAREUP_2 = 1;
    static constexpr int32_t DENDOU_ID_RAREUP_3 = 2;
    static constexpr int32_t DENDOU_ID_RAREUP_5 = 3;
    static constexpr int32_t DENDOU_ID_ITEMRANK_1 = 4;
    static constexpr int32_t DENDOU_ID_ITEMRANK_2 = 5;
    static constexpr int32_t DENDOU_ID_TILL_GET_1 = 6;
    static constexpr int32_t DENDOU_ID_TILL_MEDAL_SPECIAL = 7;
    // Feature f is FEATURE_(f + 1); as a prize id it is 200 + f.
    static constexpr int32_t FEATURE_1 = 0, FEATURE_29 = 28;
    static constexpr int32_t ITEM_FEATURE_1 = 200, ITEM_FEATURE_29 = 228;
    static constexpr int32_t ID_ITEM_TABLE_1 = 0, ID_ITEM_TABLE_8 = 7;
    static constexpr int32_t DENDOU_BOX_KIND_BLOND = 0;
    static constexpr int32_t DENDOU_BOX_KIND_SILVER = 1;
    static constexpr int32_t DENDOU_BOX_KIND_GOLD = 2;
    static constexpr int32_t DENDOU_BOX_KIND_CLEAR = 3;
    static constexpr int32_t DENDOU_DIFF_1 = 0, DENDOU_DIFF_2 = 1, DENDOU_DIFF_3 = 2,
                             DENDOU_DIFF_4 = 3, DENDOU_DIFF_5 = 4;
    static constexpr int32_t RECORD_SIZE = 13;
    // The longest list the shop makes: its largest target, 12, and the
    // weekly special.
    static constexpr int32_t MAX_OFFERS = 13;
    // The widest cost a challenge is made with: 4 at the least, 38 for a
    // five-fold rarity raised by the feature stage at most.
    static constexpr int32_t MIN_NEED_MAKE_P = 4, MAX_NEED_MAKE_P = 38;

    // Treasure ids (trip items), element 0 the most common.
    using DropTable = std::array<int32_t, 8>;
    static constexpr std::array<DropTable, 8> DROP_ITEM_TABLES{{
        {0, 5, 10, 0, 5, 10, 15, 16},
        {10, 5, 0, 12, 7, 2, 54, 49},
        {11, 6, 1, 15, 16, 17, 32, 20},
        {12, 7, 2, 13, 8, 3, 21, 42},
        {12, 7, 2, 41, 44, 25, 25, 33},
        {13, 8, 3, 18, 56, 51, 45, 23},
        {14, 9, 4, 19, 38, 57, 52, 46},
        {23, 39, 58, 53, 48, 34, 24, 27},
    }};

    // A blank entry: every number -1.
    Dendou() { Init(); }
    // An offer; its feature prize is drawn at once.
    Dendou(int32_t id, int64_t endTerm, int32_t judgeAmount, int32_t diff, int32_t needMakeP);
    void Init();

    void DecideFeature();
    bool EraseMySelf(int64_t nowTime) const;
    bool CheckTimeOver(int64_t nowTime) const { return endTerm_ - nowTime < 0; }
    String GetRestTime(int64_t nowTime) const;
    int32_t GetJudgeAmount() const { return judgeAmount_; }
    int32_t GetDiff() const { return diff_; }
    int32_t GetNeedMakeP() const { return needMakeP_; }
    String GetName() const { return name_; }
    String GetFeatureName() const;
    String GetCaption() const;
    static String GetFeatureName(int32_t id);
    static void DoGetFeatureItem(int32_t id);
    static int32_t GetTresureId(int32_t boxKind, int32_t diff, int32_t type);
    bool CheckOnlyOnce() const { return id_ == 4 || id_ == 5; }
    bool CheckOnlyOnceTillGet() const { return id_ == 6; }

    // The record: fields as signed bytes but the end time (8 bytes). The cost
    // is clamped to a byte on write, so it never reads back with the other
    // sign; the other bytes keep their low bits. A record whose kind, judges,
    // difficulty, cost or feature is none the shop makes is refused with
    // IOException.
    void Serialize(java::io::OutputStream& os) const;
    void Deserialize(java::io::InputStream& is);
    // The count of a list's records, refused with IOException above
    // MAX_OFFERS, before anything is made.
    static int32_t CheckCount(int32_t count);

    String name_;
    int32_t id_ = -1;
    int64_t endTerm_ = -1;
    int32_t judgeAmount_ = -1;
    int32_t diff_ = -1;
    int32_t needMakeP_ = -1;
    int32_t feature_ = -1;
};

// GameForm::availDendouAll_: the offers of the world (a part of the world
// state), and their list in the game record: a 32-bit count, then that many
// records. A count the blob cannot hold, or above MAX_OFFERS, is refused
// before anything is made, and the list read replaces the held one only
// when whole.
struct DendouOffers {
    std::vector<Dendou> availDendouAll_;
    static DendouOffers& Get();
    // Nothing calls these two but their tests: the save's blob table reads
    // and writes the list itself.
    void ReadOffers(java::io::InputStream& is);
    void WriteOffers(java::io::OutputStream& os) const;
};

}  // namespace game::data
