#pragma once

#include <vector>

#include "battle/skills/BuffActiveSKillViewer.h"
#include "battle/skills/ForceActiveSkillViewer.h"
#include "rules/LobbyRefresh.h"

namespace varnok {

/// The skill bar: a button for each force slot and one for the buff. In auto battle it presses them itself.
class CSkillManager : public Widget {
public:
    explicit CSkillManager(const WidgetSource& source);

    /// Whose forces a bar casts, and how.
    struct Loadout {
        std::string weaponType;
        bool hasBuff = true;       ///< Without, the buff's button is hidden.
        bool isAlwaysAuto = false; ///< It casts by itself whether or not auto battle is on.
    };

    /// Binds the buttons for a new battle, for the hero's present weapon style. Both arguments must outlive the bar.
    void SetSkillManager(ISkillCaster& battle, CDynamicBuffManager& dynamicBuffManager);
    void SetSkillManager(ISkillCaster& battle, CDynamicBuffManager& dynamicBuffManager, const Loadout& loadout);

    /// The auto cast, once in each battle step.
    void DoUpdate(float deltaTime);

    /// Whether the hero faces an enemy with no force under way. It holds for the buff's button, too.
    void SetIsPossibleForceActiveSkill(bool isPossible);
    void SetIsPossibleBuffSkill(bool isPossible) { buffActiveSKillViewer->SetPossibleSkillState(isPossible); }

    /// The auto cast fires no further force until the hero has ended the last one, and says so here.
    void ToggleIsPosssibleActiveSkill(bool isPossible) { isPossibleActiveSkill = isPossible; }

    /// Tells the player that his mana is short: at every press, but only once for what he did not press.
    void CheckLackOfSkillMp(eSkillType skillType);

    /// Makes one of the force buttons that cannot fire now ready, at random.
    void SetRandomSkillReset();

    void OnOffJumpRunEffect(bool isOn) { jumpRunSkillEffectRoot.SetActive(isOn); }

private:
    void SetActivaingSkill();

    std::vector<Child<ForceActiveSkillViewer>> forceActiveSkillViewers;
    Child<BuffActiveSKillViewer> buffActiveSKillViewer{this, "buffSkill"};
    Node jumpRunSkillEffectRoot{this, "jumpRunSkillEffectRoot"};

    ISkillCaster* caster = nullptr;
    bool isAlwaysAuto = false;
    bool isPossibleActiveSkill = false;
    bool isLackOfForceSkillMp = false;
    bool isLackOfBuffSkillMp = false;
    bool isLackOfJumpRunMp = false;
};

} // namespace varnok
