/*
 * Works out for each item where the four arrows lead, by ranking the other items by their offset
 * from it. Each direction first looks along the item's own row or columns and then falls back on
 * distance. The results are indexes into the given items, in the same order.
 */
#include "screen/neighbours.h"

#include <cstdlib>
#include <functional>
#include <tuple>

namespace varno {
namespace {

// Another item, seen from the one whose neighbours are sought.
struct Offset {
  int rows;
  int columns;
  bool shares_columns;

  // A row counts as several columns, as it does to the eye.
  int distance() const {
    // On a screen of 80 by 25, 2 rows count as 2 * 80 / 25 = 6 columns.
    const int height = rows * screen_columns / screen_rows;
    return height * height + columns * columns;
  }
};

class Search {
 public:
  Search(std::span<const Area> items, std::size_t from) : items_(items), from_(from) {}

  // `sign` is +1 for right and -1 for left.
  Neighbours::Index along_row(int sign) const {
    const auto ahead = [=](Offset o) { return o.columns * sign > 0; };
    // False sorts before true, so items ahead win; of those behind, the lowest offset is the
    // farthest, which wraps the row. Going right from column 20 with others at 5 and 10, -15 beats
    // -10 and column 5 is found.
    Neighbours::Index found =
        best([](Offset o) { return o.rows == 0; },
             [=](Offset o) { return std::tuple(!ahead(o), o.columns * sign); });
    if (!found) found = best(ahead, &Offset::distance);
    return found ? found : best([](Offset) { return true; }, &Offset::distance);
  }

  // `sign` is +1 for down and -1 for up.
  Neighbours::Index along_column(int sign, bool wrap) const {
    const auto ahead = [=](Offset o) { return o.rows * sign > 0; };
    // With `wrap`, an item behind in shared columns goes before one ahead in other columns. Of two
    // equally far to the side, down takes the right one and up the left.
    const Neighbours::Index found =
        best([=](Offset o) { return o.shares_columns && o.rows != 0 && (wrap || ahead(o)); },
             [=](Offset o) {
               return std::tuple(!ahead(o), o.rows * sign, std::abs(o.columns), -o.columns * sign);
             });
    return found ? found : best(ahead, &Offset::distance);
  }

 private:
  Offset offset_of(std::size_t index) const {
    const Area& from = items_[from_];
    const Area& to = items_[index];
    const int columns = to.place.column - from.place.column;
    // An item at column 10, 5 wide, shares columns with one starting at 14 but not at 15.
    return {to.place.row - from.place.row, columns,
            columns < from.size.columns && -columns < to.size.columns};
  }

  // The eligible item of the lowest rank; of equals, the first.
  template <class Eligible, class Rank>
  Neighbours::Index best(Eligible eligible, Rank rank) const {
    Neighbours::Index found;
    for (std::size_t index = 0; index < items_.size(); ++index) {
      if (index == from_ || !eligible(offset_of(index))) continue;
      if (!found || std::invoke(rank, offset_of(index)) < std::invoke(rank, offset_of(*found))) {
        found = index;
      }
    }
    return found;
  }

  std::span<const Area> items_;
  std::size_t from_;
};

}  // namespace

std::vector<Neighbours> find_neighbours(std::span<const Area> items, bool wrap) {
  std::vector<Neighbours> all;
  for (std::size_t index = 0; index < items.size(); ++index) {
    const Search search(items, index);
    all.push_back({.up = search.along_column(-1, wrap),
                   .down = search.along_column(+1, wrap),
                   .left = search.along_row(-1),
                   .right = search.along_row(+1)});
  }
  return all;
}

}  // namespace varno
