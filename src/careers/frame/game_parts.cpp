#include "careers/frame/game_parts.h"

#include "core/feed/feed.h"
#include "core/tables/localization_data.h"
#include "platform/text.h"

namespace oneroom {
namespace {

constexpr int kGameDone = 444;  // Game_Text

}  // namespace

GameParts GameOf(const WorkData& part) { return GameData::Player.PartsOfGame(part.WeiYiIndex); }

bool IsDesignDone(const WorkData& part) { return GameOf(part).design->IsDone(); }

bool IsGameDone(const WorkData& part) {
  const GameParts game = GameOf(part);
  return game.program->IsDone() && game.design->IsDone() && game.art->IsDone() && game.music->IsDone();
}

void AnnounceIfGameDone(const WorkData& part) {
  if (IsGameDone(part)) PostToFeed(Fill(GameText(kGameDone), {{"[n]", Literal(part.Name)}}));
}

}  // namespace oneroom
