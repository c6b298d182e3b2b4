#pragma once
// The recipe lab's board game: a chick walks a looping board of 50 squares
// with the dice the customers make, and the squares it stops on raise or
// lower its rare metal until the course's norm is met. All of it is the
// world state's BoardGame part; the shop tick runs one board tick per tick.
// The strip that shows it is LabStrip.cpp.

#include <array>
#include <cstdint>

namespace game::state {
class Paint;
}

namespace game::screen {

inline constexpr int32_t MASU_W = 40, MASU_H = 30;
inline constexpr int32_t BOARD_SQUARES = 50, JP_SQUARES = 6;
inline constexpr int32_t BOARD_LENGTH = BOARD_SQUARES * MASU_W;

inline constexpr int32_t MASU_PURPLE = 0, MASU_BLUE = 1, MASU_RED_1 = 2, MASU_YELLOW = 3,
                         MASU_WHITE = 4, MASU_RED_2 = 5, MASU_JP = 6;
inline constexpr int32_t TIYOKO_STATE_STAND = 0, TIYOKO_STATE_DASH = 1, TIYOKO_STATE_JUMP = 2,
                         TIYOKO_STATE_SAD = 3, TIYOKO_STATE_SIT = 4;

enum Square : int32_t {
    SUGOROKU_NOTHING = 0,
    SUGOROKU_MAG_1 = 1,
    SUGOROKU_MAG_2 = 2,
    SUGOROKU_MAG_3 = 3,
    SUGOROKU_PLUS_1 = 4,
    SUGOROKU_PLUS_2 = 5,
    SUGOROKU_PLUS_3 = 6,
    SUGOROKU_MINUS_1 = 7,
    SUGOROKU_MINUS_2 = 8,
    SUGOROKU_MINUS_3 = 9,
    SUGOROKU_HATENA = 10,
    SUGOROKU_START = 11,
    SUGOROKU_DIV_1 = 12,
    SUGOROKU_DIV_2 = 13,
    SUGOROKU_RANDOM_PLUS_1 = 14,
    SUGOROKU_RANDOM_PLUS_2 = 15,
    SUGOROKU_RANDOM_MINUS_1 = 16,
    SUGOROKU_RANDOM_MINUS_2 = 17,
    SUGOROKU_RANDOM_MAG_DIV = 18,
    SUGOROKU_RANDOM_PLUS_MINUS_1 = 19,
    SUGOROKU_RANDOM_PLUS_MINUS_2 = 20,
    SUGOROKU_JP_PLUS_1 = 21,
    SUGOROKU_JP_PLUS_2 = 22,
    SUGOROKU_JP_PLUS_3 = 23,
    SUGOROKU_JP_MASU_1 = 24,
    SUGOROKU_JP_MASU_6 = 29,
    SUGOROKU_RANDOM_PLUS_JP = 30,
    SUGOROKU_KINDS = 31,
};

inline constexpr int32_t SUGOROKU_RANDOM_CHANGE_FRAME = 12, DICE_ALLTURN_FRAME = 9,
                         UP_METAL_PER_SECOND = 20;
inline constexpr std::array<int32_t, 6> kJpValues = {50, 100, 200, 300, 500, 9999};
inline constexpr int32_t JPEFFECT_LIMIT = 20, JPEFFECT_LIFE = 20;
inline constexpr int32_t JPEFFECT_DIR_LEFT = 0, JPEFFECT_DIR_RIGHT = 1,
                         JPEFFECT_DIR_LEFT_CHANGED = 2, JPEFFECT_DIR_RIGHT_CHANGED = 3;
inline constexpr int32_t HUMAN_ID_RECIPE_LABO = 130;
// A month of the shop clock: four weeks of 86400 time units.
inline constexpr int64_t SUGOROKU_MONTH = 345600;
// Stars stop drawing after this many frames; the list drops them then.
inline constexpr int32_t STAR_LIFE = 124;
inline constexpr int32_t STAR_RESERVE = 256;

// The board's banner and effect countdowns, in ticks (not saved).
struct BoardTimers {
    int32_t showBeJPMode = 0;              // the jackpot-start banner
    int32_t sugorokuLoopExtendEffect = 0;  // the lap banner
    int32_t drawUpJPEffect = 0;            // the jackpot-point flash
};
BoardTimers& Timers();

// A board index that may run below 0 or past the end, on a board of n.
constexpr int32_t Wrap(int32_t i, int32_t n) {
    const int32_t r = i % n;
    return r < 0 ? r + n : r;
}

void SugorokuInit();
void UpdateSugoroku();
void AddSugorokuDiceStock(int32_t masu);
bool CheckNowSugorokuIs();
bool CheckSugorokuClear();
bool CheckJpModeNowIs();
// The month-end check; always true.
bool CheckSugorokuEnd();

int32_t GetSugorokuPlusAmount1();
int32_t GetSugorokuPlusAmount2();
int32_t GetSugorokuPlusAmount3();
// Nothing calls these three.
int32_t GetSugorokuMinusAmount1();
int32_t GetSugorokuMinusAmount2();
int32_t GetSugorokuMinusAmount3();
int32_t GetSugorokuJPAchieveAmount();

// The inner steps, reached by the tick.
void CheckSugorokuNormaClear();
void DiceStockAllTurn();
void ActWaitDice();
void MoveSugoroku(int32_t masu);
void DoSugorokuEvent(int32_t tempMasu, int32_t mapMasu);
void DoSugorokuJPEvent(int32_t tempMasu);
void AddSugorokuJpPoint(int32_t add);
void InitSugorokuJPMode();
void InitRandomStopMasu(int32_t masu);
void ChangeTiyokoState(int32_t state);
void SugorokuLoopExtend();
// The kind a square shows now: the armed question-mark result, or its own.
int32_t LiveKind(int32_t kind);
// The square the chick stands on, of the main board and of the jackpot one.
int32_t StandingSquare();
int32_t StandingJpSquare();

// ---- effects (LabStrip.cpp)
void InitJpEffect(int32_t id);
void InitJpEffectAll();
void SetJpEffect(int32_t x, int32_t y);
void UpdateJpEffect();
void BurstTrendPointEffect(int32_t amount);
void BurstTrendPointEffectJPMode(int32_t amount);
void UpdateTrendPointEffect();

// ---- the strip (LabStrip.cpp)
void DrawSugorokuMap(const state::Paint& g);
// The strip's parts with the origin already at the strip.
void DrawStripAt(const state::Paint& g, int32_t frame);
void DrawSugorokuMasu(const state::Paint& g, int32_t x, int32_t y, int32_t masutemp, int32_t frame);
void DrawMasuInfo(const state::Paint& g, int32_t kind, int32_t x, int32_t y, int32_t drawMasuFrame);
void DrawMasuJPInfo(const state::Paint& g, int32_t x, int32_t y);
void DrawSugorokuHpAndPoint(const state::Paint& g, int32_t frame);
// The energy bar's width for the time left of the month.
int32_t EnergyWidth(int64_t timeEla);

}  // namespace game::screen
