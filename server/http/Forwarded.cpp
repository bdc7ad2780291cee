#include "server/http/Forwarded.h"

#include <optional>

#include "base/Text.h"

namespace varnok::server {
namespace {

/// The values of every field of that name, in their order, as one list: RFC 9110 reads them as if joined by commas.
std::string JoinedValues(const RequestHead& head, std::string_view name) {
    std::string joined;
    for (const auto& [fieldName, value] : head.fields) {
        if (EqualsIgnoreCase(fieldName, name)) {
            joined += joined.empty() ? value : "," + value;
        }
    }
    return joined;
}

/// The parts of `text` between separators that lie outside a quoted string, trimmed. A quoted string may hold the
/// separator, and a backslash quotes the character after it.
std::vector<std::string> SplitOutsideQuotes(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    bool isQuoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isQuoted && c == '\\' && i + 1 < text.size()) {
            parts.back() += text.substr(i, 2);
            ++i;
            continue;
        }
        if (c == '"') {
            isQuoted = !isQuoted;
        } else if (c == separator && !isQuoted) {
            parts.emplace_back();
            continue;
        }
        parts.back() += c;
    }
    for (std::string& part : parts) {
        part = Trim(part);
    }
    return parts;
}

/// The first element of a list that is not empty; RFC 9110 lets a list hold empty ones, which say nothing.
std::optional<std::string> FirstElement(const std::string& list) {
    for (std::string& element : SplitOutsideQuotes(list, ',')) {
        if (!element.empty()) {
            return std::move(element);
        }
    }
    return std::nullopt;
}

/// A token as it stands, or a quoted string without its quotes and escapes.
std::string Unquote(std::string_view value) {
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') {
        return std::string(value);
    }
    std::string text;
    for (size_t i = 1; i + 1 < value.size(); ++i) {
        if (value[i] == '\\' && i + 2 < value.size()) {
            ++i;
        }
        text += value[i];
    }
    return text;
}

/// The `proto` of one element of `Forwarded`, such as `for=192.0.2.60;proto=https;by=203.0.113.43`.
std::optional<std::string> ProtoOf(const std::string& element) {
    for (const std::string& pair : SplitOutsideQuotes(element, ';')) {
        const size_t equals = pair.find('=');
        if (equals != std::string::npos && EqualsIgnoreCase(Trim(pair.substr(0, equals)), "proto")) {
            return Unquote(Trim(pair.substr(equals + 1)));
        }
    }
    return std::nullopt;
}

} // namespace

bool IsForwardedFromTls(const RequestHead& head) {
    const std::optional<std::string> proto = FirstElement(JoinedValues(head, "X-Forwarded-Proto"));
    const std::optional<std::string> forwarded = FirstElement(JoinedValues(head, "Forwarded"));
    const std::optional<std::string> forwardedProto = forwarded ? ProtoOf(*forwarded) : std::nullopt;
    return (proto && EqualsIgnoreCase(Unquote(*proto), "https")) ||
           (forwardedProto && EqualsIgnoreCase(*forwardedProto, "https"));
}

} // namespace varnok::server
