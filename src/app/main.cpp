#include <random>

#include "app/scenes.h"
#include "platform/qt/desktop.h"
#include "platform/random.h"
#include "platform/scene.h"

int main(int argc, char** argv) {
  oneroom::SeedRandom(std::random_device()());
  oneroom::SetSceneBuilder(oneroom::BuildScene);
  return oneroom::qt::RunOnDesktop(argc, argv, "一室春秋", oneroom::kBootScene);
}
