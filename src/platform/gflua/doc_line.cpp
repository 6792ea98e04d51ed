/*
 * Parses one-line function docs into parameters, result and description, and compares them with a
 * binding's real signature. ParseFunctionDoc works from the outside in: it cuts off the
 * description, then the result after the arrow, and hands what remains to ParseParams. DocMismatch
 * takes the parsed doc and returns the first disagreement as text, so a mismatch is a return value
 * while a malformed doc throws.
 */
#include "gflua/doc_line.h"

#include <fmt/format.h>

#include "gflua/error.h"

namespace gflua {
namespace {

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// Splits "signature  description" at the first double space; a doc without one is all description
// (a function that takes and returns nothing).
std::pair<std::string, std::string> SplitDescription(std::string_view doc) {
  // The first gap wins: "a  b  c" gives the signature "a" and the description "b  c".
  const auto gap = doc.find("  ");
  if (gap == std::string_view::npos) {
    if (Trim(doc).empty()) throw Error("the doc is empty");
    return {std::string(), Trim(doc)};
  }
  std::string description = Trim(doc.substr(gap));
  if (description.empty()) throw Error(fmt::format("doc '{}' has an empty description", doc));
  return {std::string(doc.substr(0, gap)), std::move(description)};
}

// "a, b [, c [, ...]]": commas split names outside parentheses; brackets mark what follows as optional.
std::vector<DocParam> ParseParams(std::string_view text, std::string_view doc) {
  std::vector<DocParam> params;
  int brackets = 0;
  int parens = 0;
  std::string name;
  bool nameOptional = false;
  // Blank names are dropped, since in "a [, b]" the bracket ends a and the comma right after it
  // ends nothing.
  auto finish = [&] {
    std::string trimmed = Trim(name);
    if (!trimmed.empty()) params.push_back({trimmed, nameOptional});
    name.clear();
  };
  for (char c : text) {
    // Inside parentheses these characters belong to the name, so "fn(a, b)" stays one parameter.
    if (parens == 0 && (c == '[' || c == ']' || c == ',')) {
      finish();
      if (c == '[') ++brackets;
      // Tested at each bracket, because "a][" would count as balanced by the end of the text.
      if (c == ']' && --brackets < 0) throw Error(fmt::format("doc '{}' closes a bracket it did not open", doc));
      continue;
    }
    if (c == '(') ++parens;
    if (c == ')') --parens;
    // Settled at the name's first non-space character: in "a [, b]" a starts at depth 0 and b at
    // depth 1, so only b is optional.
    if (Trim(name).empty()) nameOptional = brackets > 0;
    name += c;
  }
  finish();
  if (brackets != 0 || parens != 0) throw Error(fmt::format("doc '{}' leaves a bracket open", doc));
  return params;
}

bool IsRest(const std::string& name) { return name == "..."; }

}  // namespace

FunctionDoc ParseFunctionDoc(std::string_view doc) {
  auto [signature, description] = SplitDescription(doc);
  FunctionDoc parsed;
  parsed.description = std::move(description);
  std::string_view params = signature;
  if (const auto arrow = signature.find("->"); arrow != std::string::npos) {
    parsed.result = Trim(std::string_view(signature).substr(arrow + 2));
    if (parsed.result.empty()) throw Error(fmt::format("doc '{}' has an arrow without a result", doc));
    params = std::string_view(signature).substr(0, arrow);
  }
  parsed.params = ParseParams(params, doc);
  return parsed;
}

std::string DocMismatch(const FunctionDoc& doc, const std::vector<ParamInfo>& params) {
  std::vector<const DocParam*> named;
  bool docRest = false;
  for (const DocParam& param : doc.params) {
    if (IsRest(param.name)) {
      docRest = true;
    } else {
      named.push_back(&param);
    }
  }
  std::vector<const ParamInfo*> bound;
  bool boundRest = false;
  for (const ParamInfo& param : params) {
    if (param.type == "...") {
      boundRest = true;
    } else {
      bound.push_back(&param);
    }
  }
  // Must come before the loop below, which pairs the two lists by position and indexes both with
  // the same i. "..." is in neither count.
  if (named.size() != bound.size()) {
    return fmt::format("the doc names {} parameters, the binding takes {}", named.size(), bound.size());
  }
  if (docRest != boundRest) {
    return boundRest ? "the binding takes further arguments (...) the doc does not show"
                     : "the doc shows further arguments (...) the binding does not take";
  }
  for (std::size_t i = 0; i < bound.size(); ++i) {
    // A parameter of any type passes with either marking. Otherwise "a [, b]" against two required
    // parameters reports parameter 2 'b' as required in the binding but optional in the doc.
    if (bound[i]->anyType() || bound[i]->optional == named[i]->optional) continue;
    return fmt::format("parameter {} '{}' ({}) is {} in the binding but {} in the doc", i + 1, named[i]->name,
                       bound[i]->type, bound[i]->optional ? "optional" : "required",
                       named[i]->optional ? "optional" : "required");
  }
  return {};
}

}  // namespace gflua
