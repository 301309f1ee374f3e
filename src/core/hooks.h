#pragma once

#include "core/panels/confirmation_index.h"

// The calls that core makes into the layers above it. They are defined in app/.
namespace oneroom::hooks {

// Draws everything that a run starts with. The records are freshly reset, and the mode and character are set.
void PreRoll();

// All that happens in a minute, once the clock has moved.
void MinutePassed();

// All that happens at midnight while the run lasts, once the date has moved.
void DayChanged(int days);

// A new month's trends in the four careers.
void DrawTrends();

// For the open screens that show the cash.
void CashChanged();

// Puts a present into the fridge, even a full one.
void GiveSnack(int food_id);

// The meals that the character takes unasked when an action ends.
void EatAfterAction();

// A sleep until rested is about to begin.
void CountSleepForAutoSave();

// The stamina that past travels give back each minute.
float TravelStaminaPerMinute();

// Hands a confirmation back to the screen that asked for it.
void RunConfirmed(QueRenIndex index);

}  // namespace oneroom::hooks
