/*
 * Draws numbers from a 64-bit state that moves on by a fixed step; the free functions share one
 * generator, which starts from seed 0 until SeedRandom replaces it.
 */
#include "platform/random.h"

namespace oneroom {
namespace {

constinit Random shared_generator{0};

}  // namespace

std::uint64_t Random::Next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

int Random::Int(int min, int max_exclusive) {
  if (max_exclusive <= min) return min;
  // Widened first, because the distance may not fit an int: from -2000000000 to 2000000000 it is
  // 4000000000.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max_exclusive} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Float(float min, float max) {
  constexpr double kLargest24Bits = (1 << 24) - 1;
  // The top 24 bits, divided by the largest value they can take, reach both 0 and 1, so max itself
  // can come up.
  const double fraction = static_cast<double>(Next() >> 40) / kLargest24Bits;
  return static_cast<float>(min + (static_cast<double>(max) - min) * fraction);
}

void SeedRandom(std::uint64_t seed) { shared_generator = Random(seed); }
int RandomInt(int min, int max_exclusive) { return shared_generator.Int(min, max_exclusive); }
float RandomFloat(float min, float max) { return shared_generator.Float(min, max); }

}  // namespace oneroom
