#pragma once

#include <string_view>

#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace oneroom {

// A row that is only a small picture and its text.
struct PictureLine : ui::Row {
  PictureLine(std::string_view sprite, std::string_view text)
      : Image(this, "Image", sprite), Text(this, "Text", text) {}

  ui::Image Image;
  ui::Text Text;
};

}  // namespace oneroom
