#pragma once

#include <string>

#include "engine/Routine.h"
#include "sdk/standin/DeviceStore.h"

namespace varnok {

/// What the registry said. A refusal's `errorMessage` is one of the codes in RegistryTerms.
struct RegistryReply {
    SdkResult result;
    Json body;
    /// The player who goes on, or in a conflict the other one.
    std::optional<PlatformPlayer> player;

    PlayerAnswer ToAnswer() const { return {result, player}; }
};

/// A provider's account, as the player typed it.
struct ProviderAccount {
    ProviderType provider;
    std::string name;
    std::string passphrase;
};

/// The calls of the platform registry. Each one that changes who is signed in also changes the store.
class RegistryClient {
public:
    RegistryClient(std::string address, DeviceStore& store) : address(std::move(address)), store(store) {}

    /// As the stored player.
    Task<RegistryReply> Resume();
    /// As the stored guest if there is one, else as a new one.
    Task<RegistryReply> SignInAsGuest();
    /// A stored guest is linked to the account instead, so that it is never dropped unasked.
    Task<RegistryReply> SignIn(ProviderAccount account);
    /// The device forgets the player even when the registry cannot be told.
    Task<RegistryReply> SignOut();

    Task<RegistryReply> Link(ProviderAccount account);
    Task<RegistryReply> Unlink(ProviderType provider);
    Task<RegistryReply> Settle(std::string_view choice);
    Task<RegistryReply> Status();

private:
    bool HoldsGuest() const;
    Json DeviceFields() const;
    Json PlayerFields() const;
    Task<RegistryReply> Call(std::string_view path, Json fields);
    Task<RegistryReply> CallForPlayer(std::string_view path, Json fields);
    void TakePlayer(RegistryReply& reply);

    std::string address;
    DeviceStore& store;
};

} // namespace varnok
