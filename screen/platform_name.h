#pragma once

#include <string_view>

namespace varno {

// How the failure windows and the dump sign themselves. The build supplies the version.
inline constexpr std::string_view platform_name = "VARNO";
inline constexpr std::string_view platform_version = VARNO_VERSION;

}  // namespace varno
