/*
 * Fetches the player's posts and lists them, one row for each that can be read. The request is
 * answered later, so the reply reaches the popup through a weak reference. Rows are retired in one
 * place, RefreshMailList, which a single claim, an expiry and the claim-all lead to; it also sets
 * the empty text, the count and the state of the claim-all button from liMails.
 */
#include "lobby/mail/MailPopup.h"

#include "base/Format.h"
#include "core/popups/CIndicatorManager.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "lobby/rewards/RewardGains.h"
#include "net/Backend.h"
#include "rules/CGameUtils.h"
#include "rules/badges/CContentUpdateStateManager.h"
#include "state/UserData.h"

namespace varnok {
namespace {

std::string CountText(size_t count) {
    return Format(": {0}", count);
}

} // namespace

void MailPopup::SetMailPopup() {
    UpdateGameBasicCoins(false, false, false, false);
    CIndicatorManager::Instance().OpenLoading(true);
    const Weak<MailPopup> popup(this);
    Backend::Social.Post.GetPostListV2(
        [popup](const BackendReturnObject& reply) {
            // Closed on a failure too, or its panel would hold the screen and the back key for good.
            CIndicatorManager::Instance().CloseLoading();
            // Reported even when the popup has gone, whereas the listing needs the popup alive.
            if (!reply.IsSuccess()) {
                Backend::Utils.ShowServerErrPopup(reply);
            } else if (popup) {
                popup->ListMail(reply);
            }
        },
        true);
}

void MailPopup::ListMail(const BackendReturnObject& reply) {
    const Json* list = reply.GetReturnValuetoJSON();
    const Json* posts = list ? list->Find("fromAdmin") : nullptr;
    countText.SetText(CountText(posts ? posts->Size() : 0));
    if (posts && posts->IsArray()) {
        for (const Json& entry : posts->Elements()) {
            // An entry that cannot be read gets no row. The count set above included it, so with 5
            // entries and 1 unreadable the closing refresh corrects the text to 4.
            if (std::optional<Post> post = ReadPost(entry)) {
                Mail& row = Spawn<Mail>(mailRoot.Content());
                // Listed before it is filled, so that a refresh called by the row already finds it
                // in liMails.
                liMails.push_back(&row);
                row.SetMail(std::move(*post), [popup = Weak<MailPopup>(this)] {
                    if (popup) {
                        popup->RefreshMailList();
                    }
                });
            }
        }
    }
    RefreshMailList();
}

void MailPopup::RefreshMailList() {
    // A retired row is hidden and leaves liMails, but the widget itself is not destroyed here.
    std::erase_if(liMails, [](Mail* row) {
        if (row->IsReceiveMail()) {
            row->SetActive(false);
        }
        return row->IsReceiveMail();
    });
    emptyText.SetActive(liMails.empty());
    if (liMails.empty()) {
        allGainLock->SetContentDarkMode();
    } else {
        allGainLock->SetContsLock(false);
    }
    countText.SetText(CountText(liMails.size()));
}

void MailPopup::OnClickAllMailGain() {
    if (liMails.empty()) {
        ShowToast(CDataManager::GetStrExTableLocale(TextId::NoMail));
        return;
    }
    // Some posts can be claimed only one by one. If the list holds nothing else, the player is
    // told so instead of getting an empty summary.
    if (std::ranges::none_of(liMails, [](const Mail* row) { return IsClaimedByAll(row->GetPost()); })) {
        ShowToast(CDataManager::GetStrExTableLocale(TextId::NothingForClaimAll));
        return;
    }
    std::vector<const Post*> posts;
    for (const Mail* row : liMails) {
        posts.push_back(&row->GetPost());
    }
    // The room is checked once and ahead of the first payment, because SetMailGain makes no check
    // of its own.
    if (const std::optional<Refusal> refusal = FindBagSpaceRefusal(CDataManager::userData(), BagRoomOfAll(posts))) {
        ShowToast(refusal->GetMessage());
        return;
    }
    Gains gains;
    {
        // Every post and what they pay, in one request.
        SaveTogether together(CDataManager::userData());
        // SetMailGain marks a row without calling the refresh. That matters here, as a refresh
        // would erase from liMails while this loop walks it.
        for (Mail* row : liMails) {
            if (IsClaimedByAll(row->GetPost())) {
                row->SetMailGain(gains);
            }
        }
        if (!together.Finish()) {
            return;
        }
    }
    // Reached only after the save went through. The rows just marked are then dropped together.
    ShowGains(gains);
    RefreshMailList();
    CPopupManager::Instance().UpdateGameBasicCoins();
}

void MailPopup::OnClickClose() {
    CPopupBase::OnClickClose();
    if (CSceneManager::eNowScene() == eScene::LobbyScene) {
        CContentUpdateStateManager::Instance().UpdateContentUpdateState_Period();
    }
}

} // namespace varnok
