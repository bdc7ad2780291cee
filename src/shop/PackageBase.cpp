/*
 * Draws one shop tile from its kind and its product's table rows, then keeps the sold-out cover,
 * visibility and time left up to date. SetPackage has to run first, because it stores the kind,
 * code and rows that the other methods read. UpdatePurchaseState then applies the player's
 * purchase records, and OnEnabled checks the sale window again. A press on the buy button goes by
 * the first row's price type to the details popup or to a question, and the purchase itself runs
 * only from that popup's callback.
 */
#include "shop/PackageBase.h"

#include "base/Extention_Method.h"
#include "base/Format.h"
#include "base/Text.h"
#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "core/CTimeManager.h"
#include "core/define/Names.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "core/popups/ReconfirmTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "data/rows/GachaTables.h"
#include "data/rows/ShopTables.h"
#include "rules/costumes/Pets.h"
#include "rules/passes/EventTiles.h"
#include "rules/products/CPIDManager.h"
#include "shop/CShopManager.h"
#include "shop/PackageDetailExplainBase.h"
#include "shop/Prices.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr std::string_view kSelectBoxPicture = "MingradeBox";

const UserData& User() {
    return CDataManager::userData();
}

// The result points into the given rows and is null when none has the type "Gem", so callers test
// it before use.
const ShopTable* GemRowOf(std::span<const ShopTable> rows) {
    const auto found = std::ranges::find(rows, std::string_view("Gem"), &ShopTable::productType);
    return found == rows.end() ? nullptr : &*found;
}

/// "1,000", or "1,000 + 200" with a bonus.
std::string AmountWithBonus(const std::string& amount, int bonus) {
    return bonus == 0 ? amount : amount + " + " + Define::GetThousandCutValue(bonus);
}

/// The first-purchase twin of a gem pack: "varnokgem_3300" has "varnokgem_event_3300".
std::string TwinCode(std::string_view code) {
    // Only the first two parts are used, and a code with fewer than two gives an empty string.
    const std::vector<std::string> parts = Split(std::string(code), '_');
    return parts.size() < 2 ? std::string() : parts[0] + "_event_" + parts[1];
}

/// The line "Weekly 1/3" of a limited product, if it has one.
std::optional<std::string> LimitLine(std::string_view code) {
    // The player's record holds how many purchases are left and the table row holds the limit, so
    // both must exist. One left of three gives "1/3".
    const PurchaseLimitData* record = User().dicPurchaseLimitDatas.Find(code);
    const PurchaseLimitTable* row = CDataManager::dicPurchaseLimitTable.Find(code);
    if (!record || !row) {
        return std::nullopt;
    }
    return Format(Define::GetPurchaseLimitMent(row->purchaseLimitType), record->currentCount, row->purchaseLimitCount);
}

// The count runs down, so zero or less means that nothing is left. A product without a record or
// without a limit row does not count as sold out.
bool IsSoldOutByCount(std::string_view code) {
    const PurchaseLimitData* record = User().dicPurchaseLimitDatas.Find(code);
    return record && CDataManager::dicPurchaseLimitTable.Contains(code) && record->currentCount <= 0;
}

// A missing record counts as not bought.
bool IsBoughtOnce(std::string_view code) {
    const OneTimePurchaseLimitData* once = User().dicOneTimePurchaseLimitData.Find(code);
    return once && once->isPurchase;
}

// The category decides how productValue is read: for pets, costumes and equipment it is a key into
// another table. Categories not named here use productType as the sprite name.
std::string ContentPicture(const ShopTable& row) {
    if (row.productCategory == "Gacha") {
        const GachaBoxTable* box = CDataManager::dicGachaBoxTable.Find(row.productType);
        return CSpriteManager::GetDynamicSprites(box ? std::string_view(box->gachaBoxImageResName) : kSelectBoxPicture);
    }
    if (row.productCategory == "Selected_Gacha") {
        return CSpriteManager::GetDynamicSprites(kSelectBoxPicture);
    }
    if (row.productCategory == "Pet") {
        // The pet's first row gives the picture, so productValue must match at least one pet row.
        return CSpriteManager::GetDynamicSprites(FindPetRows(row.productValue).front().petNameTitleId);
    }
    if (row.productCategory == "Costume") {
        return CSpriteManager::GetCostumeSprites(CDataManager::dicCostumeTable.At(row.productValue).costumePortraitId);
    }
    if (row.productCategory == "Equipment") {
        // The drop box leads to an equipment id, and that id to a name row. This branch returns
        // the resource name as it stands, without going through CSpriteManager.
        const EquipmentStatTable& stats = CDataManager::dicDropBoxToEquipmentTable.At(row.productValue);
        const EquimentNameTable* name = CDataManager::dicEquipmentNameTable.Find(stats.equipment_Id);
        return name ? name->resourceName : "None";
    }
    return CSpriteManager::GetDynamicSprites(row.productType);
}

/// How a tile's buy button goes on, by the first row's price kind.
struct PackageType {
    std::string_view priceType;
    bool opensDetail; ///< Money: the product's details, whose button buys.
    bool testsWallet; ///< Points: the wallet and the bag first, before the question.
    void (*grant)(std::string_view code);
};

constexpr PackageType PackageType_Cash{"Cash", true, false, &CShopManager::InAppPurchase};
constexpr PackageType PackageType_Gem{"Gem", false, false, &CShopManager::ActionAfterPurchase_Gem};
// The two point prices share one grant function and differ only in the price type that they match.
constexpr PackageType PackageType_RiftPoint{"RiftPoint", false, true, &CShopManager::ActionAfterPurchase_RiftPoint};
constexpr PackageType PackageType_MileagePoint{"MileagePoint", false, true,
                                               &CShopManager::ActionAfterPurchase_RiftPoint};

/// None for an advert's gift, whose tile binds its own button, or a price that the shop does not sell for.
const PackageType* FindPackageType(std::string_view priceType) {
    // The pointers lead to constants that last as long as the program, so a caller may keep the
    // result.
    for (const PackageType* type :
         {&PackageType_Cash, &PackageType_Gem, &PackageType_RiftPoint, &PackageType_MileagePoint}) {
        if (type->priceType == priceType) {
            return type;
        }
    }
    return nullptr;
}

} // namespace

// The order of steps matters. The cover comes off early because SetPurchasetState reads it to
// decide whether to show the time left. SetPurchasetState comes last so that a closed sale window
// can hide a tile that IsTwinShown has just put on show. The cover for a product already bought or
// used up comes from UpdatePurchaseState, not from here.
void PackageBase::SetPackage(const PackageKind& packageKind, std::string_view purchaseCode) {
    kind = &packageKind;
    code = purchaseCode;
    // The span only refers to the rows and owns nothing, so they must outlive the tile. The
    // methods below take front() of it, so a product needs at least one row.
    liShopTables = CDataManager::dicShopTable.At(code);
    purchaseLimitOnRoot.SetActive(false);
    const ShopTable& first = liShopTables.front();
    packangeNameText.SetActive(!IsNoneOrEmpty(first.productExplainDesc));
    if (!IsNoneOrEmpty(first.productExplainDesc)) {
        packangeNameText.SetText(CDataManager::GetStrTableLocale(first.productNameDesc));
    }
    SetLabels();
    SetPicture();
    SetAmount();
    SetDailyProduct();
    SetPrice();
    purchaseLimitText.SetActive(false);
    // A counted tile shows its line only if LimitLine finds one, while OnceLabel shows fixed
    // words. A PointCount tile keeps this label hidden, since UpdatePurchaseState writes its count
    // over the amount.
    if (kind->limit == eTileLimit::Counted) {
        if (const std::optional<std::string> line = LimitLine(code)) {
            purchaseLimitText.SetActive(true);
            purchaseLimitText.SetText(*line);
        }
    } else if (kind->limit == eTileLimit::OnceLabel) {
        purchaseLimitText.SetActive(true);
        purchaseLimitText.SetText(CDataManager::GetStrExTableLocale(TextId::OnePerAccount));
    }
    // A launch pack says that it is one per account.
    oneTimePurchaseLimitBG.SetActive(kind->hasSaleWindow && CPIDManager::IsHaveKeyOneTimeProduct(code));
    oneTimePurchaseLimitText.SetText(CDataManager::GetStrExTableLocale(TextId::OnePerAccount));
    periodObj.SetActive(false);
    SetActive(IsTwinShown());
    SetPurchasetState();
}

// Caption k reads text id labelBase + k, counting from 1, because index 0 is the buy button's
// word. With labelBase 2134 and labelCount 1, the first caption reads id 2135 and the second is
// hidden.
void PackageBase::SetLabels() {
    if (!localeTexts.empty()) {
        localeTexts[0].SetText(CDataManager::GetStrExTableLocale(TextId::ShopBuy));
    }
    for (size_t k = 1; k < localeTexts.size(); ++k) {
        const bool isShown = static_cast<int>(k) <= kind->labelCount;
        localeTexts[k].SetActive(isShown);
        if (isShown) {
            localeTexts[k].SetText(CDataManager::GetStrExTableLocale(kind->labelBase + static_cast<int>(k)));
        }
    }
}

void PackageBase::SetPicture() {
    const ShopTable& first = liShopTables.front();
    // A picture fixed by the kind wins over whatever the rows hold.
    if (!kind->picture.empty()) {
        productImage.SetSprite(kind->picture);
        return;
    }
    // A pack of coins shows its gems, if it has any, and a pack of goods its goods.
    const auto goods =
        std::ranges::find_if(liShopTables, [](const ShopTable& row) { return row.productCategory != "Coin"; });
    const ShopTable* gems = GemRowOf(liShopTables);
    // A coin row followed by a pet row shows the pet. With coin rows alone the gem row is shown,
    // or the first row if there is no gem.
    productImage.SetSprite(ContentPicture(goods != liShopTables.end() ? *goods : gems ? *gems : first));
}

void PackageBase::SetAmount() {
    const ShopTable& first = liShopTables.front();
    const bool isRowList = kind->amount == eTileAmount::EveryRow;
    productValueText.SetActive(!isRowList);
    eventProductValueText.SetActive(kind->amount == eTileAmount::HalfWithBonus);
    // The three lists are read with the same index, so the template must bind as many images and
    // texts as rows. Slots beyond the product's rows are hidden, and product rows beyond the slots
    // are not drawn.
    for (size_t i = 0; i < productRows.size(); ++i) {
        productRows[i].SetActive(isRowList && i < liShopTables.size());
        if (isRowList && i < liShopTables.size()) {
            productTypeImages[i].SetSprite(CSpriteManager::GetDynamicSprites(liShopTables[i].productType));
            productValueTexts[i].SetText(Define::GetThousandCutValue(liShopTables[i].productValue));
        }
    }
    // The icon goes with the figure beside it. If a GemRow kind has no gem row, the icon falls
    // back to the first row and the text is left empty.
    const ShopTable* gems = GemRowOf(liShopTables);
    const ShopTable& counted = kind->amount == eTileAmount::GemRow && gems ? *gems : first;
    productValueText.SetString("icon", ContentPicture(counted));
    switch (kind->amount) {
    case eTileAmount::FirstRow:
        productValueText.SetText(Define::GetThousandCutValue(first.productValue));
        break;
    case eTileAmount::FirstRowWithBonus:
        productValueText.SetText(
            AmountWithBonus(Define::GetThousandCutValue(first.productValue), first.productBonusValue));
        break;
    case eTileAmount::HalfWithBonus: {
        // The pack is split over two labels that add up to productValue: 1000 with a bonus of 200
        // shows "500 + 200" in one and "+ 500" in the other.
        const double half = first.productValue / 2.0;
        productValueText.SetText(AmountWithBonus(Define::GetThousandCutValue(half), first.productBonusValue));
        eventProductValueText.SetText("+ " + Define::GetThousandCutValue(half));
        break;
    }
    case eTileAmount::GemRow:
        productValueText.SetText(gems ? Define::GetThousandCutValue(gems->productValue) : "");
        break;
    case eTileAmount::EveryRow:
        break;
    }
}

void PackageBase::SetDailyProduct() {
    const ShopTable& first = liShopTables.front();
    // Either field is enough to bring up the daily block.
    const bool hasDaily = !IsNoneOrEmpty(first.dailyProductType) || first.dailyProductValue != 0;
    dailyProductObj.SetActive(hasDaily);
    if (hasDaily) {
        dailyProductTypeImage.SetSprite(CSpriteManager::GetDynamicSprites(first.dailyProductType));
        dailyProductValueText.SetText(Define::GetThousandCutValue(first.dailyProductValue));
    }
}

void PackageBase::SetPrice() {
    const ShopTable& first = liShopTables.front();
    // A money price is one formatted string and needs no coin icon, so this branch returns before
    // the icon is set.
    if (first.priceType == "Cash") {
        onClickPurchaseButton.SetString("price", FormatCashPrice(first.priceValue));
        return;
    }
    onClickPurchaseButton.SetString("coin", CSpriteManager::GetDynamicSprites(first.priceType));
    onClickPurchaseButton.SetString("price", Define::GetThousandCutValue(first.priceValue));
}

void PackageBase::UpdatePurchaseState() {
    // Kinds with the Never limit skip this test, so a one-time record cannot cover them.
    if (kind->limit != eTileLimit::Never && IsBoughtOnce(code)) {
        ShowSoldOut();
    }
    if (kind->limit == eTileLimit::Counted || kind->limit == eTileLimit::PointCount) {
        // A point tile has its count where the others have their amount.
        const Label& line = kind->limit == eTileLimit::PointCount ? productValueText : purchaseLimitText;
        if (const std::optional<std::string> text = LimitLine(code)) {
            line.SetText(*text);
            if (IsSoldOutByCount(code)) {
                ShowSoldOut();
            }
        }
    }
    SetActive(IsTwinShown());
    // This runs after the covers are set, so that a sold-out event tile hides its time left.
    SetPurchasetState();
}

void PackageBase::OnEnabled() {
    // The kind is null until SetPackage has run, and SetPurchasetState reads through it. Checking
    // again here also starts a countdown that SetRemainTime skipped while the tile was inactive.
    if (kind) {
        SetPurchasetState();
    }
}

void PackageBase::SetPurchasetState() {
    if (!kind->hasSaleWindow) {
        return;
    }
    // Stopping the old countdown first keeps two routines from writing to the same label.
    remainTimeCoroutine.Stop();
    const std::string& eventKey = liShopTables.front().eventKey;
    const ShopEventPeriodTable* period = CDataManager::dicShopEventPeriodTable.Find(eventKey);
    // An event key without a period row has no window to test, so the tile's visibility stays as
    // it was.
    if (!period) {
        return;
    }
    if (!IsEventTileOnSale(eventKey, CTimeManager::Now())) {
        SetActive(false);
        return;
    }
    SetActive(true);
    if (purchaseLimitOnRoot.IsActiveSelf()) {
        periodObj.SetActive(false);
        return;
    }
    SetRemainTime(*period);
}

// Days and hours are written once and stay until the next check, while the last stretch runs as a
// routine that rewrites the text each second.
void PackageBase::SetRemainTime(const ShopEventPeriodTable& period) {
    periodObj.SetActive(true);
    const EventTileTimeLeft left = GetEventTileTimeLeft(period.eventKey, CTimeManager::Now());
    switch (left.unit) {
    case EventTileTimeLeft::Unit::Days:
        periodText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::MailDaysLeft), left.value));
        break;
    case EventTileTimeLeft::Unit::Hours:
        periodText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::MailHoursLeft), left.value));
        break;
    case EventTileTimeLeft::Unit::Countdown:
        remainTimeCoroutine.Stop();
        // The countdown starts only on a tile that is active along with its parents; otherwise
        // OnEnabled brings control back here later.
        if (IsActiveInHierarchy()) {
            remainTimeCoroutine = Start(RemainTimeAsync(left.seconds));
        }
        break;
    }
}

// The seconds are counted down locally and the clock is not read again. A start of 90 writes 90
// texts one second apart, then covers the tile and hides the timer.
Routine PackageBase::RemainTimeAsync(double seconds) {
    for (; seconds > 0; seconds -= 1) {
        periodText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::MailMinutesLeft),
                                  Define::GetClockTimeString_WithoutHour(seconds)));
        co_await Seconds(1);
    }
    // The sale is over while the shop is open.
    ShowSoldOut();
    periodObj.SetActive(false);
}

// The cover also serves as the sold-out flag that SetPurchasetState reads.
void PackageBase::ShowSoldOut() {
    purchaseLimitOnRoot.SetActive(true);
    onClickPurchaseButton.SetInteractable(false);
}

// The two twin cases mirror each other, so that one tile of a pair shows at a time. While the
// record of varnokgem_event_3300 is unbought, that tile shows and varnokgem_3300 is hidden; once
// it is bought they swap. With no record at all the plain pack shows. Both cases look at the
// one-time record before the counted one, and a change to one must be made in the other.
bool PackageBase::IsTwinShown() const {
    switch (kind->twin) {
    case eTileTwin::None:
        return true;
    case eTileTwin::GemPack: {
        const std::string twin = TwinCode(code);
        if (const OneTimePurchaseLimitData* once = User().dicOneTimePurchaseLimitData.Find(twin)) {
            return once->isPurchase;
        }
        const PurchaseLimitData* limit = User().dicPurchaseLimitDatas.Find(twin);
        return !limit || limit->currentCount == 0;
    }
    case eTileTwin::EventTwin:
        if (const OneTimePurchaseLimitData* once = User().dicOneTimePurchaseLimitData.Find(code)) {
            return !once->isPurchase;
        }
        if (const PurchaseLimitData* limit = User().dicPurchaseLimitDatas.Find(code)) {
            return limit->currentCount != 0;
        }
        return false;
    }
    return true;
}

void PackageBase::OnClickPurchase() {
    const ShopTable& first = liShopTables.front();
    const PackageType* type = FindPackageType(first.priceType);
    // A price type without an entry ends the click here, before the sound.
    if (!type) {
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    // The callbacks capture copies of the code and the function, not the tile, so they do not
    // depend on the tile when the player answers.
    const std::string purchaseCode = code;
    const auto grant = type->grant;
    if (type->opensDetail) {
        OpenPopup<PackageDetailExplainBase>(first.resName)
            .SetPackageDetialExplainBase(first.productPopupType, code, [purchaseCode, grant] { grant(purchaseCode); });
        return;
    }
    if (type->testsWallet) {
        // A refusal is told in a toast and ends the click, so the question is asked only when the
        // point purchase can go on.
        if (const std::optional<Refusal> refusal = FindPointTileRefusal(User(), first, code)) {
            ShowToast(refusal->GetMessage());
            return;
        }
    }
    OpenPopup<ReconfirmTextPopup>().SetReconfirmText(CDataManager::GetStrExTableLocale(TextId::ShopBuyQuestion),
                                                     [purchaseCode, grant] { grant(purchaseCode); });
}

} // namespace varnok
