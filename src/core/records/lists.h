#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace oneroom {

// Works, foods, buffs and courses are shared, because an action or a row may outlive their place in a list.
template <class Record>
using SharedList = std::vector<std::shared_ptr<Record>>;

// The first record that the test accepts, or null.
template <class Record>
std::shared_ptr<Record> FindIn(const SharedList<Record>& list, const auto& test) {
  const auto found = std::ranges::find_if(list, [&](const auto& record) { return test(*record); });
  return found == list.end() ? nullptr : *found;
}

}  // namespace oneroom
