/*
 * Checks that a bundle manifest lists dependencies in an order fit for loading, keeps its content
 * through JSON and refuses malformed JSON. The manifests are built from literal tables of bundles
 * and their direct dependencies, and the shared sample lets one bundle be reached by two paths.
 */
#include "scenix/bundle_manifest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scenix/asset_types.h"

namespace scenix_test {
namespace {

using scenix::AssetBundleManifest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

AssetBundleManifest Sample() {
  return AssetBundleManifest({{"a", {"b", "c"}}, {"b", {"d"}}, {"c", {"d", "e"}}, {"d", {}}, {"e", {}}});
}

TEST(BundleManifestTest, AllDependenciesComeDepthFirstInPostOrderEachOnce) {
  const auto manifest = Sample();
  // The walk enters "b" and lists "d", then "b"; under "c" it finds "d" already listed, so it adds
  // "e" and "c".
  EXPECT_THAT(manifest.GetAllDependencies("a"), ElementsAre("d", "b", "e", "c"));
  EXPECT_THAT(manifest.GetAllDependencies("c"), ElementsAre("d", "e"));
  EXPECT_THAT(manifest.GetAllDependencies("d"), IsEmpty());
  EXPECT_THAT(manifest.GetAllDependencies("unknown"), IsEmpty());
  EXPECT_THAT(manifest.GetDirectDependencies("a"), ElementsAre("b", "c"));
}

TEST(BundleManifestTest, CyclesEndWhereTheyMeetAVisitedBundle) {
  const AssetBundleManifest manifest({{"x", {"y"}}, {"y", {"z"}}, {"z", {"x", "y"}}});
  // The walk goes x, y, z. Both dependencies of "z" are visited by then, so "z" is listed first,
  // then "y", and the queried "x" is left out.
  EXPECT_THAT(manifest.GetAllDependencies("x"), ElementsAre("z", "y"));
  EXPECT_THAT(manifest.GetAllDependencies("z"), ElementsAre("y", "x"));
}

TEST(BundleManifestTest, SurvivesItsStoredForm) {
  const auto manifest = Sample();
  auto read = AssetBundleManifest::FromJson(manifest.ToJson());
  EXPECT_THAT(read->GetAllAssetBundles(), ElementsAre("a", "b", "c", "d", "e"));
  EXPECT_EQ(read->GetAllDependencies("a"), manifest.GetAllDependencies("a"));
  EXPECT_EQ(read->name(), "AssetBundleManifest");
}

TEST(BundleManifestTest, MalformedStoredFormsRaise) {
  for (const char* text : {"[]", "{}", R"({"bundles":{"a":"b"}})", R"({"bundles":{"a":[1]}})", "{"}) {
    EXPECT_THROW(AssetBundleManifest::FromJson(text), scenix::AssetFormatError) << text;
  }
}

}  // namespace
}  // namespace scenix_test
