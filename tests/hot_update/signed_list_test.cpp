// Signed version lists: with the build setting "updatePublicKey" a list is used only when its detached
// signature ("version_list.V.sig", over the compressed bytes) verifies; against the loopback server.

#include <memory>

#include "files/errors.h"
#include "hot_update/file_version_list.h"
#include "hot_update/list_signature.h"
#include "shell/co_util.h"
#include "update_flow_fixture.h"

namespace {

using HotUpdate::ListSignature;

// A list is accepted here only with a valid signature. SetUp writes a fresh public key into the
// build settings, and PublishSigned serves a list with its signature beside it. The tests then run
// whole updates, or SyncRemote alone, against good and bad signatures. A refused list must leave
// its content empty, be fetched again and cause no download.
class SignedListTest : public GameVersionTest {
 protected:
  void SetUp() override {
    GameVersionTest::SetUp();
    Put("game/ProjectSettings/host.json", R"({"updateServerBaseAddress": "https://cdn.example/s01/hotfix/develop",
                                               "updatePublicKey": ")" + keys.publicKeyHex + "\"}");
    // The base SetUp configured the application from a host.json without a key, so it is
    // configured again after the file has changed.
    Emulate(scenix::RuntimePlatform::LinuxPlayer);
    Package("1.0.0", {{"a.txt", "old"}});
  }
  static std::string Signature(const std::string& bytes, const std::string& secret) {
    return ListSignature::Sign(bytes, secret);
  }
  // Serves the list of `version` with `files` and its signature by the game's key.
  std::string PublishSigned(const std::string& version, const std::vector<ListedFile>& files) {
    Publish(version, files);
    // The signature covers the compressed bytes, so this second Gzip call must yield exactly the
    // bytes that Publish served.
    const std::string list = Gzip(ListText(files));
    server.Serve(ListPath(version) + ".sig", Signature(list, keys.secretKeyHex));
    return list;
  }

  ListSignature::KeyPair keys = ListSignature::Generate();
};

TEST_F(SignedListTest, ASignedListUpdates) {
  PublishSigned("1.0.1", {{"a.txt", "new"}});
  ASSERT_TRUE(UpdateTo("1.0.1"));
  EXPECT_EQ(Read("data/a.txt"), "new");
  EXPECT_EQ(Read("data/version.txt"), "1.0.1");
}

TEST_F(SignedListTest, TamperedSwappedOrMissingSignaturesAreRefusedAndRetried) {
  const std::vector<ListedFile> files{{"a.txt", "new"}};
  // This untampered list is the reference: its signature is reused with a changed body, cut short,
  // or replaced by one from another key.
  const std::string list = Gzip(ListText(files));
  const ListSignature::KeyPair stranger = ListSignature::Generate();
  struct Case {
    const char* what;
    std::string body;
    std::optional<std::string> signature;
    const char* logged;
  };
  const std::vector<Case> cases{
      {"a tampered list", Gzip(ListText({{"a.txt", "evil"}})), Signature(list, keys.secretKeyHex),
       "the signature does not match the list"},
      {"a signature of another list", list, Signature(Gzip(ListText({{"b.txt", "b"}})), keys.secretKeyHex),
       "the signature does not match the list"},
      {"a signature by another key", list, Signature(list, stranger.secretKeyHex), "the signature does not match"},
      {"a cut signature", list, Signature(list, keys.secretKeyHex).substr(0, 63), "the signature is not 64 bytes"},
      {"no signature", list, std::nullopt, "it is not signed ("},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scenix::LogCapture log;
    server.Serve(ListPath("1.0.1"), c.body);
    if (c.signature) {
      server.Serve(ListPath("1.0.1") + ".sig", *c.signature);
    } else {
      // The route is overwritten with a 404 because the signature served by the previous case
      // would otherwise still answer.
      server.Serve(ListPath("1.0.1") + ".sig", "no route", 404, "Not Found");
    }
    auto list = std::make_shared<HotUpdate::FileVersionList>("1.0.1", "", false);
    // The server's count runs on across the cases, so each one measures from its own starting
    // point.
    const int before = server.RequestCount(ListPath("1.0.1"));
    auto handle = GF::CoUtil::StartCoroutine(std::make_shared<scenix::Routine>(list->SyncRemote([](std::string) {})));
    // Two further requests prove that the refused list was fetched again and not given up.
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount(ListPath("1.0.1")) >= before + 2; }));
    EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "refused: "));
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_EQ(list->RemoteVersionListContent, "");
    // The routine keeps retrying, so it is stopped before the next case changes the routes.
    GF::CoUtil::StopCoroutine(handle);
  }
  // The whole update downloads nothing from a refused list and keeps its version.
  server.Serve(ListPath("1.0.1") + ".sig", Signature(list, stranger.secretKeyHex));
  // The file can be downloaded, so a count of zero comes from the refused list and not from a
  // missing route.
  server.Serve(FilePath("1.0.1", files[0]), "new");
  GameVersion::Update("1.0.1", base, nullptr);
  // 150 frames of 0.02 s cover three seconds of game time.
  Frames(150, 0.02);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(server.RequestCount(FilePath("1.0.1", files[0])), 0);
  EXPECT_EQ(Read("data/version.txt"), "1.0.0");
}

TEST(ListSignatureKeys, AMalformedPublicKeyRefusesEveryList) {
  const ListSignature::KeyPair keys = ListSignature::Generate();
  const std::string body = "list";
  const std::string signature = ListSignature::Sign(body, keys.secretKeyHex);
  const std::vector<std::uint8_t> bytes(body.begin(), body.end());
  const std::vector<std::uint8_t> signed_(signature.begin(), signature.end());
  // The same bytes and signature pass with the proper key, so the refusals below are due to the
  // key alone.
  EXPECT_EQ(ListSignature::Problem(bytes, signed_, keys.publicKeyHex), "");
  // The three keys are no hex at all, two digits short at 62, and the secret key in place of the
  // public one.
  for (const std::string& key : {std::string("not hex"), keys.publicKeyHex.substr(2), keys.secretKeyHex}) {
    EXPECT_EQ(ListSignature::Problem(bytes, signed_, key),
              "the build setting \"updatePublicKey\" is not 64 hexadecimal digits");
  }
  // Swapping the keys the other way raises an error instead of producing a signature.
  EXPECT_THROW(ListSignature::Sign(body, keys.publicKeyHex), GF::Error);
}

}  // namespace
