// Which key a complete terminal sequence stands for; `Key::None` when the PC has no such key.
#pragma once

#include <string_view>

#include "base/key.h"

namespace varno {

// Ctrl-Break never enters the keyboard buffer, so it has no code of its own. It travels this far
// as Ctrl-C.
inline constexpr Key ctrl_break_key = modified(character_key('C'), Modifier::Ctrl);

Key control_key(char byte);                            // one byte below 32, or 127
Key alt_key(char byte);                                // ESC byte
Key csi_key(std::string_view parameters, char final);  // ESC [ parameters final
Key ss3_key(std::string_view parameters, char final);  // ESC O parameters final
Key console_function_key(char final);                  // ESC [ [ final

}  // namespace varno
