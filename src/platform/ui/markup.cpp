/*
 * Reads marked-up text from left to right and writes it as plain text or as small HTML. Convert
 * drops what it has read from the front of the view, and both entry points share it, so they agree
 * on what counts as a tag.
 */
#include "platform/ui/markup.h"

#include "platform/text.h"

namespace oneroom::ui {
namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";
constexpr std::size_t kColourDigits = 6;
constexpr std::size_t kOpenLength = kOpen.size() + kColourDigits + 1;

// Six hex digits must fill positions 8 to 13 and '>' must stand at 14; with five or seven digits
// the tag is shown as text.
bool StartsWithOpenTag(std::string_view text) {
  return text.starts_with(kOpen) && text.find_first_not_of("0123456789abcdefABCDEF", kOpen.size()) == kOpenLength - 1 &&
         text[kOpenLength - 1] == '>';
}

// A single space between words may break the line; any other is there for spacing and must not collapse.
void AppendStyled(char character, std::string& out) {
  switch (character) {
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '&':
      out += "&amp;";
      break;
    case '\n':
      out += "<br>";
      break;
    case ' ':
      // Three spaces after a letter become plain, non-breaking, plain. A literal '>' was written
      // as an entity ending in ';', so a '>' at the end here means a tag or a line break.
      out += out.empty() || out.back() == ' ' || out.back() == '>' ? "&nbsp;" : " ";
      break;
    default:
      out += character;
  }
}

std::string Convert(std::string_view text, bool styled) {
  std::string out;
  // While this is zero, a closing tag is ordinary text.
  int open_colours = 0;
  while (!text.empty()) {
    if (StartsWithOpenTag(text)) {
      if (styled) out.append("<font color=\"#").append(text.substr(kOpen.size(), kColourDigits)).append("\">");
      ++open_colours;
      text.remove_prefix(kOpenLength);
    } else if (open_colours > 0 && text.starts_with(kClose)) {
      if (styled) out += "</font>";
      --open_colours;
      text.remove_prefix(kClose.size());
    } else {
      // The escaped character is copied without a tag test; an escape that ends the text is shown
      // itself.
      if (text.front() == kMarkupEscape && text.size() > 1) text.remove_prefix(1);
      if (styled) {
        AppendStyled(text.front(), out);
      } else {
        out += text.front();
      }
      text.remove_prefix(1);
    }
  }
  return out;
}

}  // namespace

std::string PlainText(std::string_view markup) { return Convert(markup, false); }
std::string StyledText(std::string_view markup) { return Convert(markup, true); }

}  // namespace oneroom::ui
