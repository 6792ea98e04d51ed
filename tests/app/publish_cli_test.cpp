// The publish command through the real binary: usage errors answer 2, a failed publish 1, a good one 0.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "common/scratch_dir.h"
#include "gfhost_process.h"
#include "hot_update/latest_pointer.h"
#include "hot_update/list_signature.h"
#include "hot_update/list_statement.h"
#include "scenix/text.h"

namespace {

using gftest::RunGfhost;

// The in-package copy of a packed game 1.0.0 at "game".
void WritePackedGame(const gftest::ScratchDir& scratch) {
  // The manifest is named after its platform and sits in the platform's folder. Short placeholder
  // text is enough, as the publish that succeeds below uses these very files.
  scratch.Write("game/Assets/StreamingAssets/Bundles/Windows/Windows", "manifest");
  scratch.Write("game/Assets/StreamingAssets/Bundles/Windows/version_list", "list");
  // The version that --version must repeat; asking for 1.0.1 against this package fails.
  scratch.Write("game/Assets/StreamingAssets/version.txt", "1.0.0");
}

// The refused calls come first and share one output folder, so a single check after them shows
// that none of them left anything there. The good publish has to stay last.
TEST(PublishCommandTest, AnswersWithTheDocumentedExitCodes) {
  gftest::ScratchDir scratch;
  WritePackedGame(scratch);
  const std::string game = scratch.Path("game");
  const std::string out = " --out " + scratch.Path("server");
  EXPECT_EQ(RunGfhost("publish --help"), 0);
  EXPECT_EQ(RunGfhost("publish"), 2);
  EXPECT_EQ(RunGfhost("publish " + game + out), 2);                 // no --version
  EXPECT_EQ(RunGfhost("publish " + game + " --version 1.0.0"), 2);  // no --out
  // A game folder that does not exist counts as a usage error, 2, not as a failed publish.
  EXPECT_EQ(RunGfhost("publish /no/such/game --version 1.0.0" + out), 2);
  EXPECT_EQ(RunGfhost("publish " + game + " --version 1.0.0 --platform amiga" + out), 2);
  EXPECT_EQ(RunGfhost("publish " + game + " --version 1.0" + out), 2);  // not X.Y.Z
  // Well-formed arguments that contradict the package give 1, unlike the malformed "1.0" above,
  // which gives 2.
  EXPECT_EQ(RunGfhost("publish " + game + " --version 1.0.1" + out), 1);  // the package says 1.0.0
  EXPECT_EQ(RunGfhost("publish " + game + " --version 1.0.0 --sign-key /no/such/key" + out), 2);
  EXPECT_FALSE(scratch.Exists("server"));
  EXPECT_EQ(RunGfhost("publish " + game + " --version 1.0.0" + out), 0);
  // The pointer for a platform holds the bare version, with no line break after it.
  EXPECT_EQ(scratch.Read("server/latest/Windows.txt"), "1.0.0");
}

TEST(KeygenCommandTest, WritesAKeyPairOnceAndPublishSignsWithIt) {
  gftest::ScratchDir scratch;
  WritePackedGame(scratch);
  const std::string keys = scratch.Path("keys");
  ASSERT_EQ(RunGfhost("keygen " + keys), 0);
  struct stat secret {};
  // Fatal on failure, because the mode checked next would otherwise be the zero it was initialised
  // with.
  ASSERT_EQ(::stat((keys + "/update-signing.key").c_str(), &secret), 0);
  // The mask drops the file type bits from st_mode. What remains must be read and write for the
  // owner alone, as this is the secret half.
  EXPECT_EQ(secret.st_mode & 0777, 0600u);
  // Trimmed so that white space around the key in the file does not count towards its length or
  // reach the checks below.
  const std::string publicKey(scenix::TrimWhiteSpace(scratch.Read("keys/update-signing.pub")));
  EXPECT_EQ(publicKey.size(), 64u);
  const std::string before = scratch.Read("keys/update-signing.key");
  EXPECT_EQ(RunGfhost("keygen " + keys), 1);  // never replaces a key
  // The exit code alone would not show that the first key survived, so the contents are compared
  // too.
  EXPECT_EQ(scratch.Read("keys/update-signing.key"), before);

  ASSERT_EQ(RunGfhost("publish " + scratch.Path("game") + " --version 1.0.0 --out " + scratch.Path("server") +
                      " --sign-key " + keys + "/update-signing.key"),
            0);
  // The folder "1" is the first number of the version, while the list's own name carries all of
  // 1.0.0.
  const std::string list = scratch.Read("server/1/Bundles/Windows/version_list.1.0.0");
  const std::string signature = scratch.Read("server/1/Bundles/Windows/version_list.1.0.0.sig");
  // Problem answers with an empty string when the signature holds, so a failure prints the reason.
  EXPECT_EQ(HotUpdate::ListSignature::Problem({list.begin(), list.end()}, {signature.begin(), signature.end()},
                                              publicKey),
            "");
  const std::string statement = scratch.Read("server/1/Bundles/Windows/version_list.1.0.0.statement");
  // The statement is checked against the platform and version as well as the list's bytes.
  EXPECT_EQ(HotUpdate::ListStatement::Problem({statement.begin(), statement.end()}, "Windows", "1.0.0",
                                              {list.begin(), list.end()}, publicKey),
            "");
  std::string problem;
  const auto pointer =
      HotUpdate::LatestPointer::Read(scratch.Read("server/latest/Windows.pointer"), "Windows", publicKey, problem);
  ASSERT_TRUE(pointer) << problem;
  EXPECT_EQ(pointer->version, "1.0.0");
  EXPECT_GT(pointer->published, 1'700'000'000);
  // Published again unsigned, the list loses what would no longer be checked against it.
  ASSERT_EQ(RunGfhost("publish " + scratch.Path("game") + " --version 1.0.0 --out " + scratch.Path("server")), 0);
  // The same version goes to the same folder, so the signature and statement from the signed run
  // have to be removed, not merely left unwritten.
  EXPECT_FALSE(scratch.Exists("server/1/Bundles/Windows/version_list.1.0.0.sig"));
  EXPECT_FALSE(scratch.Exists("server/1/Bundles/Windows/version_list.1.0.0.statement"));
}

// A key that is not the game's signs nothing its clients would take: the publish fails and names both.
TEST(KeygenCommandTest, PublishRefusesAKeyThatIsNotTheGames) {
  gftest::ScratchDir scratch;
  WritePackedGame(scratch);
  ASSERT_EQ(RunGfhost("keygen " + scratch.Path("keys")), 0);
  ASSERT_EQ(RunGfhost("keygen " + scratch.Path("other")), 0);
  const std::string gameKey(scenix::TrimWhiteSpace(scratch.Read("keys/update-signing.pub")));
  // From here on the game names its own key. The test above has no host.json, and there publish
  // accepted the key it was given.
  scratch.Write("game/ProjectSettings/host.json", R"({"updatePublicKey": ")" + gameKey + "\"}");
  const std::string publish = "publish " + scratch.Path("game") + " --version 1.0.0 --out " + scratch.Path("server");
  // This overload also keeps the command's output, through a file, so the message can be checked
  // along with the code.
  const gftest::GfhostOutcome wrong =
      gftest::RunGfhost(publish + " --sign-key " + scratch.Path("other/update-signing.key"), scratch.Path("out.txt"));
  EXPECT_EQ(wrong.code, 1);
  EXPECT_NE(wrong.output.find("is not the game's \"updatePublicKey\" " + gameKey), std::string::npos) << wrong.output;
  // The refusal comes before anything is written to the output.
  EXPECT_FALSE(scratch.Exists("server"));
  // The same command with the matching key succeeds, so the key was the only reason for the
  // refusal.
  EXPECT_EQ(RunGfhost(publish + " --sign-key " + scratch.Path("keys/update-signing.key")), 0);

  // A configured key that cannot be read as one fails the publish, even with the key that was
  // accepted a moment ago.
  scratch.Write("game/ProjectSettings/host.json", R"({"updatePublicKey": "not a key"})");
  EXPECT_EQ(RunGfhost(publish + " --sign-key " + scratch.Path("keys/update-signing.key")), 1);
}

}  // namespace
