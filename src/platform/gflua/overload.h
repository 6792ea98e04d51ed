#pragma once
// A Lua name bound to one or several C++ signatures. A call picks the signature by argument count,
// then by argument types; when none fits, the error lists the signatures that exist.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gflua/binding_info.h"
#include "gflua/callback_recorder.h"
#include "gflua/callable.h"
#include "gflua/signature.h"

namespace gflua::detail {

// One C++ signature. Lua calls a name with a single signature straight through it.
class Overload : public Callable {
 public:
  // Converts the arguments from stack index base on, calls, pushes the results.
  virtual int Call(lua_State* L, int base) const = 0;
  virtual bool Accepts(lua_State* L, int base, int argc) const = 0;
  // The Lua-visible parameters, as in "(string, number)".
  virtual std::string Parameters(lua_State* L) const = 0;
  virtual std::vector<ParamInfo> Describe(lua_State* L) const = 0;
  // The Lua-visible type of the result ("" when there is none, "any" when the conversion has no name).
  virtual std::string ResultName(lua_State* L) const = 0;

  std::string Name() const override { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The registration's one-line doc: "filePath [, extension] -> string|nil  what it does".
  const std::string& Doc() const { return doc_; }
  void SetDoc(std::string_view doc) { doc_ = std::string(doc); }

 private:
  std::string name_;
  std::string doc_;
};

// kMethod: the first parameter is the object the method is called on.
template <bool kMethod, class F, class Sig>
class BoundFunction;

template <bool kMethod, class F, class R, class... P>
class BoundFunction<kMethod, F, TypeList<R, P...>> final : public Overload {
  using Layout = ParamLayout<P...>;

 public:
  explicit BoundFunction(F function) : function_(std::move(function)) {}

  int Call(lua_State* L, int base) const override {
    if (callbackProbe.recorder != nullptr) [[unlikely]] return RecordedCall(L, base);
    return InvokeWith<kMethod>(L, base, function_, TypeList<R, P...>{}, std::index_sequence_for<P...>{});
  }
  int Invoke(lua_State* L) const override { return Call(L, 1); }

  bool Accepts(lua_State* L, int base, int argc) const override {
    if (argc < Layout::kRequired || (!Layout::kHasRest && argc > Layout::kInputs)) return false;
    return AcceptsEach(L, base, std::index_sequence_for<P...>{});
  }

  std::string Parameters([[maybe_unused]] lua_State* L) const override {
    std::string text = "(";
    for (const ParamInfo& param : Describe(L)) text += (text.size() > 1 ? ", " : "") + param.type;
    return text + ")";
  }

  std::string ResultName([[maybe_unused]] lua_State* L) const override {
    using U = std::remove_cvref_t<R>;
    if constexpr (std::is_void_v<U>) {
      return {};
    } else if constexpr (requires { Convert<U>::Name(L); }) {
      return Convert<U>::Name(L);
    } else {
      return "any";
    }
  }

  std::vector<ParamInfo> Describe([[maybe_unused]] lua_State* L) const override {
    std::vector<ParamInfo> params;
    std::size_t i = 0;
    ((AppendParam<P>(L, params, i++)), ...);
    return params;
  }

 private:
  template <std::size_t... I>
  static bool AcceptsEach([[maybe_unused]] lua_State* L, [[maybe_unused]] int base, std::index_sequence<I...>) {
    return (... && ParamOps<P>::Is(L, base - 1 + Layout::kPositions[I]));
  }
  template <class Q>
  static void AppendParam(lua_State* L, std::vector<ParamInfo>& params, std::size_t index) {
    if ((kMethod && index == 0) || (ParamOps<Q>::kSlots == 0 && KindOf<Q>() != ParamKind::Rest)) return;
    params.push_back({ParamOps<Q>::Name(L), ParamOps<Q>::kOptional});
  }

  // Callbacks made from the arguments learn which binding and argument they came from.
  [[gnu::noinline]] int RecordedCall(lua_State* L, int base) const {
    RecordedBinding binding(this, base + (kMethod ? 1 : 0));
    return InvokeWith<kMethod>(L, base, function_, TypeList<R, P...>{}, std::index_sequence_for<P...>{});
  }

  F function_;
};

// Self: the bound class, which a member function of one of its bases takes as its object.
template <bool kMethod, class Self, class F>
std::unique_ptr<Overload> MakeOverload(F function, std::string_view doc = {}) {
  auto overload = std::make_unique<BoundFunction<kMethod, F, CallShape<F, Self>>>(std::move(function));
  overload->SetDoc(doc);
  return overload;
}

class OverloadSet final : public Callable {
 public:
  OverloadSet(std::string name, bool method) : name_(std::move(name)), method_(method) {}

  void Add(std::unique_ptr<Overload> overload) {
    overload->SetName(name_);
    overloads_.push_back(std::move(overload));
  }
  // What Lua should call: the one signature itself, or the set that picks among several.
  const Callable& Entry() const {
    if (overloads_.size() == 1) return *overloads_.front();
    return *this;
  }

  // Calls with the arguments from stack index base on; argument errors count positions from there.
  int Call(lua_State* L, int base) const {
    if (base == 1) return Dispatch(L, 1);
    try {
      return Dispatch(L, base);
    } catch (const BadArgument& e) {
      throw BadArgument(e.Position() - base + 1, e.what());
    }
  }
  int Invoke(lua_State* L) const override { return Call(L, 1); }
  std::string Name() const override { return name_; }
  const std::vector<std::unique_ptr<Overload>>& overloads() const { return overloads_; }

 private:
  int Dispatch(lua_State* L, int base) const {
    if (overloads_.size() == 1) return overloads_.front()->Call(L, base);
    return CallMatching(L, base);
  }
  int CallMatching(lua_State* L, int base) const;

  std::string name_;
  bool method_;
  std::vector<std::unique_ptr<Overload>> overloads_;
};

}  // namespace gflua::detail
