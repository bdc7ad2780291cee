#pragma once

#include <functional>

#include "core/popups/CPopupBase.h"
#include "rules/stages/Trips.h"
#include "stages/special/StageInfoViews.h"

namespace varnok {

class UserData;

/// One chapter of the trip, cleared, current or locked. Any of them opens.
class TripChapter : public Widget {
public:
    using Widget::Widget;

    void SetChapter(const UserData& user, int chapter, eTripState state);
    void OnClickChapter();

private:
    Button chapterButton{this, "chapterButton", [this] { OnClickChapter(); }};
    Label chapterNameText{this, "chapterNameText"};
    Label chapterNumberText{this, "chapterNumberText"};
    Node clearObj{this, "clearObj"};
    Node lockObj{this, "lockObj"};

    const UserData* userData = nullptr;
    int chapterId = 0;
    eTripState tripChapterState = eTripState::Lock;
};

/// The trip's tab: its chapters, and how far the player has come.
class Battle_TripStage : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetBattle_TripStage(const UserData& user);
    void SetTripChaters();

private:
    List chapterList{this, "chapterList"};

    const UserData* userData = nullptr;
    std::vector<TripChapter*> tripChapters;
};

/// One stop in a chapter's row: its number, what it pays, and whether it is behind the player or ahead.
class TripStage : public Widget {
public:
    using Widget::Widget;

    void SetStage(eTripState state, const TripStageTable& row, int index, std::function<void(bool, int)> onTap);
    void OnClickStage();

private:
    Button stageButton{this, "stageButton", [this] { OnClickStage(); }};
    Label stageNumberText{this, "stageNumberText"};
    Picture rewardTypeImage{this, "rewardTypeImage"};
    Node clearObj{this, "clearObj"};
    Node lockObj{this, "lockObj"};

    const TripStageTable* tripStageTable = nullptr;
    eTripState tripStageState = eTripState::Lock;
    int stageIndex = 0;
    std::function<void(bool, int)> actUpdatePopup;
};

/// A chapter of the trip: its stops, the one shown with its story and prize, and the battle for the next stop.
class TripChapterPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetPopup(const UserData& user, std::vector<const TripStageTable*> rows, bool isCurrentChapter);
    void UpdateStageState(bool isInit, int stageIndex);
    void OnClickForceEquipmentTab();
    void OnClickBattleStart();

private:
    void SetTripStage();

    Label conceptDescText{this, "conceptDescText"};
    Label stageNameText_Sub{this, "stageNameText_Sub"};
    Picture stageAttributeImage{this, "stageAttributeImage"};
    Child<PrizeCell> prizeCell{this, "prizeCell"};
    List stageList{this, "stageList"};
    Node battleStartButtonObj{this, "battleStartButtonObj"};
    Button forceEquipmentButton{this, "forceEquipmentButton", [this] { OnClickForceEquipmentTab(); }};
    Button battleStartButton{this, "battleStartButton", [this] { OnClickBattleStart(); }};

    const UserData* userData = nullptr;
    std::vector<const TripStageTable*> liTripStageTableInChapter;
    std::vector<TripStage*> tripStages;
    int currentStageIndex = 0;
    const TripStageTable* currentTripStageTable = nullptr;
    bool isCurrentChapter = false;
};

} // namespace varnok
