#pragma once

#include "battle/overlay/BattleStatusPanel.h"
#include "battle/overlay/BeginnerBuffView.h"
#include "battle/overlay/MonsterHpBar.h"
#include "engine/Slot.h"

namespace varnok {

/// The upper edge of the battle's interface: the hero's and the enemy's bars, the boosts, and the ways out.
class Ui_Game_TopViewer : public Widget {
public:
    using Widget::Widget;

    /// The hero has begun to attack an enemy.
    static inline Slot<void(std::string_view monsterName, int hpLineCount)> actSetMonsterHp;
    static inline Slot<void(const EnemyHealth& health)> actUpdateMonsterHp;
    /// Filled only in a developer build, whose battles then show a button that ends the stage as cleared.
    static inline Slot<void()> actClearStage;

    /// `status` must outlive the viewer.
    void SetTopViewer(const CharacterStatus& status);

    void UpdateHpMpState(float hpFill, float mpFill, std::string_view hp, std::string_view mp);
    void UpdateMpStateDirection(int64_t startMp, int64_t endMp, int64_t maxMp);

    void OnClickTestStatus() { statusRoot->Toggle(*characterStatus); }

private:
    void UpdateStageRepeatButton();
    void UpdateBeginnerBuff();
    void OnClickStageRepeat();
    static void OnClickReturnLobby();
    static void OnClickBurninPrevention();

    Picture portraitImage{this, "portraitImage"};
    Label userNickname{this, "userNickname"};
    Bar hpFillAmountImage{this, "hpBar"};
    Bar mpFillAmountImage{this, "mpBar"};
    Label hpText{this, "hpBar"};
    Label mpText{this, "mpBar"};
    std::vector<Child<BeginnerBuffView>> beginnerBuffViews = BindAll<Child<BeginnerBuffView>>(this, "beginnerBuff");
    Child<MonsterHpBar> monsterHpAllRoot{this, "monsterHpAllRoot"};
    Child<BattleStatusPanel> statusRoot{this, "statusRoot"};

    Button stageRepeatRoot{this, "stageRepeatRoot", [this] { OnClickStageRepeat(); }};
    Label repeatTitleText{this, "repeatTitleText"};
    Node stageRepeatGuideRoot{this, "stageRepeatGuideRoot"};
    Node dailyStageRepeatRoot{this, "dailyStageRepeatRoot"};
    Label dailyStageRepeatCountText{this, "dailyStageRepeatCountText"};
    Button screenSaverButton{this, "screenSaverButton", OnClickBurninPrevention};
    Button returnButton{this, "returnButton", OnClickReturnLobby};
    Button stageClearButton{this, "stageClearButton", [] { actClearStage(); }};

    const CharacterStatus* characterStatus = nullptr;
};

} // namespace varnok
