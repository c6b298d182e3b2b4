// The merchant's offers: a talk on the shop screen and the wares put in stock.

#include "game/floor/MerchantOffers.h"

#include "framework/net/TovelText.h"
#include "game/making/OwnedItems.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"

namespace game::floor {

using state::AppData;
using state::WorldState;

namespace {

// A talk on the shop screen, while one runs.
void Talk(int32_t speaker, const core::String& text) {
    // Checks the conditions for the merchant's offers and, when one is met, lets him talk and
    // stocks his ware. Each offer tests its own WorldState flag first and sets it last, so it is
    // made once however often the function is called. With no shop form open the talk is skipped,
    // yet the stock and the flag still change.
    if (screen::GameForm* form = screen::GameForm::sceneOwner_)
        form->Talk(text, speaker);
}

// A merchant's talk with "<0>" replaced by the translated item name, and one
// of the item put in the merchant's stock.
void MerchantOffer(const core::String& text, const core::String& itemName, int32_t itemId) {
    using tovel::vanta::net::TovelText;
    // The name is translated by itself first, because it goes into a text that is translated with
    // "<0>" still in it.
    const core::String name = TovelText::LT(itemName, core::String(u""));
    Talk(71, TovelText::LT(text, name));
    making::AddItemStock(itemId, 1);
}

}  // namespace

void ShopAddFriendUse() {
    constexpr int32_t kItemSign = 40, kItemFriendPermit = 68, kMerchant = 71;
    WorldState& w = WorldState::Get();
    if (making::GetKindItem(kItemSign) <= 0 || w.GetFlag(state::Flag::FLAG_ADD_SHOP_FRIEND_USE))
        return;
    // Zero means the countdown has not begun. The first tick with the sign sets 50 and takes it
    // straight to 49, and the 50th brings it to 0 and makes the offer. Ticks without the sign
    // leave the count alone.
    if (w.friendUseCount_ == 0)
        w.friendUseCount_ = 50;
    if (w.friendUseCount_ < 1 || --w.friendUseCount_ != 0)
        return;
    Talk(kMerchant,
         core::String(u"こんにちは。お店のｵｽｽﾒお菓子を設定できるようになったみたいですね。"
                      u"他店のレシピを見て買う事もできるようですね。\tそこでフレンド菓子許可証を"
                      u"入荷しました。こちらを購入すると、なんと店内に購入したフレンドのﾚｼﾋﾟを"
                      u"置けちゃいます。\tぜひターロウ商会へお越しください。"));
    making::AddHaveItem(kItemFriendPermit, 2);
    making::AddItemStock(kItemFriendPermit, 5);
    // The count is back at 0 here, so without the flag the next tick would start another 50.
    w.SetFlag(state::Flag::FLAG_ADD_SHOP_FRIEND_USE);
}

void AddShopHighEducate() {
    WorldState& w = WorldState::Get();
    // A sum of 49 still returns; 50 brings the offer. The flag keeps later calls from repeating it
    // while the sum stays that high.
    if (w.GetFlag(state::Flag::FLAG_ADD_SHOP_HIGH_EDUCATE) ||
        AppData::GetInstance()->GetSaveInt(state::SAVEI_CLERK_EDUCATE_AMOUNT_SUM) < 50)
        return;
    MerchantOffer(
        core::String(u"おはようございます、新商品のお知らせに急いで歩いてやってきました。\t"
                     u"店員の教育はしていますか？<br><co=0066cc><0></co>を入荷しました。"
                     u"これを買えばさらに高度な店員教育もできますよ!!"),
        core::String(u"教育ﾒﾆｭｰ数ｱｯﾌﾟ"), 3);
    w.SetFlag(state::Flag::FLAG_ADD_SHOP_HIGH_EDUCATE);
}

void AddShopSuperBoostSkill() {
    WorldState& w = WorldState::Get();
    // Waits until entry 18 of availConcours_ is at least 1.
    if (w.GetFlag(state::Flag::FLAG_ADD_SHOP_SUPER_BOOST_SKILL) || w.availConcours_[18] < 1)
        return;
    MerchantOffer(
        core::String(u"こ・・・こんにちは！なんか裏ｺﾝｸｰﾙが開催されたとかすごい事になってきま"
                     u"したね。\tさらに美味しいお菓子を作るために<0>を入荷しました。少し値が"
                     u"張りますが素晴らしい商品ですよ。"),
        core::String(u"創作ｽｷﾙ効果超ｱｯﾌﾟ"), 36);
    w.SetFlag(state::Flag::FLAG_ADD_SHOP_SUPER_BOOST_SKILL);
}

}  // namespace game::floor
