/*
 * Lets the player pick materials from the bag's grid and merge them into a result that is drawn at
 * random or chosen. The picks live in three places that must agree: liCompositeItemDatas, the
 * material cells and the isSelectedMaterialItem flags of the grid. A press of the compose button
 * runs a check, the DirectComposite animation and the same check again, then DoRandomComposite or
 * DoSelectComposite. The button is disabled when the animation starts, so each way out from there
 * has to enable it again.
 */
#include "items/forge/CompositePopup.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/define/Grades.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "data/rows/EquipmentTables.h"
#include "data/rows/GachaTables.h"
#include "engine/Tween.h"
#include "state/GachaBoxes.h"
#include "state/UserData.h"
#include "widgets/draws/ItemGachaOpenPopup.h"
#include "widgets/draws/SelectedGachaPopup.h"

namespace varnok {
namespace {

constexpr float kSlotFlySeconds = 0.1f;
constexpr float kSlotFlyStagger = 0.05f;
constexpr float kMergeSeconds = 1;
constexpr float kMergeScale = 5;
constexpr float kRefusalToastSeconds = 0.7f;
constexpr std::string_view kEmptyFrame = "Item_Slot_None";

// An item without a base row counts as rarity 0.
int RarityOf(const ItemData& item) {
    const EquipmentStatTable* base = item.FindBaseTable();
    return base ? base->minGrade : 0;
}

} // namespace

void ItemMaterialSlot::SetSlot(const ItemPtr& item, std::function<void(const ItemPtr&)> clear) {
    isInsertedMaterialState = true;
    itemData = item;
    actMaterialClear = std::move(clear);
    itemMinGradeBgImage.SetSprite(Define::GetGradeBg(RarityOf(*item), item->grade));
    const EquimentNameTable* name = CDataManager::dicEquipmentNameTable.Find(item->itemId);
    itemImage.SetSprite(name ? name->resourceName : "None");
    itemLevelText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::LevelNumber), item->itemLevel));
    mingradeStarView->SetStar(item->grade);
}

// itemData keeps its old value, so only IsFilled tells whether the cell is in use. ClearSlot
// depends on this: the item it receives may be a reference to this very itemData, and it still
// uses it after the cell is cleared.
void ItemMaterialSlot::Clear() {
    itemMinGradeBgImage.SetSprite(kEmptyFrame);
    itemLevelText.SetText("");
    itemImage.SetSprite("None");
    mingradeStarView->Clear();
    isInsertedMaterialState = false;
}

void ItemMaterialSlot::OnClickClear() {
    if (isInsertedMaterialState && actMaterialClear) {
        actMaterialClear(itemData);
    }
}

// Counts upwards until a node is missing, so the names must run without a gap: with materialSlot0,
// materialSlot1 and materialSlot3, only two cells are bound.
std::vector<Child<ItemMaterialSlot>> CompositePopup::BindSlots(Widget* popup) {
    std::vector<Child<ItemMaterialSlot>> slots;
    while (popup->HasNode("materialSlot" + std::to_string(slots.size()))) {
        slots.emplace_back(popup, "materialSlot" + std::to_string(slots.size()));
    }
    return slots;
}

void CompositePopup::SetCompositePopup(eInventoryState inventoryState) {
    SetInventoryBase(inventoryState);
    mode = FindCompositeMode(inventoryState);
    // A state without a composite mode leaves mode null, which OnClickComposite tests before it
    // starts anything.
    if (!mode) {
        return;
    }
    UpdateInventoryBagButtons();
    UpdateItemSlotView_All();
    titleText.SetText(CDataManager::GetStrExTableLocale(mode->titleText));
    priceValueText.SetText(Define::GetThousandCutValue(GetCompositePrice(*mode)));
    const int count = GetCompositeCount(*mode);
    for (size_t i = 0; i < liMaterialSlots.size(); ++i) {
        // AddCompositeMaterial skips inactive cells, so with a count of 3 only cells 0 to 2 can be
        // filled.
        liMaterialSlots[i]->Root().SetActive(static_cast<int>(i) < count);
        liMaterialSlots[i]->Clear();
    }
    compositeEffectRoot.SetActive(false);
    uiLockPanel.SetActive(false);
}

void CompositePopup::OnClickItemSlot(ItemSlot& slot) {
    const ItemPtr item = slot.GetItemData();
    if (slot.isSelectedMaterialItem) {
        slot.isSelectedMaterialItem = false;
        ClearSlot(item);
    } else {
        // The selected flag is left to AddCompositeMaterial, because a refused item must stay
        // unselected.
        AddCompositeMaterial(item, slot);
    }
    slot.UpdateMaterialState();
}

void CompositePopup::AddCompositeMaterial(const ItemPtr& item, ItemSlot& cell) {
    if (const std::optional<Refusal> refusal = FindMaterialRefusal(*mode, liCompositeItemDatas, *item)) {
        ShowToast(refusal->GetMessage(), kRefusalToastSeconds);
        return;
    }
    for (const Child<ItemMaterialSlot>& slot : liMaterialSlots) {
        // The first free cell is taken, while the list below grows at its end, so their orders can
        // differ: after A, B and C, removing A and adding D puts D in cell 0, but the list reads
        // B, C, D.
        if (!slot->IsFilled() && slot->Root().IsActiveSelf()) {
            slot->SetSlot(item, WhileAlive([this](const ItemPtr& gone) { ClearSlot(gone); }));
            break;
        }
    }
    liCompositeItemDatas.push_back(item);
    cell.isSelectedMaterialItem = true;
}

void CompositePopup::ClearSlot(const ItemPtr& item) {
    for (const Child<ItemMaterialSlot>& slot : liMaterialSlots) {
        if (slot->IsFilled() && slot->GetItemData() == item) {
            slot->Clear();
            break;
        }
    }
    std::erase(liCompositeItemDatas, item);
    // The grid's flags are worked out from the list, so the item must be erased from it first.
    // This also unmarks the grid cell when the removal began with a tap on a material cell.
    UpdateMaterialItemState_All();
}

void CompositePopup::UpdateMaterialItemState_All() {
    for (ItemSlot* cell : liItemSlots) {
        cell->isSelectedMaterialItem = cell->GetItemData() && IsChosenMaterial(cell->GetItemData());
    }
    UpdateItemSlotView_All();
}

// Resets the cells, the list and the flags but does not redraw the grid; the compose callbacks
// call UpdateItemSlotView_All afterwards for that.
void CompositePopup::ClearMaterialAllSlot() {
    for (const Child<ItemMaterialSlot>& slot : liMaterialSlots) {
        slot->Clear();
    }
    liCompositeItemDatas.clear();
    for (ItemSlot* cell : liItemSlots) {
        cell->isSelectedMaterialItem = false;
    }
}

bool CompositePopup::CheckCompositeItemDatas() {
    ItemList kept = liCompositeItemDatas;
    if (DropGoneMaterials(*userData, kept)) {
        // Walks a copy, since ClearSlot erases from liCompositeItemDatas and would invalidate a
        // loop over the list itself.
        for (const ItemPtr& item : ItemList(liCompositeItemDatas)) {
            if (std::ranges::find(kept, item) == kept.end()) {
                ClearSlot(item);
            }
        }
    }
    if (const std::optional<Refusal> refusal = FindComposeRefusal(*userData, *mode, liCompositeItemDatas)) {
        ShowToast(refusal->GetMessage(), kRefusalToastSeconds);
        return false;
    }
    return true;
}

void CompositePopup::OnClickComposite() {
    if (!mode || !CheckCompositeItemDatas()) {
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    compositeButton.SetInteractable(false);
    uiLockPanel.SetActive(true);
    Start(DirectComposite());
}

Routine CompositePopup::DirectComposite() {
    compositeEffectRoot.SetActive(true);
    compositeEffectRoot.SetScale({1, 1});
    const Rect centreBounds = centerSlotRoot.Bounds();
    const Vec2 centre = centreBounds.position + centreBounds.size * 0.5f;
    std::vector<Vec2> origins;
    float last = 0;
    for (size_t i = 0; i < liMaterialSlots.size(); ++i) {
        Node slot = liMaterialSlots[i]->Root();
        // Stored for inactive cells too, so that origins[i] matches liMaterialSlots[i] when the
        // cells are put back.
        origins.push_back(slot.Position());
        if (slot.IsActiveSelf()) {
            const float delay = static_cast<float>(i) * kSlotFlyStagger;
            const Rect bounds = slot.Bounds();
            // Moves the cell by the distance between the two centres. Bounds that start at 100 and
            // are 40 wide have their centre at 120, so with the middle at 300 the cell moves by
            // 180.
            const Vec2 target = slot.Position() + centre - (bounds.position + bounds.size * 0.5f);
            tween::Move(*this, slot, target, kSlotFlySeconds).SetDelay(delay);
            // Ends up as the finish time of the last active cell: three cells start at 0, 0.05 and
            // 0.1 seconds, so the wait is 0.2 seconds.
            last = delay + kSlotFlySeconds;
        }
    }
    co_await Seconds(last);
    tween::Scale(*this, compositeEffectRoot, {kMergeScale, kMergeScale}, kMergeSeconds);
    co_await Seconds(kMergeSeconds);
    compositeEffectRoot.SetActive(false);
    for (size_t i = 0; i < liMaterialSlots.size(); ++i) {
        liMaterialSlots[i]->Root().SetPosition(origins[i]);
    }
    uiLockPanel.SetActive(false);
    // The bag may have changed while the animation ran, so the materials are checked again before
    // they are spent. After a refusal no draw follows that could enable the button, so it is done
    // here.
    if (!CheckCompositeItemDatas()) {
        compositeButton.SetInteractable(true);
        co_return;
    }
    if (mode->state == eInventoryState::RandomComposite) {
        DoRandomComposite();
    } else {
        DoSelectComposite();
    }
}

void CompositePopup::DoRandomComposite() {
    // The first material's rarity picks the box, and front() needs a list that is not empty.
    const GachaBoxTable* box =
        CDataManager::dicGachaBoxTable.Find(GetCompositeResultName(RarityOf(*liCompositeItemDatas.front())));
    if (!box) {
        compositeButton.SetInteractable(true);
        return;
    }
    // The callback holds its own copies of the material list and the button, because the popup may
    // be gone when the answer comes. Drawn items are applied either way; only clearing and
    // redrawing need the popup, which `shown` guards.
    GetGachaBoxList(
        1, box->gachaBoxServerTableName,
        [materials = liCompositeItemDatas, compositeMode = mode, box, button = compositeButton,
         shown = Weak(this)](const ItemList& drawn) {
            if (!drawn.empty()) {
                OpenPopup<ItemGachaOpenPopup>().SetItemGachaOpenPopup(box->gachaBoxImageResName, *box, drawn);
                ApplyComposite(CDataManager::userData(), *compositeMode, materials, drawn);
                CDataManager::userData().CheckItemBookFirstGain_List(drawn);
                CPopupManager::Instance().UpdateGameBasicCoins();
            }
            if (shown) {
                shown->ClearMaterialAllSlot();
                shown->UpdateItemSlotView_All();
            }
            button.SetInteractable(true);
        },
        // The player has been told why the draw failed; the materials stay and may be tried again.
        [button = compositeButton] { button.SetInteractable(true); });
}

void CompositePopup::DoSelectComposite() {
    const int rarity = RarityOf(*liCompositeItemDatas.front());
    const Button button = compositeButton;
    const Action finish = [materials = liCompositeItemDatas, compositeMode = mode, button, shown = Weak(this)] {
        // The item list is empty here, whereas the random way passes the drawn items.
        ApplyComposite(CDataManager::userData(), *compositeMode, materials, {});
        CPopupManager::Instance().UpdateGameBasicCoins();
        if (shown) {
            shown->ClearMaterialAllSlot();
            shown->UpdateItemSlotView_All();
        }
        button.SetInteractable(true);
    };
    // The last callback only enables the button, so the chosen materials stay in their cells.
    OpenPopup<SelectedGachaPopup>().SetSelectedGachaPopup(
        GetCompositeResultName(rarity), CDataManager::GetStrExTableLocale(GetCompositeSelectTitle(rarity)), finish,
        [button] { button.SetInteractable(true); });
}

void CompositePopup::OnClickClose() {
    // Reset before the base closes the popup, so that the selection no longer holds a composite
    // state by then.
    userData->battleSelection.SetInventoryState(eInventoryState::Basic);
    InventoryBase::OnClickClose();
}

bool CompositePopup::OnBackButton() {
    // The merge cannot be left halfway.
    return uiLockPanel.IsActiveSelf();
}

} // namespace varnok
