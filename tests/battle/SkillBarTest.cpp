/*
 * Tests the skill bar with the fixture itself as the caster. The bar asks it for status and mana,
 * and calls it back for each cast, which it charges and writes down. Tables and equipment are
 * changed first, then Begin builds the bar, then taps or auto battle make casts while Fight runs
 * the steps. TakeCasts hands over the list and empties it, so each check sees what happened since
 * the last one.
 */
#include "battle/skills/SkillRules.h"
#include "core/popups/CommonTextPopup.h"
#include "tests/battle/OverlayTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kSecond = 60;
constexpr int kFirstSwordForce = 101;
constexpr int kAxeForce = 201;
constexpr int kAttackBuff = 1000;

/// Three sword forces of 10 s and the attack buff, each for 100 mana. The test stands where the battle would.
class SkillBar : public OverlayTest, public ISkillCaster {
protected:
    SkillBar() {
        // Drops what the user already wears, so that the slots hold just the forces added here.
        user().liEquipForceStatDatas.clear();
        for (int slot = 1; slot <= 3; ++slot) {
            Equip(kFirstSwordForce + slot - 1, slot);
        }
        // The weapon doesn't match, so this slot shows as "Empty".
        Equip(kAxeForce, 4);
        user().dicBuffStatDatas.At(kAttackBuff).isEquipment = true;
        buff.buffSkill_CoolTime = 20;
        buff.buffSkill_DurationTime = 5;
        buff.buffSkill_ConsumeMp = 100;
    }

    static void Equip(int forceNameId, int slot) {
        ForceStatData& force = user().dicForceStatDatas.At(forceNameId);
        // Slots count from 1 but the buttons from 0: slot 2 is forceSkill1, and its cast is logged
        // as "force 2".
        force.equipNumber = slot;
        // The list holds pointers to the user's own entries, not copies.
        user().liEquipForceStatDatas.push_back(&force);
        ForceStatTable& row = CDataManager::dicForceStatTable.At(forceNameId).front();
        row.activeSkill_CoolTime = 10;
        row.activeSkill_ConsumeMp = 100;
        row.activeSkill_Value = static_cast<float>(slot); // Tells the casts apart.
    }

    // Comes after the changes to tables and equipment. ShowOverlay makes a new bar, which has to
    // be given its caster and its buff icons again.
    void Begin() {
        ShowOverlay();
        bar().SetSkillManager(*this, *overlay->dynamicBuffManager);
    }

    CSkillManager& bar() { return *overlay->skillManager; }

    /// Fights until the slot's cover is gone: the steps that took, and the last time that the cover showed.
    std::pair<int, std::string> StepsUntilReady(std::string_view slot) {
        const std::string time = fmt::format("{}/coolTimeText", slot);
        std::pair<int, std::string> wait;
        // The text is read before each step, so the one kept is the last that showed. If there is
        // no cover at the start, the result is 0 steps and an empty text.
        for (; screen.IsVisible(time); ++wait.first) {
            wait.second = screen.TextOf(time);
            Fight(1);
        }
        return wait;
    }
    std::vector<std::string> TakeCasts() { return std::exchange(casts, {}); }

    // Stands in for the battle's own loop: it tells the bar in each step that a force may be used,
    // as before a foe, then updates it and lets a step pass. Before the first call the bar refuses
    // forces.
    void Fight(int steps) {
        for (int step = 0; step < steps; ++step) {
            bar().SetIsPossibleForceActiveSkill(true);
            bar().DoUpdate(0);
            Step();
        }
    }

    const CharacterStatus& GetCasterStatus() const override { return status; }
    int64_t GetCurrentMp() const override { return mana; }
    // These two answers stay fixed, so neither a dead monster nor a jump-run holds back a cast.
    bool IsLastAttackOnPlayerMonsterDead() const override { return false; }
    bool IsJumpRunStarted() const override { return false; }

    void EnableActiveSkill(float, int count, int64_t consumeMp, std::string_view, std::string_view) override {
        // The mana is taken here, by the caster. The bar only names the price.
        mana -= consumeMp;
        casts.push_back(fmt::format("force {}", count));
    }

    // Called both when the buff starts and when it ends, with isPlus telling which.
    void EnableBuffActiveSkill(eBuffStatusType, int, std::string_view, float, int64_t consumeMp, bool isPlus) override {
        mana -= consumeMp;
        casts.emplace_back(isPlus ? "buff on" : "buff off");
    }

    // Refers to the table's row itself, so a test can change the buff's figures before Begin.
    BuffStatTable& buff = CDataManager::dicBuffStatTable.At(kAttackBuff).front();
    int64_t mana = 2400;
    std::vector<std::string> casts;
};

TEST(SkillRules, ReductionsCutCoolTimesToTenthsAndTheBuffsIsCapped) {
    // These shares are exact in binary, so the results below owe nothing to rounding errors.
    const CharacterStatus status{.allCoolDown = 0.125f, .weaponForceCoolDown = 0.125f, .attribute_RockCoolDown = 0.25f};
    const auto force = [&](const char* attribute) {
        return GetForceCoolTime({.forceAttribute = attribute, .activeSkill_CoolTime = 11}, status);
    };
    // The three shares add up to 0.5, and half of 11 is 5.5. For Paper the Rock share falls away:
    // 11 * 0.75 is 8.25, cut to 8.2.
    EXPECT_FLOAT_EQ(force("Rock"), 5.5f);
    EXPECT_FLOAT_EQ(force("Paper"), 8.2f);
    EXPECT_FLOAT_EQ(force("None"), 11);
    // 17 is 20 less 15 percent, where the reduction stops.
    EXPECT_FLOAT_EQ(GetBuffCoolTime({.buffSkill_CoolTime = 20}, status), 17);
    // Whole seconds are cut, not rounded, and tenths show below one second.
    EXPECT_EQ(GetCoolTimeString(3.9f), "3");
    EXPECT_EQ(GetCoolTimeString(0.5f), "0.5");
}

TEST_F(SkillBar, AForceNeedsAnEnemyAndItsOwnWeaponButTheBuffNeedsNeither) {
    Begin();
    EXPECT_EQ(screen.TextOf("forceSkill3"), "Empty");
    // No step has been fought yet, so this force is refused, while the buff starts at once.
    screen.Tap("forceSkill0/skillButton");
    screen.Tap("buffSkill/skillButton");
    EXPECT_THAT(TakeCasts(), ElementsAre("buff on"));

    Fight(1);
    screen.Tap("forceSkill1/skillButton");
    // The cast just before locks the other forces for 3 seconds, so this press does nothing.
    screen.Tap("forceSkill0/skillButton");
    EXPECT_THAT(TakeCasts(), ElementsAre("force 2"));
    EXPECT_EQ(screen.TextOf("forceSkill0/coolTimeText"), "3");
    EXPECT_EQ(screen.TextOf("forceSkill1/coolTimeText"), "10");

    Fight(5 * kSecond + 10);
    EXPECT_THAT(TakeCasts(), ElementsAre("buff off"));
    // The force and the buff took 100 each from 2400, and the buff's end cost nothing.
    EXPECT_EQ(mana, 2200);
}

TEST_F(SkillBar, EveryWaitLastsExactlyItsLengthAndEveryCastLengthensAForcesNextByATenth) {
    Begin();
    std::vector<int> waits;
    for (int cast = 0; cast < 4; ++cast) {
        Fight(1);
        screen.Tap("forceSkill0/skillButton");
        // The others that were ready wait 3 seconds, while the cast's own runs on.
        const auto [lockout, lockoutEnd] = StepsUntilReady("forceSkill1");
        EXPECT_EQ(lockout, 3 * kSecond);
        EXPECT_EQ(lockoutEnd, "0.1") << "no tick of 0.0";
        // Goes on from where the lockout ended, so the two counts add up to the force's whole
        // wait: 180 + 420 = 600 steps for the first cast.
        const auto [rest, end] = StepsUntilReady("forceSkill0");
        EXPECT_EQ(end, "0.1");
        waits.push_back(lockout + rest);
    }
    // A tenth of a second is 6 steps, added once for each earlier cast.
    EXPECT_THAT(waits, ElementsAre(600, 606, 612, 618));

    TakeCasts();
    screen.Tap("buffSkill/skillButton");
    // One step short of the buff's 5 seconds, so that the next step must end it.
    Fight(5 * kSecond - 1);
    EXPECT_THAT(TakeCasts(), ElementsAre("buff on"));
    Fight(1);
    EXPECT_THAT(TakeCasts(), ElementsAre("buff off")) << "its effect lasts its 5 seconds";
}

TEST_F(SkillBar, AutoBattleCastsTheLowestReadyForceOnceTheLastHasEnded) {
    Begin();
    Fight(kSecond);
    EXPECT_THAT(TakeCasts(), IsEmpty());

    selection().SetAutoBattle(true);
    Fight(4 * kSecond);
    EXPECT_THAT(TakeCasts(), ElementsAre("force 1", "buff on"));
    // Reports that the last cast is over. The 3 second lockout had already passed, but force 2 was
    // waiting for this.
    bar().ToggleIsPosssibleActiveSkill(true);
    Fight(1);
    EXPECT_THAT(TakeCasts(), ElementsAre("force 2"));

    bar().ToggleIsPosssibleActiveSkill(true);
    // 170 steps stay within the lockout of 180, so just the buff's end is seen. The 20 after that
    // cross it, and force 3 follows while force 1 still waits out its 10 seconds.
    Fight(3 * kSecond - 10);
    EXPECT_THAT(TakeCasts(), ElementsAre("buff off"));
    Fight(20);
    EXPECT_THAT(TakeCasts(), ElementsAre("force 3"));
}

TEST_F(SkillBar, ALackOfManaIsReportedAtEveryPressButOnlyOnceInAutoBattle) {
    // One short of the price of any skill here.
    mana = 99;
    Begin();
    selection().SetAutoBattle(true);
    Fight(10);
    bar().CheckLackOfSkillMp(eSkillType::JumpRunSkill);
    bar().CheckLackOfSkillMp(eSkillType::JumpRunSkill);
    // Neither the ten steps nor the second check adds a repeat. By hand, the two presses below add
    // one notice each, which makes five.
    EXPECT_EQ(CommonTextPopup::Instances().size(), 3U);

    selection().SetAutoBattle(false);
    screen.Tap("forceSkill0/skillButton");
    screen.Tap("buffSkill/skillButton");
    EXPECT_EQ(CommonTextPopup::Instances().size(), 5U);
    EXPECT_THAT(TakeCasts(), IsEmpty());
}

TEST_F(SkillBar, RecastingARunningBuffTakesTheFirstEffectBack) {
    // Shorter than the effect's 5 seconds, so the buff can be cast again at 3 seconds while it
    // still runs. Without the "buff off" in between, the effect would count twice.
    buff.buffSkill_CoolTime = 2;
    Begin();
    screen.Tap("buffSkill/skillButton");
    Fight(3 * kSecond);
    screen.Tap("buffSkill/skillButton");
    Fight(6 * kSecond);
    EXPECT_THAT(TakeCasts(), ElementsAre("buff on", "buff off", "buff on", "buff off"));
}

TEST_F(SkillBar, TheRandomResetPicksAmongTheForcesThatCannotFire) {
    Equip(kFirstSwordForce + 3, 4);
    Begin();
    Fight(1);
    screen.Tap("forceSkill2/skillButton");
    // The lockout of the other forces is over by now, so slot 3 is the one force still waiting and
    // the random pick has no other choice.
    Fight(4 * kSecond);
    bar().SetRandomSkillReset();
    screen.Tap("forceSkill2/skillButton");
    EXPECT_THAT(TakeCasts(), ElementsAre("force 3", "force 3"));
}

TEST_F(SkillBar, TheWholeInterfaceFitsInEveryLanguageAndShape) {
    Equip(kFirstSwordForce + 5, 4);
    // Low enough for the beginner's boosts, and the next line makes the repeat button's hint
    // appear, so both take up room.
    user().playerData.level = 12;
    user().stageData.normalPossibleStage = 3;
    selection().currentStage = 30;
    CDataManager::SetNickName("Wandering Crane");
    using enum LanguageState;
    for (const auto& [language, width, height] : {std::tuple{English, 1280, 720},
                                                  {Korean, 1600, 720},
                                                  {ChineseSimplified, 1280, 960},
                                                  {ChineseTraditional, 1280, 720}}) {
        // Language and size come before Begin, which builds the interface anew for them.
        SetCurrentLanguage(language);
        screen.Resize(width, height);
        Begin();
        overlay->rewardBuffManager->SetInGameRewardBuffs([](eBuffStatusType, float) {});
        overlay->SetStageClearRemianTime(true);
        overlay->UpdateStageClearRemainTime(180, 65);
        overlay->dynamicBuffManager->SetDynamicBuff(eDynamicBuffType::PetBuff, "BuffName_Title_4000", 12, "RedBird");
        Ui_Game::actUpdateStageProgressState(0.7f);
        Ui_Game_TopViewer::actSetMonsterHp("Iron Hat Chieftain", 3);
        Ui_Game_TopViewer::actUpdateMonsterHp({.currentHp = 258, .remainHpLine = 3, .fill = 0.58f});
        Fight(1);
        screen.Tap("forceSkill0/skillButton");
        screen.Tap("buffSkill/skillButton");
        // Past the 3 second lockout but within the cast force's own 10 seconds, so ready and
        // waiting slots show side by side.
        Fight(4 * kSecond);
        Inspect(fmt::format("overlay-{}", static_cast<int>(language)));
    }
}

} // namespace

} // namespace varnok
