#pragma once

#include <filesystem>

namespace varnok {

/// Writes a picture again in the form that the other file's extension names, such as a screenshot as a JPEG. Throws
/// when either file is at fault.
void ConvertPicture(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace varnok
