#pragma once

#include <vector>

#include "careers/frame/career.h"

namespace oneroom::playtest {

// A work that is or could be in print, in the same terms whatever its kind.
struct Printable {
  const Career* career;
  const PrintableWork* work;
  float cost;   // of a copy
  float price;  // of a copy
  int market;   // the copies that will sell briskly, those sold included
};

std::vector<Printable> Printables();

// A work would sell, and has no stock for want of cash.
bool IsPrintRunWaiting();

}  // namespace oneroom::playtest
