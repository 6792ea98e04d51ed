#pragma once
// An update flow test: GameVersion.Update against the loopback update server, with the finish hook
// recorded (and the version file as the scripts would see it then).

#include <string>
#include <vector>

#include "hot_update/game_version.h"
#include "shell/startup_seams.h"
#include "update_server_fixture.h"

class GameVersionTest : public UpdateServerTest {
 protected:
  void SetUp() override {
    UpdateServerTest::SetUp();
    GF::Seams().finishHotUpdate = [this] {
      ++finished;
      versionAtFinish = Read("data/version.txt");
    };
  }
  void TearDown() override {
    GF::Seams().finishHotUpdate = nullptr;
    UpdateServerTest::TearDown();
  }

  using GameVersion = HotUpdate::GameVersion;

  // Starts an update to `version` on the test server and steps frames until it finished.
  bool UpdateTo(const std::string& version) {
    GameVersion::Update(version, base, [this](std::string text) { texts.push_back(std::move(text)); });
    return StepUntil([this] { return finished > 0; });
  }

  int finished = 0;
  std::string versionAtFinish;
  std::vector<std::string> texts;
};

