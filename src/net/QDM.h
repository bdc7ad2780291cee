#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Device.h"

namespace varnok {

/// A record of the server selection file: which servers a build uses on which systems. "*" matches any.
struct QDM {
    std::vector<std::string> os;
    std::string kind;
    std::vector<std::string> version;
    std::string server_url;
    std::string server_id;
    std::string chat_url;
    std::string chat_setting;
    std::string cdn_url;
    std::string cdn_suburl;

    bool IsMatched(std::string_view targetOS, std::string_view targetVersion) const;
    bool IsOsMatched(std::string_view targetOS) const;
    bool IsVersionMatched(std::string_view targetVersion) const;

    /// With a scheme and a final slash; empty when the record names no content server.
    std::string GetFullCdnUrl() const;

    /// Points the server client at this record's servers. An empty address leaves the current one.
    void InstallAddresses() const;
};

/// The server selection file.
struct QdmContainer {
    /// Whatever is missing or of the wrong kind reads as empty, so a text that is no such file has no records.
    static QdmContainer Parse(std::string_view text);

    /// Where the file is: always on the built-in content server.
    static std::string Url();

    /// The id that the platform SDK is given for the outcome of a selection.
    static std::string ServerIdOf(const std::optional<QDM>& selected);

    /// The first record that matches.
    std::optional<QDM> Select(std::string_view targetOS, std::string_view targetVersion) const;
    std::optional<QDM> Select(Device::Platform platform, std::string_view targetVersion) const;

    const std::vector<QDM>& Values() const { return values; }

    std::vector<QDM> values;
};

} // namespace varnok
