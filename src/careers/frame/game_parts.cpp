/*
 * Finds the works of a game from any one of them, through the WeiYiIndex they share, and tells
 * whether the design or the whole game is done.
 */
#include "careers/frame/game_parts.h"

#include "core/feed/feed.h"
#include "core/records/game_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"
#include "platform/text.h"

namespace oneroom {

GameParts GameOf(const WorkData& part) { return GameData::Player.PartsOfGame(part.WeiYiIndex); }

bool IsDesignDone(const WorkData& part) { return GameOf(part).design->IsDone(); }

bool IsGameDone(const WorkData& part) {
  const GameParts game = GameOf(part);
  return game.program->IsDone() && game.design->IsDone() && game.art->IsDone() && game.music->IsDone();
}

// Keeps no note of having posted: each call for a finished game posts again.
void AnnounceIfGameDone(const WorkData& part) {
  if (IsGameDone(part)) PostToFeed(Fill(GameText(game_text::kGameDone), {{"[n]", Literal(part.Name)}}));
}

}  // namespace oneroom
