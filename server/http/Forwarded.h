#pragma once

#include "server/http/HttpMessage.h"

namespace varnok::server {

/// Whether a proxy in front says that the client reached it over TLS: `X-Forwarded-Proto: https` or
/// `Forwarded: proto=https`, in any case. A chain of proxies sends a list, in one field or several, whose first element
/// is the side of the client; a later one, or an element without `proto`, says nothing of him.
bool IsForwardedFromTls(const RequestHead& head);

} // namespace varnok::server
