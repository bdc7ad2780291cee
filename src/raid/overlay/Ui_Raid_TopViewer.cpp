/*
 * Draws the boss's element and the repeat count, and runs the box that warns of a change of
 * element. Opening the box starts a routine that rewrites its text frame by frame; the routine
 * only counts, so the box stays up until it is closed by a call with false.
 */
#include "raid/overlay/Ui_Raid_TopViewer.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "core/CSpriteManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Time.h"

namespace varnok {

void Ui_Raid_TopViewer::SetTopViewer(std::string_view attribute, int raidStageBattleCount) {
    UpdateEnemyAttribute(attribute);
    attributeChangeRoot.SetActive(false);
    // The attempts in a row count this one; the counter shows those before it.
    stageRepeatCountText.SetText(std::to_string(std::max(raidStageBattleCount - 1, 0)));
}

void Ui_Raid_TopViewer::UpdateEnemyAttribute(std::string_view attribute) {
    monsterAttributeImage.SetSprite(CSpriteManager::GetDynamicSprites(attribute));
}

void Ui_Raid_TopViewer::UpdateEnemyAttributeChangeTime(bool isOpen) {
    if (isOpen) {
        Start(CountDownAsync());
    }
    attributeChangeRoot.SetActive(isOpen);
}

// The first text has no number and stands until a later frame writes one.
Routine Ui_Raid_TopViewer::CountDownAsync() {
    float remain = kAttributeChangeSeconds;
    attributeChangeRemainTime.SetText(CDataManager::GetStrExTableLocale(TextId::RaidElementChangeSoon));
    while (true) {
        co_await NextFrame();
        remain -= Time::DeltaTime();
        if (remain <= 0) {
            co_return;
        }
        // Seconds are rounded up, so 4.98 reads 5. A frame that lands exactly on 4.0 leaves the 5
        // standing, and the next one, at 3.98, writes 4.
        if (remain != std::floor(remain)) {
            attributeChangeRemainTime.SetText(Format(CDataManager::GetStrExTableLocale(TextId::RaidElementChangeIn),
                                                     static_cast<int>(std::ceil(remain))));
        }
    }
}

} // namespace varnok
