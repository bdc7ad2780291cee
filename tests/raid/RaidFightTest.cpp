/*
 * Runs raid fights step by step on the test engine and checks damage, healing, effects and
 * endings. Fight seeds the random pool, builds four members, a boss and the manager, and steps
 * until the time or the fight is over. With zero seconds it returns a started fight that has not
 * moved, which tests then alter before stepping or striking by hand. The fixture's members and
 * boss point to the latest fight, so results needed later are copied into a Record first.
 */
#include <memory>

#include "base/Rand.h"
#include "base/RandomSource.h"
#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "data/CDataManager.h"
#include "engine/view/World.h"
#include "raid/CRaidManager.h"
#include "raid/fight/EnemyBase_Raid.h"
#include "raid/fight/Player_Raid.h"
#include "tests/state/PlayerTest.h"

namespace varnok {
namespace {

constexpr int kStepsPerSecond = 60;

/// A raid fought on the engine's clock, without the scene around it.
class RaidFight : public PlayerTest {
protected:
    struct Record {
        std::array<double, 4> damage;
        double pet;
        double bossHp;
        std::array<int64_t, 4> hp;
        std::array<int, 4> blows;
        int clearTime;
        // Compares every field exactly, the doubles included: a repeated fight has to match to the
        // last digit, not roughly.
        bool operator==(const Record&) const = default;
    };

    RaidFight() {
        engine.Scene().Add<CSoundManager>();  // A fallen member cries out.
        engine.Scene().Add<CSpriteManager>(); // A blow's word is in the player's language.
        // "-1" marks an empty place, so places 0, 2 and 3 fight and place 1 stays bare.
        user().raidCharacterOrderData.liRaidChracterOrder = {"Sword", "-1", "Axe", "Spear"};
        user().raidData.currentEnemyHp = Stage().enemyHp;
    }

    static const RaidStageTable& Stage() { return CDataManager::dicRaidStageTable.At(1); }

    /// Builds a fresh fight, starts it and runs it for that long or to its end.
    CRaidManager& Fight(uint64_t seed, float seconds) {
        RandomSource::Shared().Seed(seed);
        // Rolls come from a pool filled in advance. Without the refill after seeding, entries left
        // by an earlier fight would be rolled and the same seed would not give the same fight.
        Rand::Refill(RandomSource::Shared());
        World& world = engine.Scene().Add<World>(Node::Of(Layer::World));
        CRaidManager::Members members{};
        // All four members are built, even for places that the order leaves empty, so tests can
        // look at members[1] without a null check.
        for (Player_Raid*& member : members) {
            member = &world.Add<Player_Raid>();
        }
        boss = &world.Add<EnemyBase_Raid>(Stage());
        CRaidManager& manager = world.Add<CRaidManager>();
        manager.InitGame(1, members, *boss);
        // Replaces the pointers of the previous fight; the local array of the same name hides the
        // field, hence the this.
        this->members = members;
        manager.SetStartBattle();
        // 20 seconds allow up to 1200 steps, fewer if an outcome comes first; 0 seconds allow
        // none.
        for (int step = 0; step < seconds * kStepsPerSecond && !manager.outcome(); ++step) {
            Step();
        }
        return manager;
    }

    // Reads the boss and the members through the fixture, so it must be given the manager of the
    // latest fight and be called before the next one is built.
    Record RecordOf(const CRaidManager& manager) const {
        Record record{.pet = manager.meters.pet.accureDamage,
                      .bossHp = boss->enemyInfo.currentHp,
                      .clearTime = manager.clearTime};
        for (int i = 0; i < 4; ++i) {
            record.damage[i] = manager.meters.members[i].accureDamage;
            record.hp[i] = members[i]->currentPlayerInfo.currentHp;
            record.blows[i] = members[i]->blowsStruck;
        }
        return record;
    }

    CRaidManager::Members members{};
    EnemyBase_Raid* boss = nullptr;
};

TEST_F(RaidFight, TheSameSeedGivesTheSameRaidAndTheMetersAddUpToTheDamageDealt) {
    const Record first = RecordOf(Fight(11, 20));
    const CRaidManager& again = Fight(11, 20);
    const Record second = RecordOf(again);
    EXPECT_EQ(first, second);

    EXPECT_GT(first.blows[0], 0);
    EXPECT_EQ(first.blows[1], 0) << "an empty place has no member";
    EXPECT_GT(first.damage[3], 0);
    // Place 1 is left out because it is empty; the pet has a meter of its own and belongs to the
    // total.
    const double dealt = first.damage[0] + first.damage[2] + first.damage[3] + first.pet;
    EXPECT_EQ(again.meters.playerAllDamage, dealt);
    EXPECT_LE(first.bossHp, Stage().enemyHp - dealt) << "reflections take health too, unmetered";
    EXPECT_LT(first.hp[0], members[0]->currentPlayerInfo.startHp) << "the boss struck back";
}

TEST_F(RaidFight, AStoredHealthOfNothingIsAClearOnTheFirstFrameAndAWipeIsALossThatKeepsIt) {
    user().raidData.currentEnemyHp = 0;
    const CRaidManager& cleared = Fight(3, 1);
    ASSERT_TRUE(cleared.outcome());
    EXPECT_TRUE(cleared.outcome()->isClear);
    EXPECT_EQ(cleared.outcome()->clearTotalSeconds, 0);

    // Zero health and a party of none make both endings true at once, so the outcome shows which
    // one takes precedence.
    user().raidData.currentEnemyHp = 0;
    user().raidCharacterOrderData.liRaidChracterOrder = {"-1", "-1", "-1", "-1"};
    const CRaidManager& nobody = Fight(3, 1);
    ASSERT_TRUE(nobody.outcome());
    EXPECT_FALSE(nobody.outcome()->isClear) << "a party of none is wiped out before the boss counts";
    EXPECT_EQ(nobody.outcome()->remainEnemyHp, 0);
}

TEST_F(RaidFight, ASwiftMemberLandsEveryBlowOfAFrameThatSpansSeveralSwings) {
    // No step has run yet, so the speed and the defense below are in place before the first swing.
    CRaidManager& manager = Fight(5, 0);
    Player_Raid& leader = *members[0];
    const RigClip& swing = leader.figure.rig.Clip("Attack1_Sword");
    // A swing can strike more than once: its blows are the clip's events named "Attack". The check
    // that follows matters, since with none the expected count and the tolerance would both be
    // zero and the test would prove nothing.
    const auto blowsPerSwing = std::ranges::count(swing.events, std::string("Attack"), &AnimationClip::Event::name);
    ASSERT_GT(blowsPerSwing, 0);
    // About three swings a frame: the top of the party's speed, with a force skill running.
    const float speed = static_cast<float>(swing.length * 3 * kStepsPerSecond);
    // For a clip of 0.5 s the speed is 0.5 x 3 x 60 = 90, so a swing lasts 1/180 s and three fit
    // into one frame.
    manager.party.liCharacterStatuses[0].attackSpeed = speed;
    manager.party.liCharacterStatuses[0].defense = 1e12f; // Standing through the boss's blows, a point each.
    leader.SetAttack();
    // Taken after SetAttack, so that only blows of the counted frames enter the difference.
    const int before = leader.blowsStruck;
    constexpr int kFrames = 30;
    Step(kFrames);
    const double expected = kFrames * 3.0 * static_cast<double>(blowsPerSwing);
    // Swings need not begin or end with the counted frames, so two swings' worth of blows may be
    // missing or extra. With one blow a swing, 90 are expected and 88 to 92 pass.
    EXPECT_NEAR(leader.blowsStruck - before, expected, 2 * blowsPerSwing);
}

TEST_F(RaidFight, AMembersBlowsSlashAndAnEmptyPlaceNever) {
    Fight(6, 0);
    // Effects sit in slots and are switched on and off; a member is slashing while any slot of
    // either attack is active.
    const auto slashing = [this](int position) {
        const SwingEffects& slashes = members[position]->swingEffects;
        return std::ranges::any_of(slashes.attack1Effects.Slots(), &AttackEffect::IsActiveSelf) ||
               std::ranges::any_of(slashes.attack2Effects.Slots(), &AttackEffect::IsActiveSelf);
    };
    bool seen = false;
    // Looks after every step, for up to a second, because an effect may be over again before the
    // second ends.
    for (int step = 0; step < kStepsPerSecond && !seen; ++step) {
        Step();
        seen = slashing(0);
    }
    EXPECT_TRUE(seen);
    EXPECT_FALSE(slashing(1)) << "an empty place";
}

TEST_F(RaidFight, AMembersBlowShowsHowHisElementFaredAgainstTheBosssAsOnTheStage) {
    struct Case {
        const char* member;
        const char* boss;
        const char* word;
    };
    // The first name is the member's element, the second the boss's. A member without an element
    // draws.
    const Case cases[] = {{"Rock", "Scissors", "Win_Text"},
                          {"Rock", "Rock", "Draw_Text"},
                          {"Rock", "Paper", "Lose_Text"},
                          {"None", "Paper", "Draw_Text"}};
    for (const Case& each : cases) {
        // A new fight for each case keeps the word of the previous blow out of the search.
        CRaidManager& manager = Fight(4, 0);
        boss->enemyInfo.attribute = each.boss;
        // The last argument is the striker's place. Using 2 and not 0 lets the test tell the
        // striker from the leader.
        manager.ApplyAttackPlayerToMonster(each.member, {}, false, 1, "Sword", 2);
        // Gives the sprite of the first active word over that place, or an empty text if none is
        // active.
        const auto shown = [this](int position) {
            const std::vector<Burst*>& words = members[position]->attributeResultSprites.Slots();
            const auto word = std::ranges::find_if(words, &Burst::IsActiveSelf);
            return word == words.end() ? std::string() : (*word)->Sprite();
        };
        EXPECT_EQ(shown(2), CSpriteManager::GetLocaleSprites(each.word)) << each.member << " on " << each.boss;
        EXPECT_EQ(shown(0), "") << "only on the striker";
    }
}

TEST_F(RaidFight, LifeStealHealsTheStrikerUpToHisStartAndShowsTheAmountOverHim) {
    struct Case {
        float rate;
        int64_t wound;
        int64_t healed;
        const char* number; ///< Over the striker; none for a steal of nothing.
    };
    // A rate of 7 steals 7 from this blow. With a wound of 100 the whole 7 is healed; with a wound
    // of 3 the health stops at its start, 3 higher, while the number still shows the 7 that were
    // stolen. A rate of 0 heals nothing and shows no number.
    const Case cases[] = {{7, 100, 7, "7"}, {7, 3, 3, "7"}, {0, 100, 0, nullptr}};
    for (const Case& each : cases) {
        CRaidManager& manager = Fight(4, 0);
        Player_Raid& leader = *members[0];
        manager.party.liCharacterStatuses[0].hpAbsorptionRate = each.rate;
        CurrentPlayerInfo& info = leader.currentPlayerInfo;
        // The wound is set by hand after the fight is built, so the blow below is the only thing
        // that moves the health.
        info.currentHp = info.startHp - each.wound;
        manager.ApplyAttackPlayerToMonster("None", {}, false, 1, "Sword", 0);
        EXPECT_EQ(info.currentHp, info.startHp - each.wound + each.healed) << each.rate << " " << each.wound;
        const std::vector<DamageNumber*>& numbers = leader.damageText.damageTexts.Slots();
        const auto shown = std::ranges::find_if(numbers, &DamageNumber::IsActiveSelf);
        if (each.number) {
            ASSERT_NE(shown, numbers.end());
            EXPECT_EQ((*shown)->Text(), each.number);
        } else {
            EXPECT_EQ(shown, numbers.end());
        }
    }
}

} // namespace
} // namespace varnok
