// File kinds, the decoding every object type shares, and development-mode file reads.

#include "scenix/asset_types.h"

#include "scenix/application.h"
#include "scenix/asset_types_decode.h"
#include "scenix/asset_types_files.h"
#include "scenix/bundle_manifest.h"
#include "scenix/log.h"
#include "scenix/object_template.h"
#include "scenix_test.h"
#include "common/png_header.h"
#include "common/scratch_dir.h"

namespace scenix_test {
namespace {

using scenix::AssetType;

TEST(AssetFileKindTest, TheLongestSuffixWinsWhateverTheCase) {
  // Several names end in two known suffixes: a.atlas.json matches both .json and .atlas.json and
  // must come out as a SpriteAtlas, not a TextAsset. The last two rows hold the lower edge: .json
  // has nothing before its suffix and json has no dot, so neither has a kind.
  const std::vector<std::pair<std::string, std::optional<AssetType>>> cases = {
      {"a.txt", AssetType::TextAsset},
      {"a.JSON", AssetType::TextAsset},
      {"a.bytes", AssetType::TextAsset},
      {"a.atlas.json", AssetType::SpriteAtlas},
      {"a.Prefab.Json", AssetType::ObjectTemplate},
      {"a.scene.json", AssetType::Scene},
      {"a.ui.json", AssetType::UIPackage},
      {"a.mat.json", AssetType::Material},
      {"a.audio.json", AssetType::AudioClip},
      {"a.font.json", AssetType::Font},
      {"a.sprite.json", AssetType::Sprite},
      {"a.PNG", AssetType::Texture},
      {"a.ttf", AssetType::Font},
      {"a.otf", AssetType::Font},
      {"a.psd", std::nullopt},
      {".json", std::nullopt},
      {"json", std::nullopt},
  };
  for (const auto& [file, type] : cases) {
    auto kind = scenix::AssetFileKindOf(file);
    // A name without a kind becomes nullopt here, so known and unknown names go through the same
    // comparison.
    EXPECT_EQ(kind ? std::optional<AssetType>(kind->type) : std::nullopt, type) << file;
  }
}

TEST(AssetDecodeTest, ReadsEachTypedObject) {
  // DecodeAsset returns the shared base type. The cast gives null if an object of another class
  // was built, so the ASSERT below checks the class before the fields are read.
  auto material = std::dynamic_pointer_cast<scenix::Material>(
      scenix::DecodeAsset(AssetType::Material,
                          R"({"shader":"Sprites/Default","floats":{"_Cutoff":0.5},"colors":{"_Color":[1,0,0]},)"
                          R"("textures":{"_MainTex":{"texture":"common","offset":[0.5,0],"scale":[2,2]}}})",
                          "Sprite"));
  ASSERT_TRUE(material);
  EXPECT_EQ(material->shader, "Sprites/Default");
  EXPECT_EQ(material->floats.at("_Cutoff"), 0.5f);
  // The document gives three numbers; alpha is filled in as 1.
  EXPECT_EQ(material->colors.at("_Color"), scenix::Color(1, 0, 0, 1));
  EXPECT_EQ(material->GetTextureOffset("_MainTex"), scenix::Vector2(0.5f, 0));
  // _Other is not in the document: a texture slot that was not set answers with the neutral scale
  // (1, 1).
  EXPECT_EQ(material->GetTextureScale("_Other"), scenix::Vector2(1, 1));

  auto clip = std::dynamic_pointer_cast<scenix::AudioClip>(
      scenix::DecodeAsset(AssetType::AudioClip, R"({"length":2,"frequency":22050,"channels":2})", "click"));
  // 2 s at 22050 per second makes 44100; the two channels do not double the count.
  EXPECT_EQ(clip->samples(), 44100);

  auto font = std::dynamic_pointer_cast<scenix::Font>(
      scenix::DecodeAsset(AssetType::Font, R"({"fontNames":["A","B"],"fontSize":20})", "Default"));
  EXPECT_THAT(font->fontNames, ::testing::ElementsAre("A", "B"));

  auto package = std::dynamic_pointer_cast<scenix::UIPackageDescription>(scenix::DecodeAsset(
      AssetType::UIPackage,
      R"({"id":"m1","name":"Main","dependencies":[{"id":"c","name":"Common"}],)"
      R"("items":[{"id":"w","name":"MainWindow","kind":"component","children":[{"name":"start"}]}]})",
      "Main_pkg"));
  ASSERT_TRUE(package);
  // The name comes from the "name" field of the document, not from the asset name Main_pkg passed
  // to DecodeAsset.
  EXPECT_EQ(package->packageName, "Main");
  EXPECT_EQ(package->dependencies.at(0).at("name"), "Common");
  ASSERT_TRUE(package->FindItem("MainWindow"));
  ASSERT_EQ(package->FindItem("MainWindow")->children.size(), 1u);
  EXPECT_EQ(package->FindItem("MainWindow")->children[0].name, "start");

  auto text =
      std::dynamic_pointer_cast<scenix::TextAsset>(scenix::DecodeAsset(AssetType::TextAsset, "\xEF\xBB\xBFhi", "t"));
  // The input is the three-byte UTF-8 byte order mark followed by "hi". text() leaves the mark
  // out, while bytes() keeps the data as stored: 3 + 2 = 5.
  EXPECT_EQ(text->text(), "hi");
  EXPECT_EQ(text->bytes().size(), 5u);
}

TEST(AssetDecodeTest, PackageItemsAreFoundByNameAndIdAlsoAfterTheDescriptionChanged) {
  auto package = std::dynamic_pointer_cast<scenix::UIPackageDescription>(scenix::DecodeAsset(
      AssetType::UIPackage,
      R"({"id":"p","name":"P","dependencies":[],"items":[{"id":"a1","name":"A","kind":"component"},)"
      R"({"id":"b1","name":"B","kind":"image"},{"id":"a2","name":"A","kind":"button"}]})",
      "P_pkg"));
  ASSERT_TRUE(package);
  EXPECT_EQ(package->FindItem("A")->id, "a1");  // the first of a name, as ever
  // The second "A" is hidden from lookups by name, so its id is the way to reach it.
  EXPECT_EQ(package->FindItemById("a2")->kind, "button");
  EXPECT_EQ(package->FindItem("C"), nullptr);
  // Names and ids are separate keys: "A" is a name here and must not match as an id.
  EXPECT_EQ(package->FindItemById("A"), nullptr);

  package->items.push_back({.id = "c1", .name = "C"});  // added by hand, not indexed
  // items can be changed from outside without IndexItems, so a name the index lacks must still be
  // looked for in the list itself.
  EXPECT_EQ(package->FindItem("C")->id, "c1");
  package->items[1].name = "B2";  // renamed in place
  // The index was built while this item was called B. A hit has to be checked against the item's
  // present name, or the old name would still return it.
  EXPECT_EQ(package->FindItem("B"), nullptr);
  EXPECT_EQ(package->FindItem("B2")->id, "b1");
  package->IndexItems();
  // Rebuilding the index must not change the answers that were already right before it.
  EXPECT_EQ(package->FindItem("B2")->id, "b1");
  EXPECT_EQ(package->FindItemById("c1")->name, "C");
}

TEST(AssetDecodeTest, TexturesKeepTheirPngBytesAndFontFilesTheirBytes) {
  // 300 is 0x012C and needs two bytes, so a width read from the last byte alone would come out as
  // 44.
  const std::string png = gftest::PngHeader(300, 2);
  auto texture = std::dynamic_pointer_cast<scenix::Texture>(scenix::DecodeAsset(AssetType::Texture, png, "bg"));
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width, 300);
  EXPECT_EQ(texture->height, 2);
  EXPECT_EQ(texture->png, png);
  EXPECT_STREQ(scenix::AssetTypeName(AssetType::Texture), "Texture");

  // The length is given because the data starts with a zero byte, at which a plain C string would
  // end: 4 bytes and 6 letters make 10.
  const std::string ttf("\0\1\0\0glyphs", 10);
  // The same asset type also accepts a JSON description, as in ReadsEachTypedObject; here the raw
  // font bytes must be recognised and kept in data.
  auto font = std::dynamic_pointer_cast<scenix::Font>(scenix::DecodeAsset(AssetType::Font, ttf, "Sans"));
  ASSERT_TRUE(font);
  EXPECT_EQ(font->data, ttf);

  gftest::ScratchDir dir;
  dir.Write("Fonts/Sans.ttf", ttf);
  dir.Write("UI/bg.png", png);
  EXPECT_EQ(scenix::ReadAssetFile(dir.Path("Fonts/Sans.ttf"), "Sans").payload, ttf);
  EXPECT_EQ(scenix::ReadAssetFile(dir.Path("UI/bg.png"), "bg").type, AssetType::Texture);
}

TEST(AssetDecodeTest, TheTextureLimitsComeFromTheGamesBuildSettings) {
  gftest::ScratchDir game;
  game.Write("ProjectSettings/host.json", R"({"maxTextureSide": 16384, "maxTexturePixels": 20000000})");
  // The settings are shared by the whole process, so the old ones are kept and put back below;
  // otherwise later tests would decode under this game's limits.
  const scenix::ApplicationSettings saved = scenix::Application::Settings();
  scenix::ApplicationSettings settings = saved;
  settings.gameDir = game.path().string();
  // The limits are found through gameDir, so this must come before the first decode that relies on
  // them.
  scenix::Application::Configure(settings);
  // Only the format error counts as a refusal. Another exception leaves the lambda and fails the
  // test instead of passing as a false.
  auto decodes = [](std::uint32_t width, std::uint32_t height) {
    try {
      scenix::DecodeAsset(AssetType::Texture, gftest::PngHeader(width, height), "x");
      return true;
    } catch (const scenix::AssetFormatError&) {
      return false;
    }
  };
  // 16384 x 1000 is 16,384,000 pixels, under the 20,000,000 allowed, and a side equal to the limit
  // is still accepted.
  EXPECT_TRUE(decodes(16384, 1000));  // wider than the default side, within the game's own limits
  // Just 16385 pixels in all, so the side limit alone refuses it.
  EXPECT_FALSE(decodes(16385, 1));
  EXPECT_FALSE(decodes(16384, 2000));  // 32.8 million pixels in all
  scenix::Application::Configure(saved);
  // The same header as the first check, refused now that the default side of 8192 is back.
  EXPECT_FALSE(decodes(16384, 1000));
  // Exactly at both default limits. Its 67,108,864 pixels would be over the game's 20,000,000, so
  // this also shows that the game's total no longer applies.
  EXPECT_TRUE(decodes(8192, 8192));
}

TEST(AssetDecodeTest, MalformedDataRaisesWithTheReason) {
  // Each row holds the type, the data and a part of the message that must appear. The PNG rows
  // separate the two limits: 8193 x 1 has few pixels and fails on its side alone.
  const std::vector<std::tuple<AssetType, std::string, std::string>> cases = {
      {AssetType::AudioClip, R"({"frequency": 0})", "positive frequency"},
      {AssetType::Font, R"({"fontNames": [1]})", "must hold names"},
      {AssetType::Material, R"({"floats": {"_A": "x"}})", "must be a number"},
      {AssetType::UIPackage, R"({"dependencies": [{"name": 3}]})", "must be a string"},
      {AssetType::SpriteAtlas, R"([])", "must be a JSON object"},
      {AssetType::Sprite, R"({"rect": [1, 2, 3]})", "[x, y, width, height]"},
      {AssetType::Scene, "not json", "not JSON"},
      {AssetType::Manifest, R"({"bundles": {}, "n": 1e999})", "not JSON"},  // a number no double holds
      {AssetType::Texture, "GIF89a", "must be a PNG file"},
      {AssetType::Texture, gftest::PngHeader(0, 4), "size of 0"},
      // The decoded size is capped where the header is read: 8192 per side and 8192x8192 in all.
      {AssetType::Texture, gftest::PngHeader(16384, 16384), "16384x16384 pixels is larger than the limit"},
      {AssetType::Texture, gftest::PngHeader(8193, 1), "larger than the limit (8192 per side"},
  };
  for (const auto& [type, text, reason] : cases) {
    try {
      scenix::DecodeAsset(type, text, "x");
      // Reached when nothing was thrown. ADD_FAILURE, unlike FAIL, does not return, so the
      // remaining rows still run.
      ADD_FAILURE() << text;
    } catch (const scenix::AssetFormatError& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr(reason)) << text;
    }
  }
}

TEST(AssetFileTest, ReadsAFileIntoItsStoredFormAndItsObject) {
  gftest::ScratchDir dir;
  dir.Write("Hero.prefab.json", R"({ "name" : "Hero",
      "components": [{"type": "SpriteRenderer",
                      "fields": {"sprite": {"asset": "Atlas/Common", "sprite": "hero"}}}] })");
  const auto file = scenix::ReadAssetFile(dir.Path("Hero.prefab.json"), "Hero");
  EXPECT_EQ(file.type, AssetType::ObjectTemplate);
  // Compact, with sorted keys: equal documents give equal payloads however they are spaced.
  EXPECT_EQ(file.payload, R"({"components":[{"fields":{"sprite":{"asset":"Atlas/Common","sprite":"hero"}},)"
                          R"("type":"SpriteRenderer"}],"name":"Hero"})");
  // References are collected from inside the component fields. The asset path is lower-cased here,
  // Atlas/Common to atlas/common, while the payload above keeps the spelling of the file.
  EXPECT_THAT(file.references, ::testing::ElementsAre(scenix::AssetRef{"atlas/common", "hero"}));
  ASSERT_TRUE(std::dynamic_pointer_cast<scenix::ObjectTemplate>(file.object));
  EXPECT_EQ(file.object->name(), "Hero");

  dir.Write("notes.txt", "  raw {text}  ");
  // Text is stored byte for byte: the outer spaces stay, and the braces do not make it JSON.
  EXPECT_EQ(scenix::ReadAssetFile(dir.Path("notes.txt"), "notes").payload, "  raw {text}  ");
}

TEST(AssetFileTest, DevelopmentReadsLogAndGiveNullOnBadFiles) {
  gftest::ScratchDir dir;
  // This silences the console only; the capture still receives the entries counted below.
  scenix::Log::SetConsoleOutput(false);
  scenix::LogCapture log;
  dir.Write("Common.atlas.json", R"({"sprites": [{"name": "a"}]})");
  dir.Write("Broken.atlas.json", R"({"sprites": )");
  dir.Write("image.psd", "psd");
  auto atlas = std::dynamic_pointer_cast<scenix::SpriteAtlas>(scenix::LoadAssetFile(dir.Path("Common.atlas.json")));
  ASSERT_TRUE(atlas);
  // The object's name is the file name without its whole suffix, so .atlas.json goes, not just
  // .json.
  EXPECT_EQ(atlas->name(), "Common");
  EXPECT_FALSE(scenix::LoadAssetFile(dir.Path("Broken.atlas.json")));
  EXPECT_FALSE(scenix::LoadAssetFile(dir.Path("image.psd")));
  EXPECT_FALSE(scenix::LoadAssetFile(dir.Path("absent.txt")));
  // One error for each failed load: the cut-off JSON, the unknown suffix and the absent file. The
  // good atlas adds none.
  EXPECT_EQ(log.Count(scenix::LogLevel::Error), 3);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "no asset kind reads files of this kind"));
}

// The packer refuses a template with an unknown component type; a project-file run must not drop it silently.
TEST(AssetFileTest, DevelopmentNamesUnknownComponentTypesOfATemplate) {
  gftest::ScratchDir dir;
  scenix::Log::SetConsoleOutput(false);
  scenix::LogCapture log;
  dir.Write("Ghost.prefab.json", R"({"components": [{"type": "Teleporter"}, {"type": "SpriteRenderer"}]})");
  EXPECT_TRUE(scenix::LoadAssetFile(dir.Path("Ghost.prefab.json")));  // still usable, without the unknown part
  // Exactly one: SpriteRenderer in the same template is known and must not be reported.
  EXPECT_EQ(log.Count(scenix::LogLevel::Error), 1);
  // The message starts its reason after the full path, so the file to correct can be found from
  // the log.
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, dir.Path("Ghost.prefab.json") + ": "));
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "unknown component type \"Teleporter\""));
}

}  // namespace
}  // namespace scenix_test
