#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace varnok {

/// A costume: its look, its price, its bonus and its potential.
struct CostumeTable {
    /// Head, body, left hand, right hand, left leg, right leg.
    static constexpr size_t kWornParts = 6;

    int costumeId = 0;
    std::string costumeTitleId;
    std::string costumePortraitId;
    std::string costumeSubPortraitId;
    std::string costumeSetTitleId;
    int costumeSetId = 0;
    std::array<std::string, kWornParts> liResourceNames;
    std::array<int, kWornParts> liResourceSortingIndex{};
    std::string resName_Head_Skill;
    std::string priceType;
    int priceValue = 0; ///< A number of adverts when the price is "Reward_Ads".
    std::string priceDescId;
    std::string priceCategory;
    std::string passiveSkillId;
    int passiveSkillValue = 0;
    std::string passiveSkillDesc;
    int sortingIndex = 0;
    std::string potential_PriceType;
    int potential_PriceValue = 0;
    int potential_RePriceValue = 0;
    int potential_DataRound = 0;
    std::string potential_PassiveSkillId;
    int potential_PassiveSkill_MinValue = 0;
    int potential_PassiveSkill_MaxValue = 0;
    std::string potential_PassiveSkillDesc;
    bool isPotential_PassiveSkill_MarkPercent = false;
    std::vector<int> potentialRatePercent_Original;         ///< The chance of each value band.
    std::vector<int> liPotential_PassiveSkill_RatePercents; ///< The chance of each value band or a higher one.
    float potential_PassiveSkill_ValueGap = 0;              ///< The width of a value band.
    std::string costumeType;
    std::string costumeWearWeaponResName;
};

/// A step of a costume set that the player can buy.
struct CostumeSet_PassiveSkills {
    int passiveSkillStep = 0;
    std::string passiveSkillId;
    int passiveSkillValue = 0;
    std::string priceType;
    int priceValue = 0;
};

/// A set of costumes, gathered from one chart row a step.
struct CostumeSetTable {
    int costumeSetId = 0;
    std::string costumeSetTitleId;
    std::vector<int> liCostumeIds;
    std::vector<CostumeSet_PassiveSkills> liCostumeSetPassiveSkills;
    int sortingIndex = 0;
};

/// The three skills of a pet at one level.
struct PetSkillTypes {
    static constexpr size_t kSkills = 3;

    std::array<float, kSkills> liPetSkillValues{};
    std::array<float, kSkills> liPetSkillCooldowns{};
    std::array<std::string, kSkills> liPetSkillDescriptions;
};

/// One level of a pet.
struct PetTable {
    int petId = 0;
    std::string petNameTitleId;
    int petLevel = 0;
    int petUnlockStage = 0;
    std::string priceType; ///< Of reaching this level.
    int priceValue = 0;
    std::string petCutSceneId;
    PetSkillTypes petSkillTypes;
};

/// A title, its condition and its bonus.
struct VarnokTitleTable {
    int varnokTitleId = 0;
    std::string varnokTitleResName;
    std::string varnokTitleDesc;
    std::string varnokTitleType;
    bool isDataInheritance = false; ///< The description is a format that takes the player's current count.
    int64_t varnokTitleObjectId = 0;
    int varnokTitleObjectValue = 0;
    std::string passiveId;
    int passiveValue = 0;
    int sortingIndex = 0;
};

/// A link of the chain of progress missions.
struct VarnokMissionTable {
    std::string missionTitleDescId;
    std::string missionExplainDescId; ///< Also names the content whose progress completes the mission.
    std::string missionType;
    int missionNumber = 0;
    std::string rewardType;
    int rewardValue = 0; ///< An equipment id when the reward is "Equipment".
    std::string contentsType;
    int sortingIndex = 0;
};

/// The pages of a story scene.
struct CutSceneTable {
    std::string cutSceneId;
    std::vector<std::string> liCutSceneResNames;
    std::string cutSceneFadeType;
    std::string cutScenePreviewResName;
    std::string cutSceneDescId;
    int sortingIndex = 0;
};

} // namespace varnok
