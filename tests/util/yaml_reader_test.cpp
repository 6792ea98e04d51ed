/*
 * Pins down how YAML text becomes a tree of nodes and how that tree is searched, extended and
 * written back. Parsing works line by line: indentation picks the parent, header lines supply ids
 * for the lines after them, and quoted values may take in following lines. Many expectations
 * record behaviour that differs from standard YAML, such as values keeping the space after the
 * colon, so a change to the reader has to preserve them. The later tests cover inline maps, file
 * access and the class id table.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/scratch_dir.h"
#include "files/errors.h"
#include "net/thread_buffer.h"
#include "scenix/log.h"
#include "util/yaml.h"

namespace {

using Node = YAML::Node;

// EXPECT_EQ does not stop the test, so at(0) is used to throw on an empty list instead of reading
// past it. The reference does not own the node, so callers keep the root in a local variable.
const Node& Only(const YAML::NodePtr& root) {
  EXPECT_EQ(root->Children().size(), 1u);
  return *root->Children().at(0);
}

struct LineCase {
  const char* text;
  const char* name;
  // nullopt means the line has no colon, while an empty string means nothing follows the colon.
  std::optional<std::string_view> value;
};

class YamlLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(YamlLine, GivesNameAndValueAsWritten) {
  const LineCase& c = GetParam();
  auto root = YAML::LoadFromString(c.text);
  const Node& node = Only(root);
  EXPECT_EQ(node.Name, c.name);
  EXPECT_EQ(node.Value, c.value);
}

// Just the outermost pair of quotes is removed, so 'a'b' gives a'b, and an unmatched quote stays.
// Leading spaces count as indentation and leave the name, but a tab remains part of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, YamlLine,
    ::testing::Values(LineCase{"m_Name: Hero", "m_Name", " Hero"}, LineCase{"m_Children:", "m_Children", ""},
                      LineCase{"GameObject", "GameObject", std::nullopt},
                      LineCase{"a: b: c", "a", " b: c"},
                      // quotes go only when they stand right after the colon
                      LineCase{"m_Name:'Hero'", "m_Name", "Hero"}, LineCase{"m_Name: 'Hero'", "m_Name", " 'Hero'"},
                      LineCase{"k:'a'b'", "k", "a'b"}, LineCase{"k:'x", "k", "'x"},
                      LineCase{"    k: v", "k", " v"}, LineCase{"\tk: v", "\tk", " v"},
                      LineCase{"k: v\r", "k", " v\r"}));

TEST(YamlReader, TwoQuotesAreLoggedAndGiveEmpty) {
  scenix::LogCapture log;
  auto root = YAML::LoadFromString("m_Name:''");
  const Node& node = Only(root);
  EXPECT_EQ(node.Value, "");
  // The message runs straight from "2" into the node name, and its line number counts from 0.
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "YAML val.Length <= 2m_Name line = 0 content=m_Name:''"));
}

TEST(YamlReader, LoneQuoteTakesOneOrTwoFollowingLines) {
  // The opening quote stays in the value and the closing one goes. Continuation lines lose their
  // indentation and are joined with line feeds.
  auto one = YAML::LoadFromString("a:'\n  rest of it'\nb: 1");
  ASSERT_EQ(one->Children().size(), 2u);
  EXPECT_EQ(one->Children()[0]->Value, "'\nrest of it");
  EXPECT_EQ(one->Children()[1]->Name, "b");

  auto two = YAML::LoadFromString("a:'\nfirst\n  second'\nb: 1");
  ASSERT_EQ(two->Children().size(), 2u);
  EXPECT_EQ(two->Children()[0]->Value, "'\nfirst\nsecond");

  // A closing quote alone on the second line adds an empty piece, which leaves the value ending in
  // a line feed.
  auto lone = YAML::LoadFromString("a:'\nfirst\n'");
  EXPECT_EQ(lone->Children()[0]->Value, "'\nfirst\n");

  auto last = YAML::LoadFromString("a:'");
  EXPECT_EQ(Only(last).Value, "");

  // Not closed within two lines: the value is empty and the lines stay lines of their own.
  auto open = YAML::LoadFromString("a:'\nfirst\nsecond\nthird'");
  ASSERT_EQ(open->Children().size(), 4u);
  EXPECT_EQ(open->Children()[0]->Value, "");
}

// The number of lines left decides the outcome: none or two unclosed lines give an empty value,
// but exactly one throws.
TEST(YamlReader, LoneQuoteWithOnlyOneUnclosedLineIsAnError) {
  EXPECT_THROW(YAML::LoadFromString("a:'\nfirst"), GF::FormatError);
  // A trailing newline is a last, empty line.
  EXPECT_THROW(YAML::LoadFromString("a:'\n"), GF::FormatError);
}

// A header's ids start with the line after it. The class id goes to that one line, while the file
// id carries on to deeper lines until another header replaces it. So m_Name has file id 100 but no
// class id.
TEST(YamlReader, HeadersCarryFileIdsAndClassIdsToTheNextLine) {
  auto root = YAML::LoadFromString(
      "--- !u!1 &100\n"
      "GameObject:\n"
      "  m_Name: Hero\n"
      "--- !u!4 &200\n"
      "Transform:\n"
      "  m_Father: {fileID: 0}\n");
  ASSERT_EQ(root->Children().size(), 4u);
  const Node& header = *root->Children()[0];
  EXPECT_EQ(header.Name, "--- !u!1 &100");
  EXPECT_EQ(header.Value, std::nullopt);
  EXPECT_EQ(header.RootFileID, "");
  EXPECT_EQ(header.ClassId, "");
  const Node& go = *root->Children()[1];
  EXPECT_EQ(go.ClassId, "1");
  EXPECT_EQ(go.RootFileID, "100");
  const Node& name = *go.Children().at(0);
  EXPECT_EQ(name.ClassId, "");
  EXPECT_EQ(name.RootFileID, "100");
  EXPECT_EQ(name.Parent(), &go);
  EXPECT_EQ(name.depth, 2);
  const Node& transform = *root->Children()[3];
  EXPECT_EQ(transform.ClassId, "4");
  EXPECT_EQ(transform.Children().at(0)->RootFileID, "200");
}

// Class ids pile up over adjacent headers, so "1" and "4" give "14", whereas the second file id
// replaces the first.
TEST(YamlReader, ConsecutiveHeadersConcatenateClassIds) {
  auto root = YAML::LoadFromString("--- !u!1 &1\n--- !u!4 &2\nThing:\n");
  const Node& thing = *root->Children().at(2);
  EXPECT_EQ(thing.ClassId, "14");
  EXPECT_EQ(thing.RootFileID, "2");
}

// The ampersand alone marks a header, even inside a value. The line keeps its name and value but
// loses its file id, and m_Layer below gets the text after the ampersand, space included.
TEST(YamlReader, AmpersandInAValueMakesAHeader) {
  auto root = YAML::LoadFromString("--- !u!1 &5\nGameObject:\n  m_Name: Tom & Jerry\n  m_Layer: 0\n");
  const Node& go = *root->Children().at(1);
  const Node& name = *go.Children().at(0);
  EXPECT_EQ(name.Value, " Tom & Jerry");
  EXPECT_EQ(name.RootFileID, "");
  const Node& layer = *go.Children().at(1);
  EXPECT_EQ(layer.RootFileID, " Jerry");
  // "m_Name:" ends at position 6, so the space at 7 gives an empty class id.
  EXPECT_EQ(layer.ClassId, "");
  // With two ampersands the file id is the text between them.
  auto twice = YAML::LoadFromString("--- !u!1 &a&b\nX:\n");
  EXPECT_EQ(twice->Children().at(1)->RootFileID, "a");
}

// Once an ampersand is seen, a layout that does not fit throws; the line is not read as a plain
// one instead.
TEST(YamlReader, HeaderLinesThatCannotBeScannedAreErrors) {
  for (const char* text : {"a & b", "--- !u!1&100", "x: &", "--- !u!&"}) {
    EXPECT_THROW(YAML::LoadFromString(text), GF::FormatError) << text;
  }
}

TEST(YamlReader, IndentsAttachUnderTheNearestShallowerLine) {
  // After c at indent 4, d at indent 2 climbs past b, which is equally deep, and lands under a.
  // The dash is part of the name, and the root takes lines of depth 0 although its own depth is
  // also 0.
  auto root = YAML::LoadFromString("a:\n  b:\n    c: 1\n  d: 2\n- e: 3\ne:\n");
  ASSERT_EQ(root->Children().size(), 3u);
  const Node& a = *root->Children()[0];
  ASSERT_EQ(a.Children().size(), 2u);
  EXPECT_EQ(a.Children()[0]->Children().at(0)->Name, "c");
  EXPECT_EQ(a.Children()[1]->Name, "d");
  EXPECT_EQ(root->Children()[1]->Name, "- e");
  EXPECT_EQ(root->Parent(), nullptr);
  EXPECT_EQ(root->depth, 0);
  EXPECT_EQ(root->Name, "");
  EXPECT_EQ(root->Value, "");
}

TEST(YamlReader, IndentsWrapAroundAt256) {
  // Depth is kept modulo 256: 258 spaces become 2, which puts b under a, and 256 become 0, which
  // makes c a child of the root.
  std::string text = "a:\n" + std::string(258, ' ') + "b: 1\n" + std::string(256, ' ') + "c: 2\n";
  auto root = YAML::LoadFromString(text);
  ASSERT_EQ(root->Children().size(), 2u);
  const Node& a = *root->Children()[0];
  ASSERT_EQ(a.Children().size(), 1u);
  EXPECT_EQ(a.Children()[0]->depth, 2);
  EXPECT_EQ(a.Children()[0]->Name, "b");
  EXPECT_EQ(root->Children()[1]->depth, 0);
  EXPECT_EQ(root->Children()[1]->Name, "c");
}

TEST(YamlReader, CarriageReturnLineFeedsBecomeLineFeeds) {
  // The pair is converted before quotes are examined; a carriage return left after 'x' would keep
  // the closing quote from being last. A lone carriage return stays in the value.
  auto root = YAML::LoadFromString("a: 1\r\nb:'x'\r\n");
  ASSERT_EQ(root->Children().size(), 2u);
  EXPECT_EQ(root->Children()[0]->Value, " 1");
  EXPECT_EQ(root->Children()[1]->Value, "x");
}

// The search for a single node trims its argument and begins with the node it is called on. The
// collecting form compares the name as given, so a padded name finds nothing.
TEST(YamlReader, FindTrimsAndTheCollectingFindIsExact) {
  auto root = YAML::LoadFromString("a:\n  m_Name: x\nb:\n  c:\n    m_Name: y\n");
  Node* first = root->Find("  m_Name ");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Value, " x");
  EXPECT_EQ(root->Find("missing"), nullptr);
  EXPECT_EQ(root->Find(""), root.get());  // the root's own empty name
  std::vector<Node*> all;
  root->Find("m_Name", all);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1]->Value, " y");
  std::vector<Node*> padded;
  root->Find(" m_Name", padded);
  EXPECT_TRUE(padded.empty());
  EXPECT_EQ(root->Children()[1]->Find("m_Name")->Value, " y");
}

TEST(YamlReader, AttributesSkipBlankNamesAndTheNodeItself) {
  auto root = YAML::LoadFromString("m_Name: top\nx:\n  m_Name: a\n  m_Name:\n  m_Name:   \n  m_Name\n  m_Name: b\n");
  Node& x = *root->Children().at(1);
  x.Name = "m_Name";
  x.Value = " self";
  // The result is a reference to the node's own Attribute list, so another call on x changes what
  // found shows. The three skipped children have an empty value, a value of spaces and no value.
  auto& found = x.AttributeForGenerateCode();
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->Value, " a");
  EXPECT_EQ(found[1]->Value, " b");
  EXPECT_EQ(&found, &x.Attribute);
  EXPECT_EQ(root->AttributeForGenerateCode().size(), 4u);  // top, the renamed x, a, b
  EXPECT_EQ(x.AttributeForGenerateCode().size(), 2u);      // cleared first, not appended
}

// The new node goes under the nearest ancestor that is shallower than the given depth. Adding c at
// depth 2 to b, also at 2, moves up to a at 0, and d at 0 goes up to the root. The fourth argument
// is the file id and the fifth the class id.
TEST(YamlReader, AddNodeClimbsToTheRightAncestor) {
  auto root = Node::Create();
  Node& a = root->AddNode("a", "", 0, "1", "1");
  Node& b = a.AddNode("b", " 2", 2, "1", "");
  Node& c = b.AddNode("c", std::nullopt, 2, "1", "");
  EXPECT_EQ(c.Parent(), &a);
  Node& d = c.AddNode("d", "", 0, "", "");
  EXPECT_EQ(d.Parent(), root.get());
  EXPECT_EQ(c.RootFileID, "1");
}

TEST(YamlReader, AChildKeepsItsTreeAlive) {
  YAML::NodePtr child;
  {
    auto root = YAML::LoadFromString("a:\n  b: 1\n");
    // The local root pointer ends with this block, so from here the tree lives through the child's
    // shared pointer, parents included.
    child = root->Children()[0]->Children()[0]->shared();
  }
  ASSERT_NE(child->Parent(), nullptr);
  EXPECT_EQ(child->Parent()->Parent()->Children().size(), 1u);
}

// Despite its name, Deserialize turns a tree into text. It also leaves the result in outPut, which
// the next call replaces.
TEST(YamlReader, DeserializeWritesTheLinesBack) {
  const std::string text =
      "--- !u!1 &100\nGameObject:\n  m_Name: Hero\n  m_Component:\n  - component: {fileID: 4}\n  m_Empty:\n";
  auto root = YAML::LoadFromString(text);
  YAML yaml;
  EXPECT_EQ(yaml.Deserialize(root.get()), text);
  EXPECT_EQ(yaml.outPut, text);
  auto again = YAML::LoadFromString(yaml.outPut);
  EXPECT_EQ(yaml.Deserialize(again.get()), text);

  // Quotes go and consumed lines are dropped.
  auto quoted = YAML::LoadFromString("a:'q'\nb:'\nx'\n");
  EXPECT_EQ(yaml.Deserialize(quoted.get()), "a:q\nb:'\nx\n");
  // The node passed in is not written itself; its descendants are, with the indentation they have
  // in the full tree.
  EXPECT_EQ(yaml.Deserialize(root->Children()[1]), "  m_Name: Hero\n  m_Component:\n  - component: {fileID: 4}\n  m_Empty:\n");

  scenix::LogCapture log;
  EXPECT_EQ(yaml.Deserialize(nullptr), "");
  EXPECT_EQ(yaml.outPut, "");
  EXPECT_TRUE(log.Contains("No Data"));
}

// Keys keep their spaces, so lookups must include them. That is why the duplicate case has no
// space after its comma: "a" and " a" would be different keys. Text without braces gives an empty
// map, but empty braces throw.
TEST(YamlReader, InlineMapsSplitOnDemand) {
  auto map = YAML::DeserializeValue(" {x: 0, y: 1.5, z: -2}");
  ASSERT_EQ(map.size(), 3u);
  EXPECT_EQ(map.at(" x")->Value, " 0");  // the leading space of the whole value stays with the first key
  EXPECT_EQ(map.at(" y")->Name, " y");
  EXPECT_EQ(map.at(" y")->Value, " 1.5");
  EXPECT_EQ(map.at(" z")->Value, " -2");
  EXPECT_TRUE(YAML::DeserializeValue("fileID: 4").empty());
  EXPECT_EQ(YAML::DeserializeValue("{a:1:2}").at("a")->Value, "1");
  EXPECT_THROW(YAML::DeserializeValue("{a: 1, b}"), GF::FormatError);
  EXPECT_THROW(YAML::DeserializeValue("{a: 1,a: 2}"), GF::FormatError);
  EXPECT_THROW(YAML::DeserializeValue("{}"), GF::FormatError);
}

TEST(YamlReader, GeneralStringRepeats) {
  EXPECT_EQ(YAML::GeneralString(3, "ab"), "ababab");
  EXPECT_EQ(YAML::GeneralString(0, "ab"), "");
  EXPECT_EQ(YAML::GeneralString(-2, "ab"), "");
}

// Missing and empty files both load as null. Write replaces the old, longer content completely and
// stores the byte FF unchanged; Load then decodes it to the replacement character, three bytes in
// UTF-8.
TEST(YamlFile, LoadReadsWriteReplaces) {
  gftest::ScratchDir dir;
  EXPECT_EQ(YAML::Load(dir.Path("missing.unity")), nullptr);
  dir.Write("empty.unity", "");
  EXPECT_EQ(YAML::Load(dir.Path("empty.unity")), nullptr);
  dir.Write("scene.unity", "old text that is longer");
  YAML::Write(dir.Path("scene.unity"), "a: 1\nb: \xff\n");
  EXPECT_EQ(dir.Read("scene.unity"), "a: 1\nb: \xff\n");
  auto root = YAML::Load(dir.Path("scene.unity"));
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Children().at(1)->Value, " \xEF\xBF\xBD");  // decoded as UTF-8
}

// The limit is inclusive: a file of exactly kBufferSize bytes loads, and one more byte throws.
TEST(YamlFile, AFileLargerThanTheThreadBufferIsAnError) {
  gftest::ScratchDir dir;
  dir.Write("big.unity", std::string(ThreadBuffer::kBufferSize + 1, 'a'));
  EXPECT_THROW(YAML::Load(dir.Path("big.unity")), GF::Error);
  dir.Write("fits.unity", std::string(ThreadBuffer::kBufferSize, 'a'));
  EXPECT_EQ(YAML::Load(dir.Path("fits.unity"))->Children().size(), 1u);
}

struct ClassIdCase {
  std::optional<std::string> id;
  const char* name;
};

class YamlClassId : public ::testing::TestWithParam<ClassIdCase> {};

TEST_P(YamlClassId, NamesTheClass) {
  EXPECT_EQ(YAMLClassIDReference::GetClassIDReference(GetParam().id), GetParam().name);
}

// Ids are matched as text, not as numbers, so "04" and " 4" do not find Transform. Unlisted, empty
// and absent ids all give "None".
INSTANTIATE_TEST_SUITE_P(Cases, YamlClassId,
                         ::testing::Values(ClassIdCase{"1", "GameObject"}, ClassIdCase{"2", "Component"},
                                           ClassIdCase{"4", "Transform"}, ClassIdCase{"20", "Camera"},
                                           ClassIdCase{"21", "Material"}, ClassIdCase{"212", "SpriteRenderer"},
                                           ClassIdCase{"213", "Sprite"}, ClassIdCase{"1120", "LightmapSnapshot"},
                                           ClassIdCase{"7", "None"}, ClassIdCase{"04", "None"},
                                           ClassIdCase{" 4", "None"}, ClassIdCase{"", "None"},
                                           ClassIdCase{std::nullopt, "None"}, ClassIdCase{"1121", "None"}));

// The cases above sample a few ids, so this count is what notices an entry added to or dropped
// from the rest of the table.
TEST(YamlClassIdTable, HoldsTheWholePublishedList) { EXPECT_EQ(YAMLClassIDReference::Count(), 236); }

}  // namespace
