/*
 * Sets up the account form for one provider and chains its fields: submitting the name moves on to
 * the passphrase, and submitting that makes the first choice, as the button does.
 */
#include "sdk/views/AccountView.h"

#include "base/Text.h"
#include "sdk/ProviderLooks.h"

namespace varnok {

void AccountView::SetProvider(ProviderType provider) {
    emblem.SetSprite(ProviderEmblem(provider));
    titleText.SetText(ProviderTitle(provider));
    nameInput.OnSubmit([this] { passphraseInput.Focus(); });
    passphraseInput.OnSubmit([this] { Choose(Choice::First); });
    nameInput.Focus();
}

std::string AccountView::AccountName() const {
    // Spaces around the name are dropped, while the passphrase is returned as typed.
    return Trim(nameInput.Text());
}

} // namespace varnok
