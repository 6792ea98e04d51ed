// Components by type: the dense per-class lists (handles that go stale, membership from attach to
// teardown) and lookups that answer by class without casting each component.

#include <algorithm>
#include <set>

#include "scenix/audio_source.h"
#include "scenix/component_class.h"
#include "scenix/renderer.h"
#include "scenix/slot_list.h"
#include "scenix_test.h"

namespace scenix_test {
namespace {

using scenix::GameObject;
using scenix::detail::SlotHandle;
using scenix::detail::SlotList;

TEST(SlotListTest, HandlesFollowTheirItemThroughMovesAndGoStaleWhenItLeaves) {
  SlotList<int> list;
  std::vector<SlotHandle> handles;
  for (int i = 0; i < 5; ++i) handles.push_back(list.Insert(i * 10));
  list.Erase(handles[1]);  // the last item moves into its place
  list.Erase(handles[1]);  // a stale handle is ignored
  EXPECT_EQ(list.size(), 4u);
  EXPECT_EQ(list.Find(handles[1]), nullptr);
  for (int i : {0, 2, 3, 4}) {
    ASSERT_NE(list.Find(handles[i]), nullptr) << i;
    EXPECT_EQ(*list.Find(handles[i]), i * 10);
  }
  // A reused slot answers only to its new handle.
  const SlotHandle reused = list.Insert(99);
  EXPECT_EQ(reused.index, handles[1].index);
  EXPECT_EQ(list.Find(handles[1]), nullptr);
  EXPECT_EQ(*list.Find(reused), 99);
  EXPECT_EQ(std::set<int>(list.begin(), list.end()), (std::set<int>{0, 20, 30, 40, 99}));
  list.Clear();
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.Find(reused), nullptr);
}

class ComponentStorageTest : public EngineTest {
 protected:
  // The components of type T the per-class lists hold, as the drawer walks them.
  template <class T>
  std::vector<T*> Listed() {
    std::vector<T*> out;
    scenix::detail::ForEachComponentOf<T>([&](T& c) { out.push_back(&c); });
    std::sort(out.begin(), out.end());
    return out;
  }
  template <class T>
  static std::vector<T*> Sorted(std::vector<T*> items) {
    std::sort(items.begin(), items.end());
    return items;
  }
};

TEST_F(ComponentStorageTest, ListsHoldEveryAttachedComponentUntilItsTeardown) {
  auto a = GameObject::Create("a");
  auto b = GameObject::Create("b");
  auto child = GameObject::Create("child");
  child->transform().SetParent(&a->transform(), false);
  auto spriteA = a->AddComponent<scenix::SpriteRenderer>();
  auto spriteChild = child->AddComponent<scenix::SpriteRenderer>();
  auto meshB = b->AddComponent<scenix::MeshRenderer>();
  auto sound = b->AddComponent<scenix::AudioSource>();
  b->SetActive(false);  // inactive objects stay listed; walkers test what they show

  EXPECT_EQ(Listed<scenix::SpriteRenderer>(), Sorted<scenix::SpriteRenderer>({spriteA.get(), spriteChild.get()}));
  // A base type visits every class derived from it, and only those.
  EXPECT_EQ(Listed<scenix::Renderer>(), Sorted<scenix::Renderer>({spriteA.get(), spriteChild.get(), meshB.get()}));
  EXPECT_EQ(Listed<scenix::AudioSource>(), std::vector<scenix::AudioSource*>{sound.get()});
  EXPECT_EQ(Listed<scenix::Transform>().size(), 3u);

  scenix::Object::DestroyImmediate(meshB);  // a component alone
  EXPECT_EQ(Listed<scenix::MeshRenderer>(), std::vector<scenix::MeshRenderer*>{});
  scenix::Object::DestroyImmediate(a);  // an object with its subtree
  EXPECT_EQ(Listed<scenix::SpriteRenderer>(), std::vector<scenix::SpriteRenderer*>{});
  EXPECT_EQ(Listed<scenix::Transform>(), std::vector<scenix::Transform*>{&b->transform()});
  // A component someone still holds is not listed once its object is gone.
  b.reset();
  scenix::Engine::ResetForTests();
  EXPECT_TRUE(sound->IsDestroyed());
  EXPECT_EQ(Listed<scenix::AudioSource>(), std::vector<scenix::AudioSource*>{});
}

TEST_F(ComponentStorageTest, LookupsAnswerByClassForExactBaseAndUnrelatedTypes) {
  auto go = GameObject::Create("go");
  auto sprite = go->AddComponent<scenix::SpriteRenderer>();
  auto recorder = go->AddComponent<Recorder>(events, "r");
  // Asked twice: the second answer comes from what the first one learnt.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(go->GetComponent<scenix::SpriteRenderer>(), sprite);
    EXPECT_EQ(go->GetComponent<scenix::Renderer>(), sprite);
    EXPECT_EQ(go->GetComponent<scenix::MeshRenderer>(), nullptr);
    EXPECT_EQ(go->GetComponent<scenix::MonoBehaviour>(), sprite);  // the first in order
    EXPECT_EQ(go->GetComponents<scenix::MonoBehaviour>().size(), 2u);
    EXPECT_EQ(go->GetComponent<Recorder>(), recorder);
    EXPECT_EQ(go->GetComponents<scenix::Component>().size(), 3u);
    EXPECT_EQ(sprite->GetComponent<scenix::Transform>(), go->transformPtr());
  }
  scenix::Object::DestroyImmediate(sprite);
  EXPECT_EQ(go->GetComponent<scenix::Renderer>(), nullptr);
  EXPECT_EQ(go->GetComponent<scenix::MonoBehaviour>(), recorder);
}

}  // namespace
}  // namespace scenix_test
