/*
 * Opens the SDK's views, such as promotions, inquiries and the profile, and lets the SDK ask for
 * some of them itself. SetEngagementReady installs OnEngagement once the SDK has confirmed, and
 * that handler leads to the same Show methods that the game calls.
 */
#include "engine/Engine.h"
#include "platform/CCorvexManager.h"

namespace varnok {
namespace {

void OnEngagement(EngagementEventType kind, EngagementEventState state) {
    // Only the start of an engagement opens a view; its other states would open it again.
    if (state != EngagementEventState::Start) {
        return;
    }
    switch (kind) {
    case EngagementEventType::PromotionView:
        return CCorvexManager::ShowPromotion(PromotionType::Banner, false);
    case EngagementEventType::OfferwallView:
        return CCorvexManager::ShowOfferwall();
    case EngagementEventType::InquiryView:
        return CCorvexManager::ShowInquiry();
    case EngagementEventType::MyInquiryView:
        return CCorvexManager::ShowMyInquiry();
    case EngagementEventType::ProfileView:
        return CCorvexManager::ShowProfile();
    }
}

} // namespace

void CCorvexManager::ShowPromotion(PromotionType promotionType, bool isForced,
                                   std::function<void(PromotionEventType)> callback) {
    Sdk().ShowPromotion(promotionType, isForced,
                        [callback = std::move(callback)](const SdkAnswer<PromotionEventType>& answer) {
                            // The callback is optional: OnEngagement, for one, passes none. A
                            // failed answer is not reported to it.
                            if (answer.result.IsSuccess() && callback) {
                                callback(answer.value);
                            }
                        });
}

void CCorvexManager::ShowOfferwall() {
    Sdk().ShowOfferwall();
}

void CCorvexManager::ShowExitPopup() {
    Sdk().ShowExit([](const SdkAnswer<PromotionEventType>& answer) {
        // Quits only when the player chose to exit; any other event leaves the game running.
        if (answer.value == PromotionEventType::Exit) {
            Engine::Instance().Quit();
        }
    });
}

void CCorvexManager::ShowTerms() {
    Sdk().ShowTerms();
}

void CCorvexManager::ShowInquiry() {
    Sdk().ShowInquiry();
}

void CCorvexManager::ShowMyInquiry() {
    Sdk().ShowMyInquiry();
}

void CCorvexManager::ShowProfile() {
    // The profile is opened by player id, so nothing happens while nobody is signed in.
    if (m_playerInfo) {
        Sdk().ShowProfile(m_playerInfo->playerId);
    }
}

void CCorvexManager::SetEngagementReady(bool /*isReady*/) {
    Sdk().SetEngagementReady([](const SdkAnswer<>& answer) {
        if (answer.result.IsSuccess()) {
            Sdk().SetEngagementHandler(OnEngagement);
        }
    });
}

} // namespace varnok
