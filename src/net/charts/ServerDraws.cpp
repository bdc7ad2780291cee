/*
 * Turns the server's draw replies into rows of the equipment chart. Both forms of DrawEquipment
 * find the table's id through CardFileId and leave the reply to ReadDraw, which decides for both
 * what counts as a failure; they differ only in how they hand on the result. GetProbabilityBoxList
 * fills the list that CardFileId looks in, and the equipment chart must be loaded before a draw
 * can be matched to its rows.
 */
#include "net/charts/ServerDraws.h"

#include "base/Format.h"
#include "base/JsonValueExtention.h"
#include "data/CDataManager.h"
#include "net/Backend.h"
#include "net/Transport.h"

namespace varnok {
namespace {

/// A table that is not listed, as before the list has come, is asked for by its name: the server has the last word.
std::string_view CardFileId(std::string_view tableName) {
    const std::string* listed = CDataManager::dicProbabilityBoxList.Find(tableName);
    return listed ? std::string_view(*listed) : tableName;
}

std::nullopt_t Fail(const BackendReturnObject& reply) {
    Backend::Utils.ShowServerErrPopup(reply);
    return std::nullopt;
}

std::optional<DrawnEquipment> ReadDraw(const BackendReturnObject& reply) {
    if (!reply.IsSuccess()) {
        // The transport has already told of an answer that never came.
        return reply.IsStandIn() ? std::nullopt : Fail(reply);
    }
    const Json* value = FindReturnValue(reply);
    const Json* elements = value ? value->Find("elements") : nullptr;
    if (!elements || !elements->IsArray()) {
        return Fail(UnusableReply("The reply holds no draws"));
    }
    DrawnEquipment drawn;
    for (const Json& element : elements->Elements()) {
        const int dropId = SafeGetInt(element, "DropBox_Id");
        const EquipmentStatTable* row = CDataManager::dicDropBoxToEquipmentTable.Find(dropId);
        // One unknown id fails the whole draw: if the second of three is unknown, the row already
        // collected for the first is dropped too.
        if (!row) {
            return Fail(UnusableReply(Format("No equipment has the drop id {0}", dropId)));
        }
        drawn.push_back(row);
    }
    return drawn;
}

} // namespace

void GetProbabilityBoxList() {
    Backend::Probability.GetProbabilityCardList([](const BackendReturnObject& reply) {
        // A reply without rows registers nothing and shows no notice here, since CardFileId can
        // still ask by the plain name.
        if (const Json* value = FindReturnValue(reply); value && reply.HasRows()) {
            TableHandler::AddBoxList(*value);
        }
    });
}

DrawnEquipment DrawEquipment(int count, std::string_view tableName) {
    // The caller must test for an empty list, the only sign of failure that this form gives.
    return ReadDraw(Backend::Probability.GetProbabilitys(CardFileId(tableName), count)).value_or(DrawnEquipment());
}

void DrawEquipment(int count, std::string_view tableName, std::function<void(const DrawnEquipment&)> callback,
                   std::function<void()> onFailure) {
    const auto deliver = [callback = std::move(callback),
                          onFailure = std::move(onFailure)](const BackendReturnObject& reply) {
        // Tests whether there is a draw, not whether it has rows: a valid reply with no elements
        // still reaches the callback, with an empty list.
        if (const std::optional<DrawnEquipment> drawn = ReadDraw(reply)) {
            callback(*drawn);
        } else if (onFailure) {
            onFailure();
        }
    };
    Backend::Probability.GetProbabilitys(CardFileId(tableName), count, deliver);
}

} // namespace varnok
