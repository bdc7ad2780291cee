/*
 * Turns the text of a list cell into numbers by reading it as a JSON array, adding the brackets
 * where they are absent. The result is all or nothing: one element that is no number of the wanted
 * type makes the whole list none.
 */
#include "base/ArrayContainer.h"

#include "base/CommonExtention.h"
#include "base/Json.h"

namespace varnok {
namespace {

template <typename T>
std::optional<T> ToElement(const Json& json) {
    if constexpr (std::floating_point<T>) {
        if (json.IsNumber()) {
            return static_cast<T>(json.AsDouble());
        }
    } else if (json.IsInteger() && std::in_range<T>(json.AsLong())) {
        // Range is checked before the cast, so 3000000000 is refused for int but read for int64_t.
        // A fraction is refused for both.
        return static_cast<T>(json.AsLong());
    }
    return std::nullopt;
}

} // namespace

template <typename T>
std::optional<std::vector<T>> ArrayContainer<T>::ParseJsonArray(std::string_view jsonArray) {
    // Trimmed first, since an invisible character in front would hide the bracket from the test
    // below.
    const std::string text = TrimWithZeroWidth(jsonArray);
    const bool bracketed = text.starts_with('[') && text.ends_with(']');
    // "1,2" is parsed as "[1,2]", and the empty text as "[]", which gives an empty list and not
    // none.
    const std::optional<Json> list = Json::TryParse(bracketed ? text : "[" + text + "]");
    if (!list) {
        return std::nullopt;
    }
    std::vector<T> numbers;
    for (const Json& element : list->Elements()) {
        const std::optional<T> number = ToElement<T>(element);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

// The parser's body is visible only in this file, so a further number type needs a line here and
// its extern twin in the header.
template struct ArrayContainer<int>;
template struct ArrayContainer<int64_t>;
template struct ArrayContainer<float>;
template struct ArrayContainer<double>;

} // namespace varnok
