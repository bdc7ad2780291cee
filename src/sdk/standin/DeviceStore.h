#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "sdk/PlatformTypes.h"
#include "sdk/SdkBridge.h"

namespace varnok {

/// A local push that is waiting for its time.
struct PendingPush {
    int id = 0;
    std::string title;
    std::string message;
    DateTime due;
};

/// What the SDK remembers of one server between launches. Each server has a file of its own, which only the user can
/// read, so that none is ever shown another's token.
class DeviceStore {
public:
    /// A damaged file is moved aside rather than overwritten: it may hold a guest's only key.
    explicit DeviceStore(const SdkOptions& options);

    /// False, with a warning, when the file cannot be written.
    bool Save() const;

    std::string deviceId;
    std::optional<PlatformPlayer> player;
    RemotePush remotePush;
    std::vector<PendingPush> pushes;

private:
    void Read(const Json& stored);

    std::filesystem::path file;
};

/// From the registry's form, which the store shares. What it lacks of token and device id stays empty.
PlatformPlayer ReadPlayer(const Json& json);

} // namespace varnok
