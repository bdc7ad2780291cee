#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/WeaponTypes.h"

namespace varnok {

/// A costume, owned or not.
struct CostumeData {
    bool operator==(const CostumeData&) const = default;

    int costumeId = 0;
    int rewardAdsCount = 0; ///< Adverts watched toward its price.
    bool isPurchase = false;
    std::string equipmentState = kNotEquipped; ///< The weapon style that wears it.
    float potentialValue = 0;                  ///< 0 until it is rolled.
    bool isPotentialLock = false;
};

/// The step reached in a costume set.
struct CostumeSetData {
    bool operator==(const CostumeSetData&) const = default;

    int costumeSetId = 0;
    int purchaseSetNumber = 2; ///< The next step to buy. The first bonus is that of two pieces.
};

/// A pet, owned or not.
struct PetData {
    static constexpr int KeyPetDusty = 1000;
    static constexpr int KeyPetToto = 2000;
    static constexpr int KeyPetPanda = 3000;
    static constexpr int KeyPetMiho = 4000;

    bool operator==(const PetData&) const = default;

    int petId = 0;
    int petLevel = 1;
    bool isPurchase = false;
};

/// Whether a story scene was seen.
struct CutSceneData {
    bool operator==(const CutSceneData&) const = default;

    std::string cutSceneId;
    bool isCheck = false;
};

/// A title, earned or not.
struct VarnokTitleData {
    bool operator==(const VarnokTitleData&) const = default;

    int varnokTitleId = 0;
    bool isEquipState = false;
    bool isOpen = false;
    bool isFirstGain = false; ///< Earned and not yet looked at.
};

/// The level of a legacy.
struct VarnokLegacyData {
    bool operator==(const VarnokLegacyData&) const = default;

    int varnokLegacyId = 0;
    int varnokLegacyLevel = 0; ///< 0 until it is drawn.
};

/// The counters by which the prices of legacy draws rise.
struct VarnokLegacyUserData {
    /// Only "Gold" and "TrainingPoint" have a counter.
    void AddStep(std::string_view priceType, int steps) {
        if (priceType == "Gold") {
            goldStep += steps;
        } else if (priceType == "TrainingPoint") {
            trainingPointStep += steps;
        }
    }

    bool operator==(const VarnokLegacyUserData&) const = default;

    int goldStep = 0;
    int trainingPointStep = 0;
};

/// The slots of one group of the collection book.
struct CollectionData {
    bool operator==(const CollectionData&) const = default;

    int collectionGroupId = 0;
    std::vector<int> liInsertCounts{}; ///< 1 for a slot that is filled.
};

} // namespace varnok
