#pragma once

#include "core/popups/CPopupBase.h"

namespace varnok {

/// The developer tools' buttons. Each changes and saves the real account.
class DeveloperMenuPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// What a tap on the coin button adds.
    static constexpr int64_t kCoinGift = 1'000'000;

    /// How the menu enters the damage-test stage, given by the game that installs the tools.
    static inline Action actEnterDamageTest;

    void OnClickRestart();
    void OnClickMaxLevel();
    void OnClickClearGuide();
    void OnClickNextCoin();
    void OnClickAddCoins();
    void OnClickMaking();
    void OnClickMaxGrade();
    void OnClickMinGradeLevel();
    void OnClickDropTest();
    /// Opens the weapon trials at the typed chapter, though the weekday keeps it closed.
    void OnClickOpenChapter();
    void OnClickDamageTest();
    void OnClickCoupon();

    const std::string& SelectedCoin() const;

protected:
    void OnCreated() override;

private:
    void ShowCoin();

    Button restartButton{this, "restartButton", [this] { OnClickRestart(); }};
    Button maxLevelButton{this, "maxLevelButton", [this] { OnClickMaxLevel(); }};
    Button clearGuideButton{this, "clearGuideButton", [this] { OnClickClearGuide(); }};
    Button coinKindButton{this, "coinKindButton", [this] { OnClickNextCoin(); }};
    Button addCoinsButton{this, "addCoinsButton", [this] { OnClickAddCoins(); }};
    Input itemIdField{this, "itemIdField"};
    Button makeItemButton{this, "makeItemButton", [this] { OnClickMaking(); }};
    Button maxGradeButton{this, "maxGradeButton", [this] { OnClickMaxGrade(); }};
    Button baseGradeButton{this, "baseGradeButton", [this] { OnClickMinGradeLevel(); }};
    Input boxIdField{this, "boxIdField"};
    Button dropTestButton{this, "dropTestButton", [this] { OnClickDropTest(); }};
    Input chapterField{this, "chapterField"};
    Button openChapterButton{this, "openChapterButton", [this] { OnClickOpenChapter(); }};
    Button damageTestButton{this, "damageTestButton", [this] { OnClickDamageTest(); }};
    Button couponButton{this, "couponButton", [this] { OnClickCoupon(); }};

    int coinIndex = 0;
};

} // namespace varnok
