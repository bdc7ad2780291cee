#pragma once

#include <vector>

#include "engine/Object.h"
#include "sdk/standin/RegistryClient.h"

namespace varnok {

/// The stand-in's dealings with the player about his account. A view stays open, and says what went wrong, until the
/// registry has agreed or the player gives up.
class AccountFlows {
public:
    /// The views become children of `owner`.
    AccountFlows(Object& owner, RegistryClient& registry, const DeviceStore& store)
        : owner(owner), registry(registry), store(store) {}

    Task<PlayerAnswer> SignInSilently();
    Task<PlayerAnswer> SignIn(std::vector<ProviderType> providers);
    Task<SdkAnswer<>> SignOut();
    Task<PlayerAnswer> Connect(ProviderType provider);
    Task<PlayerAnswer> Disconnect(ProviderType provider);
    Task<PlayerAnswer> SettleConflict(int64_t otherPlayerId, std::vector<ConflictLine> summary);

private:
    using AccountCall = Task<RegistryReply> (RegistryClient::*)(ProviderAccount);

    Task<PlayerAnswer> AskForAccount(ProviderType provider, AccountCall send);

    Object& owner;
    RegistryClient& registry;
    const DeviceStore& store;
};

} // namespace varnok
