// The item, material, synthesis and shop kinds in the window class's
// dispatch, and the factory part they share.
#include "framework/core/StringUtil.h"
#include "framework/text/TextLayout.h"
#include "game/state/StateTables.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/OwnedWindows.h"
#include "game/windows/manage/ItemWindows.h"
#include "game/windows/manage/ItemWindowsKinds.h"

namespace game::windows::manage {

// The text is split on TAB into textAry_, and just the first page is laid out: a text of two parts
// gives two pages with the first on show. A null or empty text is not split, and if textAry_ then
// holds nothing an empty string is laid out, so textLay_ is set either way.
Ref<SubForm> MakeWindow(int32_t kind, const String& text) {
    auto w = owned::MakeManageWindow(kind);
    static const String tab(u"\t");
    if (!text.IsNull() && text.Length() > 0)
        w->textAry_ = tovel::vanta::util::StringUtil::Split(text, tab);
    w->textLay_ = SubForm::CreateTextLayout(172, 60, 3000, state::tables::ColorOfRGB(7, 7, 7), 4,
                                            w->textAry_.size() > 0 ? w->textAry_[0] : String());
    return w;
}

// Item use, material detail and synthesis info get their steps here but no factory.
// MakeItemUseForm and MakeItemCompositionInfoForm need arguments that a bare kind number cannot
// carry.
void InstallItemWindowKinds() {
    auto& r = windows::KindRegistry::Get();
    using W = windows::WindowKinds;
    constexpr int8_t owner = W::OWNER_MANAGE;

    r.Setup(owner, &kinds::SetupItemUse, {W::TYPE_ITEM_USE});
    r.Update(7, &kinds::UpdateItemUse, {W::TYPE_ITEM_USE});
    r.Draw(2, &kinds::DrawItemUse, {W::TYPE_ITEM_USE});
    r.PreDraw(&kinds::PreDrawItemUse, {W::TYPE_ITEM_USE});

    // The material list and the use-item list differ here in their factories alone. Set-up, update
    // and draw are the same functions for both, so a change to one of those steps reaches both
    // kinds.
    r.Factory(&MakeMaterialInfoForm, {W::TYPE_MATERIAL_INFO});
    r.Factory(&MakeItemUseMaterialListForm, {W::TYPE_MATERIAL_USE_ITEM_LIST});
    r.Setup(owner, &kinds::SetupMaterialList,
            {W::TYPE_MATERIAL_INFO, W::TYPE_MATERIAL_USE_ITEM_LIST});
    r.Setup(owner, &kinds::SetupMaterialDetail, {W::TYPE_MATERIAL_DETAIL});
    r.Update(5, &kinds::UpdateMaterialList,
             {W::TYPE_MATERIAL_INFO, W::TYPE_MATERIAL_USE_ITEM_LIST});
    r.Update(5, &kinds::UpdateMaterialDetail, {W::TYPE_MATERIAL_DETAIL});
    r.Draw(2, &kinds::DrawMaterialList, {W::TYPE_MATERIAL_INFO, W::TYPE_MATERIAL_USE_ITEM_LIST});
    r.Draw(2, &kinds::DrawMaterialDetail, {W::TYPE_MATERIAL_DETAIL});

    r.Factory(&MakeItemCompositionForm, {W::TYPE_ITEM_COMPOTISION_LIST});
    r.Setup(owner, &kinds::SetupCompositionList, {W::TYPE_ITEM_COMPOTISION_LIST});
    r.Setup(owner, &kinds::SetupCompositionInfo, {W::TYPE_ITEM_COMPOTISION_INFO});
    r.Update(3, &kinds::UpdateCompositionList, {W::TYPE_ITEM_COMPOTISION_LIST});
    r.Update(3, &kinds::UpdateCompositionInfo, {W::TYPE_ITEM_COMPOTISION_INFO});
    r.Draw(2, &kinds::DrawCompositionList, {W::TYPE_ITEM_COMPOTISION_LIST});
    r.Draw(2, &kinds::DrawCompositionInfo, {W::TYPE_ITEM_COMPOTISION_INFO});

    r.Factory(&MakeBuyForm, {W::TYPE_BUY});
    r.Setup(owner, &kinds::SetupShop, {W::TYPE_BUY});
    r.Update(4, &kinds::UpdateShop, {W::TYPE_BUY});
    r.Draw(4, &kinds::DrawShop, {W::TYPE_BUY});
}

}  // namespace game::windows::manage
