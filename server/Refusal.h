#pragma once

#include <stdexcept>
#include <string>

#include "protocol/StatusCode.h"

namespace varnok::server {

/// Ends a request with an error, undoing what it changed. The reason goes to the client, so it never quotes the input.
class Refusal : public std::runtime_error {
public:
    Refusal(StatusCode status, const std::string& reason) : std::runtime_error(reason), status(status) {}

    StatusCode status;
};

} // namespace varnok::server
