#pragma once

#include <cstdlib>
#include <iterator>
#include <random>
#include <string>

namespace varno {

// A number from the environment, so that a random test can be run long, or from another seed.
inline int setting(const char* name, int usual) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::stoi(value) : usual;
}

// The same throws on every machine.
class Dice {
 public:
  explicit Dice(int seed) : generator_(seed + 1000 * setting("VARNO_TEST_SEED", 0)) {}

  int below(std::size_t limit) { return static_cast<int>(generator_() % limit); }
  bool one_in(int count) { return below(count) == 0; }
  const auto& one_of(const auto& choices) {
    return *std::next(std::begin(choices), below(std::size(choices)));
  }

  // A few changed bytes, most of them where the numbers are, or a cut.
  std::string mutated(std::string bytes, std::size_t header_size, std::size_t block_size) {
    if (one_in(10)) return bytes.substr(0, below(bytes.size()));
    for (int count = 1 + below(3); count > 0; --count) {
      const std::size_t anywhere = below(bytes.size());
      const std::size_t in_a_block_head =
          header_size + below(bytes.size() / block_size + 1) * block_size + below(18);
      const std::size_t offset = one_in(3) ? below(40) : one_in(3) ? anywhere : in_a_block_head;
      bytes[offset % bytes.size()] = static_cast<char>(one_in(2) ? below(8) : below(256));
    }
    return bytes;
  }

 private:
  std::mt19937 generator_;
};

}  // namespace varno
