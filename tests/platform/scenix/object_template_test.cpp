// Templates and scenes as node trees, instantiated through the component registry.

#include "scenix/object_template.h"

#include "scenix/asset_types.h"
#include "scenix/asset_types_decode.h"
#include "scenix/bundle.h"
#include "scenix/component_registry.h"
#include "scenix/line_renderer.h"
#include "scenix_test.h"

namespace scenix_test {
namespace {

using nlohmann::json;
using scenix::LogCapture;
using scenix::LogLevel;

// Records what its fields held when it woke, to show fields are set before Awake.
class Mover : public scenix::MonoBehaviour {
 public:
  float speed = 1;
  int lane = 0;
  std::string label;
  scenix::Vector3 target;
  std::vector<scenix::Vector2> path;
  // No test sets a speed of -1, so finding -1 here would mean Awake never ran. Finding 1, the
  // default of speed, would mean it ran before the template's fields were applied.
  float speedAtAwake = -1;
  void Awake() override { speedAtAwake = speed; }
};

// Fixture for the template tests: Mover is known to the registry before the test body runs, and
// the resolver and bundles a test installs are removed after it.
class ObjectTemplateTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // These strings are the type and field keys that the JSON in the tests uses. speedAtAwake is
    // not registered, so what it holds comes from Awake and not from a template.
    scenix::ComponentRegistry::Register<Mover, scenix::MonoBehaviour>("Mover")
        .Field("speed", &Mover::speed)
        .Field("lane", &Mover::lane)
        .Field("label", &Mover::label)
        .Field("target", &Mover::target)
        .Field("path", &Mover::path);
  }
  void TearDown() override {
    // An empty resolver replaces whatever a test installed. AnInstalledResolverAnswersReferences
    // installs a lambda that captures its locals by reference, so it must not be called once that
    // test has returned.
    scenix::SetAssetResolver({});
    // Open bundles are shared state outside the fixture. One left open would go on answering asset
    // references in later tests, such as the one that expects a reference to stay empty.
    scenix::AssetBundle::UnloadAllAssetBundles(true);
    EngineTest::TearDown();
  }

  // Decodes JSON text as a template asset called "Unit". The cast gives null if the decoder
  // returned another kind of asset, which is why the first test asserts on the result. The asset
  // name matters when the root node has none: the instance is then "Unit(Clone)".
  static std::shared_ptr<scenix::ObjectTemplate> Template(const std::string& text) {
    return std::dynamic_pointer_cast<scenix::ObjectTemplate>(
        scenix::DecodeAsset(scenix::AssetType::ObjectTemplate, text, "Unit"));
  }

  // GoogleTest builds a new fixture object for each test, so the counts checked below start from
  // zero and cover one test's messages.
  LogCapture log;
};

TEST_F(ObjectTemplateTest, BuildsTheTreeWithItsNodeProperties) {
  auto templ = Template(R"({
    "name": "Unit", "tag": "Player", "layer": 5,
    "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
    "children": [
      {"name": "Body"},
      {"name": "Hidden", "active": false, "children": [{"name": "Deep"}]}
    ]})");
  ASSERT_TRUE(templ);
  auto root = scenix::Instantiate(templ);
  ASSERT_TRUE(root);
  EXPECT_EQ(root->name(), "Unit(Clone)");
  EXPECT_EQ(root->tag(), "Player");
  EXPECT_EQ(root->layer(), 5);
  EXPECT_EQ(root->transform().localPosition(), scenix::Vector3(1, 2, 3));
  EXPECT_EQ(root->transform().localScale(), scenix::Vector3(2, 2, 2));
  // The angle is read back from a stored rotation and not from the JSON number, so it is compared
  // with a tolerance, unlike the position and scale.
  EXPECT_NEAR(root->transform().localEulerAngles().y, 90, 1e-3);
  ASSERT_EQ(root->transform().childCount(), 2);
  // Find has to return inactive children as well, or the checks on Hidden and Deep could not be
  // made.
  auto hidden = root->transform().Find("Hidden");
  ASSERT_TRUE(hidden);
  EXPECT_FALSE(hidden->gameObject().activeSelf());
  EXPECT_TRUE(root->transform().Find("Body")->gameObject().activeInHierarchy());
  EXPECT_TRUE(root->transform().Find("Hidden/Deep"));
  // Deep has no "active" key of its own. It is inactive in the hierarchy because its parent Hidden
  // is switched off, while Body under the active root stays active.
  EXPECT_FALSE(root->transform().Find("Hidden/Deep")->gameObject().activeInHierarchy());
}

// One field of each simple kind goes through the registry: a float, a whole number, a string and a
// vector written as a list of three numbers.
TEST_F(ObjectTemplateTest, SetsRegisteredFieldsBeforeTheComponentWakes) {
  auto templ = Template(R"({"components": [{"type": "Mover",
      "fields": {"speed": 4.5, "lane": 2, "label": "fast", "target": [1, 0, 1]}}]})");
  auto root = scenix::Instantiate(templ);
  auto mover = root->GetComponent<Mover>();
  ASSERT_TRUE(mover);
  EXPECT_EQ(mover->speed, 4.5f);
  // Awake copied speed at the moment it ran, so 4.5 here proves the order. The check on speed
  // alone would also pass if the field were set after Awake.
  EXPECT_EQ(mover->speedAtAwake, 4.5f);
  EXPECT_EQ(mover->lane, 2);
  EXPECT_EQ(mover->label, "fast");
  EXPECT_EQ(mover->target, scenix::Vector3(1, 0, 1));
  EXPECT_EQ(root->name(), "Unit(Clone)");  // no node name: the template's own
}

// A bad entry costs just itself: the unknown component is skipped, and Mover is still created with
// the fields that could be used.
TEST_F(ObjectTemplateTest, LeavesOutUnknownTypesAndFieldsWithAWarning) {
  auto templ = Template(R"({"components": [
      {"type": "Nope"},
      {"type": "Mover", "fields": {"speed": "quick", "colour": 1, "lane": 3}}]})");
  auto root = scenix::Instantiate(templ);
  auto mover = root->GetComponent<Mover>();
  ASSERT_TRUE(mover);
  // "quick" is not a number, so speed keeps the default from the class, while lane from the same
  // "fields" object is still applied.
  EXPECT_EQ(mover->speed, 1.0f);
  EXPECT_EQ(mover->lane, 3);
  // One warning each for the type "Nope", the text given for speed and the unknown field "colour".
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Nope\" is not registered"));
}

TEST_F(ObjectTemplateTest, ChecksATreeAgainstTheRegistry) {
  auto templ = Template(R"({"name": "Unit", "components": [{"type": "Nope"}],
      "children": [{"name": "Arm", "components": [{"type": "Mover", "fields": {"lane": 1.5, "wings": 2}}]}]})");
  std::vector<std::string> problems;
  // The check works on the parsed node tree without creating objects, and collects the problems as
  // text where Instantiate would log warnings.
  scenix::CheckTemplateNode(templ->root, problems);
  // ElementsAre fixes the order too: a parent's problems come before its children's. The node is
  // named by its path from the root, so the child is "Unit/Arm". The lane value 1.5 is refused for
  // an int field and not rounded.
  EXPECT_THAT(problems, ::testing::ElementsAre("node \"Unit\": unknown component type \"Nope\"",
                                               "node \"Unit/Arm\": Mover.lane must be a int",
                                               "node \"Unit/Arm\": Mover has no field \"wings\""));
}

TEST_F(ObjectTemplateTest, ResolvesAssetReferencesAgainstOpenBundles) {
  scenix::BundleContents contents;
  contents.objects.push_back(
      {"atlas/common", scenix::AssetType::SpriteAtlas, R"({"sprites":[{"name":"hero","rect":[0,0,8,8]}]})"});
  // The bundle is written and read back in memory, so the reference is resolved through the same
  // loading path as a real bundle. The name bundle must stay in scope, since it is used again to
  // compare and to unload.
  auto bundle = scenix::AssetBundle::LoadFromMemory(scenix::WriteBundle(contents));
  // The reference is spelt "Atlas/Common" while the bundle holds "atlas/common": asset paths are
  // lowercased before the lookup.
  auto templ = Template(R"({"components": [{"type": "SpriteRenderer",
      "fields": {"sprite": {"asset": "Atlas/Common", "sprite": "hero"}, "color": [1, 0, 0], "sortingOrder": 3}}]})");
  auto renderer = scenix::Instantiate(templ)->GetComponent<scenix::SpriteRenderer>();
  ASSERT_TRUE(renderer);
  ASSERT_TRUE(renderer->sprite);
  // This compares the pointers, so the renderer must share the sprite that the bundle's atlas
  // hands out, not hold an equal one.
  EXPECT_EQ(renderer->sprite, bundle->LoadAsset<scenix::SpriteAtlas>("atlas/common")->GetSprite("hero"));
  // The JSON gives three numbers for the colour; the missing alpha becomes 1.
  EXPECT_EQ(renderer->color, scenix::Color(1, 0, 0, 1));
  EXPECT_EQ(renderer->sortingOrder, 3);

  // Unloaded, the reference stays empty and says why.
  bundle->Unload(true);
  // The template stores the reference and not the sprite it led to, so the same templ that worked
  // above looks it up again and now finds nothing. The component is created all the same.
  auto again = scenix::Instantiate(templ)->GetComponent<scenix::SpriteRenderer>();
  EXPECT_FALSE(again->sprite);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"atlas/common\" (sprite \"hero\") is not loaded"));
}

TEST_F(ObjectTemplateTest, AnInstalledResolverAnswersReferences) {
  auto sprite = std::make_shared<scenix::Sprite>();
  std::vector<scenix::AssetRef> asked;
  // The resolver records each question and answers with one fixed sprite. No bundle is open here,
  // so the sprite can come from nowhere else.
  scenix::SetAssetResolver([&](const scenix::AssetRef& ref) {
    asked.push_back(ref);
    return sprite;
  });
  auto templ =
      Template(R"({"components": [{"type": "SpriteRenderer", "fields": {"sprite": {"asset": "Icons/Coin"}}}]})");
  EXPECT_EQ(scenix::Instantiate(templ)->GetComponent<scenix::SpriteRenderer>()->sprite, sprite);
  // Exactly one question is asked, with the path already lowercased. The sprite name is empty
  // because the JSON has no "sprite" key.
  EXPECT_THAT(asked, ::testing::ElementsAre(scenix::AssetRef{"icons/coin", ""}));
}

TEST_F(ObjectTemplateTest, CopiesALiveObjectWithItsRegisteredFields) {
  auto original = scenix::GameObject::Create("Tank");
  original->set_tag("Enemy");
  auto mover = original->AddComponent<Mover>();
  // Set after the component was added, so the value 7 exists on the live object alone and the copy
  // can only have read it from there.
  mover->speed = 7;
  auto child = scenix::GameObject::Create("Turret");
  // Passing false keeps the child's local values as they are. The local position is set on the
  // next line, after the parenting.
  child->transform().SetParent(&original->transform(), false);
  child->transform().set_localPosition({0, 1, 0});
  child->SetActive(false);

  auto copy = scenix::Instantiate(original);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->name(), "Tank(Clone)");
  EXPECT_EQ(copy->tag(), "Enemy");
  EXPECT_EQ(copy->GetComponent<Mover>()->speed, 7.0f);
  // The copy owns a component of its own; sharing the original's would also pass the speed check
  // above.
  EXPECT_NE(copy->GetComponent<Mover>(), mover);
  auto turret = copy->transform().Find("Turret");
  ASSERT_TRUE(turret);
  EXPECT_EQ(turret->localPosition(), scenix::Vector3(0, 1, 0));
  EXPECT_FALSE(turret->gameObject().activeSelf());
}

// Covers list fields on a built-in component and on a registered one, first from JSON, then
// through a copy of the live object, then in the check for malformed lists.
TEST_F(ObjectTemplateTest, ListsOfPointsTravelThroughTemplatesAndCopies) {
  auto templ = Template(R"({"components": [
      {"type": "LineRenderer", "fields": {"positions": [[0, 0, 0], [1, 2, 3], [4, 5, 6]]}},
      {"type": "Mover", "fields": {"path": [[1, 1], [2, -2]]}}]})");
  auto unit = scenix::Instantiate(templ);
  auto line = unit->GetComponent<scenix::LineRenderer>();
  ASSERT_EQ(line->positionCount(), 3);
  EXPECT_EQ(line->GetPosition(2), scenix::Vector3(4, 5, 6));
  EXPECT_THAT(unit->GetComponent<Mover>()->path,
              ::testing::ElementsAre(scenix::Vector2(1, 1), scenix::Vector2(2, -2)));

  auto copy = scenix::Instantiate(unit);
  EXPECT_EQ(copy->GetComponent<scenix::LineRenderer>()->GetPositions(), line->GetPositions());
  EXPECT_EQ(copy->GetComponent<Mover>()->path.size(), 2u);

  std::vector<std::string> problems;
  // Both lists are wrong in their elements and not in being lists: [0, 0] is one number short of a
  // Vector3, and [1, 2] holds bare numbers where pairs are expected.
  scenix::CheckTemplateNode(Template(R"({"name": "Bad", "components": [
      {"type": "LineRenderer", "fields": {"positions": [[0, 0]]}},
      {"type": "Mover", "fields": {"path": [1, 2]}}]})")->root, problems);
  EXPECT_THAT(problems, ::testing::ElementsAre("node \"Bad\": LineRenderer.positions must be a list of Vector3",
                                               "node \"Bad\": Mover.path must be a list of Vector2"));
}

TEST_F(ObjectTemplateTest, OnlyTemplatesAndGameObjectsInstantiate) {
  // A text asset and a null pointer both give a null result and one logged error each, with no
  // exception, so the caller has to test what it gets back.
  EXPECT_FALSE(scenix::Instantiate(std::make_shared<scenix::TextAsset>("x")));
  EXPECT_FALSE(scenix::Instantiate(nullptr));
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(ObjectTemplateTest, InstantiatesTheRootsOfAScene) {
  auto scene = std::dynamic_pointer_cast<scenix::SceneAsset>(scenix::DecodeAsset(
      scenix::AssetType::Scene, R"({"roots": [{"name": "Map"}, {"name": "Ui", "active": false}]})", "Battle"));
  auto roots = scenix::InstantiateScene(*scene);
  ASSERT_EQ(roots.size(), 2u);
  // Scene roots keep their plain names, unlike the result of Instantiate, which gains "(Clone)".
  // An inactive root is still created and returned in its place in the list.
  EXPECT_EQ(roots[0]->name(), "Map");
  EXPECT_FALSE(roots[1]->activeSelf());
}

TEST_F(ObjectTemplateTest, MalformedNodesRaiseWithTheReason) {
  // Each pair is a node and a part of the message it must raise. The second case also checks that
  // a node with a name is named in the message.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"layer": 40})", "\"layer\" must be 0..31"},
      {R"({"name": "A", "transform": {"position": [1, 2]}})", "node \"A\": \"position\" must be [x, y, z]"},
      {R"({"components": [{"fields": {}}]})", "needs a \"type\""},
      {R"({"children": [5]})", "a node must be a JSON object"},
      {R"({"active": "yes"})", "\"active\" must be true or false"},
  };
  for (const auto& [text, reason] : cases) {
    try {
      scenix::ParseTemplateNode(json::parse(text));
      // Reached when nothing was thrown. An exception of another type is not caught here and fails
      // the test as well.
      ADD_FAILURE() << text;
    } catch (const scenix::AssetFormatError& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr(reason)) << text;
    }
  }
  json deep = json::object();
  json* at = &deep;
  // Each pass gives the current node a "children" list with one empty node and moves the pointer
  // into that node. After 200 passes the tree is 201 levels deep. The pointer stays valid because
  // a node's list is not touched again once it has been entered.
  for (int i = 0; i < 200; ++i) at = &((*at)["children"] = json::array({json::object()}))[0];
  // Every node in the chain is valid by itself, so it is the depth that is refused, with the same
  // exception type as other malformed input.
  EXPECT_THROW(scenix::ParseTemplateNode(deep), scenix::AssetFormatError);
}

TEST(AssetRefsTest, AreCollectedInDocumentOrderAndLowercased) {
  // nlohmann::json visits the members of an object in key order, and a, b, c are written in that
  // order. The reference under "b" sits inside a list and a nested object, so the search has to go
  // all the way down.
  const auto refs = scenix::CollectAssetRefs(json::parse(R"({
      "a": {"asset": "UI/One"}, "b": [{"x": {"asset": "Atlas/Two", "sprite": "Hero"}}], "c": {"asset": 5}})"));
  // The path is lowercased but the sprite name "Hero" keeps its case. "c" is left out because its
  // "asset" is a number and not a string.
  EXPECT_THAT(refs, ::testing::ElementsAre(scenix::AssetRef{"ui/one", ""}, scenix::AssetRef{"atlas/two", "Hero"}));
}

}  // namespace
}  // namespace scenix_test
