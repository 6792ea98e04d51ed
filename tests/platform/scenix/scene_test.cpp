// Scenes, the persistent scene, finding objects and components, and game object properties.

#include <set>

#include "scenix/scene_manager.h"
#include "scenix_test.h"

namespace scenix_test {
namespace {

using ::testing::ElementsAre;
using scenix::GameObject;
using scenix::Object;
using scenix::Scene;
using scenix::SceneManager;

// Two empty behaviours that differ only in type, so a search that finds one and not the other must
// have gone by type.
class Marker : public scenix::MonoBehaviour {};
class OtherMarker : public scenix::MonoBehaviour {};

TEST_F(EngineTest, FindObjectOfTypeSeesActiveObjectsOfEveryLoadedSceneAndThePersistentOne) {
  EXPECT_EQ(Object::FindObjectOfType<Marker>(), nullptr);
  auto hidden = GameObject::Create("Hidden");
  hidden->AddComponent<Marker>();
  hidden->SetActive(false);
  EXPECT_EQ(Object::FindObjectOfType<Marker>(), nullptr);

  auto kept = GameObject::Create("Kept");
  auto keptMarker = kept->AddComponent<Marker>();
  // The search skipped the inactive marker above, so this active one is the first it can return.
  // The move into the persistent scene does not hide it.
  Object::DontDestroyOnLoad(keptMarker);  // a component takes its root along
  EXPECT_TRUE(kept->scene().IsPersistent());
  EXPECT_EQ(Object::FindObjectOfType<Marker>(), keptMarker);

  Scene second = SceneManager::CreateScene("Second");
  // New objects go into the active scene, so this switch decides where "There" is created.
  SceneManager::SetActiveScene(second);
  auto there = GameObject::Create("There")->AddComponent<Marker>();
  EXPECT_EQ(there->gameObject().scene(), second);
  // Loaded scenes come before the persistent one.
  EXPECT_EQ(Object::FindObjectOfType<Marker>(), there);
  // Three markers exist, but the one on the inactive object is not counted.
  EXPECT_EQ(Object::FindObjectsOfType<Marker>().size(), 2u);
  EXPECT_EQ(Object::FindObjectOfType<OtherMarker>(), nullptr);

  // Takes effect within the call, so the very next search already falls through to the persistent
  // scene. Only the component is destroyed, not its object.
  Object::DestroyImmediate(there);
  EXPECT_EQ(Object::FindObjectOfType<Marker>(), keptMarker);
}

TEST_F(EngineTest, UnloadingASceneDestroysItsObjectsButNotThePersistentOnes) {
  Scene level = SceneManager::CreateScene("Level");
  // Both objects must be created in the level: the unload is expected to take one of them, while
  // the other escapes by being moved out beforehand.
  SceneManager::SetActiveScene(level);
  auto doomed = GameObject::Create("Doomed");
  doomed->AddComponent<Recorder>(events, "Doomed");
  auto kept = GameObject::Create("Kept");
  kept->AddComponent<Recorder>(events, "Kept");
  Object::DontDestroyOnLoad(kept);
  events.clear();

  // Unloading works within the call: the hooks have run, OnDisable before OnDestroy, when it
  // returns. It is permitted because the first scene is still loaded, and that scene becomes the
  // active one again.
  EXPECT_TRUE(SceneManager::UnloadScene(level));
  EXPECT_THAT(events, ElementsAre("Doomed.OnDisable", "Doomed.OnDestroy"));
  EXPECT_TRUE(doomed->IsDestroyed());
  EXPECT_FALSE(kept->IsDestroyed());
  EXPECT_FALSE(level.isLoaded());
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
  EXPECT_EQ(SceneManager::persistentScene().name(), "DontDestroyOnLoad");
}

TEST_F(EngineTest, SceneManagerRefusesWhatCannotBeDone) {
  scenix::LogCapture log;
  EXPECT_FALSE(SceneManager::CreateScene("Untitled").IsValid());  // the name is taken
  EXPECT_FALSE(SceneManager::CreateScene("").IsValid());
  EXPECT_FALSE(SceneManager::UnloadScene(SceneManager::GetActiveScene()));  // the last loaded scene
  EXPECT_FALSE(SceneManager::UnloadScene(SceneManager::persistentScene()));
  EXPECT_FALSE(SceneManager::SetActiveScene(SceneManager::persistentScene()));
  EXPECT_FALSE(SceneManager::SetActiveScene(Scene()));
  EXPECT_FALSE(SceneManager::GetSceneAt(3).IsValid());
  auto parent = GameObject::Create("Parent");
  auto child = GameObject::Create("Child");
  child->transform().SetParent(parent->transformPtr());
  // A child cannot change scenes on its own, apart from its parent, so the move is refused.
  EXPECT_FALSE(SceneManager::MoveGameObjectToScene(child, SceneManager::persistentScene()));
  // Eight calls are refused above and eight errors are logged. The scene count shows that the
  // failed creations left nothing behind.
  EXPECT_EQ(log.Count(scenix::LogLevel::Error), 8);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(EngineTest, ScenesAreListedAndFoundByNameAndPath) {
  Scene battle = SceneManager::CreateScene("Battle", "Assets/Scenes/Battle.unity", 2);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  // The position in the list and the build index are separate numbers: the scene is second in the
  // list, at 1, but carries the build index 2 it was given.
  EXPECT_EQ(SceneManager::GetSceneAt(1), battle);
  EXPECT_EQ(SceneManager::GetSceneByName("Battle"), battle);
  EXPECT_EQ(SceneManager::GetSceneByPath("Assets/Scenes/Battle.unity"), battle);
  EXPECT_EQ(battle.buildIndex(), 2);
  EXPECT_FALSE(SceneManager::GetSceneByName("Nowhere").IsValid());
  EXPECT_NE(battle.handle(), SceneManager::GetActiveScene().handle());
}

TEST_F(EngineTest, ChildrenFollowTheirRootIntoAnotherScene) {
  auto root = GameObject::Create("Root");
  auto child = GameObject::Create("Child");
  child->transform().SetParent(root->transformPtr());
  Object::DontDestroyOnLoad(child);  // moves the root
  EXPECT_TRUE(root->scene().IsPersistent());
  EXPECT_TRUE(child->scene().IsPersistent());
  // The whole tree has left the active scene, although the call named only the child.
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
  // Parenting under an object of another scene moves the child there.
  auto loose = GameObject::Create("Loose");
  loose->transform().SetParent(child->transformPtr());
  EXPECT_TRUE(loose->scene().IsPersistent());
  // Detaching does not send the object back to where it came from. It stays in the persistent
  // scene as a root of its own, which makes two roots there together with "Root".
  loose->transform().SetParent(nullptr);
  EXPECT_TRUE(loose->scene().IsPersistent());
  EXPECT_EQ(SceneManager::persistentScene().rootCount(), 2);
}

TEST_F(EngineTest, SceneLoadedSubscribersAreCalledUntilRemoved) {
  std::vector<std::string> seen;
  // The returned id is the key for removal. The callback holds `seen` by reference, so it has to
  // be removed before that list goes away.
  const int id = SceneManager::AddSceneLoaded(
      [&](const Scene& s, scenix::LoadSceneMode mode) {
        seen.push_back(s.name() + (mode == scenix::LoadSceneMode::Single ? ":single" : ":additive"));
      });
  Scene battle = SceneManager::CreateScene("Battle");
  // Subscribers hear of a scene through this call and not from CreateScene, or the list would hold
  // an extra entry. The second notification comes after the removal and leaves no trace.
  SceneManager::NotifySceneLoaded(battle, scenix::LoadSceneMode::Additive);
  SceneManager::RemoveSceneLoaded(id);
  SceneManager::NotifySceneLoaded(battle, scenix::LoadSceneMode::Single);
  EXPECT_THAT(seen, ElementsAre("Battle:additive"));
}

TEST_F(EngineTest, GameObjectFindTakesNamesAndPathsOfActiveObjects) {
  auto ui = GameObject::Create("UI");
  auto panel = GameObject::Create("Panel");
  panel->transform().SetParent(ui->transformPtr());
  auto button = GameObject::Create("Button");
  button->transform().SetParent(panel->transformPtr());
  // A bare name matches at any depth, while a name with a slash is followed down from a root. A
  // leading slash is allowed and changes nothing about that.
  EXPECT_EQ(GameObject::Find("Button"), button);
  EXPECT_EQ(GameObject::Find("UI/Panel/Button"), button);
  EXPECT_EQ(GameObject::Find("/UI/Panel"), panel);
  EXPECT_EQ(GameObject::Find("Panel/Button"), nullptr);  // a path starts at a root
  // The button itself is not switched off, but an inactive parent makes it inactive too, so
  // neither its name nor its path finds it.
  panel->SetActive(false);
  EXPECT_EQ(GameObject::Find("Button"), nullptr);
  EXPECT_EQ(GameObject::Find("UI/Panel/Button"), nullptr);
}

TEST_F(EngineTest, ComponentsAreFoundOnTheObjectItsChildrenAndItsParents) {
  auto root = GameObject::Create("Root");
  auto child = GameObject::Create("Child");
  child->transform().SetParent(root->transformPtr());
  auto first = child->AddComponent<Marker>();
  auto second = child->AddComponent<Marker>();
  auto other = root->AddComponent<OtherMarker>();
  // With two components of the same type the one added first is returned.
  EXPECT_EQ(child->GetComponent<Marker>(), first);
  EXPECT_EQ(child->GetComponents<Marker>().size(), 2u);
  EXPECT_EQ(first->GetComponent<scenix::Transform>(), child->transformPtr());
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), first);
  // The search includes the object it starts from and accepts derived types: two markers on the
  // child and one on the root make three.
  EXPECT_EQ(root->GetComponentsInChildren<scenix::MonoBehaviour>().size(), 3u);
  EXPECT_EQ(child->GetComponentInParent<OtherMarker>(), other);
  child->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
  // The argument includes inactive objects, which the plain call above passes over.
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), first);
}

TEST_F(EngineTest, ObjectIdentityNameTagAndLayer) {
  auto a = GameObject::Create("A");
  auto b = GameObject::Create();
  auto marker = a->AddComponent<Marker>();
  // A set drops duplicates, so a size of four proves that objects, components and the built-in
  // transform share one numbering without clashes.
  std::set<int> ids{a->GetInstanceID(), b->GetInstanceID(), marker->GetInstanceID(),
                    a->transformPtr()->GetInstanceID()};
  EXPECT_EQ(ids.size(), 4u);
  EXPECT_EQ(b->name(), "New Game Object");
  marker->set_name("Renamed");  // a component's name is its object's
  EXPECT_EQ(a->name(), "Renamed");
  EXPECT_EQ(marker->tag(), "Untagged");
  a->set_tag("Player");
  EXPECT_TRUE(marker->CompareTag("Player"));

  scenix::LogCapture log;
  a->set_layer(5);
  // 32 and -1 lie just outside the range of 0 to 31. Each is refused with an error, and the layer
  // keeps its last valid value.
  a->set_layer(32);
  a->set_layer(-1);
  EXPECT_EQ(a->layer(), 5);
  EXPECT_EQ(log.Count(scenix::LogLevel::Error), 2);
}

TEST_F(EngineTest, DestroyedObjectTakesNoNewComponents) {
  scenix::LogCapture log;
  auto go = GameObject::Create("Go");
  // The shared pointer keeps the C++ object in memory after its destruction in the engine, so the
  // calls below are still valid and test how it answers.
  Object::DestroyImmediate(go);
  EXPECT_EQ(go->AddComponent<Marker>(), nullptr);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "destroyed"));
  go->SetActive(false);  // ignored, no crash
  // The flag keeps its old value, which shows that the call was ignored and not merely harmless.
  EXPECT_TRUE(go->activeSelf());
  EXPECT_FALSE(go->scene().IsValid());
  Object::Destroy(go);  // already destroyed: ignored
  Object::Destroy(nullptr);
  // Destroy works with a delay, so a frame has to run before a wrongly queued object or null could
  // cause trouble.
  Frames(1);
}

TEST_F(EngineTest, ResetDropsEveryObjectWithoutRunningHooks) {
  auto go = GameObject::Create("Go");
  go->AddComponent<Recorder>(events, "R");
  Object::DontDestroyOnLoad(go);
  events.clear();
  // Unlike unloading a scene, this calls neither OnDisable nor OnDestroy, and it does not spare
  // the persistent scene. The object still counts as destroyed, and one loaded scene is there
  // again afterwards.
  scenix::Engine::ResetForTests();
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(go->IsDestroyed());
  EXPECT_EQ(SceneManager::persistentScene().rootCount(), 0);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

}  // namespace
}  // namespace scenix_test
