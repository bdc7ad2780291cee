#pragma once

#include "data/rows/TrainingTables.h"
#include "growth/mind/MindTraining.h"
#include "growth/training/StepButtons.h"

namespace varnok {

/// One mind stat in the training list.
class MindStatInfo : public Widget {
public:
    using Widget::Widget;

    /// `visit` belongs to the screen that holds this row.
    void SetMindStatInfo(MindStatData& record, MindTraining& visit);

    /// Redraws what a purchase in any row can change: the buttons' colours and the lock.
    void UpdateMindLevelUpState();

    void OnClickTraining(int mulValue);

private:
    void SetValueInfo();

    Picture mindImage{this, "mindImage"};
    Label nameText{this, "nameText"};
    Label levelText{this, "levelText"};
    Label passiveTitleText{this, "passiveTitleText"};
    Label passiveValueText{this, "passiveValueText"};
    Bar levelBar{this, "levelBar"};
    Child<StepButtons> mindTraningRoot{this, "mindTraningRoot"};
    Node upgradeMaxRoot{this, "upgradeMaxRoot"};
    Label unlockRoot{this, "unlockRoot"};

    const MindTable* mindTable = nullptr;
    MindStatData* mindStatData = nullptr;
    MindTraining* training = nullptr;
};

} // namespace varnok
