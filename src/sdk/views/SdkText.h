#pragma once

#include <string>

#include "data/CDataManager.h"

namespace varnok {

/// The built-in messages that the SDK's views choose from. The templates name their fixed ones themselves.
enum class SdkText {
    Ok = 4,
    Terms = 22,
    Support = 24,
    Notices = 25,
    Quit = 26,
    Barred = 28,
    Maintenance = 29,

    Guest = 300,
    PlatformAccount,
    WaveAccount,
    SunAccount,
    LeafAccount,
    LeafGames,

    Unreachable = 320,
    BadName,
    BadPassphrase,
    WrongPassphrase,
    AlreadyLinked,
    SessionEnded,
    Refused,
    SignInCancelled,

    PlayerNumber = 335,

    Cancel = 340,
    QuitQuestion,
    NoNews,
    NoOffers,
    TermsPage,
    SupportPage,
    MyInquiries,
    NoInquiries,
    Profile,
    GuestWarning,

    RewardIn = 360,
};

inline std::string TextOf(SdkText text) {
    return CDataManager::GetStrDefTableLocale(static_cast<int>(text));
}

} // namespace varnok
