#pragma once

#include "engine/Tween.h"
#include "engine/view/Widget.h"

namespace varnok {

/// An enemy's health after a hit.
struct EnemyHealth {
    int64_t currentHp = 0;
    int remainHpLine = 0;
    float fill = 0; ///< Of the line that is being drained.
};

/// The engaged enemy's health, as lines of changing colour that drain one after the other.
class MonsterHpBar : public Widget {
public:
    using Widget::Widget;

    void SetMonsterHpState(std::string_view monsterName, int hpLineCount);
    void UpdateMonsterHpState(const EnemyHealth& health);

private:
    void ShowLine(int lineCount, float fill);
    void SetMonsterHpColor(int lineCount);
    Routine ShowDeath();

    Node currentMonsterHpRoot{this, "currentMonsterHpRoot"};
    Node monsterHpDirectionRoot{this, "monsterHpDirectionRoot"};
    Label monsterNameText{this, "monsterNameText"};
    Label monsterHpLineCountText{this, "monsterHpLineCountText"};
    Bar monsterHpFillAmount_Front{this, "monsterHpFillAmount_Front"};
    Bar monsterHpFillAmount_Rear{this, "monsterHpFillAmount_Rear"};

    int monsterHpIndex = 0; ///< The colour that the next line takes.
    int prevLineCount = 0;
    bool isDead = true;
    Tween drain;
    Tween lineBreak;
    RoutineHandle death;
};

} // namespace varnok
