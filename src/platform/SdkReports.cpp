/*
 * Shapes SDK results for logging, either as one JSON record of a failed call or as readable text
 * with a line for each value.
 */
#include "platform/SdkReports.h"

#include "platform/DefineLog.h"

namespace varnok {

Json MakeCorvexErrorLog(std::string_view api, const SdkResult& result) {
    return Json::Object({{"API", api},
                         {"code", result.code},
                         {"message", result.message},
                         {"errorCode", result.errorCode},
                         {"errorMessage", result.errorMessage},
                         {"latencyMs", result.latencyMs}});
}

std::string DescribeSdkAnswer(std::string_view request, const SdkResult& result, const Json& values) {
    std::string text = Format("{0}\nresult: [{1}] {2}", request, result.code, result.message);
    // The values go through ConvertToLogString before they are split into lines. Reading `values`
    // directly would bypass that conversion.
    for (const auto& [name, value] : Json::Parse(Define::ConvertToLogString(values)).Members()) {
        text += Format("\n{0}: {1}", name, value.Dump());
    }
    return text;
}

} // namespace varnok
