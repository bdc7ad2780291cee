/*
 * Turns taps on the developer menu's buttons into calls on CheatUtil, ItemMaker and DropBoxTally,
 * with the loaded user data as the target of the account changes. The coin buttons share one index
 * into the coin table: one tap moves it and redraws the name, the other adds whichever coin it
 * points at. Typed ids are read from their fields at the moment of the tap.
 */
#include "devtools/DeveloperMenuPopup.h"

#include "base/Format.h"
#include "base/Text.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "devtools/CheatUtil.h"
#include "devtools/DropBoxTally.h"
#include "devtools/ItemMaker.h"
#include "lobby/coupon/CouponPopup.h"
#include "state/UserData.h"

namespace varnok {

void DeveloperMenuPopup::OnCreated() {
    ShowCoin();
    addCoinsButton.SetText(
        Format(CDataManager::GetStrExTableLocale(TextId::DevAddCoins), Define::GetThousandCutValue(kCoinGift)));
}

// The index counts entries in the table's iteration order and must stay below the table's size.
const std::string& DeveloperMenuPopup::SelectedCoin() const {
    return std::next(CDataManager::dicCoinsTable.begin(), coinIndex)->first;
}

void DeveloperMenuPopup::ShowCoin() {
    const CoinsTable& coin = CDataManager::dicCoinsTable.At(SelectedCoin());
    coinKindButton.SetText(CDataManager::GetStrTableLocale(coin.coinNameDescId));
}

void DeveloperMenuPopup::OnClickRestart() {
    CheatUtil::Cheat_RestartGame();
}

void DeveloperMenuPopup::OnClickMaxLevel() {
    CheatUtil::CheatSetMaxLevel(CDataManager::userData());
}

void DeveloperMenuPopup::OnClickClearGuide() {
    CheatUtil::CheatSetClearGuide(CDataManager::userData());
}

void DeveloperMenuPopup::OnClickNextCoin() {
    // Wraps after the last coin: with 3 coins, index 2 goes to (2 + 1) % 3 = 0. The table needs at
    // least one entry.
    coinIndex = (coinIndex + 1) % CDataManager::dicCoinsTable.Count();
    ShowCoin();
}

void DeveloperMenuPopup::OnClickAddCoins() {
    CheatUtil::CheatAddCoins(CDataManager::userData(), SelectedCoin(), kCoinGift);
}

void DeveloperMenuPopup::OnClickMaking() {
    const bool isMade = ItemMaker::MakeOne(CDataManager::userData(), itemIdField.Text());
    ShowToast(CDataManager::GetStrExTableLocale(isMade ? TextId::DevItemMade : TextId::DevNoSuchId));
}

void DeveloperMenuPopup::OnClickMaxGrade() {
    ItemMaker::MakeEveryTopGrade(CDataManager::userData());
}

void DeveloperMenuPopup::OnClickMinGradeLevel() {
    ItemMaker::MakeEveryBaseGrade(CDataManager::userData());
}

void DeveloperMenuPopup::OnClickDropTest() {
    DropBoxTally::Run(boxIdField.Text());
}

void DeveloperMenuPopup::OnClickOpenChapter() {
    // A text that does not parse becomes chapter 0 and is handled like a typed 0; the toast
    // appears if the cheat turns the chapter down.
    const int chapter = static_cast<int>(ParseLong(chapterField.Text()).value_or(0));
    if (!CheatUtil::CheatOpenDailyChapter(CDataManager::userData(), chapter)) {
        ShowToast(CDataManager::GetStrExTableLocale(TextId::DevNoSuchId));
    }
}

void DeveloperMenuPopup::OnClickDamageTest() {
    // Does nothing while no entry action has been installed.
    RunIfSet(actEnterDamageTest);
}

void DeveloperMenuPopup::OnClickCoupon() {
    OpenPopup<CouponPopup>().SetCouponPopup();
}

} // namespace varnok
