// The latest pointer as the scripts fetch it: the signed "latest/<Platform>.pointer" of a signed game,
// verified and never older than one taken before; the plain "latest/<Platform>.txt" otherwise.

#include "hot_update/latest_pointer.h"

#include "hot_update/list_signature.h"
#include "update_server_fixture.h"

namespace {

using HotUpdate::LatestPointer;
using HotUpdate::ListSignature;

// Each test puts a pointer on the loopback server, runs one fetch to its end and then checks the
// error, the version and, for signed games, the mark in data/latest_published.txt.
class LatestPointerTest : public UpdateServerTest {
 protected:
  // The key has to be in host.json before Emulate, which configures the application from the game
  // folder anew. This replaces the whole file, so the base address set there is gone; Fetch passes
  // its own.
  void SignedGame() {
    Put("game/ProjectSettings/host.json", R"({"updatePublicKey": ")" + keys.publicKeyHex + "\"}");
    Emulate(scenix::RuntimePlatform::LinuxPlayer);
  }
  std::string PointerPath() const { return "/upd/latest/" + ResPathMgr::GetPlatformName() + ".pointer"; }
  // Empty arguments stand for this platform and the game's own key, so a test overrides just the
  // part that should be wrong.
  void ServePointer(const std::string& version, std::int64_t published, const std::string& platform = "",
                    const std::string& secret = "") {
    server.Serve(PointerPath(), LatestPointer::Write(platform.empty() ? ResPathMgr::GetPlatformName() : platform,
                                                     {version, published}, secret.empty() ? keys.secretKeyHex : secret));
  }
  struct Answer {
    std::string error, version;
  };
  Answer Fetch() {
    // The callback shares ownership of the answer, so one that arrives after the wait has given up
    // still writes to live memory.
    auto answer = std::make_shared<std::optional<Answer>>();
    LatestPointer::Fetch(base, [answer](std::string error, std::string version) {
      *answer = Answer{std::move(error), std::move(version)};
    });
    EXPECT_TRUE(StepUntil([&] { return answer->has_value(); }));
    // An empty error would read as success, so a fetch that never answered gets an error text of
    // its own.
    return answer->value_or(Answer{"no answer", ""});
  }

  ListSignature::KeyPair keys = ListSignature::Generate();
};

TEST_F(LatestPointerTest, AnUnsignedGameReadsThePlainText) {
  // Surrounding white space is dropped and the empty middle part counts as 0, so " 1..3\n" gives
  // 1.0.3.
  server.Serve("/upd/latest/" + ResPathMgr::GetPlatformName() + ".txt", " 1..3\n");
  const Answer answer = Fetch();
  EXPECT_EQ(answer.error, "");
  EXPECT_EQ(answer.version, "1.0.3");
  server.Serve("/upd/latest/" + ResPathMgr::GetPlatformName() + ".txt", "1.0.3/../x");
  EXPECT_THAT(Fetch().error, ::testing::HasSubstr("names no version"));
}

TEST_F(LatestPointerTest, ASignedPointerIsTakenAndItsTimeKept) {
  SignedGame();
  ServePointer("1.0.3", 1'800'000'000);
  const Answer answer = Fetch();
  EXPECT_EQ(answer.error, "");
  EXPECT_EQ(answer.version, "1.0.3");
  EXPECT_EQ(Read("data/latest_published.txt"), "1800000000");
  // The same pointer again is fine; a newer one moves the mark.
  EXPECT_EQ(Fetch().version, "1.0.3");
  ServePointer("1.0.4", 1'800'000'100);
  EXPECT_EQ(Fetch().version, "1.0.4");
  EXPECT_EQ(Read("data/latest_published.txt"), "1800000100");
}

// A mirror that serves an older pointer (a replay) would hold the device on an old version.
TEST_F(LatestPointerTest, OlderForeignOrForgedPointersAreRefused) {
  SignedGame();
  // The mark lies 100 above the first case's time and 100 below that of the two foreign pointers,
  // so age cannot be what refuses those.
  Put("data/latest_published.txt", "1800000100");
  const ListSignature::KeyPair stranger = ListSignature::Generate();
  struct Case {
    const char* what;
    std::function<void()> serve;
    const char* error;
  };
  const std::vector<Case> cases{
      {"an older pointer", [&] { ServePointer("1.0.3", 1'800'000'000); }, "before the pointer this device already took"},
      {"another platform's", [&] { ServePointer("1.0.5", 1'800'000'200, "Android"); }, "for the platform \"Android\""},
      {"another key's", [&] { ServePointer("1.0.5", 1'800'000'200, "", stranger.secretKeyHex); },
       "the signature does not match"},
      {"the plain text", [&] { server.Serve(PointerPath(), "1.0.5"); }, "does not end in its signature"},
      {"an endless answer", [&] { server.Serve(PointerPath(), std::string(100'000, '1')); },
       "larger than the limit of 4096 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.serve();
    const Answer answer = Fetch();
    EXPECT_THAT(answer.error, ::testing::HasSubstr(c.error));
    EXPECT_EQ(answer.version, "");
    // A refusal leaves the mark alone, so every case meets the same one.
    EXPECT_EQ(Read("data/latest_published.txt"), "1800000100");
  }
}

}  // namespace
