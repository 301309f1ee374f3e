#pragma once

namespace oneroom {

// The copies that would still fit into a warehouse of that level; below 0 if the stock is already too large for it.
int RoomLeft(int level);

}  // namespace oneroom
