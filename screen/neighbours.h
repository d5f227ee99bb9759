// Where the arrow keys lead among things that stand on the screen: menu items and help links.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "base/frame.h"
#include "base/key.h"

namespace varno {

struct Neighbours {
  using Index = std::optional<std::size_t>;

  // Takes one of the four arrow keys.
  Index towards(Key arrow) const {
    return arrow == Key::Up ? up : arrow == Key::Down ? down : arrow == Key::Left ? left : right;
  }

  Index up{};
  Index down{};
  Index left{};
  Index right{};
};

// Left and right always wrap round a row; up and down wrap round a column only if asked to.
std::vector<Neighbours> find_neighbours(std::span<const Area> items, bool wrap);

// The first index after `from`, going round to `from` itself, that `matches`.
template <class Predicate>
std::optional<std::size_t> next_matching(std::size_t from, std::size_t count, Predicate matches) {
  for (std::size_t step = 1; step <= count; ++step) {
    if (matches((from + step) % count)) return (from + step) % count;
  }
  return std::nullopt;
}

}  // namespace varno
