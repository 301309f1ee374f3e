#pragma once

// A record lists its stored fields once, and that list drives saving, loading and checking:
//
//   void Fields(auto& field) {
//     field("Name", Name);
//     field("Level", Level, store::Range{0, 5});
//   }
//
// A field is a bool, int, std::int64_t, float, std::string, enumeration or record, or a std::vector, std::array,
// std::shared_ptr or OrderedMap<int, ...> of these. An enumeration counts from 0 and has a function LastValue beside
// it.
namespace oneroom::store {

// What any field may hold: more than any game reaches, and little enough to add up a few in an int.
inline constexpr double kLargestInt = 5e8;
inline constexpr double kLargestNumber = 1e15;

// The numbers that a field, or each element of it, may hold.
struct Range {
  double min = -kLargestNumber;
  double max = kLargestNumber;
};

inline constexpr Range kCount{0, kLargestInt};
inline constexpr Range kAmount{0, kLargestNumber};

}  // namespace oneroom::store
