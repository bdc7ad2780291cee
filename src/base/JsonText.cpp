// Json to and from text: the only file that sees the JSON library.

#include <unordered_map>

#include <nlohmann/json.hpp>

#include "base/Json.h"

namespace varnok {
namespace {

using LibraryJson = nlohmann::ordered_json;

// Recurses through arrays and objects; a null leaves the switch and becomes the library's null at
// the end.
LibraryJson ToLibrary(const Json& json) {
    switch (json.GetKind()) {
    case Json::Kind::Null:
        break;
    case Json::Kind::Boolean:
        return json.AsBool();
    case Json::Kind::Int:
    case Json::Kind::Long:
        // Int and Long share the library's whole-number type while a Double keeps its own, so 2 is
        // written as 2 and 2.0 as 2.0.
        return json.AsLong();
    case Json::Kind::Double:
        return json.AsDouble();
    case Json::Kind::String:
        return json.AsString();
    case Json::Kind::Array: {
        LibraryJson::array_t elements;
        elements.reserve(json.Size());
        for (const Json& element : json.Elements()) {
            elements.push_back(ToLibrary(element));
        }
        return LibraryJson(std::move(elements));
    }
    case Json::Kind::Object: {
        LibraryJson::object_t members;
        members.reserve(json.Size());
        for (const auto& [key, member] : json.Members()) {
            // Appends straight to the underlying vector; the ordered map's own emplace would first
            // search the earlier keys for a match.
            members.emplace_back(key, ToLibrary(member));
        }
        return LibraryJson(std::move(members));
    }
    }
    return nullptr;
}

/// Through an index, so that a hostile object of many members costs no quadratic time.
void MergeRepeatedKeys(std::vector<Json::Member>& members) {
    std::vector<Json::Member> merged;
    // Must come before the loop: the index holds views of keys and pointers to values inside
    // merged, and a reallocation would leave them dangling.
    merged.reserve(members.size());
    std::unordered_map<std::string_view, Json*> seen;
    for (Json::Member& member : members) {
        // A repeated key keeps its first place and takes the last value: a=1, b=2, a=3 becomes
        // a=3, b=2.
        if (const auto earlier = seen.find(member.first); earlier != seen.end()) {
            *earlier->second = std::move(member.second);
        } else {
            auto& [key, value] = merged.emplace_back(std::move(member));
            seen.emplace(key, &value);
        }
    }
    members = std::move(merged);
}

} // namespace

/// Builds a value from the parser's events.
class Json::Builder final : public nlohmann::json_sax<LibraryJson> {
public:
    explicit Builder(WideWholeNumbers wide) : wide(wide) {}

    Json TakeResult() { return std::move(root); }

    bool null() override { return Place(Json()); }
    bool boolean(bool flag) override { return Place(flag); }
    bool number_integer(int64_t number) override { return Place(number); }
    bool number_unsigned(uint64_t number) override {
        // 9223372036854775807 is the largest number kept whole; 9223372036854775808 goes to
        // PlaceWide.
        return std::in_range<int64_t>(number) ? Place(number) : PlaceWide(static_cast<double>(number));
    }
    bool number_float(double number, const std::string& text) override {
        // The library reads a whole number beyond 64 bits as a float, and leaves its text as it was written.
        const bool isWhole = text.find_first_of(".eE") == std::string::npos;
        // 1e5 has an exponent and stays an ordinary Double, but 18446744073709551616 is whole and
        // may be refused.
        return isWhole ? PlaceWide(number) : Place(number);
    }
    bool string(std::string& text) override { return Place(text); }
    bool binary(binary_t&) override { return false; }
    bool start_array(size_t) override { return Open(Array()); }
    bool end_array() override { return Close(); }
    bool start_object(size_t) override { return Open(Object()); }

    bool key(std::string& name) override {
        // The null holds the place until the value's own event, or the Close of a nested
        // container, fills it.
        OpenMembers().emplace_back(name, Json());
        return true;
    }

    bool end_object() override {
        MergeRepeatedKeys(OpenMembers());
        return Close();
    }

    // The library's own message quotes the text, which may hold a secret.
    bool parse_error(size_t position, const std::string&, const LibraryJson::exception&) override {
        throw JsonError("malformed JSON at byte " + std::to_string(position));
    }

private:
    // Valid only while the innermost open container is an object. Goes to the variant itself,
    // since Members() gives no way to change the members.
    std::vector<Member>& OpenMembers() { return std::get<std::vector<Member>>(open.back().value); }

    // Hands a finished value to the innermost open container, or makes it the root when none is
    // open. For {"a":[1]}, 1 joins the array, the first Close puts that array under a, and the
    // second makes the object the root.
    bool Place(Json json) {
        if (open.empty()) {
            root = std::move(json);
        } else if (open.back().IsArray()) {
            open.back().Add(std::move(json));
        } else {
            OpenMembers().back().second = std::move(json);
        }
        return true;
    }

    bool PlaceWide(double number) {
        if (wide == WideWholeNumbers::Refuse) {
            throw JsonError("a whole number does not fit 64 bits");
        }
        return Place(number);
    }

    bool Open(Json container) {
        // 64 containers may be open at once; opening the 65th throws.
        if (open.size() == kMaxDepth) {
            throw JsonError("JSON is nested too deeply");
        }
        open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Json finished = std::move(open.back());
        // Popped before Place, so that the value lands in its parent.
        open.pop_back();
        return Place(std::move(finished));
    }

    WideWholeNumbers wide;
    Json root;
    std::vector<Json> open;
};

Json Json::Parse(std::string_view text, WideWholeNumbers wide) {
    Builder builder(wide);
    // The returned flag needs no check: malformed text throws from parse_error, and the handlers
    // that JSON text can reach return true or throw.
    LibraryJson::sax_parse(text, &builder);
    return builder.TakeResult();
}

std::optional<Json> Json::TryParse(std::string_view text) {
    // Only a JsonError turns into no value; other exceptions, such as a failed allocation, pass
    // through.
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    return ToLibrary(*this).dump(indent, ' ', false, LibraryJson::error_handler_t::replace);
}

} // namespace varnok
