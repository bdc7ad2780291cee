#pragma once

#include <array>

#include "core/popups/CPopupBase.h"
#include "raid/tab/RaidOrderSettingPopup.h"
#include "stages/special/RunCountStepper.h"
#include "stages/special/StageInfoViews.h"
#include "widgets/rankings/RankRewardPopup.h"

namespace varnok {

struct RaidStageTable;
struct UserData;

/// One coin that a raid stage pays: its icon, its name and the amount.
class RaidRewardCell : public Widget {
public:
    using Widget::Widget;

    void SetReward(const std::string& coinType, int64_t amount);

private:
    Picture rewardTypeImage{this, "rewardTypeImage"};
    Label rewardTypeNameText{this, "rewardTypeNameText"};
    Label rewardValueText{this, "rewardValueText"};
};

/// The raid's tab: this week's boss with what is left of him, what he pays, the party that goes in, the player's own
/// best, and how many attempts to play in a row. It spends and saves nothing; the result does.
class Battle_RaidStage : public CPopupBase {
public:
    explicit Battle_RaidStage(const WidgetSource& source);

    static void Open();
    void SetBattle_RaidStage(UserData& user);
    bool OnBackButton() override;

    void OnClickOpenRaidOrderSettingPopup();
    void OnClickCloseRaidOrderSettingPopup();
    void OnOpenRankRewardPopup();
    void OnCloseRankRewardPopup();
    void OnClickRewardListPopup();
    void OnClickBattleStart();

    int BattleCount() const { return runCountStepper->Count(); }

private:
    void SetStageInfo();
    void SetCharacterInfo();
    Routine RankInitializeRemainTimeAsync();

    Picture raidStageBackground{this, "raidStageBackground"};
    Label stageNameText_Main{this, "stageNameText_Main"};
    Label stageNameText_Sub{this, "stageNameText_Sub"};
    List rewardList{this, "rewardList"};
    Label remainEnemyHpText{this, "remainEnemyHpText"};
    Bar remainEnemyHpFill{this, "remainEnemyHpFill"};
    Child<DebuffBox> debuffInfoRoot{this, "debuffInfoRoot"};
    Label myBestText{this, "myBestText"};
    Label rankInitializeRemainTimeText{this, "rankInitializeRemainTimeText"};
    Node characterRoot{this, "characterRoot"};
    std::array<Child<RaidCharacterInfoView>, RaidOrderSettingPopup::kPositions> raidCharacterInfoViews{
        {{this, "raidCharacterInfoView0"},
         {this, "raidCharacterInfoView1"},
         {this, "raidCharacterInfoView2"},
         {this, "raidCharacterInfoView3"}}};
    std::array<Label, RaidOrderSettingPopup::kPositions> characterOrderNameTexts{{{this, "characterOrderNameText0"},
                                                                                  {this, "characterOrderNameText1"},
                                                                                  {this, "characterOrderNameText2"},
                                                                                  {this, "characterOrderNameText3"}}};
    Child<RaidOrderSettingPopup> raidOrderSettingPopup{this, "raidOrderSettingPopup"};
    Node rankRewardPanel{this, "rankRewardPanel"};
    Child<RankRewardPopup> rankRewardPopup{this, "rankRewardPopup"};
    Child<RunCountStepper> runCountStepper{this, "runCountStepper"};
    Button orderButton{this, "orderButton", [this] { OnClickOpenRaidOrderSettingPopup(); }};
    Button closeOrderButton{this, "closeOrderButton", [this] { OnClickCloseRaidOrderSettingPopup(); }};
    Button rankingButton{this, "rankingButton", [this] { OnOpenRankRewardPopup(); }};
    Button closeRankingButton{this, "closeRankingButton", [this] { OnCloseRankRewardPopup(); }};
    Button rewardListButton{this, "rewardListButton", [this] { OnClickRewardListPopup(); }};
    Button battleStartButton{this, "battleStartButton", [this] { OnClickBattleStart(); }};

    UserData* userData = nullptr;
    const RaidStageTable* raidStageTable = nullptr;
};

/// One raid stage in the list of all their rewards.
class RaidStageRewardInfo : public Widget {
public:
    using Widget::Widget;

    void SetRewardInfo(const RaidStageTable& row);

private:
    Label stageNameText{this, "stageNameText"};
    List rewardList{this, "rewardList"};
    Picture failRewardImage{this, "failRewardImage"};
    Label failRewardValueText{this, "failRewardValueText"};
};

/// What every raid stage pays for a clear, and what a loss pays.
class RaidStageRewardListPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetRewardListPopup(Action actCloseAction);
    void OnClickClose() override;

private:
    List rewardList{this, "rewardList"};
    Action actCloseAction;
};

} // namespace varnok
