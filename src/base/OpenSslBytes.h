#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Hands byte strings to OpenSSL. For the sources of this folder only.

namespace varnok {

inline const unsigned char* BytesIn(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* BytesOut(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

inline int ByteCount(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

inline void CheckOpenSsl(int result, const std::string& action) {
    if (result != 1) {
        throw std::runtime_error("cannot " + action);
    }
}

} // namespace varnok
