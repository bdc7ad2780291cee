/*
 * Lists one row per provider and remembers which was tapped, so that a single first choice can
 * stand for any of them.
 */
#include "sdk/views/SignInView.h"

#include "sdk/ProviderLooks.h"

namespace varnok {

void SignInView::SetProviders(const std::vector<ProviderType>& providers) {
    for (const ProviderType provider : providers) {
        Widget& row = Spawn<Widget>(providerList, "SignInProviderRow");
        row.SetName(ToName(provider));
        Picture(&row, "emblem").SetSprite(ProviderEmblem(provider));
        Label(&row, "titleText").SetText(ProviderTitle(provider));
        // The provider is captured by value, since the loop variable is gone when the tap comes.
        Button(&row, "providerButton", [this, provider] { ChooseProvider(provider); });
    }
}

void SignInView::ChooseProvider(ProviderType provider) {
    // Set before the choice is made, because the waiting routine reads ChosenProvider once it
    // resumes.
    chosenProvider = provider;
    Choose(Choice::First);
}

} // namespace varnok
