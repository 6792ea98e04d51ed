// The host classes that carry generated bindings, each with the operations and fields the scripts
// are promised, and the platform's classes by kind: every class resolves from Lua by its full name, and every member is registered on the
// class or one of its bound bases. Functions also resolve from Lua as Class.Member (methods as
// Class.Method(object, ...)); properties are checked in the registry, since reading them runs their getters.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "lua_host_fixture.h"

namespace {

using gflua::MemberInfo;

// One row of expectations: the class's full name, used both as the registry key and as a Lua
// expression, and the members it must have. A row holds only pointers to string literals, so rows
// can be copied freely, and extending the test takes no more than a new row or a new word.
struct BoundClass {
  const char* name;
  // Adjacent literals are joined with nothing between them, so a list continued on another line
  // needs a space at the join. "HasCoroutine " followed by "DelayCall coCount" gives three names;
  // without that space the first two would fuse into HasCoroutineDelayCall and be reported as not
  // bound. A row without names still has its class checked.
  const char* members;  // separated by spaces
};

// clang-format off
const BoundClass kBoundClasses[] = {
    {"GF.Main", "IsUsedBundle IsGameUpdate ReEnterLua FinishHotUpdate SetLoadingPercent Inst"},
    {"GF.CoUtil", "StartCoroutine StopCoroutine StopAllCoroutines SuspendCoroutine ResumeCoroutine HasCoroutine "
                  "DelayCall coCount"},
    {"GF.Resource.ResourceManager",
     "PreloadManifest DisposeAll Load LoadAsync UnloadBundle LoadAsset LoadAssetAsync Release Instantiate "
     "InstantiateObjAsync InstantiateAsync LoadUISound LoadSprite LoadSpriteAsync LoadBytes LoadText LoadSharedBytes "
     "LoadSharedText LoadFileBytes LoadDocFileBytes LoadInAppFileBytes CopyFiles WriteDocFile LoadAndUnzipFile "
     "LoadAndUnzipInAppFile GetLocalVersion GetPackageVersion GetLocalStage GetPackageStage IsBiggerThan"},
    {"GF.Resource.Scenes.SceneManager", "CurOpration Progress IsDone CurSceneName Load"},
    {"GF.Resource.UI.PaneManager",
     "Init Release SetUIExpireTime SetUICodePath Show Close Dispose DisposeAll CloseByLayer CloseAllExcept CloseTop "
     "CheckTopUI ExpireUI FindUI CallFunc AddPackage ReleasePackage AddChild GetItemURL GetItemByURL "
     "CreatePackageItem PlaySound"},
    {"GF.Resource.UI.PaneBase",
     "uiCodePath PkgName UIName Layer onInit curTable superTable SetArgs GetContentPane SetSortingOrder "
     "MakeFullScreen AddChild SetUILayer OnInit OnShow OnHide Dispose CallFunc CallUIFunc"},
    {"GF.Resource.UI.PanePackage", "AddPackage Retain Release RemovePackage IsExistPackage IgnoreResBundle "
                                   "UnIgnoreResBundle IsIgnoreResBundle AddDeps Clear"},
    {"PaneUtils", "PlayClip LoadAssetAtPath GetPeerTable CreatePeerTable SetExtension RegisterFont"},
    {"UICompatibility", "SetCompatibility"},
    {"GF.Input.GestureListener",
     "Inst enableLog Init Destroy GetSceneNodeAt GetGesture SetThisEnable SetUIMode AddTouchCamera RemoveTouchCamera "
     "SetAutoSelect Set2DPickAbleLayers Set3DPickAbleLayers SetLongTapTime SetDoubleTapTime Set2FingersGestureSwitch "
     "SetPinchSwitch SetTwistSwitch Set2FingersSwipeSwitch Raycast DebugTouch OnAllEvent OnOverUIElementEvent "
     "OnUIElementTouchUpEvent OnDragStartEvent OnDragEvent OnDragEndEvent OnPinchEvent OnPinchInEvent OnPinchOutEvent "
     "OnPinchEndEvent OnSimpleTapEvent OnDoubleTapEvent OnLongTapStartEvent OnLongTapEvent OnLongTapEndEvent "
     "OnTouchUpEvent OnTouchStartEvent OnTouchDownEvent OnSwipeEvent OnSwipeEndEvent OnSwipeStartEvent "
     "OnSwipe2FingersEvent OnSwipe2FingersEndEvent OnSwipe2FingersStartEvent OnLateUpdate OnCancelEvent "
     "OnCancel2FingersEvent OnTouchStart2FingersEvent OnTouchEnd2FingersEvent"},
    {"ScreenTouch", "RegisterHitEnemy ChangeTouchEnable CameraZoom CameraZoomToDefault CameraLookAt lookAtPos "
                    "rotationSpeed rayDistance enemyLayer cam"},
    {"CameraControl",
     "mainCamera rotationSpeed zoomSpeed zoomMin zoomMax panSpeed translateMin translateMax orthographicSize "
     "fieldOfView flipAxis stopDragging stopZoom stopTranslate translateRotate zoom transPosition Awake Update Editor "
     "ResetEditor"},
    {"GF.SocketDriver", "Inst listen connect recv send closefd close Update ON_ACCEPT ON_CONNECT ON_READ"},
    {"GF.Utils.NetworkManager", "Inst Get PostTimeout"},
    {"HotUpdate.GameVersion", "CheckUpdate Update CleanHotUpdateStatus CleanHotUpdateRes SetLocalVersion VersionHost "
                              "VersionHostUrl VersionListUrl"},
    {"GF.Utils.FileUtils",
     "md5 md5ForBytes MD5Path MD5ToPath md5file ComputeHash GetFileText EnsureHaveDir DeleteFile DeleteDir ClearDir "
     "EmptyDir ClearFiles fileSize WriteFile WriteTextFile CopyFile CopyAndEncryptBundle FileOffset CopyFiles "
     "DirectoryCopy CopyDir IsIgnoreFile Zip Unzip UnzipBytes PackZip ZipFolder"},
    {"GF.Utils.Common", "GetTimestamp GetBaseVersion GetRelativePath"},
    {"GF.Utils.DeviceUtils",
     "GetLocalLanguage GetLocalCode GetLocalSimplificationCode GetCountry GetUdid GetDeviceId IsEditor IsAndroid "
     "IsWin IsIos IsEditorMode GetPlatformStr GetDevice GetDeviceOS GetDeviceMemory GetSystemInfoProcessorFrequency "
     "GetProcessorCount GetGraphicsDeviceName GetDeviceAdId GetLocalIP"},
    {"GF.Utils.GraphicUtils", "IsSupportTextrueFormat IsSupportTextrueFormatASTC IsSupportGPUInstancing"},
    {"GF.Utils.ScenixUtils",
     "MonoGc ResourcesUnloadUnusedAssets QuitGame CleanPlayerData GetPlayerData SetPlayerData GetCustomData "
     "SetCustomData AppendAllText RaycastLine PhysicsRaycast Get Add TryAddComponent Child Peer ClearChild "
     "SetObjLayer GetLayerBynNames SetObjTag NormalizeTransform IsSceneNode IsNull CustomDataPath"},
    {"ScenixExtend",
     "RemoveAllComponent SafeAddComponent SafeCopyComponent SetParentAndScale ScaleOne SetScale SetAnchoredPosition "
     "SetAnchoredPositionTR SetPivot GetSizeDelta SetSizeDelta GetModelAnimator ResetAllStateTime SetClearFlags "
     "GetComponentsInDirectChildren SetOverrideClip"},
    {"GF.Utils.MathUtils", "IsIntersectV3 IsIntersectLineRect TryGetIntersectPointV3 PointInPolygonV2 "
                           "PointInPolygonV3 IsPointOnSegment GetBezierPoint"},
    {"MoveRoot", "mass speed dir target preMoveType moveType impactVelocity impactAttenuation SetAndMoveTo "
                 "MoveToTarget SetDirectionAndSpeed SetTargetAndSpeed SetTarget SetSpeed PauseMove ResumeMove Stop "
                 "Release KnockBack FallTowerToTarget"},
    {"HangPoint", ""},
    {"HangPointBullet", "rigid rigid_collider body_collider collision_util move_script"},
    {"PlaneMoveBehavior", "targetPos stopMove speed ppDis maxHeight minHeight towerPos StartArroundMove Pause Continue"},
    {"HUDCombatText", "textType text"},
    {"MapLightControl", "Open Close"},
    {"TowerShowData", "gpuSkinMono spriteRenderer particleSystem1 particleSystem2 SortingOrder SetSprite "
                      "PlaySkillAnim SetColor ResetColor"},
    {"GF.Utils.FPS", "Inst maximum minimum avg"},
    {"ThinkingAnalyticsAPI", "StartThinkingAnalytics Identify Track SetSuperProperties ClearSuperProperties "
                             "EnableAutoTrack Flush"},
    {"paneui.UIComponent", "_peerTable __onConstruct __onDispose SetLuaPeer LuaChildInit CallLua"},
    {"LuaPeerTable", "GetTable SetTable IsDisposed Dispose Set Get GetAsPeerTable Call"},
};

// The engine, toolkit and tween classes by kind, with the members a game team reaches for first.
const BoundClass kPlatformClasses[] = {
    {"GameObject", "Find Destroy SetActive activeSelf tag layer transform AddComponent GetComponent"},
    {"Component", "gameObject transform GetComponent GetComponentInChildren CompareTag"},
    {"Transform", "position localPosition rotation localRotation eulerAngles localScale forward parent SetParent "
                  "Translate Rotate LookAt TransformPoint InverseTransformPoint GetChild Find"},
    {"Camera", "main orthographicSize fieldOfView ScreenPointToRay WorldToScreenPoint ScreenToWorldPoint"},
    {"Light", "color intensity range type"},
    {"SpriteRenderer", "sprite color flipX sortingOrder"},
    {"Material", "color SetColor SetFloat SetTextureOffset"},
    {"Rigidbody", "velocity mass useGravity isKinematic AddForce"},
    {"Physics", "Raycast RaycastAll gravity"},
    {"Physics2D", "Raycast OverlapPoint"},
    {"Animator", "Play SetBool SetFloat SetInteger SetTrigger speed"},
    {"AudioSource", "clip volume loop isPlaying Play Stop Pause"},
    {"ParticleSystem", "Play Stop Pause isPlaying"},
    {"Time", "time deltaTime timeScale unscaledDeltaTime frameCount"},
    {"Input", "GetTouch touchCount GetMouseButtonDown mousePosition GetAxis GetKeyDown"},
    {"Screen", "width height SetResolution"},
    {"Application", "platform isEditor persistentDataPath Quit"},
    {"PlayerPrefs", "GetInt SetInt GetString SetString GetFloat SetFloat HasKey DeleteKey Save"},
    {"Resources", "LoadText UnloadUnusedAssets"},
    {"Random", "Range value InitState"},
    {"SystemInfo", "deviceModel systemMemorySize processorCount"},
    {"Quaternion", "identity Euler AngleAxis LookRotation Slerp Inverse"},
    {"Bounds", "Contains Intersects Encapsulate"},
    {"Debug", "Log LogWarning LogError"},
    {"WebRequest", "Get Post SetRequestHeader SendWebRequest isDone result text responseCode Dispose"},
    {"WaitForSeconds", ""},
    {"paneui.UIObject", "visible name SetPosition SetSize Dispose"},
    {"paneui.UIButton", "OnClick"},
    {"tween.Tween", "SetEase OnComplete Kill IsActive"},
};
// clang-format on

std::vector<std::string> Words(const char* text) {
  // Stream extraction skips any run of whitespace, so doubled or trailing spaces produce no empty
  // names. "GetInt  SetInt " gives exactly two words, in their written order.
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Copies the registry into two maps keyed by full class name, so that Find can climb from a class
// to its bases by plain lookups. Each test gets a fresh host and fresh maps.
class BindingTable : public LuaHostTest {
 protected:
  void SetUp() override {
    LuaHostTest::SetUp();
    // The launch has to come before the maps are filled, since they are a snapshot: a class or
    // member registered after this set-up would not be seen by the checks.
    Launch("library");
    // Indexing creates the class's entry at its first member, so a class with no members of its
    // own gets none here. If a name is registered more than once on a class, the last kind read is
    // the one kept.
    for (const MemberInfo& member : Env().Members()) membersOf[member.className][member.name] = member.kind;
    // Filled from the class list rather than from the members, so a class that registers no
    // members is still known. That is why the test asks this map, and not membersOf, whether a
    // class is bound.
    for (const gflua::ClassInfo& info : Env().Classes()) baseOf[info.name] = info.base;
  }

  // The kind of the member on the class or its nearest bound base that has it, or nothing.
  std::optional<MemberInfo::Kind> Find(std::string className, const std::string& member) const {
    // Climbs one base per turn. If B has base A and only A registers m, Find("B", "m") misses on
    // B, moves to A and returns A's kind. The loop ends when the name becomes empty, so it relies
    // on the base chain having no cycle.
    while (!className.empty()) {
      // A class missing from this map is no reason to stop, since it may inherit everything it
      // offers; the search goes on to its base. Using find instead of indexing also keeps the
      // method const and adds no empty entries.
      if (auto it = membersOf.find(className); it != membersOf.end()) {
        // Returning at the first hit lets a member registered on a derived class hide one of the
        // same name further up, even when their kinds differ.
        if (auto found = it->second.find(member); found != it->second.end()) return found->second;
      }
      auto base = baseOf.find(className);
      // A name absent from the class list has no known base, so the climb ends after its own
      // members have been searched.
      className = base == baseOf.end() ? "" : base->second;
    }
    return std::nullopt;
  }

  // Class name to member name to kind. It holds only what is registered on that very class;
  // inherited members are not copied down, so look them up through Find.
  std::map<std::string, std::map<std::string, MemberInfo::Kind>> membersOf;
  // Class name to the name of its direct base. Its keys also serve as the set of bound classes.
  std::map<std::string, std::string> baseOf;
};

TEST_F(BindingTable, EveryListedClassAndMemberResolvesFromLua) {
  // Both tables are merged so that every row passes through the same checks.
  std::vector<BoundClass> all(std::begin(kBoundClasses), std::end(kBoundClasses));
  all.insert(all.end(), std::begin(kPlatformClasses), std::end(kPlatformClasses));
  for (const BoundClass& bound : all) {
    const std::string name = bound.name;
    // This is an ASSERT while the checks below are EXPECTs: an unbound class ends the whole test,
    // so later rows go unchecked, whereas missing members are all reported in one run. Stopping
    // here also keeps the next line from evaluating a dotted name whose outer table might not
    // exist, which in Lua is an error and not nil.
    ASSERT_TRUE(baseOf.contains(name)) << name << " is not bound";
    // Being in the registry doesn't prove that a script can reach the class, so Lua is asked as
    // well. For GF.Main the chunk is "return GF.Main ~= nil".
    EXPECT_TRUE(Eval("return " + name + " ~= nil").As<bool>()) << name;
    for (const std::string& member : Words(bound.members)) {
      auto kind = Find(name, member);
      EXPECT_TRUE(kind) << name << "." << member << " is not bound";
      // An empty optional equals neither kind, so a member already reported as not bound isn't
      // looked up in Lua too, and one mistake gives one failure.
      if (kind == MemberInfo::Kind::Static || kind == MemberInfo::Kind::Method) {
        // The member is asked for on the listed class even when Find got its kind from a base, so
        // this also checks that Lua follows the inheritance. For Load on
        // GF.Resource.ResourceManager the chunk is "return
        // type(GF.Resource.ResourceManager.Load)"; the function is looked up but not called.
        EXPECT_EQ(Eval("return type(" + name + "." + member + ")").As<std::string>(), "function")
            << name << "." << member;
      }
    }
  }
}

}  // namespace
