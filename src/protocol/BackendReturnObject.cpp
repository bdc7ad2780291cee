/*
 * Holds one reply and gives its return value as text or as JSON. SetData takes the envelope apart
 * and keeps the return value in the form it came in. The getters make the other form on first use
 * and cache it in mutable members, which is why const calls can change the object. Success is
 * judged by the message, not by the status code.
 */
#include "protocol/BackendReturnObject.h"

#include <fmt/format.h>

#include "base/CommonExtention.h"
#include "base/JsonValueExtention.h"
#include "protocol/StatusCode.h"

namespace varnok {
namespace {

constexpr std::string_view kFailed = "FAILED";

} // namespace

BackendReturnObject BackendReturnObject::GetErrorReturnObject(std::string errorCode, std::string message) {
    BackendReturnObject reply;
    reply.m_statusCode = std::move(errorCode);
    reply.m_message = std::move(message);
    reply.m_isStandIn = true;
    return reply;
}

void BackendReturnObject::SetData(std::string_view text) {
    if (text.empty()) {
        return;
    }
    std::optional<Json> reply = Json::TryParse(TrimWithZeroWidth(text));
    if (!reply || !reply->IsObject()) {
        // Set before the throw, so that a caller who catches the JsonError still holds a reply
        // marked as failed, with status "503".
        m_statusCode = std::to_string(static_cast<int>(StatusCode::NoUsableReply));
        m_message = kFailed;
        throw JsonError("the reply is not a JSON object");
    }
    const auto textOf = [&](std::string_view key, std::string_view absent) {
        const Json* member = reply->Find(key);
        // A missing member and a null one are treated alike: the status becomes empty and the
        // message "FAILED", which IsSuccess rejects.
        return member && !member->IsNull() ? GetString(*member) : std::string(absent);
    };
    m_statusCode = textOf("statusCode", "");
    m_message = textOf("message", kFailed);

    Json* returnValue = reply->Find("returnValue");
    // A return value that is neither an object nor a text, such as null or a number, is dropped,
    // and the reply counts as having none.
    if (returnValue && returnValue->IsObject()) {
        KeepParsed(std::move(*returnValue));
    } else if (returnValue && returnValue->IsString()) {
        m_returnValue = returnValue->AsString();
    }
}

bool BackendReturnObject::IsSuccess() const {
    // Just these three spellings count; "SUCCEEDED" would be a failure.
    return m_message == "SUCCESS" || m_message == "Success" || m_message == "success";
}

const std::optional<std::string>& BackendReturnObject::GetReturnValue() const {
    if (!m_returnValue && m_returnJsonData) {
        m_returnValue = m_returnJsonData->Dump();
    }
    return m_returnValue;
}

const Json* BackendReturnObject::GetReturnValuetoJSON() const {
    // An empty text is not parsed, so it gives no pointer instead of a JsonError.
    if (!m_returnJsonData && m_returnValue && !m_returnValue->empty()) {
        KeepParsed(Json::Parse(TrimWithZeroWidth(*m_returnValue)));
    }
    return m_returnJsonData ? &*m_returnJsonData : nullptr;
}

const Json* BackendReturnObject::Rows() const {
    const Json* returnValue = GetReturnValuetoJSON();
    return returnValue ? returnValue->Find("rows") : nullptr;
}

std::string BackendReturnObject::ToString() const {
    return fmt::format("statusCode : {} message : {} returnValue : {}", m_statusCode, m_message,
                       GetReturnValue().value_or(""));
}

// Both ways to a parsed value pass through here, which keeps the rows flag in step with the JSON.
// The flag is read first because the move empties the argument.
void BackendReturnObject::KeepParsed(Json returnValue) const {
    m_isHasRows = returnValue.Contains("rows");
    m_returnJsonData = std::move(returnValue);
}

} // namespace varnok
