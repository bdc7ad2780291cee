#pragma once

#include <string>

#include "sdk/PlatformTypes.h"
#include "sdk/views/SdkView.h"

namespace varnok {

/// Asks for the name and passphrase of an account at one provider. Sending them is the first choice.
class AccountView : public SdkView {
public:
    using SdkView::SdkView;

    void SetProvider(ProviderType provider);
    std::string AccountName() const;
    std::string Passphrase() const { return passphraseInput.Text(); }

private:
    Picture emblem{this, "emblem"};
    Label titleText{this, "titleText"};
    Input nameInput{this, "nameInput"};
    Input passphraseInput{this, "passphraseInput"};
    Button submitButton{this, "submitButton", [this] { Choose(Choice::First); }};
};

} // namespace varnok
