#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace varnok {

/// The server's answer to one command, or an error answer that the client made in its place.
class BackendReturnObject {
public:
    static BackendReturnObject GetErrorReturnObject(std::string errorCode, std::string message);

    /// An empty text leaves the reply empty. One that is not a JSON object marks it as failed and throws JsonError.
    void SetData(std::string_view text);

    bool IsSuccess() const;
    /// The client made it, in place of an answer that never came.
    bool IsStandIn() const { return m_isStandIn; }
    /// These three are empty when the reply had none.
    const std::string& GetStatusCode() const { return m_statusCode; }
    const std::string& GetErrorCode() const { return m_statusCode; }
    const std::string& GetMessage() const { return m_message; }

    const std::optional<std::string>& GetReturnValue() const;
    /// No pointer when there is no return value. A text is parsed at the first call, which throws JsonError if it
    /// holds no JSON.
    const Json* GetReturnValuetoJSON() const;
    /// False for a return value that came as a text, until it has been parsed.
    bool HasRows() const { return m_isHasRows; }
    /// No pointer when the return value has no "rows".
    const Json* Rows() const;

    std::string ToString() const;

private:
    void KeepParsed(Json returnValue) const;

    std::string m_statusCode;
    std::string m_message;
    bool m_isStandIn = false;
    // The return value arrives in one of these two forms; the other is made when first asked for.
    mutable std::optional<std::string> m_returnValue;
    mutable std::optional<Json> m_returnJsonData;
    mutable bool m_isHasRows = false;
};

} // namespace varnok
