/*
 * Runs the legacy draw screen: a tab picks the type, and the list, prices and chances are all
 * built from that type. A purchase checks price and level limits, draws, shows the result panel
 * and then refills the list behind it. Rows are pooled and refilled from the user's data, so a
 * change to that data shows only after another `UpdateLegacy()`. A second purchase from the result
 * panel has to wait for a short routine to unlock it.
 */
#include "collections/VarnokLegacyPopup.h"

#include <algorithm>

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/define/Colors.h"
#include "core/define/Grades.h"
#include "core/define/Names.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "rules/collections/LegacyRules.h"
#include "rules/stats/Calculator_Common.h"
#include "state/UserData.h"

namespace varnok {
namespace {

// From this minimum grade a drawn legacy glows, and above it shines.
constexpr int kFirstGlowingGrade = 2;

const VarnokLegacyStatTable& StatOf(int legacyId) {
    return CDataManager::dicVarnokLegacyStatTable.At(legacyId);
}

/// The legacies of a type, in the order in which they are shown.
std::vector<int> ListLegacies(std::string_view legacyType) {
    // Collected first and sorted after, because the table's own order need not be the display
    // order. The stable sort leaves legacies with equal `sortingIndex` in table order.
    std::vector<int> ids;
    for (const auto& [id, row] : CDataManager::dicVarnokLegacyStatTable) {
        if (row.legacyTypeId == legacyType) {
            ids.push_back(id);
        }
    }
    std::ranges::stable_sort(ids, {}, [](int id) { return StatOf(id).sortingIndex; });
    return ids;
}

std::string PassiveText(const VarnokLegacyData& legacy) {
    const VarnokLegacyStatTable& row = StatOf(legacy.varnokLegacyId);
    return Format(CDataManager::GetStrTableLocale(row.passiveSkillId),
                  Calculator_Common::GetVarnokLegacyPassiveValue_One(legacy));
}

// Keeps a pool of rows that grows but never shrinks. After a batch of 30, a batch of 10 spawns
// nothing, shows rows 0 to 9 and hides rows 10 to 29. Callers then fill just the first `count`
// rows; the hidden ones keep their old content.
template <class Row>
void Grow(std::vector<Row*>& rows, const List& list, size_t count) {
    while (rows.size() < count) {
        rows.push_back(&Spawn<Row>(list.Content()));
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->Root().SetActive(i < count);
    }
}

} // namespace

void VarnokLegacyInfo::SetVarnokLegacyInfo(const VarnokLegacyData& legacy,
                                           std::function<void(const std::string&, const Node&)> onClickExplain) {
    legacyId = legacy.varnokLegacyId;
    actOnClickExplain = std::move(onClickExplain);
    const VarnokLegacyStatTable& row = StatOf(legacy.varnokLegacyId);
    // Level 0 means not yet drawn: the row gets the inactive background and its mark is tinted in
    // the legacy's colour. From level 1 the colour moves to the background and the mark turns
    // white.
    const bool isDrawn = legacy.varnokLegacyLevel >= 1;
    Root().SetString("background", isDrawn ? row.markImageColor : "Legacy_Inactive");
    markImage.SetSprite(row.markImageName);
    markImage.SetColor(isDrawn ? Color::Rgb(0xFFFFFF) : Define::GetLegacyColor(row.markImageColor));
    nameText.SetText(Format("{0} [{1}]", CDataManager::GetStrTableLocale(row.legacyName),
                            Define::GetThousandCutValue(legacy.varnokLegacyLevel)));
    nameText.SetColor(Define::GetGradeColor(row.legacyMingrade));
    passiveText.SetText(PassiveText(legacy));
}

// The text is built at the tap from the user's current data, looked up by id, so the row keeps no
// reference to the data it was filled from.
void VarnokLegacyInfo::OnClickLegacyExplain() {
    if (actOnClickExplain) {
        actOnClickExplain(PassiveText(CDataManager::userData().dicVarnokLegacyData.At(legacyId)), explainAnchor);
    }
}

void VarnokLegacyGainInfo::SetVarnokLegacyInfo(const VarnokLegacyData& legacy) {
    const VarnokLegacyStatTable& row = StatOf(legacy.varnokLegacyId);
    frameImage.SetSprite(Define::GetGradeBg(row.legacyMingrade, -1));
    backgroundImage.SetSprite(row.markImageColor);
    markImage.SetSprite(row.markImageName);
    markImage.SetColor(Color::Rgb(0xFFFFFF));
    nameText.SetText(CDataManager::GetStrTableLocale(row.legacyName));
    nameText.SetColor(Define::GetGradeColor(row.legacyMingrade));
    // The two effects exclude each other: grade 2 turns on the first, grade 3 and up the second,
    // and grades below 2 neither.
    effect_Basic.SetActive(row.legacyMingrade == kFirstGlowingGrade);
    effect_MingradeUp.SetActive(row.legacyMingrade > kFirstGlowingGrade);
}

void VarnokLegacyGachaRateInfo::SetGachaRateInfo(int legacyId) {
    const VarnokLegacyStatTable& row = StatOf(legacyId);
    nameText.SetText(CDataManager::GetStrTableLocale(row.legacyName));
    nameText.SetColor(Define::GetGradeColor(row.legacyMingrade));
    // The chance shown is the chart's, not the weights of the draw, and it stays as legacies top out.
    rateText.SetText(Format("{0}%", row.gachaRate));
}

void VarnokLegacyPopup::SetVarnokLegacyPopup() {
    // Bounded by the bound buttons as well as by the constant list, so a layout with fewer or more
    // buttons cannot index past either. The index is captured by value because each handler runs
    // long after the loop.
    for (size_t i = 0; i < legacyTypeButtons.size() && i < std::size(kLegacyTypes); ++i) {
        legacyTypeButtons[i].OnClick([this, i] { OnClickLegacyType(i); });
    }
    for (size_t i = 0; i < repurchaseButtons.size() && i < std::size(kLegacyBatches); ++i) {
        repurchaseButtons[i].OnClick([this, i] { OnClickRepurchase(kLegacyBatches[i]); });
    }
    gameBasicCoins->UpdateGameBasicCoins(true, false, false, false);
    UpdateLegacy();
}

const VarnokLegacyTypeTable& VarnokLegacyPopup::CurrentType() const {
    return CDataManager::dicVarnokLegacyTypeTable.At(kLegacyTypes[currentTypeIndex]);
}

void VarnokLegacyPopup::OnClickLegacyType(size_t typeIndex) {
    if (typeIndex == currentTypeIndex) {
        return;
    }
    currentTypeIndex = typeIndex;
    UpdateLegacy();
    // Ends the bubble's timer, since the row that it explained now shows a legacy of another type.
    explainTween.Complete();
}

// Ignored while the result panel is open; from there a purchase goes through `OnClickRepurchase`,
// which has the wait.
void VarnokLegacyPopup::OnClickPurchase(int gachaCount) {
    if (!gainRoot.IsActiveSelf()) {
        PurchaseInner(gachaCount);
    }
}

void VarnokLegacyPopup::OnClickRepurchase(int gachaCount) {
    if (isPossibleRepurchase) {
        PurchaseInner(gachaCount);
    }
}

// Both refusals are tested before anything is bought, price first, so a player who fails both sees
// the price message alone. The refill comes after the draw, because levels and prices are read
// from the data that the draw has changed.
void VarnokLegacyPopup::PurchaseInner(int gachaCount) {
    UserData& user = CDataManager::userData();
    const VarnokLegacyTypeTable& type = CurrentType();
    if (const std::optional<Refusal> lack = FindLegacyPriceRefusal(user, type, gachaCount)) {
        ShowToast(lack->GetMessage());
        return;
    }
    if (const std::optional<Refusal> refusal = FindLegacyLevelRefusal(user, type, gachaCount)) {
        ShowToast(refusal->GetMessage());
        return;
    }
    const LegacyBatch batch = PurchaseLegacies(user, type, gachaCount);
    OpenGainPanel(batch.drawn);
    UpdateLegacy();
    // The coin bar keeps what it showed, as it always has in this screen.
}

void VarnokLegacyPopup::UpdateLegacy() {
    for (size_t i = 0; i < legacyTypeButtons.size(); ++i) {
        legacyTypeButtons[i].SetSelected(i == currentTypeIndex);
    }
    const std::vector<int> ids = ListLegacies(CurrentType().legacyTypeId);
    Grow(legacyInfos, legacyRoot, ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        legacyInfos[i]->SetVarnokLegacyInfo(
            CDataManager::userData().dicVarnokLegacyData.At(ids[i]),
            [this](const std::string& text, const Node& anchor) { UpdateLegacyDetailExplain(text, anchor); });
    }
    UpdateLegacyPrices();
}

void VarnokLegacyPopup::UpdateLegacyPrices() {
    const VarnokLegacyTypeTable& type = CurrentType();
    // Asks for the price of the whole batch rather than multiplying the price of one, since a
    // type's price may rise from draw to draw.
    const auto price = [&](int count) {
        return Define::GetThousandCutValue(GetLegacyBatchPrice(CDataManager::userData(), type, count));
    };
    for (const Button* button : {&purchaseOneButton, &purchaseTenButton}) {
        button->SetString("coin", type.priceType);
    }
    purchaseOneButton.SetString("price", price(1));
    purchaseTenButton.SetString("price", price(10));
    for (size_t i = 0; i < repurchaseButtons.size() && i < std::size(kLegacyBatches); ++i) {
        const int count = kLegacyBatches[i];
        repurchaseButtons[i].SetString("coin", type.priceType);
        repurchaseButtons[i].SetString("price", price(count));
        // A fixed price sells no batch of thirty or a hundred.
        repurchaseButtons[i].SetActive(count <= 10 || HasRisingPrice(type));
    }
}

void VarnokLegacyPopup::UpdateLegacyDetailExplain(const std::string& text, const Node& rootTransform) {
    // Finishing the earlier tween first keeps its callback from hiding the new bubble partway
    // through its two seconds.
    explainTween.Complete();
    // A scale that stays at 1: the tween only times the bubble.
    explainTween = tween::Scale(*this, legacyExplain, {1, 1}, kExplainSeconds).OnComplete([this] {
        legacyExplain.SetActive(false);
    });
    legacyExplainText.SetText(text);
    // The bubble takes the place of the row under the tapped one, or of the row over it at the foot of the list.
    const Rect row = rootTransform.Bounds();
    const Rect list = legacyRoot.Bounds();
    Vec2 place{row.position.x, row.position.y + row.size.y + kExplainGap};
    // The bubble is as tall as the row, so the test is whether a full row still fits underneath.
    // With a row at y 100, height 50 and gap 6, the bubble would span 156 to 206. A list ending at
    // 300 has room; one ending at 200 does not, and the bubble goes to 100 - 6 - 50 = 44.
    const bool isBelow = place.y + row.size.y <= list.position.y + list.size.y;
    if (!isBelow) {
        place.y = row.position.y - kExplainGap - row.size.y;
    }
    legacyExplain.SetFlag("pointsUp", isBelow);
    legacyExplain.SetSize(row.size);
    // `place` is in the coordinates of `Bounds()`, while `SetPosition` takes the node's own
    // offset. The difference between the two is the node's base place: with bounds at 300 and an
    // offset of 20 it is 280, so a target of 400 needs an offset of 120.
    const Vec2 layoutPlace = legacyExplain.Bounds().position - legacyExplain.Position();
    legacyExplain.SetPosition(place - layoutPlace);
    legacyExplain.SetScale({1, 1});
    legacyExplain.SetActive(true);
}

void VarnokLegacyPopup::OpenGainPanel(const std::vector<int>& drawn) {
    gainRoot.SetActive(true);
    // Locked again at each opening, so that repeated taps on a repurchase button cannot buy
    // another batch at once; `AllowRepurchase` lifts the lock.
    isPossibleRepurchase = false;
    Root().SetFlag("wideGrid", drawn.size() > 10);
    Root().SetNumber("gainCount", static_cast<double>(drawn.size()));
    Grow(gainInfos, gainGrid, drawn.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        // One tile for each entry of `drawn`, so a legacy drawn twice appears twice. The tile
        // reads the legacy's data as it stands after the whole batch.
        gainInfos[i]->SetVarnokLegacyInfo(CDataManager::userData().dicVarnokLegacyData.At(drawn[i]));
    }
    PlaySound(eSound::Main_Gacha_Open);
    Start(AllowRepurchase());
}

Routine VarnokLegacyPopup::AllowRepurchase() {
    co_await Seconds(kRepurchaseWaitSeconds);
    isPossibleRepurchase = true;
}

// Uses the same listing as the main screen, so the chances follow the order of the legacies there.
void VarnokLegacyPopup::OpenRatePanel() {
    const std::vector<int> ids = ListLegacies(CurrentType().legacyTypeId);
    Grow(rateInfos, rateList, ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        rateInfos[i]->SetGachaRateInfo(ids[i]);
    }
    rateRoot.SetActive(true);
}

// One press closes one layer, the rate panel before the result panel. False means that neither was
// open and leaves the press to the caller.
bool VarnokLegacyPopup::OnBackButton() {
    if (rateRoot.IsActiveSelf()) {
        rateRoot.SetActive(false);
        return true;
    }
    if (gainRoot.IsActiveSelf()) {
        gainRoot.SetActive(false);
        return true;
    }
    return false;
}

void VarnokLegacyPopup::OnClickClose() {
    // Purchases here do not refresh the coin display, so it is brought up to date on the way out.
    CPopupManager::Instance().UpdateGameBasicCoins();
    CPopupBase::OnClickClose();
}

} // namespace varnok
