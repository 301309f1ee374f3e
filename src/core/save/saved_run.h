#pragma once

#include "core/records/activities_data.h"
#include "core/records/apartment_data.h"
#include "core/records/player_data.h"
#include "core/records/statistics_data.h"
#include "core/records/story_data.h"
#include "core/records/world_data.h"
#include "platform/store/value.h"

namespace oneroom {

// The six records as one file holds them. A save is read into one of these and checked before the run is touched.
struct SavedRun {
  static SavedRun FromGameData();
  void MoveToGameData();

  void Fields(auto& field) {
    player.Fields(field);
    world.Fields(field);
    apartment.Fields(field);
    activities.Fields(field);
    story.Fields(field);
    statistics.Fields(field);
  }
  void FinishLoading(const store::Value& file);

  GameModes mode;
  PlayerData player;
  WorldData world;
  ChangJingData apartment;
  HuoDongData activities;
  ShiJianData story;
  TongJiData statistics;
};

}  // namespace oneroom
