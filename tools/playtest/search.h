#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/element.h"

namespace oneroom::playtest {

// "Fridge/BingXiangJieMian/ZhuShiContent/0/FoodButton": the names from the scene down. A nameless row is its position.
std::string PathOf(const ui::Element& element);

// Calls visit for everything in sight, parents first.
void WalkInSight(const std::function<void(ui::Element&)>& visit);

// The elements in sight that a name or path means, those on top first. A path may leave out steps, and a row answers
// to its position as well as to its name. Where no name fits, the last step may be an element's whole text.
std::vector<ui::Element*> FindInSight(std::string_view path);

// The scene's name, then a line for each element in sight: path, text, state.
std::string DescribeScene();

}  // namespace oneroom::playtest
