#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "base/Text.h"
#include "protocol/SaveTerms.h"
#include "server/commands/Commands.h"
#include "server/commands/TableSave.h"

namespace varnok::server {
namespace {

/// More than a mailbox lists at once.
constexpr size_t kMaxPosts = 1000;

/// What one player action saves together.
struct Batch {
    /// The fields of each table's save, which the saves refer to: never added to once they have begun.
    std::vector<Fields> tables;
    std::vector<TableSave> saves;
};

std::shared_ptr<Batch> ReadBatch(Call& call) {
    if (!call.fields.Has(kBatchTablesField)) {
        throw Refusal(StatusCode::Malformed, "\"tables\" must be a JSON array");
    }
    const Json tables = call.fields.List(kBatchTablesField);
    const std::optional<int64_t> order = SaveOrder(call.fields);
    auto batch = std::make_shared<Batch>();
    batch->tables.reserve(tables.Size());
    batch->saves.reserve(tables.Size());
    std::set<std::string, std::less<>> names;
    // Their rows are merged at the same time, and so are held together.
    size_t storedBytes = 0;
    for (const Json& table : tables.Elements()) {
        const Fields& fields = batch->tables.emplace_back(Fields::FromObject(table, kBatchTablesField));
        if (!names.insert(NamedTable(fields)).second) {
            throw Refusal(StatusCode::Malformed, "A table is saved once in a batch");
        }
        storedBytes += batch->saves.emplace_back(call, fields, order).StoredBytes();
        if (storedBytes > kMaxRowBytes) {
            throw Refusal(StatusCode::Malformed, "The rows of the batch are too large together");
        }
    }
    return batch;
}

/// Claims each post that the batch lists, all of which must be waiting.
void ClaimPosts(Call& call) {
    const Json posts = call.fields.List(kBatchMailField);
    if (posts.Size() > kMaxPosts) {
        throw Refusal(StatusCode::Malformed, "\"mail\" lists too many posts");
    }
    for (const Json& post : posts.Elements()) {
        const int64_t id = ParseLong(Fields::FromObject(post, kBatchMailField).Text("msn")).value_or(0);
        if (!call.store.mail.Claim(call.account.usn, id, call.now)) {
            throw Refusal(StatusCode::NotFound, "No such post is waiting");
        }
    }
}

/// Under the write lock: claims, spends and stores all, unless a row has been saved since it was read.
std::optional<ReturnValue> Apply(const Batch& batch, Call& call) {
    if (!std::ranges::all_of(batch.saves, [&](const TableSave& save) { return save.IsCurrent(call); })) {
        return std::nullopt;
    }
    ClaimPosts(call);
    Json value = Json::Object();
    if (call.fields.Has(kBatchCouponField)) {
        value.Set(kBatchCouponReply, SpendCoupon(call, call.fields.Text(kBatchCouponField)));
    }
    for (const TableSave& save : batch.saves) {
        if (!save.Write(call)) {
            throw std::logic_error("A row of a batch changed under the write lock");
        }
    }
    return value;
}

} // namespace

Preparation PrepareBatch(Call& call) {
    std::shared_ptr<Batch> batch = ReadBatch(call);
    return [batch] {
        size_t bytes = 0;
        for (TableSave& save : batch->saves) {
            save.Merge();
            bytes += save.Bytes();
        }
        return PreparedWrite{bytes, [batch](Call& call) { return Apply(*batch, call); }};
    };
}

} // namespace varnok::server
