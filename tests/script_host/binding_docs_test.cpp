// Every bound member carries a one-line doc in its registration, and the doc's parameters agree with
// the ones the registry knows (count, which are optional, further arguments), so the reference, the
// type definitions and the lint standard made from them say what the bindings take.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gflua/doc_line.h"
#include "gflua/error.h"
#include "lua_host_fixture.h"

namespace {

using gflua::MemberInfo;

std::string Where(const MemberInfo& member) {
  return member.name.empty() ? member.className + " (constructor)" : member.className + "." + member.name;
}

std::string Takes(const std::vector<gflua::ParamInfo>& params) {
  std::string text;
  for (const gflua::ParamInfo& p : params) text += (text.empty() ? "" : ", ") + p.type + (p.optional ? "?" : "");
  return "(" + text + ")";
}

// The problem with one member's docs, or empty.
std::string Problem(const MemberInfo& member) {
  for (std::size_t i = 0; i < member.docs.size(); ++i) {
    const std::string& doc = member.docs[i];
    if (member.overloads.empty()) {
      if (doc.empty()) return "no doc line";
      continue;
    }
    if (doc.empty()) return "no doc line for " + Takes(member.overloads[i]) + " -> " + member.results[i];
    try {
      std::string mismatch = gflua::DocMismatch(gflua::ParseFunctionDoc(doc), member.overloads[i]);
      if (!mismatch.empty()) return "'" + doc + "': " + mismatch;
    } catch (const gflua::Error& e) {
      return e.what();
    }
  }
  return {};
}

class BindingDocs : public LuaHostTest {};

TEST_F(BindingDocs, EveryMemberHasADocLineThatAgreesWithItsParameters) {
  Launch("library");
  for (const MemberInfo& member : Env().Members()) {
    const std::string problem = Problem(member);
    EXPECT_EQ(problem, "") << Where(member);
  }
}

struct MismatchCase {
  const char* doc;
  std::vector<gflua::ParamInfo> params;
  const char* expected;  // part of the mismatch, or "" when they agree
};

TEST(DocLine, AgreementWithTheRegistryIsChecked) {
  const gflua::ParamInfo text{"string", false};
  const gflua::ParamInfo maybeText{"string or nil", true};
  const gflua::ParamInfo rest{"...", true};
  const std::vector<MismatchCase> cases = {
      {"filePath [, extension] -> string|nil  the bytes", {text, maybeText}, ""},
      {"filePath, extension -> string|nil  the bytes", {text, maybeText}, "optional in the binding but required"},
      {"[filePath]  reads", {text}, "required in the binding but optional"},
      {"filePath  reads", {text, maybeText}, "names 1 parameters, the binding takes 2"},
      {"fn(bundle|nil, id), [id]  queued", {text, maybeText}, ""},
      {"format, ...  logs", {text, rest}, ""},
      {"format  logs", {text, rest}, "further arguments (...) the doc does not show"},
      {"-> number  seconds", {}, ""},
      {"quits the application", {}, ""},
      {"reads a file", {text}, "names 0 parameters, the binding takes 1"},
  };
  for (const MismatchCase& c : cases) {
    const std::string mismatch = gflua::DocMismatch(gflua::ParseFunctionDoc(c.doc), c.params);
    if (std::string(c.expected).empty()) {
      EXPECT_EQ(mismatch, "") << c.doc;
    } else {
      EXPECT_THAT(mismatch, ::testing::HasSubstr(c.expected)) << c.doc;
    }
  }
}

TEST(DocLine, MalformedDocsAreRefused) {
  for (const char* doc : {"", "a [, b  unclosed", "a ] b  closed twice", "x ->   no result"}) {
    EXPECT_THROW(gflua::ParseFunctionDoc(doc), gflua::Error) << doc;
  }
}

}  // namespace
