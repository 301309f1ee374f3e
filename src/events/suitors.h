#pragma once

#include <array>
#include <cstddef>
#include <optional>

// ShenLv's three suitors. A `suitor` is his place in contact::kSuitors and in the story record's arrays.
namespace oneroom {

inline constexpr std::size_t kLibrarian = 0;
inline constexpr std::size_t kVet = 1;
inline constexpr std::size_t kSwindler = 2;  // he never meets her, and never proposes

std::optional<std::size_t> SuitorOf(int contact_id);

// She has added him and not blocked him.
bool IsInTouch(std::size_t suitor);

void BefriendSuitor(std::size_t suitor);

// Sends the earliest of his waiting lines, unless his last one is still to be answered.
void DeliverWaitingLine(std::size_t suitor);

// He proposes if they have met often enough and he has not done so yet.
void ProposeIfReady(std::size_t suitor);
void AcceptProposal(std::size_t suitor);

void WriteAfterFirstDate(std::size_t suitor);

}  // namespace oneroom
