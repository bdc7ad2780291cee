#pragma once

#include <vector>

#include "sdk/PlatformTypes.h"
#include "sdk/views/SdkView.h"

namespace varnok {

/// Offers the providers and the way in as a guest. Any of them is the first choice.
class SignInView : public SdkView {
public:
    using SdkView::SdkView;

    void SetProviders(const std::vector<ProviderType>& providers);
    ProviderType ChosenProvider() const { return chosenProvider; }

private:
    void ChooseProvider(ProviderType provider);

    Node providerList{this, "providerList"};
    Button guestButton{this, "guestButton", [this] { ChooseProvider(ProviderType::GUEST); }};
    ProviderType chosenProvider = ProviderType::GUEST;
};

} // namespace varnok
