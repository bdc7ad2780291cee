#pragma once

#include "core/popups/CPopupBase.h"
#include "stages/daily/DailyStageFastClearPopup.h"
#include "stages/special/RunCountStepper.h"
#include "widgets/GameBasicCoins.h"

namespace varnok {

struct DailyStageTable;
class UserData;

/// A weapon style's chapter in the trials' list, with the weekdays on which it opens.
class DailyChapter_WeaponPoint : public Widget {
public:
    using Widget::Widget;

    void SetDailyChapter_WeaponPoint(bool isSelected, bool isLock, std::vector<const DailyStageTable*> rows);
    /// Its furthest stage that is open; no pointer when none is.
    const DailyStageTable* GetMaximumDailyWeapoStage(const UserData& user) const;

    bool isLock() const { return m_isLock; }
    /// Opens the chapter whatever the weekday, until the tab draws its chapters again.
    void Unlock();
    const std::vector<const DailyStageTable*>& liDailyStageTables() const { return m_liDailyStageTables; }

    Button chapterButton{this, "chapterButton"};

private:
    Picture mapImage{this, "mapImage"};
    Label chapterNumberText{this, "chapterNumberText"};
    Label chapterTitleText{this, "chapterTitleText"};
    Label possibeDayText{this, "possibeDayText"};
    Node lockImage{this, "lockImage"};

    bool m_isLock = false;
    std::vector<const DailyStageTable*> m_liDailyStageTables;
};

/// A stage of the selected trial.
class DailyStage_WeaponPoint : public Widget {
public:
    using Widget::Widget;

    void SetDailyStage_WeaponPoint(const UserData& user, const DailyStageTable& row,
                                   std::function<void(const DailyStageTable&)> onSelected);
    void OnClickDailyStage();

private:
    Button stageButton{this, "stageButton", [this] { OnClickDailyStage(); }};
    Picture portraitImage{this, "portraitImage"};
    Picture attributeImage{this, "attributeImage"};
    Label stageNameText{this, "stageNameText"};
    Node lockState{this, "lockState"};
    Node bossState{this, "bossState"};

    const UserData* userData = nullptr;
    const DailyStageTable* dailyStageTable = nullptr;
    std::function<void(const DailyStageTable&)> actUpdateBattleView;
};

/// The weapon trials' tab: a trial of the day, the runs in a row that its tickets allow, and their purchase.
class Battle_DailyWeaponStage : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    static constexpr int MAX_STAGE_COUNT = 100; ///< Of one chapter.

    void SetBattle_DailyWeaponStage(UserData& user);

    void OnClickChapter(int chapterInfoIndex);
    /// The chapter behind the button of that index, counted from 1; none past the last.
    DailyChapter_WeaponPoint* FindChapter(int chapterInfoIndex);
    void UpdateBattle_DailyWeaponStage(const DailyStageTable& row);
    void OnClickBattleStart();
    void OnClickFastClear();
    /// Buys one ticket: what the purchase question's OK does.
    void SetAddPurchaseBatteCount();

private:
    void SetStage();
    void SetChapter();
    void SetScroll();
    void UpdateStageRewardInfo();
    void OfferTicket(bool unlessAsking);

    Child<GameBasicCoins> gameBasicCoins{this, "gameBasicCoins"};
    Child<RunCountStepper> runCount{this, "runCount"};
    Child<DailyStageFastClearPopup> dailyStageFastClearPopup{this, "dailyStageFastClearPopup"};
    List chapterList{this, "chapterList"};
    List stageList{this, "stageList"};
    Picture mapImage{this, "mapImage"};
    Picture attributeImage{this, "attributeImage"};
    Label stageNameText{this, "stageNameText"};
    Label trainingPointReward{this, "trainingPointReward"};
    Label goldReward{this, "goldReward"};
    Label weaponPointReward{this, "weaponPointReward"};
    Button battleStartButton{this, "battleStartButton", [this] { OnClickBattleStart(); }};
    Button fastClearButton{this, "fastClearButton", [this] { OnClickFastClear(); }};

    UserData* userData = nullptr;
    const DailyStageTable* selectedDailyStageTable = nullptr;
    std::string todayOfWeek;
    std::vector<DailyChapter_WeaponPoint*> chapters;
    std::vector<DailyStage_WeaponPoint*> liDailyStages;
};

} // namespace varnok
