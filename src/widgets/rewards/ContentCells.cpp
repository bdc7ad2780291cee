/*
 * Turns a received thing into a cell on the screen. SpawnContent visits the variant, overload
 * resolution picks the SpawnCell for the record it holds, and that overload looks up the sprite
 * and text it needs. SpawnFilled then makes the concrete cell, fills it and returns it as a
 * ContentBase.
 */
#include "widgets/rewards/ContentCells.h"

#include "core/CSpriteManager.h"
#include "core/define/Grades.h"
#include "core/define/Numbers.h"
#include "data/CDataManager.h"

namespace varnok {
namespace {

// SetContent is not virtual and its parameters differ by cell, so it has to be called here, while
// the concrete type is still known.
template <class Cell, class... Content>
ContentBase& SpawnFilled(const Node& parent, const Content&... content) {
    Cell& cell = Spawn<Cell>(parent);
    cell.SetContent(content...);
    return cell;
}

ContentBase& SpawnCell(const Node& parent, const CoinGain& coin) {
    return SpawnFilled<CoinContent>(parent, CSpriteManager::GetDynamicSprites(coin.contentCoinType),
                                    Define::GetThousandCutValue(coin.contentCoinValue));
}

ContentBase& SpawnCell(const Node& parent, const ItemData& item) {
    const std::string& picture = CDataManager::dicEquipmentNameTable.At(item.itemId).resourceName;
    // The table gives a list of rows for an item and the rarity is read from the first, so that
    // list must not be empty.
    const int minGrade = CDataManager::dicEquipmentStatTable.At(item.itemId).front().minGrade;
    return SpawnFilled<ItemContent>(parent, CSpriteManager::GetDynamicSprites(picture), 1, item.grade, minGrade);
}

ContentBase& SpawnCell(const Node& parent, const PetData& pet) {
    // One id serves twice: as the name of the sprite and as the key of the localized name.
    const std::string& nameId = CDataManager::dicPetTable.At(pet.petId).front().petNameTitleId;
    return SpawnFilled<PetContent>(parent, CSpriteManager::GetDynamicSprites(nameId),
                                   CDataManager::GetStrTableLocale(nameId));
}

ContentBase& SpawnCell(const Node& parent, const CostumeData& costume) {
    const CostumeTable& row = CDataManager::dicCostumeTable.At(costume.costumeId);
    return SpawnFilled<CostumeContent>(parent, CSpriteManager::GetCostumeSprites(row.costumeSetTitleId),
                                       CDataManager::GetStrTableLocale(row.costumeTitleId));
}

ContentBase& SpawnCell(const Node& parent, const VarnokTitleData& title) {
    const VarnokTitleTable& row = CDataManager::dicVarnokTitleTable.At(title.varnokTitleId);
    return SpawnFilled<VarnokTitleContent>(parent, CSpriteManager::GetVarnokTitleSprites(row.varnokTitleResName));
}

} // namespace

void CaptionedContent::SetContent(std::string_view contentSprite, std::string_view contentName) {
    contentImage.SetSprite(contentSprite);
    contentText.SetText(contentName);
}

void ItemContent::SetContent(std::string_view itemSprite, int /*itemLevel*/, int itemGrade, int itemMinGrade) {
    constexpr int kPlainFrame = -1;
    itemMinGradeImage.SetSprite(Define::GetGradeBg(itemMinGrade, kPlainFrame));
    contentImage.SetSprite(itemSprite);
    mingradeStarView->SetStar(itemGrade);
}

ContentBase& SpawnContent(const Node& parent, const ContentInfo& content) {
    // The generic lambda is compiled for every alternative of the variant, so a new kind of
    // content without a SpawnCell overload fails to compile.
    const auto spawn = [&](const auto& record) -> ContentBase& { return SpawnCell(parent, record); };
    return std::visit(spawn, content.contentDataBase);
}

} // namespace varnok
