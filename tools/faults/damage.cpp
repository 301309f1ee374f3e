/*
 * Damages the text of a file at random, as the Trial draws. Usually the file is parsed, its values
 * are grouped by their path, one group and one value in it are drawn, and that value is changed in
 * the tree or replaced by raw text. Otherwise the bytes are cut, zeroed or flipped with no regard
 * for what they mean. Raw text goes in only after printing, by way of a marker, because it need
 * not be valid JSON.
 */
#include "faults/damage.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "platform/numbers.h"
#include "platform/store/value.h"
#include "platform/text.h"

namespace oneroom::faults {
namespace {

using store::Value;
using Words = std::vector<std::string>;

// Small values and the edges of number types: the limits of 32 bits, 2 to the power of 32 and of
// 64, a value near the top of float, one beyond double and one too small for a normal float.
const Words kNumbers = {"0",         "1",          "2",          "3",           "5",          "-1",
                        "-2",        "29",         "-1000",      "100000",      "999999",     "400000000",
                        "500000000", "-500000000", "2147483647", "-2147483648", "4294967296", "18446744073709551616",
                        "1e14",      "-1e14",      "3e38",       "1e999",       "1e-40",      "0.5"};
// Each entry is JSON source with its own quotes, pasted in as it stands. Some are not valid UTF-8,
// or hold half of a surrogate pair.
const Words kTexts = {
    R"("")",       R"("[n]*&{0}")",    R"("<color=#")", R"("</color><b>\n\u0000")",        R"("../../x")",
    R"("\ud800")", "\"\xff\xfe\xc0\"", "\"\xe4\xb8\"",  '"' + std::string(5000, 'W') + '"'};
const Words kOtherTypes = {"null", "true", "7", R"("7")", "[]", "{}", "[null]", "[[1]]", "[{}]", R"({"1":{}})"};

// Stands for text that no Value can hold, until the file has been printed.
const std::string kMark = "@damage@";

// The values of a file by what they are. All hours worked are one kind, so a rare field is hit as often as they are.
using Kinds = std::map<std::string, std::vector<Value*>>;

void Collect(Value& value, const std::string& kind, Kinds& kinds) {
  kinds[kind].push_back(&value);
  if (auto* list = std::get_if<Value::List>(&value.data)) {
    for (Value& element : *list) Collect(element, kind + "/*", kinds);
  } else if (auto* object = std::get_if<Value::Object>(&value.data)) {
    for (auto& [key, element] : *object) Collect(element, kind + "/" + (ParseInt(key) ? "*" : key), kinds);
  }
}

// Loses, doubles or drops all of the elements.
void Disorder(auto& elements, Trial& trial) {
  // There must be at least one element to draw from; Spoil sees to that.
  const auto one = elements.begin() + trial.Draw(static_cast<int>(elements.size()));
  if (trial.OneIn(4)) {
    elements.clear();
  } else if (trial.OneIn(2)) {
    elements.erase(one);
  } else {
    // In an object the copies carry the same key, which then stands there 2 or 13 times.
    elements.insert(elements.end(), trial.OneIn(2) ? 1 : 12, std::decay_t<decltype(*one)>(*one));
  }
}

// Changes the value, or returns the text that is to take its place.
std::optional<std::string> Spoil(Value& value, Trial& trial) {
  // Nesting this deep uses up the stack of a parser that recurses without a limit. Half of the
  // time the brackets are closed again.
  if (trial.OneIn(40)) return std::string(100000, '[') + std::string(trial.OneIn(2) ? 100000 : 0, ']');
  if (trial.OneIn(10)) return trial.Pick(kOtherTypes);
  if (std::holds_alternative<std::string>(value.data)) return trial.Pick(kTexts);
  if (const auto* flag = std::get_if<bool>(&value.data)) return *flag ? "false" : "true";
  if (auto* list = std::get_if<Value::List>(&value.data)) {
    if (list->empty()) return trial.OneIn(2) ? "[{}]" : "[1]";
    Disorder(*list, trial);
  } else if (auto* object = std::get_if<Value::Object>(&value.data)) {
    if (!object->empty()) Disorder(*object, trial);
  } else if (auto* whole = std::get_if<std::int64_t>(&value.data); whole != nullptr && trial.OneIn(4)) {
    *whole += trial.OneIn(2) ? 1 : -1;
  } else {
    // Whole numbers come here too, whenever they are not moved by one.
    return trial.Pick(kNumbers);
  }
  return std::nullopt;
}

// Spoils one value, or all of its kind.
std::string WithSpoiltValues(const std::string& file, Trial& trial) {
  Value root = store::ParseJson(file);
  Kinds kinds;
  Collect(root, "", kinds);
  const auto& alike = std::next(kinds.begin(), trial.Draw(static_cast<int>(kinds.size())))->second;
  Value* chosen = trial.Pick(alike);
  const std::optional<std::string> text = Spoil(*chosen, trial);
  // The tree itself was changed. Pointers to values below the chosen one may no longer hold, so it
  // is only printed.
  if (!text) return store::ToJson(root);
  // Long text goes in once, since a copy for each value of a large group would swell the file.
  const bool all = text->size() < 100 && trial.OneIn(2);
  for (Value* value : alike) {
    if (all || value == chosen) value->data = kMark;
  }
  // The marker is replaced together with its printed quotes, so the text can become a number, a
  // list or something broken.
  return Fill(store::ToJson(root), {{'"' + kMark + '"', *text}});
}

}  // namespace

std::string Damaged(const std::string& file, Trial& trial) {
  if (!trial.OneIn(4)) return WithSpoiltValues(file, trial);
  std::string bytes = file;
  // Place 0 gets a chance of its own, because cutting there gives an empty file, which a plain
  // draw would seldom hit.
  const auto place = static_cast<std::size_t>(trial.OneIn(50) ? 0 : trial.Draw(static_cast<int>(file.size())));
  if (trial.OneIn(4)) {
    bytes.resize(place);
  } else if (trial.OneIn(6)) {
    // Near the end fewer bytes are taken out than put in: 100 bytes before it, the file grows by
    // 412.
    bytes.replace(place, 512, 512, '\0');
  } else {
    // Flipping one bit always changes the byte; a random new byte could equal the old one.
    bytes[place] = static_cast<char>(bytes[place] ^ (1 << trial.Draw(8)));
  }
  return bytes;
}

}  // namespace oneroom::faults
