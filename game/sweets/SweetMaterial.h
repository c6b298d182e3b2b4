#pragma once
// One material piece of a sweet: the material id, the master values the id
// gives it, and the live state of that one piece. The world keeps one master
// piece per id (materialAll_, index = id); pieces on a sweet are copies of
// them (CopyMaterial), and experience and levels grow on the master piece.

#include <array>
#include <cstdint>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/core/Vector.h"
#include "framework/serial/ISerializable.h"
#include "game/data/effect/Effect.h"
#include "game/data/effect/SweetContext.h"
#include "game/sweets/MaterialTexts.h"

namespace game::sweets {

class Material final : public core::Object, public tovel::vanta::util::ISerializable {
  public:
    using String = core::String;

    // Kind of piece.
    static constexpr int32_t GENRE_DECO = 1;
    static constexpr int32_t GENRE_SAUCE = 2;
    static constexpr int32_t GENRE_MAIN = 3;
    static constexpr int32_t GENRE_DISH = 4;
    static constexpr int32_t GENRE_PASS = 5;
    // Drawing layer.
    static constexpr int32_t DEPTH_FRONT = 0;
    static constexpr int32_t DEPTH_CENTER = 1;
    static constexpr int32_t DEPTH_BACK = 2;
    static constexpr int32_t DEPTH_1ST_FRONT = 3;
    // Style class of a whole sweet.
    static constexpr int32_t WAYOU_WAGASHI = 0;
    static constexpr int32_t WAYOU_YOUGASHI = 1;
    static constexpr int32_t WAYOU_DAGASHI = 2;
    static constexpr int32_t SIZE_NONE = 0;
    static constexpr int32_t SIZE_SMALL = 1;
    static constexpr int32_t SIZE_MIDDLE = 2;
    static constexpr int32_t SIZE_LARGE = 3;
    static constexpr int32_t SIZE_ICON_NOTHING = 0;
    static constexpr int32_t SIZE_ICON_SMALL = 1;
    static constexpr int32_t SIZE_ICON_MIDDLE = 2;
    static constexpr int32_t SIZE_ICON_LARGE = 3;
    static constexpr int32_t TYPE_SOLID = 0;
    static constexpr int32_t TYPE_LIQUID = 1;
    static constexpr int32_t FRUIT_NONE = 0;
    static constexpr int32_t FRUIT_1 = 1;
    static constexpr int32_t FRUIT_2 = 2;
    static constexpr int32_t FRUIT_3 = 3;
    static constexpr int32_t STATE_NONE = 0;
    static constexpr int32_t STATE_SAUCE = 1;
    static constexpr int32_t STATE_COMBO = 2;
    // Sauce colours; there is no 2.
    static constexpr int32_t SAUCE_NONE = 0;
    static constexpr int32_t SAUCE_RED = 1;
    static constexpr int32_t SAUCE_BLACK = 3;
    static constexpr int32_t SAUCE_PURPLE = 4;
    static constexpr int32_t SAUCE_YELLOW = 5;
    static constexpr int32_t SAUCE_GREEN = 6;
    static constexpr int32_t SAUCE_WHITE = 7;
    static constexpr int32_t HAVE_COLOR = 1;
    static constexpr int32_t COLOR_NAME_NONE = 0;
    static constexpr int32_t COLOR_NAME_RED = 1;
    static constexpr int32_t COLOR_NAME_GREEN = 2;
    static constexpr int32_t COLOR_NAME_BLUE = 3;
    static constexpr int32_t COLOR_NAME_YELLOW = 4;
    static constexpr int32_t COLOR_NAME_PURPLE = 5;
    static constexpr int32_t COLOR_NAME_BLACK = 6;
    static constexpr int32_t COLOR_NAME_WHITE = 7;
    static constexpr int32_t COLOR_NAME_KONPEITOU = 8;
    static constexpr int32_t COLOR_NAME_URUSHI = 9;
    static constexpr int32_t COLOR_NAME_TOVEL = 10;
    static constexpr int32_t COLOR_NAME_FRUIT_MANY = 11;
    static constexpr int32_t COLOR_NAME_CHOCO_SPRAY = 12;
    static constexpr int32_t GROWTH_RATE_ZERO = 0;
    static constexpr int32_t GROWTH_RATE_LOW = 1;
    static constexpr int32_t GROWTH_RATE_MIDDLE = 2;
    static constexpr int32_t GROWTH_RATE_HIGH = 3;
    static constexpr int32_t GROWTH_RATE_POOR = 4;
    static constexpr int32_t MAX_LV = 999;
    // Motion.
    static constexpr int32_t GROUND_DEFAULT = 174;
    static constexpr float G = 0.4f;
    static constexpr float E = 0.45f;
    static constexpr float FRICTION = 0.8f;
    static constexpr int32_t MIN_X = -50;
    static constexpr int32_t MAX_X = 110;
    static constexpr int32_t DIR_RIGHT = 0;
    static constexpr int32_t DIR_LEFT = 1;
    // Effects.
    static constexpr int32_t STAR_BIG = 20;
    static constexpr int32_t STAR_MIDDLE = 10;
    static constexpr int32_t STAR_SMALL = 1;
    static constexpr int32_t ONPU_BIG = 20;
    static constexpr int32_t ONPU_MIDDLE = 10;
    static constexpr int32_t ONPU_SMALL = 1;
    // Ids: the MATERIAL_ and IMGID_ constants are in game::data::master;
    // 114..161 are placeholders with no master values.
    static constexpr int32_t MATERIAL_MASTER = 114;  // ids 0..113 have master values
    static constexpr int32_t MATERIAL_DAMMY_3 = 114;
    static constexpr int32_t MATERIAL_DAMMY_50 = 161;
    static constexpr int32_t MATERIAL_ALL = 162;
    // Bytes of one piece's record: the sum of its 29 fields.
    static constexpr int32_t RECORD_SIZE = 53;

    // A blank piece, filled next by CopyMaterial or the record reader.
    Material();
    // The master piece of an id.
    explicit Material(int32_t id);
    // Pieces are copied only field by field (CopyMaterial): a default copy
    // would share the effect list.
    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;

    // Resets the piece and fills it from the master data of the id.
    void Init(int32_t id);
    void SetSucretData(int32_t id);
    // The two naming words of the piece's id.
    void SetNamePrefixSuffix();
    // Trend tests of a piece.
    // Nothing calls these two.
    bool CheckTrendColor(int32_t imageColor) const;
    bool CheckTrendTemperature(int32_t temperature) const {
        return temperature_ >= temperature - 8 && temperature_ <= temperature + 8;
    }

    // Per-id lookups: the master value for ids 0..113, a fixed value for any
    // other id.
    static String GetName(int32_t id);
    static String GetSucretCaption(int32_t id);
    static int32_t GetImgId(int32_t id);
    static int32_t GetGenre(int32_t id);
    static int32_t GetImgDepth(int32_t id);
    static int32_t GetSize(int32_t id);
    static int32_t GetTypeA(int32_t id);
    static int32_t GetFruit(int32_t id);
    static int32_t GetChocolate(int32_t id);
    static int32_t GetSucretWayou(int32_t id);
    static int32_t GetSucretCream(int32_t id);
    static int32_t GetSucretPrice(int32_t id);
    static int32_t GetSucretCalory(int32_t id);
    // The seven colour flags of the id's colour name: R, G, B, Y, P, K, W.
    static std::array<int32_t, 7> GetImgColor(int32_t id);
    // The expansion of a colour-name code; any other code sets no flag.
    static std::array<int32_t, 7> ColorFlags(int32_t colorName);
    // The sweets kind of a main sweet (ids 1..30 only), -1 otherwise.
    static int32_t SucretKindOf(int32_t id);
    void SetSucretKind(int32_t id) { sucretKind_ = SucretKindOf(id); }
    void SetSucretKind() { sucretKind_ = SucretKindOf(id_); }

    // Motion on the making screen, one frame each.
    using Graphics = tovel::vanta::ui::Graphics;
    // The pieces of the sweet being made are flying off it (class-wide).
    static bool& huttobiNow_();
    void Update(data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    void UpdateWithoutEffect(data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    void Fall(data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    void FallWithoutEffect();
    void Move(data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    void ActEffect();
    void MakeEffect(int32_t x, int32_t y,
                    data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    bool CheckEndEffect() const;
    void SetOn() { vy_ = -5; }
    // Drawing; drawing counts the bonus highlight down.
    void CulcDrawPos(data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    void Draw(Graphics* g, data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    void DrawFront(Graphics* g,
                   data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    void DrawEffect(Graphics* g,
                    data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    void DrawBonusIcon(Graphics* g);
    void DrawPointCenter(Graphics* g, int32_t x, int32_t y,
                         data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    void DrawImageColorSample(Graphics* /*g*/, int32_t /*x*/, int32_t /*y*/) {}
    int32_t GetDrawHeight() const;
    // Nothing calls these three. A piece takes its colours from its master row.
    void SetImgColorRGBYPKW(int32_t red, int32_t green, int32_t blue, int32_t yellow,
                            int32_t purple, int32_t black, int32_t white);
    void SetImgColor(int32_t color_name);
    std::array<int32_t, 7>& GetCulcImgColor(int32_t color_name);

    // Parameters and dishes.
    static std::array<int32_t, 3> GetSucretParam(int32_t id);
    int32_t GetSucretCaloryLimit(int32_t id) const;
    static int32_t GetCaloryBonus(int32_t id);
    static int32_t GetCostFromDishId(int32_t id);
    static int32_t GetSizeFromDishId(int32_t id);
    static int32_t GetDishMakePoint(int32_t id);
    static int32_t GetDishPrice(int32_t /*id*/) { return 0; }
    static int32_t GetCouponIdFromMaterialId(int32_t id);
    static bool GetSucretDendouAvailable(int32_t id);
    static bool CheckDammyData(int32_t id);
    static bool IsAvailableMaster(int32_t id);

    bool CheckNothingColor() const;
    void SetUsed(bool used) { used_ = used; }

    // Growth, experience and levels.
    void DecideGrowthRate(int32_t id);
    void InputGrowthRate(int32_t appGrowth, int32_t tasGrowth, int32_t flaGrowth);
    int32_t NextLvNeedExp() const;
    void AddExp(int32_t add);
    void CheckLv();
    void CheckLvUseItem();
    void LevelUp();
    // The master piece of this piece's id in the world's material list; a
    // new blank piece when none has it.
    core::Ref<Material> OriginMaterial() const;

    // The record; the master-derived fields are rebuilt from the id, and an
    // id outside 0..161 is a read error.
    void Serialize(java::io::OutputStream& os) override;
    void Deserialize(java::io::InputStream& is) override;
    // A stored position or speed. Files come from players and friends' shops: NaN or a
    // value far off the screen would overflow every integer conversion that draws or
    // stacks it, so such a record is refused.
    static float ReadCoordinate(java::io::InputStream& is);
    void CopyMaterial(Material& dst) const;

    // Fields, in the order of the data model.
    bool used_ = false;
    int32_t flash_ = 0;
    int32_t cost_ = 0;
    String caption_;
    bool available_ = false;
    std::vector<data::effect::Effect> effect_;  // running parameter particles
    int32_t id_ = 0;
    String name_;
    int32_t drawX_ = 0, drawY_ = 0;
    int32_t sucretKind_ = 0;
    int32_t imgId_ = 0;
    bool havePara_ = false;
    int32_t genre_ = 0;
    int32_t imgDepth_ = 0;
    int32_t colorR_ = 0, colorG_ = 0, colorB_ = 0, colorY_ = 0, colorP_ = 0, colorK_ = 0,
            colorW_ = 0;
    int32_t wayou_ = 0;
    float x_ = -100, y_ = -100;
    float groundNow_ = GROUND_DEFAULT;
    int32_t offX_ = 0, offY_ = 0;
    float vy_ = -3;
    int32_t exp_ = 0;
    int32_t lv_ = 0;
    int32_t height_ = 20;
    int32_t price_ = 0;
    int32_t temperature_ = 0;
    int32_t foodCost_ = 0;
    int32_t appearance_ = 0, taste_ = 0;
    int32_t appearanceMag_ = 0, tasteMag_ = 0, flavorMag_ = 0;
    int32_t calory_ = 0;
    int32_t caloryLimit_ = 0;
    int32_t stateBefore_ = 0;
    int32_t bonusIconDraw_ = 0;
    bool checkedComp_ = false;
    bool exist_ = true;
    int32_t size_ = 0;
    int32_t type_ = 0;
    bool emitEffect_ = false;
    int32_t fruit_ = 0, chocolate_ = 0, cream_ = 0;
    float vx_ = 0, defVx_ = 0;
    int32_t dir_ = 0;
    int32_t flavor_ = 0;
    int32_t tex_ = 0;
    int32_t state_ = 0;
    int32_t sauce_ = 0;
    int32_t sweet_ = 0;
    int32_t appearanceGrowthRate_ = 0, tasteGrowthRate_ = 0, flavorGrowthRate_ = 0;
    int32_t item_boost_sweet = 0, item_boost_tex = 0, item_boost_temperature = 0,
            item_boost_price = 0, item_boost_calory = 0, item_use_amount = 0;
    int32_t frame_ = 0;
    String namePrefix_, nameSuffix_;
    std::array<int32_t, 7> culcImageColor{};

  private:
    void SetColors(const std::array<int32_t, 7>& c);
    void Landing(data::effect::SweetContext& ctx);
};

// The world's material list (162 master pieces, index = id) and the
// player's ownership flags, kept in the world state.
class MaterialList {
  public:
    // The master piece of an id, null when there is none.
    static core::Ref<Material> At(int32_t index);
    static int32_t Size();
    // A fresh list of the 162 master pieces, in id order (a new game, a continue).
    static void Create();
    // GameForm::CheckMaterialHave: the ownership flag of an id 0..161.
    static bool CheckMaterialHave(int32_t id);
    // Nothing calls it; the tests do.
    static void SetMaterialHave(int32_t id, bool have);
};

}  // namespace game::sweets
