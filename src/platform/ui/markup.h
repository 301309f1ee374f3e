#pragma once

#include <string>
#include <string_view>

// Shown texts may colour a stretch with <color=#RRGGBB>…</color>. Everything else in them is plain text.
namespace oneroom::ui {

// The text as the player reads it.
std::string PlainText(std::string_view markup);

// The text in the window's small HTML, with its runs of spaces and its line breaks kept.
std::string StyledText(std::string_view markup);

}  // namespace oneroom::ui
