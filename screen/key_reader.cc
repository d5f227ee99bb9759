/*
 * Waits for a key that help does not answer, passing Ctrl-Break to the stop box, and turns armed
 * keys into Enter.
 */
#include "screen/key_reader.h"

#include <algorithm>

namespace varno {

Stroke KeyReader::read() {
  std::optional<Key> key;
  while (!key || help_.answers(*key)) {
    key = console_.wait_for_key_or_ctrl_break();
    if (!key) stop_box_.stop_for_ctrl_break();
  }
  last_key_ = *key;
  const bool armed = std::ranges::any_of(armed_, [this](const auto& range) {
    return range.first <= last_key_ && last_key_ <= range.second;
  });
  return {armed ? Key::Enter : last_key_, armed};
}

void KeyReader::arm_keys(Key first, Key last) {
  constexpr std::size_t slots = 16;
  // The bounds may come in either order; once sixteen ranges are armed, another is dropped
  // silently.
  if (last < first) std::swap(first, last);
  if (armed_.size() < slots && first != Key::None) armed_.emplace_back(first, last);
}

}  // namespace varno
