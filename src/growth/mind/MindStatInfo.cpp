/*
 * Shows one mind's level, value and prices, and turns a press into a purchase. Setup binds the row
 * to the live record in the user data, so later redraws read the current level without being
 * passed it. SetValueInfo draws what changes with this mind's own level; UpdateMindLevelUpState
 * draws what a purchase elsewhere may change too, and the popup calls it for every row.
 */
#include "growth/mind/MindStatInfo.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "growth/mind/MindCenterPopup.h"
#include "rules/stats/Calculator_Common.h"

namespace varnok {
namespace {

const std::string& NameOf(const MindTable& row) {
    return CDataManager::GetStrTableLocale(row.mindName_TitleId);
}

} // namespace

void MindStatInfo::SetMindStatInfo(MindStatData& record, MindTraining& visit) {
    mindStatData = &record;
    mindTable = &CDataManager::dicMindTable.At(record.mindStatId);
    training = &visit;

    mindImage.SetSprite(Format("{0}_{1}", mindTable->passiveSkill_Id, record.mindStatId));
    passiveTitleText.SetText(CDataManager::GetStrTableLocale(mindTable->mindName_Desc));
    // The text is written only here; a lock that opens later just hides it. An unlocked mind may
    // have no prerequisite to look up.
    if (IsMindLocked(record)) {
        unlockRoot.SetText(Format(CDataManager::GetStrExTableLocale(TextId::TrainFirst),
                                  NameOf(CDataManager::dicMindTable.At(mindTable->unlockInfluenceMindId)),
                                  mindTable->unlockInfluenceMindLevel));
    }
    mindTraningRoot->SetStepButtons(StepWindow::FromLastPress, [this](int mulValue) { OnClickTraining(mulValue); });
    SetValueInfo();
    UpdateMindLevelUpState();
}

void MindStatInfo::SetValueInfo() {
    const int level = mindStatData->mindLevel;
    const int cap = mindTable->maxTraningCount;
    const float getPassiveValue = Calculator_Common::GetMindStatValue_All(*mindStatData, level);
    passiveValueText.SetText(Define::GetThousandCutValue_FourCut(getPassiveValue) + (mindTable->isPercent ? "%" : ""));
    nameText.SetRichText(Format("{0} <size=30>({1}/{2})</size>", NameOf(*mindTable), Define::GetThousandCutValue(level),
                                Define::GetThousandCutValue(cap)));
    levelText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::LevelNumber), level));
    // The casts matter: integer division would give 0 below the cap, while 25 of 100 should fill
    // 0.25.
    levelBar.SetFill(static_cast<float>(level) / static_cast<float>(cap));
}

void MindStatInfo::UpdateMindLevelUpState() {
    const bool isLocked = IsMindLocked(*mindStatData);
    const bool isAtCap = mindStatData->mindLevel >= mindTable->maxTraningCount;
    // Just one of the three shows at a time, and the lock wins over the cap.
    unlockRoot.SetActive(isLocked);
    upgradeMaxRoot.SetActive(isAtCap && !isLocked);
    mindTraningRoot->SetActive(!isAtCap && !isLocked);

    mindTraningRoot->ShowPrices([this](int mulValue) { return GetMindTrainingPrice(*mindStatData, mulValue); });
    if (!IsPossibleTrainingForGuide(*mindStatData)) {
        mindTraningRoot->GreySingleStep();
    }
}

void MindStatInfo::OnClickTraining(int mulValue) {
    if (training->Train(*mindStatData, mulValue)) {
        PlaySound(eSound::Main_Mind_Training);
        mindTraningRoot->CountPurchase();
        SetValueInfo();
        // Other rows need redrawing too: they pay from the same points, and this level may unlock
        // another mind.
        MindCenterPopup::actUpdateMindLevelState();
    }
    CPopupManager::Instance().UpdateGameBasicCoins();
}

} // namespace varnok
