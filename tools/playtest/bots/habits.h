#pragma once

#include "playtest/bots/bot.h"

// A habit looks at the records and the plan, and does one thing by taps or returns false. It starts with no screen
// open, and may leave some open.
namespace oneroom::playtest {

// living.cpp
bool SeeDoctor(Bot& bot);
bool Sleep(Bot& bot);
bool KeepFit(Bot& bot);  // mood, health and cleanliness
void PlayGames(Bot& bot);

// meals.cpp
bool Shop(Bot& bot);
bool Eat(Bot& bot);
bool Treat(Bot& bot);

// story.cpp
bool AnswerMessages(Bot& bot);
bool GoOut(Bot& bot);  // visits and dates

// commissions.cpp
bool TakeGoodCommission(Bot& bot);
bool TakeAnyCommission(Bot& bot);
bool WorkToDeadline(Bot& bot);  // on commissions and contest entries
bool HasDeadline();

// studying.cpp
bool Study(Bot& bot);
bool Practise(Bot& bot);
bool Travel(Bot& bot);

// contests.cpp
bool EnterContests(Bot& bot);

// trades.cpp, serials.cpp, games.cpp and printing.cpp
bool PlyTrade(Bot& bot);
bool WriteNovels(Bot& bot);
bool DrawComics(Bot& bot);
bool MakeGames(Bot& bot);
bool Print(Bot& bot);

}  // namespace oneroom::playtest
