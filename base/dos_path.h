// The pieces of a DOS path such as C:\VARNO\MYDATA\KBRAXOLT.DAT.
#pragma once

#include <string>
#include <string_view>

namespace varno {

bool has_drive(std::string_view path);
std::string_view file_name(std::string_view path);  // KBRAXOLT.DAT
std::string_view base_name(std::string_view path);  // KBRAXOLT
std::string_view extension(std::string_view path);  // DAT

std::string with_extension(std::string_view path, std::string_view extension);

// Adds the extension to a name that has no dot.
std::string with_default_extension(std::string_view path, std::string_view extension);

// Whether the path names a file, in characters that DOS allows.
bool is_valid_path(std::string_view path);

}  // namespace varno
