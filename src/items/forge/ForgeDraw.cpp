/*
 * Carries a forge draw from the request to the granted items and the result popup. StartForgeDraw
 * sends the request and returns; the rest happens in its callbacks, which hold the order by value
 * and the box only weakly, since the box may close in the meantime. ApplyDraw decides whether
 * anything is granted, and the badge, the push, the result and the coin display all depend on
 * that.
 */
#include "items/forge/ForgeDraw.h"

#include "core/CTimeManager.h"
#include "core/popups/CPopupManager.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "data/rows/GachaTables.h"
#include "items/forge/ItemGachaBase.h"
#include "platform/CCorvexManager.h"
#include "rules/badges/CContentUpdateStateManager.h"
#include "state/GachaBoxes.h"
#include "state/UserData.h"
#include "widgets/draws/ItemGachaOpenPopup.h"

namespace varnok {
namespace {

/// Draws again through the box, while it is still there.
RepurchaseAction Again(Weak<ItemGachaBase> box, void (ItemGachaBase::*draw)(Button)) {
    // The box is looked up at each press, not when the action is built, so a press after the box
    // has gone does nothing.
    return [box, draw](Button pressed) {
        if (ItemGachaBase* shown = box.Get()) {
            (shown->*draw)(pressed);
        }
    };
}

void ShowResult(const DrawOrder& order, const ItemList& items, const Weak<ItemGachaBase>& box) {
    // Decides which repeat buttons the result gets. With a gachaBoxCount of 10, a Common order
    // gets both actions and another kind that is not Rare gets only the first; a Rare order or a
    // count of 1 gets two empty actions.
    const bool isTenDraw = order.Kind().kind != eGachaBoxKind::Rare && order.row->gachaBoxCount > 1;
    const RepurchaseAction again = isTenDraw ? Again(box, &ItemGachaBase::OnClickPurchasePrice2) : RepurchaseAction();
    const RepurchaseAction tenTimes = isTenDraw && order.kind == eGachaBoxKind::Common
                                          ? Again(box, &ItemGachaBase::OnClickPurchasePrice2_rate5)
                                          : RepurchaseAction();
    OpenPopup<ItemGachaOpenPopup>().SetItemGachaOpenPopup(order.Kind().name, *order.row, items, again, tenTimes,
                                                          order.times > 1);
}

} // namespace

void StartForgeDraw(const DrawOrder& order, bool wasFreeReady, Button pressed, Weak<ItemGachaBase> box) {
    GetGachaBoxList(
        order.Count(), order.row->gachaBoxServerTableName,
        [order, wasFreeReady, pressed, box](const ItemList& items) {
            const std::optional<DrawGrant> grant =
                ApplyDraw(CDataManager::userData(), order, wasFreeReady, items, CTimeManager::Now());
            if (grant) {
                if (CSceneManager::eNowScene() == eScene::LobbyScene) {
                    CContentUpdateStateManager::Instance().UpdateContentUpdateState_SpreadOnces(
                        eLobbyContentStateType_Once::Mission);
                }
                // A pushId of 0 means that there is no push to register.
                if (grant->pushId != 0) {
                    CCorvexManager::RegisterLocalPush(static_cast<CCorvexManager::LocalPushId>(grant->pushId),
                                                      BuiltinId::FreeBoxReady, BuiltinId::VisitTheForge,
                                                      grant->pushAfterSeconds);
                }
                ShowResult(order, items, box);
                if (ItemGachaBase* shown = box.Get()) {
                    shown->OnDrawGranted();
                }
                CPopupManager::Instance().UpdateGameBasicCoins();
            }
            // Stands outside the grant test, so the button also comes back when nothing was
            // granted.
            pressed.SetInteractable(true);
        },
        // The player has been told why the draw failed; the button must not stay dead.
        [pressed] { pressed.SetInteractable(true); });
}

} // namespace varnok
