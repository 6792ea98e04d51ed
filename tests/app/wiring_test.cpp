// The product's start-up wiring: every seam of the main object is connected, and one left
// unconnected is an error at start-up rather than a step silently skipped.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/wiring.h"
#include "assets/assets_mgr.h"
#include "assets/resource_manager.h"
#include "scenix/engine.h"
#include "shell/startup_seams.h"
#include "ui/pane_manager.h"
#include "ui/pane_utils.h"

namespace {

class WiringTest : public ::testing::Test {
 protected:
  // The seams and callbacks are process-wide, so whatever a test wires would otherwise still be
  // connected in the next one.
  void TearDown() override {
    GF::Resource::UI::PaneManager::Release();
    GF::Seams() = {};
    GF::Resource::ResourceManager::BundleReads() = {};
    PaneUtils::PlayClip = nullptr;
    PaneUtils::GetPeerTable = nullptr;
    PaneUtils::CreatePeerTable = nullptr;
    PaneUtils::LoadAssetAtPath = nullptr;
    scenix::Engine::ResetForTests();
  }
};

TEST_F(WiringTest, TheProductConnectsEverySeamAndTheUIStepsDoTheirWork) {
  ASSERT_NO_THROW(gfapp::WireStartup());
  EXPECT_THAT(GF::UnconnectedSeams(GF::Seams()), ::testing::IsEmpty());
  // A connected seam is only a callable; these two are called so that their effects can be checked
  // below.
  GF::Seams().installPaneUtilsCallbacks();
  GF::Seams().initPaneManager();
  EXPECT_TRUE(PaneUtils::PlayClip && PaneUtils::CreatePeerTable && PaneUtils::GetPeerTable);
  EXPECT_EQ(GF::Resource::AssetsMgr::AssetsExpireCheck.size(), 1u);
  EXPECT_EQ(GF::Seams().defaultFontName(), "Arial");
}

TEST_F(WiringTest, ASeamLeftUnconnectedIsAnErrorNamingIt) {
  gfapp::WireStartup();
  // Cleared after the full wiring, so these two are the only gaps.
  GF::Seams().initPaneManager = nullptr;
  GF::Seams().registerFont = nullptr;
  // ElementsAre also fixes the order and rejects extra names, so a seam that WireStartup missed
  // would fail here too.
  EXPECT_THAT(GF::UnconnectedSeams(GF::Seams()), ::testing::ElementsAre("initPaneManager", "registerFont"));
  try {
    GF::RequireConnected(GF::Seams());
    // Reached only if RequireConnected returns; without it a missing exception would let the test
    // pass.
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& e) {
    // The whole message is compared, including the comma between the names.
    EXPECT_STREQ(e.what(), "start-up seams not connected: initPaneManager, registerFont");
  }
}

}  // namespace
