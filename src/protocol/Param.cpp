/*
 * Stores texts and numbers as they are and any other JSON as its dumped text, so the list [1,2]
 * becomes the text "[1,2]".
 */
#include "protocol/Param.h"

namespace varnok {

void Param::AddJson(std::string_view key, Json value) {
    const bool isScalar = value.IsString() || value.IsNumber();
    param.Set(key, isScalar ? std::move(value) : Json(value.Dump()));
}

} // namespace varnok
