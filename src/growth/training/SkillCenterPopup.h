#pragma once

#include <vector>

#include "growth/training/SkillRow.h"
#include "widgets/GameBasicCoins.h"

namespace varnok {

/// A list of forces or buffs to train. What is bought stays in memory until it closes.
class SkillCenterPopup : public CPopupBase {
public:
    SkillCenterPopup(const WidgetSource& source, const SkillKind& kind) : CPopupBase(source), kind(kind) {}

    void UpdateBasicStepState();
    void OnClickClose() override;

protected:
    /// Makes a Row for every skill of the screen's kind.
    template <class Row>
    void SpawnRows() {
        for (const TrainableSkill& skill : TrainableSkill::All(kind.type)) {
            AddRow(Spawn<Row>(skillList.Content()), skill);
        }
    }

    void OnCreated() override;

    List skillList{this, "skillList"};
    std::vector<SkillRow*> rows;

private:
    void AddRow(SkillRow& row, const TrainableSkill& skill);

    Child<GameBasicCoins> gameBasicCoins{this, "gameBasicCoins"};
    Node heroView{this, "heroView"};

    const SkillKind& kind;
    bool hasBought = false;
};

} // namespace varnok
