/*
 * Checks what the device and graphics helpers answer for an emulated platform, language and device
 * profile, both from C++ and through the Lua bindings. A test first puts its platform in place,
 * then edits the profile, then asks; the order matters because choosing a platform replaces the
 * whole profile. Tables drive the language and platform answers, while the address rules run on a
 * made-up list of interfaces. Answers that arrive later depend on a manual clock and on stepping
 * the engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gflua/lua_test_util.h"
#include "scenix/application.h"
#include "scenix/engine.h"
#include "scenix/system_info.h"
#include "util/device_utils.h"
#include "util/graphic_utils.h"
#include "util/util_lua.h"

namespace {

using GF::Utils::AddressFamily;
using GF::Utils::DeviceUtils;
using GF::Utils::GraphicUtils;
using GF::Utils::InterfaceKind;
using GF::Utils::NetworkInterface;
using scenix::RuntimePlatform;
using scenix::SystemLanguage;

// Application settings and the device profile are global, so every test that changes them has to
// use this fixture or a class derived from it. Otherwise its platform or language would leak into
// the tests that follow.
class Device : public ::testing::Test {
 protected:
  void SetUp() override { saved = scenix::Application::Settings(); }
  void TearDown() override {
    scenix::Application::Configure(saved);
    // The profile is not saved by SetUp. It is rebuilt from the saved platform, which also
    // discards whatever a test edited in it.
    scenix::SystemInfo::Configure(scenix::DeviceProfile::ForPlatform(saved.platform));
    scenix::Engine::ResetForTests();
  }
  // Settings and profile must change together: one carries the platform, the other the device's
  // capabilities. Calling this again throws away earlier profile edits, so Speak and other edits
  // belong after it.
  static void Emulate(RuntimePlatform platform) {
    auto settings = scenix::Application::Settings();
    settings.platform = platform;
    scenix::Application::Configure(settings);
    scenix::SystemInfo::Configure(scenix::DeviceProfile::ForPlatform(platform));
  }
  // Changes the language on a copy of the current profile and installs that copy, which leaves the
  // other profile values as they were.
  static void Speak(SystemLanguage language) {
    auto profile = scenix::SystemInfo::Profile();
    profile.systemLanguage = language;
    scenix::SystemInfo::Configure(profile);
  }
  scenix::ApplicationSettings saved;
};

// One row of expectations: the system language, then the name, the code and the reduced code it
// must produce.
struct LanguageCase {
  SystemLanguage language;
  const char* name;
  const char* code;
  const char* simplification;
};

class DeviceLanguage : public Device, public ::testing::WithParamInterface<LanguageCase> {};

// GetLocalSimplificationCode knows fewer answers than GetLocalCode. In the rows below, Chinese
// gives "zh", traditional Chinese "cht" and the rest "en", even where the full code differs, as
// with Japanese.
TEST_P(DeviceLanguage, CodesFollowTheGamesTable) {
  Speak(GetParam().language);
  EXPECT_EQ(DeviceUtils::GetLocalLanguage(), GetParam().name);
  EXPECT_EQ(DeviceUtils::GetLocalCode(), GetParam().code);
  EXPECT_EQ(DeviceUtils::GetLocalSimplificationCode(), GetParam().simplification);
}

// The codes are the program's own and not all of them are ISO codes, for example "jp" and "kor".
// The rows with 43 and -1 lie outside the enumeration: the name becomes the number as text and
// both codes fall back to "en".
INSTANTIATE_TEST_SUITE_P(
    Table, DeviceLanguage,
    ::testing::Values(LanguageCase{SystemLanguage::Hungarian, "Hungarian", "en", "en"},
                      LanguageCase{SystemLanguage::Japanese, "Japanese", "jp", "en"},
                      LanguageCase{SystemLanguage::Slovenian, "Slovenian", "slo", "en"},
                      LanguageCase{SystemLanguage::Romanian, "Romanian", "rom", "en"},
                      LanguageCase{SystemLanguage::SerboCroatian, "SerboCroatian", "sec", "en"},
                      LanguageCase{SystemLanguage::Afrikaans, "Afrikaans", "afr", "en"},
                      LanguageCase{SystemLanguage::Chinese, "Chinese", "zh", "zh"},
                      LanguageCase{SystemLanguage::ChineseSimplified, "ChineseSimplified", "zh", "zh"},
                      LanguageCase{SystemLanguage::ChineseTraditional, "ChineseTraditional", "cht", "cht"},
                      LanguageCase{SystemLanguage::Korean, "Korean", "kor", "en"},
                      LanguageCase{SystemLanguage::Unknown, "Unknown", "en", "en"},
                      LanguageCase{static_cast<SystemLanguage>(43), "43", "en", "en"},
                      LanguageCase{static_cast<SystemLanguage>(-1), "-1", "en", "en"}));

TEST(DeviceLanguageTable, EveryValueHasItsCode) {
  // The position in this list is the numeric value of the language, from 0 to 42, so the order
  // must follow the enumeration. Moving an entry would pair codes with the wrong languages.
  const std::vector<std::string> expected = {
      "afr", "ara", "baq", "bel", "bul", "cat", "zh",  "cs",  "dan", "nl",  "en",  "est", "fao", "fin", "fra",
      "de",  "el",  "heb", "en",  "ice", "id",  "it",  "jp",  "kor", "lav", "lit", "nor", "pl",  "pt",  "rom",
      "ru",  "sec", "sk",  "slo", "spa", "swe", "th",  "tr",  "ukr", "vie", "zh",  "cht", "en"};
  for (int value = 0; value < static_cast<int>(expected.size()); ++value) {
    EXPECT_EQ(DeviceUtils::LocalCodeOf(value), expected[static_cast<std::size_t>(value)]) << value;
  }
  EXPECT_EQ(DeviceUtils::LocalCodeOf(1000), "en");
}

// One platform with its expected answers. The five flags are positional in the rows below: editor,
// editorMode, win, ios, android.
struct IdentityCase {
  RuntimePlatform platform;
  const char* platformStr;
  const char* deviceOS;
  bool editor, editorMode, win, ios, android;
};

class DeviceIdentity : public Device, public ::testing::WithParamInterface<IdentityCase> {};

TEST_P(DeviceIdentity, AnswersForThePlatform) {
  const IdentityCase& c = GetParam();
  Emulate(c.platform);
  EXPECT_EQ(DeviceUtils::GetPlatformStr(), c.platformStr);
  EXPECT_EQ(DeviceUtils::GetDeviceOS(), c.deviceOS);
  EXPECT_EQ(DeviceUtils::IsEditor(), c.editor);
  EXPECT_EQ(DeviceUtils::IsEditorMode(), c.editorMode);
  EXPECT_EQ(DeviceUtils::IsWin(), c.win);
  EXPECT_EQ(DeviceUtils::IsIos(), c.ios);
  EXPECT_EQ(DeviceUtils::IsAndroid(), c.android);
  // GetDevice is a model name on IPhonePlayer only and an empty string on every other platform in
  // the table.
  EXPECT_EQ(DeviceUtils::GetDevice(), c.platform == RuntimePlatform::IPhonePlayer ? "iPhone12,1" : "");
}

// An empty second column means the platform has no platform string. GetDeviceOS still answers
// there, with the platform's own name. IsEditor and IsEditorMode have separate columns because
// they differ for LinuxEditor.
INSTANTIATE_TEST_SUITE_P(
    Platforms, DeviceIdentity,
    ::testing::Values(
        IdentityCase{RuntimePlatform::Android, "ANDROID", "Android", false, false, false, false, true},
        IdentityCase{RuntimePlatform::IPhonePlayer, "IPHONE", "IOS", false, false, false, false, false},
        IdentityCase{RuntimePlatform::OSXEditor, "", "OSXEditor", true, true, false, true, false},
        IdentityCase{RuntimePlatform::OSXPlayer, "", "OSXPlayer", false, false, false, true, false},
        IdentityCase{RuntimePlatform::WindowsEditor, "SCENIXEDITOR", "WindowsEditor", true, true, true, false, false},
        IdentityCase{RuntimePlatform::WindowsPlayer, "WINDOWS", "WindowsPlayer", false, false, true, false, false},
        IdentityCase{RuntimePlatform::LinuxEditor, "", "LinuxEditor", false, true, false, false, false},
        IdentityCase{RuntimePlatform::LinuxPlayer, "", "LinuxPlayer", false, false, false, false, false}));

TEST_F(Device, MachineAnswersAreTheMachines) {
  // The memory size comes back as text, and std::stoi throws if that text does not start with a
  // number.
  EXPECT_GT(std::stoi(DeviceUtils::GetDeviceMemory()), 0);
  EXPECT_GT(DeviceUtils::GetProcessorCount(), 0);
  EXPECT_GE(DeviceUtils::GetSystemInfoProcessorFrequency(), 0);
  // No identifier has been set in the profile yet, so this one is generated: 32 characters, and
  // the same again when asked through GetDeviceId. Once the profile holds an identifier, it is
  // returned unchanged, whatever its length.
  const std::string udid = DeviceUtils::GetUdid();
  EXPECT_EQ(udid.size(), 32u);
  EXPECT_EQ(udid, DeviceUtils::GetDeviceId());
  auto profile = scenix::SystemInfo::Profile();
  profile.deviceUniqueIdentifier = "set-by-profile";
  profile.graphicsDeviceName = "Mali-G76";
  scenix::SystemInfo::Configure(profile);
  EXPECT_EQ(DeviceUtils::GetUdid(), "set-by-profile");
  EXPECT_EQ(DeviceUtils::GetGraphicsDeviceName(), "Mali-G76");
}

// Each interface gets the same name, since the test tells them apart by kind, state and position.
NetworkInterface Nic(InterfaceKind kind, bool up, std::vector<GF::Utils::UnicastAddress> addresses) {
  return NetworkInterface{"nic", kind, up, std::move(addresses)};
}

TEST(DeviceLocalIP, TheLastMatchingAddressOfTheLastMatchingInterfaceWins) {
  const std::vector<NetworkInterface> nics = {
      Nic(InterfaceKind::Ethernet, true, {{AddressFamily::IPv4, "10.0.0.1"}, {AddressFamily::IPv6, "fe80::1"}}),
      Nic(InterfaceKind::Wireless, true, {{AddressFamily::IPv4, "192.168.1.5"}, {AddressFamily::IPv4, "192.168.1.6"}}),
      Nic(InterfaceKind::Ethernet, false, {{AddressFamily::IPv4, "172.16.0.9"}}),
      Nic(InterfaceKind::Loopback, true, {{AddressFamily::IPv4, "127.0.0.1"}}),
      Nic(InterfaceKind::Other, true, {{AddressFamily::IPv4, "100.64.0.1"}})};
  EXPECT_EQ(DeviceUtils::GetLocalIP(0, true, true, nics), "192.168.1.6");
  EXPECT_EQ(DeviceUtils::GetLocalIP(1, true, true, nics), "fe80::1");
  // With family 1 and the third argument false the answer is nullopt rather than an empty string.
  // The two must stay distinct, because "" means that nothing matched. Families other than 1
  // ignore that argument, as the call with -1 shows.
  EXPECT_EQ(DeviceUtils::GetLocalIP(1, true, false, nics), std::nullopt);
  EXPECT_EQ(DeviceUtils::GetLocalIP(2, true, true, nics), "");
  EXPECT_EQ(DeviceUtils::GetLocalIP(-1, true, false, nics), "");
  // Outside the editor nothing is examined.
  EXPECT_EQ(DeviceUtils::GetLocalIP(0, false, true, nics), "");
  EXPECT_EQ(DeviceUtils::GetLocalIP(1, false, false, nics), std::nullopt);
  EXPECT_EQ(DeviceUtils::GetLocalIP(0, true, true, {}), "");
}

TEST_F(Device, LocalIPReadsRealInterfacesOnlyInTheEditor) {
  Emulate(RuntimePlatform::Android);
  EXPECT_EQ(DeviceUtils::GetLocalIP(0), "");
  EXPECT_EQ(DeviceUtils::GetLocalIP(7), "");
  Emulate(RuntimePlatform::LinuxEditor);
  // The machine's addresses are not known in advance, so the expected value comes from the
  // overload that takes the interfaces as an argument, fed with the real ones.
  const std::string expected =
      DeviceUtils::GetLocalIP(0, true, true, GF::Utils::ListNetworkInterfaces()).value_or("none");
  EXPECT_EQ(DeviceUtils::GetLocalIP(0), expected);
  for (const NetworkInterface& nic : GF::Utils::ListNetworkInterfaces()) {
    // A machine that lists no loopback interface passes without checking anything here.
    if (nic.kind == InterfaceKind::Loopback) {
      EXPECT_THAT(nic.addresses, ::testing::Contains(::testing::Field(&GF::Utils::UnicastAddress::text, "127.0.0.1")));
    }
  }
}

TEST_F(Device, TextureFormatsAndInstancingComeFromTheProfile) {
  Emulate(RuntimePlatform::Android);
  EXPECT_TRUE(GraphicUtils::IsSupportTextrueFormatASTC());
  EXPECT_TRUE(GraphicUtils::IsSupportTextrueFormat(47));
  EXPECT_FALSE(GraphicUtils::IsSupportTextrueFormat(10));
  Emulate(RuntimePlatform::WindowsPlayer);
  EXPECT_FALSE(GraphicUtils::IsSupportTextrueFormatASTC());
  EXPECT_TRUE(GraphicUtils::IsSupportTextrueFormat(10));

  // The helpers consult the current profile at each call, so configuring a changed copy is enough
  // to change their answers.
  auto profile = scenix::SystemInfo::Profile();
  // Support for ASTC needs the whole set up to 10x10. The four formats 48 to 51 are not enough,
  // and adding 52 turns the answer to true.
  profile.textureFormats = {48, 49, 50, 51};  // up to 8x8, no 10x10
  profile.supportsInstancing = false;
  scenix::SystemInfo::Configure(profile);
  EXPECT_FALSE(GraphicUtils::IsSupportTextrueFormatASTC());
  EXPECT_FALSE(GraphicUtils::IsSupportGPUInstancing());
  profile.textureFormats = {48, 49, 50, 51, 52};  // 12x12 is not asked
  scenix::SystemInfo::Configure(profile);
  EXPECT_TRUE(GraphicUtils::IsSupportTextrueFormatASTC());
}

TEST_F(Device, TheAdvertisingIdentifierComesOnALaterFrameOrNever) {
  // The returned clock moves only through Advance, so the delay below is exact and does not depend
  // on the machine's speed.
  auto clock = scenix::Engine::ResetForTests();
  Emulate(RuntimePlatform::Android);
  auto profile = scenix::SystemInfo::Profile();
  profile.advertising.identifier = "ad-1";
  profile.advertising.delaySeconds = 0.5;
  scenix::SystemInfo::Configure(profile);
  std::vector<std::string> answers;
  DeviceUtils::GetDeviceAdId([&](std::string id) { answers.push_back(id); });
  // A null callback is accepted, and it must not disturb the request made just before it.
  DeviceUtils::GetDeviceAdId(nullptr);
  EXPECT_TRUE(answers.empty());
  // The delay is 0.5 seconds. After 0.4 a step delivers nothing; after 0.6 in total the next step
  // does. Time alone is not enough, since the callback runs inside Step.
  clock->Advance(0.4);
  scenix::Engine::Get().Step();
  EXPECT_TRUE(answers.empty());
  clock->Advance(0.2);
  scenix::Engine::Get().Step();
  EXPECT_EQ(answers, std::vector<std::string>{"ad-1"});
  // A further second and step must not deliver the same answer twice.
  clock->Advance(1);
  scenix::Engine::Get().Step();
  EXPECT_EQ(answers.size(), 1u);

  // With answers set to false the request stays silent: 50 seconds and five steps later the count
  // is still 1.
  profile.advertising.answers = false;
  scenix::SystemInfo::Configure(profile);
  DeviceUtils::GetDeviceAdId([&](std::string id) { answers.push_back(id); });
  for (int i = 0; i < 5; ++i) {
    clock->Advance(10);
    scenix::Engine::Get().Step();
  }
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(Device, ScriptsAskThroughTheBindings) {
  auto clock = scenix::Engine::ResetForTests();
  Emulate(RuntimePlatform::IPhonePlayer);
  Speak(SystemLanguage::ChineseTraditional);
  gflua::Env env;
  GF::Utils::BindDevice(env);
  // The script returns true only if answered is still nil right after the request, which shows
  // that the callback does not run inside the call itself. It sets the global during the step
  // below.
  EXPECT_TRUE(gflua_test::Eval(env, R"(
    local D, G = GF.Utils.DeviceUtils, GF.Utils.GraphicUtils
    assert(D.GetPlatformStr() == "IPHONE" and D.GetDeviceOS() == "IOS" and not D.IsIos())
    assert(D.GetLocalCode() == "cht" and D.GetLocalLanguage() == "ChineseTraditional")
    assert(D.GetLocalIP(0) == "" and type(D.GetProcessorCount()) == "number")
    assert(G.IsSupportTextrueFormatASTC() and G.IsSupportTextrueFormat(30))
    D.GetDeviceAdId(function(id) answered = id end)
    D.GetDeviceAdId(nil)
    return answered == nil
  )").As<bool>());
  clock->Advance(0.1);
  scenix::Engine::Get().Step();
  EXPECT_EQ(env.GetGlobal<std::string>("answered"), "00000000-0000-0000-0000-000000000000");
  // A wrong argument type must raise a Lua error that names the method, so a script author can
  // find the call.
  EXPECT_THAT(gflua_test::LuaErrorOf(env, "GF.Utils.DeviceUtils.GetLocalIP('x')"), ::testing::HasSubstr("GetLocalIP"));
  EXPECT_THAT(gflua_test::LuaErrorOf(env, "GF.Utils.DeviceUtils.GetDeviceAdId(3)"), ::testing::HasSubstr("GetDeviceAdId"));
}

}  // namespace
