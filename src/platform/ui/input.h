#pragma once

#include <string_view>

#include "platform/ui/element.h"

// The player's hands. The window and the tools both go through here, and what a finger cannot reach is dropped here.
namespace oneroom::ui {

bool TakesInput(const Element& element);
// In sight and not under another screen.
bool Uncovered(const Element& element);
// Uncovered and enabled.
bool Reachable(const Element& element);

void Tap(Element& element);                               // a button or a toggle
void EnterValue(Element& element, float value);           // a slider's position or a drop-down's choice
void EnterText(Element& element, std::string_view text);  // the whole new text of an input field
void RightClick();

void Enter(Element& element);
void Exit(const Element& element);

// For the frame loop: ends the hover of an element that was hidden, covered or removed.
void DropLostHover();

}  // namespace oneroom::ui
