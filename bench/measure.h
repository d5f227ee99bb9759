#pragma once

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace varno {

inline void require(bool condition, const std::string& what) {
  if (!condition) throw std::runtime_error(what);
}

template <class Work>
double seconds_for(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Comparison {
  double ratio() const { return ours / yardstick; }

  double ours;
  double yardstick;
};

// Each of the two gives the seconds that it took. They take turns, so that whatever else the
// machine is doing weighs on both alike.
template <class Ours, class Yardstick>
Comparison compare(int rounds, Ours ours, Yardstick yardstick) {
  std::vector<double> our_times;
  std::vector<double> yardstick_times;
  for (int round = 0; round < rounds; ++round) {
    our_times.push_back(ours());
    yardstick_times.push_back(yardstick());
  }
  return {median(our_times), median(yardstick_times)};
}

}  // namespace varno
