/*
 * Seeds randomness and registers the scene builder before the desktop run begins at the boot
 * scene, then shuts the gateway down and returns the run's status.
 */
#include <random>

#include "app/scenes.h"
#include "core/about.h"
#include "frontend/sign_in/gateway.h"
#include "platform/qt/desktop.h"
#include "platform/random.h"
#include "platform/scene.h"

int main(int argc, char** argv) {
  oneroom::SeedRandom(std::random_device()());
  oneroom::SetSceneBuilder(oneroom::BuildScene);
  const int status = oneroom::qt::RunOnDesktop(argc, argv, oneroom::kGameTitle, oneroom::kBootScene);
  oneroom::GatewayController::Shutdown();
  return status;
}
