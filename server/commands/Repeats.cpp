/*
 * Lets a write that arrives twice be carried out once: one function takes the request id from the
 * fields, the other looks up the answer kept under it. CommandService asks for that answer before
 * it runs the write, and keeps a new one in the same transaction.
 */
#include "server/commands/Repeats.h"

#include <algorithm>

#include "protocol/SaveTerms.h"
#include "server/Refusal.h"
#include "server/store/Store.h"

namespace varnok::server {
namespace {

bool IsRequestIdCharacter(char character) {
    return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'z') ||
           (character >= 'A' && character <= 'Z') || character == '-';
}

} // namespace

std::optional<std::string> RequestIdOf(const Fields& fields) {
    if (!fields.Has(kRequestIdField)) {
        return std::nullopt;
    }
    const std::string& id = fields.Text(kRequestIdField);
    // An id that is present but empty is refused, not taken as absent.
    if (id.empty() || id.size() > kMaxRequestIdLength || !std::ranges::all_of(id, IsRequestIdCharacter)) {
        throw Refusal(StatusCode::Malformed, "\"rid\" must be up to 64 letters, digits and hyphens");
    }
    return id;
}

std::optional<std::string> FirstAnswer(StoreAccess& store, int64_t usn, std::string_view requestId,
                                       std::string_view command) {
    // Looked up by player and id together, so two players may send the same id.
    std::optional<AnsweredRequest> answered = store.requests.Find(usn, requestId);
    if (!answered) {
        return std::nullopt;
    }
    if (answered->command != command) {
        throw Refusal(StatusCode::Malformed, "This request id was given to another request");
    }
    return std::move(answered->answer);
}

} // namespace varnok::server
