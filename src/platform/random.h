#pragma once

#include <cstddef>
#include <cstdint>

namespace oneroom {

// A small generator (SplitMix64) whose sequence depends on its seed alone, with any standard library.
class Random {
 public:
  constexpr explicit Random(std::uint64_t seed) : state_(seed) {}

  // From min up to but not including max_exclusive; min if that range is empty.
  int Int(int min, int max_exclusive);
  // From min to max, both included.
  float Float(float min, float max);

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

// The game's one shared generator.
void SeedRandom(std::uint64_t seed);
int RandomInt(int min, int max_exclusive);
float RandomFloat(float min, float max);

// One element of a list that is not empty.
template <class List>
auto RandomElement(const List& list) {
  return list[static_cast<std::size_t>(RandomInt(0, static_cast<int>(list.size())))];
}

}  // namespace oneroom
