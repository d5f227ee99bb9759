/*
 * Splits a DOS path by its separators, without touching the disk. The other splitting functions
 * build on file_name, and base_name ends at the first dot. Returned views point into the caller's
 * text, which must outlive them.
 */
#include "base/dos_path.h"

#include <algorithm>

namespace varno {

bool has_drive(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }

std::string_view file_name(std::string_view path) {
  // Without a separator, npos + 1 wraps to 0 and the whole path is the name.
  return path.substr(path.find_last_of(":\\/") + 1);
}

std::string_view base_name(std::string_view path) {
  const std::string_view name = file_name(path);
  return name.substr(0, name.find('.'));
}

std::string_view extension(std::string_view path) {
  const std::string_view name = file_name(path);
  // A name without a dot would put the start past its end, where substr throws; the minimum gives
  // an empty extension.
  return name.substr(std::min(name.size(), base_name(path).size() + 1));
}

std::string with_extension(std::string_view path, std::string_view extension) {
  std::string result(path.substr(0, path.size() - file_name(path).size()));
  return result.append(base_name(path)).append(".").append(extension);
}

std::string with_default_extension(std::string_view path, std::string_view extension) {
  return file_name(path) == base_name(path) ? with_extension(path, extension) : std::string(path);
}

bool is_valid_path(std::string_view path) {
  const auto forbidden = [](char c) {
    return static_cast<unsigned char>(c) <= ' ' ||
           std::string_view("\"*+,:;<=>?[]|").find(c) != std::string_view::npos;
  };
  return std::ranges::none_of(path.substr(has_drive(path) ? 2 : 0), forbidden) &&
         !base_name(path).empty() && std::ranges::count(file_name(path), '.') <= 1;
}

}  // namespace varno
