// Signed updates: with the build setting "updatePublicKey" a version list is used only when its signed
// statement ("version_list.V.statement") names this platform, the version asked for and the list's
// bytes; a signed game never goes back to an older version. Against the loopback server.

#include <memory>
#include <optional>

#include "files/errors.h"
#include "hot_update/file_version_list.h"
#include "hot_update/list_signature.h"
#include "hot_update/list_statement.h"
#include "hot_update/update_settings.h"
#include "shell/co_util.h"
#include "update_flow_fixture.h"

namespace {

using HotUpdate::ListSignature;
using HotUpdate::ListStatement;

// Two levels are tested here: the list fetch alone, through ExpectRefusedAndRetried, and the whole
// update, through GameVersion. The installed version is 1.0.0 unless a test packages another.
class SignedListTest : public GameVersionTest {
 protected:
  void SetUp() override {
    GameVersionTest::SetUp();
    Put("game/ProjectSettings/host.json", R"({"updateServerBaseAddress": "https://cdn.example/s01/hotfix/develop",
                                               "updatePublicKey": ")" + keys.publicKeyHex + "\"}");
    Emulate(scenix::RuntimePlatform::LinuxPlayer);
    Package("1.0.0", {{"a.txt", "old"}});
  }
  // Version and platform are free to differ from the address the list is served at, which is how
  // the tests make a genuine statement for the wrong place.
  std::string Statement(const std::string& list, const std::string& version, const std::string& platform) const {
    return ListStatement::Write(platform, version, list, keys.secretKeyHex);
  }
  // Serves `version`'s list of `files` with its statement by the game's key.
  std::string PublishSigned(const std::string& version, const std::vector<ListedFile>& files) {
    Publish(version, files);
    const std::string list = Gzip(ListText(files));
    // Publish serves the list without a statement, so it is added here over the same gzip bytes.
    server.Serve(ListPath(version) + ".statement", Statement(list, version, ResPathMgr::GetPlatformName()));
    return list;
  }
  // Runs the list fetch of `version` until it asked for the list twice: refused once and retried.
  void ExpectRefusedAndRetried(const std::string& version, const std::string& logged) {
    scenix::LogCapture log;
    auto list = std::make_shared<HotUpdate::FileVersionList>(version, "", false);
    // Callers repeat this for one address, so the count starts from what was already asked.
    const int before = server.RequestCount(ListPath(version));
    auto handle = GF::CoUtil::StartCoroutine(std::make_shared<scenix::Routine>(list->SyncRemote([](std::string) {})));
    // A second request follows only once the first answer was turned down, so by then the refusal
    // is in the log.
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount(ListPath(version)) >= before + 2; }));
    EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "refused: "));
    EXPECT_TRUE(log.Contains(logged)) << logged;
    EXPECT_EQ(list->RemoteVersionListContent, "");
    // The fetch would go on retrying into the next case, so it is stopped here.
    GF::CoUtil::StopCoroutine(handle);
  }

  ListSignature::KeyPair keys = ListSignature::Generate();
};

TEST_F(SignedListTest, AListWithItsStatementUpdates) {
  PublishSigned("1.0.1", {{"a.txt", "new"}});
  ASSERT_TRUE(UpdateTo("1.0.1"));
  EXPECT_EQ(Read("data/a.txt"), "new");
  EXPECT_EQ(Read("data/version.txt"), "1.0.1");
}

TEST_F(SignedListTest, TamperedForeignOrMissingStatementsAreRefusedAndRetried) {
  const std::vector<ListedFile> files{{"a.txt", "new"}};
  const std::string list = Gzip(ListText(files));
  const std::string platform = ResPathMgr::GetPlatformName();
  const std::string good = Statement(list, "1.0.1", platform);
  const ListSignature::KeyPair stranger = ListSignature::Generate();
  struct Case {
    const char* what;
    std::string body;
    std::optional<std::string> statement;
    const char* logged;
  };
  // Each case breaks one thing and names the check that must catch it. Changing 1.0.1 to 1.0.9
  // keeps the statement's length and form, so just the signature can tell. Cutting 10 characters
  // shortens the signature at the end, which fails on its form. The bare signature is by the right
  // key over the right list, yet lacks the statement's text. The endless one holds 1048576 bytes
  // against a limit of 4096.
  const std::vector<Case> cases{
      {"a tampered list", Gzip(ListText({{"a.txt", "evil"}})), good, "not the ones the statement names"},
      {"a statement by another key", list, ListStatement::Write(platform, "1.0.1", list, stranger.secretKeyHex),
       "the signature does not match"},
      {"a tampered statement", list, std::string(good).replace(good.find("1.0.1"), 5, "1.0.9"),
       "the signature does not match"},
      {"a cut statement", list, good.substr(0, good.size() - 10), "not 128 hexadecimal digits"},
      {"a bare detached signature", list, ListSignature::Sign(list, keys.secretKeyHex), "does not end in its signature"},
      {"no statement", list, std::nullopt, "it is not signed ("},
      {"an endless statement", list, std::string(1 << 20, 's'), "larger than the limit of 4096 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server.Serve(ListPath("1.0.1"), c.body);
    if (c.statement) {
      server.Serve(ListPath("1.0.1") + ".statement", *c.statement);
    } else {
      // The case before left a statement at this address, so its absence has to be served
      // explicitly.
      server.Serve(ListPath("1.0.1") + ".statement", "no route", 404, "Not Found");
    }
    ExpectRefusedAndRetried("1.0.1", c.logged);
  }
  // The whole update downloads nothing from a refused list and keeps its version.
  server.Serve(FilePath("1.0.1", files[0]), "new");
  // The server still holds the last case's good list and oversized statement. The file itself is
  // available, so the zero request count below means the update never asked for it.
  GameVersion::Update("1.0.1", base, nullptr);
  // 150 frames of 0.02 s are 3 s, enough for the list to be asked for more than once.
  Frames(150, 0.02);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(server.RequestCount(FilePath("1.0.1", files[0])), 0);
  EXPECT_EQ(Read("data/version.txt"), "1.0.0");
}

// A mirror serves the validly signed 1.0.1 (list and statement, byte for byte) as the list of a
// version above everything: the statement names 1.0.1, so it is no list of that version.
TEST_F(SignedListTest, AnOldSignedListServedAsAHigherVersionIsRefused) {
  // The installed version lies below the invented one, so the rule against older versions cannot
  // be what refuses it.
  Package("1.0.2", {{"a.txt", "1.0.2"}});
  const std::string list = PublishSigned("1.0.1", {{"a.txt", "1.0.1"}});
  // 2147483647 is the largest signed 32-bit number.
  const std::string fake = "1.2147483647.2147483647";
  server.Serve(ListPath(fake), list);
  server.Serve(ListPath(fake) + ".statement", Statement(list, "1.0.1", ResPathMgr::GetPlatformName()));
  ExpectRefusedAndRetried(fake, "for the version \"1.0.1\", not 1.2147483647.2147483647");

  GameVersion::Update(fake, base, nullptr);
  Frames(150, 0.02);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(server.RequestCount(FilePath("1.0.1", {"a.txt", "1.0.1"})), 0);
  EXPECT_EQ(Read("data/version.txt"), "1.0.2");
}

// Another platform's validly signed list at this platform's address.
TEST_F(SignedListTest, AnotherPlatformsSignedListIsRefused) {
  const std::vector<ListedFile> files{{"a.txt", "android"}};
  const std::string list = Gzip(ListText(files));
  Publish("1.0.2", files);
  // Key, version and list bytes are all right here; the platform is the one thing that differs.
  server.Serve(ListPath("1.0.2") + ".statement", Statement(list, "1.0.2", "Android"));
  // Run as Android, the statement would be valid and the test would prove nothing.
  ASSERT_NE(ResPathMgr::GetPlatformName(), "Android");
  ExpectRefusedAndRetried("1.0.2", "for the platform \"Android\", not " + ResPathMgr::GetPlatformName());
}

TEST_F(SignedListTest, AnOlderTargetEndsTheUpdateWithoutAsking) {
  Package("1.0.2", {{"a.txt", "1.0.2"}});
  PublishSigned("1.0.1", {{"a.txt", "1.0.1"}});
  GameVersion::Update("1.0.1", base, [this](std::string text) { texts.push_back(std::move(text)); });
  // No finish will come to wait for, so a fixed number of frames is stepped.
  Frames(20);
  EXPECT_EQ(finished, 0);
  EXPECT_THAT(texts, ::testing::ElementsAre("update refused: 1.0.1 is older than the installed 1.0.2"));
  // The target was published with a valid statement, so the refusal rests on the version alone and
  // comes before any request.
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(Read("data/version.txt"), "1.0.2");
  // The same version again (a repair) is no rollback.
  PublishSigned("1.0.2", {{"a.txt", "1.0.2"}});
  // Just a strictly older target is refused; an equal one runs through to the finish.
  EXPECT_TRUE(UpdateTo("1.0.2"));
}

TEST_F(SignedListTest, WithoutAKeyTodaysListsAndOlderTargetsStayUsable) {
  // Replaces the signed setting from SetUp; Emulate then configures the game again without a key.
  Put("game/ProjectSettings/host.json", R"({"updateServerBaseAddress": "https://cdn.example/s01/hotfix/develop"})");
  Emulate(scenix::RuntimePlatform::LinuxPlayer);
  Package("1.0.2", {{"a.txt", "1.0.2"}});
  Publish("1.0.1", {{"a.txt", "1.0.1"}});  // no statement
  ASSERT_TRUE(UpdateTo("1.0.1"));  // the scripts decide
  EXPECT_EQ(Read("data/a.txt"), "1.0.1");
}

TEST(ListSignatureKeys, AMalformedPublicKeyRefusesEveryList) {
  const ListSignature::KeyPair keys = ListSignature::Generate();
  const std::string body = "list";
  const std::string signature = ListSignature::Sign(body, keys.secretKeyHex);
  const std::vector<std::uint8_t> bytes(body.begin(), body.end());
  const std::vector<std::uint8_t> signed_(signature.begin(), signature.end());
  // The right key passes first, so the refusals below come from the key's form and not from the
  // signature.
  EXPECT_EQ(ListSignature::Problem(bytes, signed_, keys.publicKeyHex), "");
  // Text that is not hexadecimal, a key two digits short at 62, and the secret key in place of the
  // public one.
  for (const std::string& key : {std::string("not hex"), keys.publicKeyHex.substr(2), keys.secretKeyHex}) {
    EXPECT_EQ(ListSignature::Problem(bytes, signed_, key),
              "the build setting \"updatePublicKey\" is not 64 hexadecimal digits");
  }
  // Signing with a key of the wrong kind throws, whereas checking reports its problem as text.
  EXPECT_THROW(ListSignature::Sign(body, keys.publicKeyHex), GF::Error);
}

TEST_F(HotUpdateTest, AMalformedPublicKeySettingIsNamed) {
  // The fixture's host.json names no key, and an absent key is no problem, unlike a malformed one.
  EXPECT_EQ(HotUpdate::UpdateSettings::PublicKeyProblem(), "");
  Put("other/ProjectSettings/host.json", R"({"updatePublicKey": "abc"})");
  // Only the game folder changes in this copy of the settings. The second call has to read the
  // other host.json, whose key has 3 digits, and name both the file and the setting. TearDown puts
  // the saved settings back.
  auto settings = scenix::Application::Settings();
  settings.gameDir = Path("other");
  scenix::Application::Configure(settings);
  EXPECT_THAT(HotUpdate::UpdateSettings::PublicKeyProblem(),
              ::testing::AllOf(::testing::HasSubstr("host.json"), ::testing::HasSubstr("\"updatePublicKey\"")));
}

}  // namespace
