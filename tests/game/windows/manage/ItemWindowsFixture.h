#pragma once
// The item, material, synthesis and shop windows over scripted keys: the
// 162 master pieces, no owned items, the help talks already seen, and the
// kinds registered again after the fixture's fresh registry.

#include <string>
#include <vector>

#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/manage/ItemWindows.h"
#include "tests/game/windows/UpdateFixture.h"

namespace sweetshop::test {

using game::state::Flag;
using game::state::WorldState;
using game::sweets::Material;
using game::sweets::MaterialList;
using game::sweets::WorldSweets;

class ItemWindowsTest : public UpdateTest {
  protected:
    ItemWindowsTest() {
        MaterialList::Create();
        game::windows::manage::InstallItemWindowKinds();
        W().SetFlag(Flag::FLAG_FIRST_ITEM_TO_MATERIAL);
        W().SetFlag(Flag::FLAG_FIRST_OPEN_COMPOSITION);
        W().haveEquipItemAll_.fill(0);
        W().availList_.fill(false);
        W().shop_item_stock.fill(0);
        game::windows::manage::SortShowMoveItem();
    }
    ~ItemWindowsTest() override { AppData::Context().randomScript_ = nullptr; }

    static WorldState& W() { return WorldState::Get(); }
    static auto& M() { return SubForm::Shared().manage; }
    static auto& T() { return SubForm::Shared().travel; }
    static AppData& App() { return *AppData::GetInstance(); }
    static void Own(int32_t id, int32_t n) { W().haveEquipItemAll_[size_t(id)] = n; }
    static int32_t Owned(int32_t id) { return W().haveEquipItemAll_[size_t(id)]; }
    // Master ids of a genre, in id order.
    static std::vector<int32_t> OfGenre(int32_t genre) {
        std::vector<int32_t> ids;
        for (int32_t id = 0; id < Material::MATERIAL_MASTER; ++id)
            if (auto m = MaterialList::At(id); m && m->genre_ == genre)
                ids.push_back(id);
        return ids;
    }
    static core::Ref<Material> Piece(int32_t id) { return MaterialList::At(id); }
    // The item-use window on one master piece.
    SubForm* OpenUse(int32_t materialId) {
        WorldSweets::Get().materialList_ = {Piece(materialId)};
        M().selected_ = 0;
        return Open(game::windows::manage::MakeItemUseForm(String(), 0));
    }
    // The windows above the first of this kind, bottom first: kind and text.
    std::vector<std::string> Above(int32_t kind) {
        std::vector<std::string> out;
        bool seen = false;
        for (int32_t i = 0; i < manager->GetFormsNum(); ++i) {
            auto* w = dynamic_cast<SubForm*>(manager->GetForm(i).get());
            if (!w || !w->CheckUsable())
                continue;
            if (seen)
                out.push_back(
                    std::to_string(w->type_) + " " +
                    (w->textAry_.size() > 0 ? w->textAry_[0].ToUtf8() : w->text_.ToUtf8()));
            seen = seen || w->type_ == kind;
        }
        return out;
    }
    // Frames until the effect waits for the key; the effect frame then.
    int32_t RunToKeyWait(int32_t limit = 400) {
        for (int32_t i = 0; i < limit && !M().useItemKeyWait_; ++i)
            Step();
        return M().useItemKeyWait_ ? M().useItemEffectFrame_ : -1;
    }
    // Amount step, amount n, start (a bonus notice closed), run to the key wait.
    int32_t UseItems(int32_t n) {
        Decide();
        M().nowUseItemAmount_ = n;
        Decide();
        if (TopKind() == WindowKinds::TYPE_SPECIAL_MINI_USE_ITEM_BONUS)
            Top()->Pop(), Step();
        return RunToKeyWait();
    }
};

}  // namespace sweetshop::test
