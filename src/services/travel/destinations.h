#pragma once

#include <string>

namespace oneroom {

// A row of the travel table.
struct Destination {
  explicit Destination(int id);

  bool IsDiscounted() const;  // this week
  int Price() const;          // after any discount

  int id;
  int day;          // days away
  int money;        // the full price
  int tg_chuangyi;  // creativity gained
  int tg_shuxing;   // random attribute points gained
};

// The name of a destination or of a combination.
const std::string& TravelName(int id);

}  // namespace oneroom
