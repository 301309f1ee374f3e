#pragma once

#include <initializer_list>
#include <string>

#include "core/records/work_data.h"

// The words and lines that the careers' screens have in common.
namespace oneroom {

// Between the items of one line.
inline constexpr const char* kGap = "    ";
inline constexpr const char* kWideGap = "      ";

std::string Lines(std::initializer_list<std::string> lines);
std::string Workload(int hours);
std::string HoursLeft(const WorkData& work);
std::string Dated(int label, int day);  // on two lines
std::string EnteredIn(int contest_name_row);
std::string Charging(const Serial& serial);

// A commission's terms.
std::string Deadline(const CommissionWork& work);
std::string PayAndPenalty(const CommissionWork& work);
std::string PopularityGain(const CommissionWork& work);
std::string BreachQuestion(const CommissionWork& work);  // warns if the penalty would ruin the player

}  // namespace oneroom
