/*
 * Gives the views a typed set of message ids and turns each into text through the data manager's
 * table. The enumerators carry the ids themselves, so no mapping is needed in between.
 */
#pragma once

#include <string>

#include "data/CDataManager.h"
#include "data/TextIds.h"

namespace varnok {

/// The built-in messages that the SDK's views choose from. The templates name their fixed ones themselves.
enum class SdkText {
    // Each value must come from BuiltinId, because TextOf casts it straight to the table's id.
    Ok = BuiltinId::Ok,
    Terms = BuiltinId::Terms,
    Support = BuiltinId::Support,
    Notices = BuiltinId::Notices,
    Quit = BuiltinId::Quit,
    Barred = BuiltinId::Barred,
    Maintenance = BuiltinId::Maintenance,

    Guest = BuiltinId::Guest,
    PlatformAccount = BuiltinId::PlatformAccount,
    WaveAccount = BuiltinId::WaveAccount,
    SunAccount = BuiltinId::SunAccount,
    LeafAccount = BuiltinId::LeafAccount,
    LeafGames = BuiltinId::LeafGames,

    Unreachable = BuiltinId::Unreachable,
    BadName = BuiltinId::BadName,
    BadPassphrase = BuiltinId::BadPassphrase,
    WrongPassphrase = BuiltinId::WrongPassphrase,
    AlreadyLinked = BuiltinId::AlreadyLinked,
    SessionEnded = BuiltinId::SessionEnded,
    Refused = BuiltinId::Refused,
    SignInCancelled = BuiltinId::SignInCancelled,
    UntrustedCertificate = BuiltinId::UntrustedCertificate,

    // A pattern: callers pass it through Format with the player's id.
    PlayerNumber = BuiltinId::PlayerNumber,

    Cancel = BuiltinId::Cancel,
    QuitQuestion = BuiltinId::QuitQuestion,
    NoNews = BuiltinId::NoNews,
    NoOffers = BuiltinId::NoOffers,
    TermsPage = BuiltinId::TermsPage,
    SupportPage = BuiltinId::SupportPage,
    MyInquiries = BuiltinId::MyInquiries,
    NoInquiries = BuiltinId::NoInquiries,
    Profile = BuiltinId::Profile,
    GuestWarning = BuiltinId::GuestWarning,

    // Also a pattern, filled with the seconds that are left of the film.
    RewardIn = BuiltinId::RewardIn,
};

// Reads the table at each call, so a view opened after a change of language gets the new texts.
// The data manager has to exist, which coroutines ensure by waiting before they open a view.
inline std::string TextOf(SdkText text) {
    return CDataManager::GetStrDefTableLocale(static_cast<int>(text));
}

} // namespace varnok
