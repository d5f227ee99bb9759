// The key wait of the fields: it answers F1 and Ctrl-Break, and applies the armed keys.
#pragma once

#include <utility>
#include <vector>

#include "screen/console.h"
#include "screen/help.h"
#include "screen/stop_box.h"

namespace varno {

// An armed key comes as Enter, marked.
struct Stroke {
  Key key = Key::None;
  bool armed = false;
};

class KeyReader {
 public:
  KeyReader(Console& console, Help& help, StopBox& stop_box)
      : console_(console), help_(help), stop_box_(stop_box) {}

  Stroke read();
  void ASK() { read(); }

  // An armed key ends input in any field. Sixteen ranges can be armed; no argument disarms all.
  void arm_keys() { armed_.clear(); }
  void arm_keys(Key key) { arm_keys(key, key); }
  void arm_keys(Key first, Key last);

  // The key as it was pressed, armed or not.
  Key last_key() const { return last_key_; }
  void forget_last_key() { last_key_ = Key::None; }

  // The key that waits to be read, or `Key::None`.
  Key peek_key() { return console_.peek_key(); }

 private:
  Console& console_;
  Help& help_;
  StopBox& stop_box_;
  std::vector<std::pair<Key, Key>> armed_;
  Key last_key_ = Key::None;
};

}  // namespace varno
