#pragma once

#include <string>
#include <vector>

#include "base/Files.h"
#include "base/Paths.h"

namespace varnok::server {

/// The command line of the program varnok-server on a data folder, as a new process is started with it.
class ServerCommandLine {
public:
    ServerCommandLine(const TemporaryFolder& folder, std::vector<std::string> options) : arguments(std::move(options)) {
        arguments.insert(arguments.begin(), Paths::Assets().parent_path() / "bin/varnok-server");
        arguments.insert(arguments.end(), {"--data", folder.Path()});
        for (std::string& argument : arguments) {
            pointers.push_back(argument.data());
        }
        pointers.push_back(nullptr);
    }
    ServerCommandLine(const ServerCommandLine&) = delete;
    ServerCommandLine& operator=(const ServerCommandLine&) = delete;

    const char* Program() const { return pointers.front(); }
    /// Ends with a null, as exec and spawn take them.
    char* const* Argv() const { return pointers.data(); }

private:
    std::vector<std::string> arguments;
    std::vector<char*> pointers;
};

} // namespace varnok::server
