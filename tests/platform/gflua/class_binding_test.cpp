/*
 * Covers how C++ classes, enumerations and static functions are bound to Lua and how scripts then
 * use them. The fixture registers a small family of asset classes and a class of static helpers
 * under dotted names, and the tests run snippets against those names. They check values, exact
 * error texts and object lifetime. Base classes are registered before the classes that name them,
 * since binding refuses an unknown base. One static counter is shared between tests, so the
 * teardown resets it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "lua_test_util.h"

namespace {

using gflua_test::Eval;
using gflua_test::LuaErrorOf;
using ::testing::HasSubstr;

enum class UpdateType { None = 0, Optional = 1, Force = 2 };

struct Asset : std::enable_shared_from_this<Asset> {
  // The virtual destructor makes the type polymorphic, so the real class of an object can be found
  // at run time through an Asset pointer. MakeAsset depends on this.
  virtual ~Asset() = default;
  std::string name;
  // Set by the bound Destroy function. The C++ object stays allocated, so a destroyed asset can
  // still be passed around and its name read.
  bool destroyed = false;
  bool IsDestroyed() const { return destroyed; }
  std::string Describe() const { return "asset " + name; }
};

struct Texture : Asset {
  Texture() = default;
  Texture(int w, int h) : width(w), height(h) {}
  int width = 0;
  int height = 0;
  // Being const, this member can be bound as a field but not written from Lua.
  const int id = 7;
  std::vector<float> weights{1.0f, 2.0f};
  int Area() const { return width * height; }
  void Resize(int w, int h) {
    width = w;
    height = h;
  }
  void Resize(int side) { Resize(side, side); }
};

struct Sound : Asset {
  double length = 1.5;
};

// Holds static helpers, several of them for one binding rule each: overloads, out parameters,
// trailing arguments, enumerations, base references and null checks.
struct Library {
  static inline int loads = 0;
  static inline const std::string version = "1.2.3";
  static std::string Join(const std::string& a, const std::string& b) { return a + "/" + b; }
  static std::string Load(const std::string& path) { return "load " + path; }
  static std::string Load(const std::string& path, int priority) {
    return "load " + path + " at " + std::to_string(priority);
  }
  static std::string Describe(int n) { return "int " + std::to_string(n); }
  static std::string Describe(const std::string& s) { return "string " + s; }
  static std::string Describe(const Texture& t) { return "texture " + std::to_string(t.Area()); }
  // Takes one out parameter by reference and one by pointer, so both forms are covered. For an
  // unknown key neither is written, and Lua then sees the values the binding prepared.
  static bool TryGet(const std::string& key, std::string& value, int* length) {
    if (key != "known") return false;
    value = "found";
    *length = 5;
    return true;
  }
  static int CountArgs(const std::string&, gflua::Rest rest) { return static_cast<int>(rest.size()); }
  // Joins the Lua type numbers of the arguments in order, so one string comparison checks count,
  // order and types together.
  static std::string Kinds(gflua::Rest rest) {
    std::string kinds;
    for (const gflua::Value& v : rest) kinds += std::to_string(v.Type());
    return kinds;
  }
  // Goes through int in both directions, so Optional, which is 1, becomes 2, which is Force.
  static UpdateType Next(UpdateType type) { return static_cast<UpdateType>(static_cast<int>(type) + 1); }
  static int Width(const Texture& texture) { return texture.width; }
  static std::string NameOf(const Asset& asset) { return asset.name; }
  static std::shared_ptr<Asset> MakeAsset(bool texture) {
    // One branch is converted to the base pointer explicitly because shared pointers to Texture
    // and Sound have no common type for the conditional operator. The declared return type hides
    // the real class, which the binding must find again.
    std::shared_ptr<Asset> asset =
        texture ? std::shared_ptr<Asset>(std::make_shared<Texture>(2, 2)) : std::make_shared<Sound>();
    asset->name = texture ? "tex" : "snd";
    return asset;
  }
  // Takes the value as it stands on the Lua stack, so nil and a destroyed object can both be asked
  // the same question.
  static bool IsNull(gflua::StackValue value) { return value.IsNull(); }
};

class ClassBindings : public ::testing::Test {
 protected:
  void SetUp() override {
    // Enumerators may be given as enum constants or plain integers; the list mixes both forms.
    env.Enum<UpdateType>("HotUpdate.UpdateType", {{"None", UpdateType::None}, {"Optional", 1}, {"Force", 2}});
    // Comes first because Texture and Sound name Asset as their base. Destroy is a lambda, which
    // shows that a method need not be a member function of the class.
    env.Class<Asset>("GF.Resource.Asset")
        .Method("Describe", &Asset::Describe)
        .Field("Name", &Asset::name)
        .Method("Destroy", [](Asset& a) { a.destroyed = true; });
    // Select names one overload by its signature, since a plain pointer to Resize would be
    // ambiguous; binding both under one name builds an overload set. Area appears twice, as a
    // method and as the property Size, which has no setter and so is read-only.
    env.Class<Texture>("GF.Resource.Texture")
        .Base<Asset>()
        .Constructor<>()
        .Constructor<int, int>()
        .Method("Area", &Texture::Area)
        .Method("Resize", gflua::Select<void(int, int)>(&Texture::Resize))
        .Method("Resize", gflua::Select<void(int)>(&Texture::Resize))
        .Field("width", &Texture::width)
        .Field("Id", &Texture::id)
        .Field("Weights", &Texture::weights)
        .Property("Size", &Texture::Area)
        .Property(
            "Height", [](const Texture& t) { return t.height; }, [](Texture& t, int h) { t.height = h; });
    env.Class<Sound>("GF.Resource.Sound").Base<Asset>().Constructor<>().Field("Length", &Sound::length);
    // Loads is the static variable itself, while Doubled is computed from it: reading multiplies
    // by 2 and writing divides by 2.
    env.Class<Library>("GF.Utils.Library")
        .Static("Join", &Library::Join)
        .Static("Load", gflua::Select<std::string(const std::string&)>(&Library::Load))
        .Static("Load", gflua::Select<std::string(const std::string&, int)>(&Library::Load))
        .Static("Describe", gflua::Select<std::string(int)>(&Library::Describe))
        .Static("Describe", gflua::Select<std::string(const std::string&)>(&Library::Describe))
        .Static("Describe", gflua::Select<std::string(const Texture&)>(&Library::Describe))
        .Static("TryGet", &Library::TryGet)
        .Static("CountArgs", &Library::CountArgs)
        .Static("Kinds", &Library::Kinds)
        .Static("Next", &Library::Next)
        .Static("Width", &Library::Width)
        .Static("NameOf", &Library::NameOf)
        .Static("MakeAsset", &Library::MakeAsset)
        .Static("IsNull", &Library::IsNull)
        .StaticField("Loads", &Library::loads)
        .StaticField("Version", &Library::version)
        .StaticProperty(
            "Doubled", [] { return Library::loads * 2; }, [](int v) { Library::loads = v / 2; });
  }
  // loads is static and survives the fixture, so a value written by one test would be seen by the
  // next.
  void TearDown() override { Library::loads = 0; }

  gflua::Env env;
};

TEST_F(ClassBindings, MethodsStaticsAndConstructors) {
  EXPECT_EQ(Eval(env, "local t = GF.Resource.Texture(3, 4) return t:Area()").As<int>(), 12);
  EXPECT_EQ(Eval(env, "local t = GF.Resource.Texture() t:Resize(5, 6) return t:Area()").As<int>(), 30);
  EXPECT_EQ(Eval(env, "return GF.Utils.Library.Join('a', 'b')").As<std::string>(), "a/b");
  EXPECT_THAT(LuaErrorOf(env, "GF.Utils.Library()"), HasSubstr("'GF.Utils.Library' has no constructor"));
  // A constructor that finds no match reports it in the same way as an overloaded function, under
  // the class name.
  EXPECT_THAT(LuaErrorOf(env, "GF.Resource.Texture('x')"),
              HasSubstr("no overload of 'GF.Resource.Texture' takes (string)"));
}

TEST_F(ClassBindings, NestedNamesAndClassesWithoutNamespace) {
  struct Plain {
    static int One() { return 1; }
  };
  env.Class<Plain>("Plain").Static("One", &Plain::One);
  // The parts of a dotted name are ordinary tables, created as needed. A name without dots becomes
  // a global directly, so Plain.One() adds the final 1.
  EXPECT_EQ(
      Eval(env, "return type(GF) .. type(GF.Resource) .. type(HotUpdate.UpdateType) .. Plain.One()").As<std::string>(),
      "tabletabletable1");
  EXPECT_EQ(Eval(env, "return type(GF.Resource.Texture) .. type(GF.Utils.Library.Join)").As<std::string>(),
            "tablefunction");
  // The type already has the name Plain in this environment, so a second name is refused.
  EXPECT_THROW(env.Class<Plain>("Other.Name"), gflua::Error) << "one class, one name";
}

TEST_F(ClassBindings, FieldsAndPropertiesReadWriteAndReadOnly) {
  // t is a global on purpose: the host reads it by name below, and later snippets use it again.
  env.DoString(R"(
    t = GF.Resource.Texture(2, 3)
    t.width = 10
    t.Height = 4
    t.Name = 'hero'
  )");
  // This pointer shares the object that Lua holds, so the script's writes are visible without
  // copying anything back.
  auto texture = env.GetGlobal<std::shared_ptr<Texture>>("t");
  EXPECT_EQ(texture->width, 10);
  EXPECT_EQ(texture->height, 4);
  EXPECT_EQ(texture->name, "hero");
  // Size is 10 * 4 = 40 after the writes above, and Id is 7, which gives 47.
  EXPECT_EQ(Eval(env, "return t.Size + t.Id").As<int>(), 47);
  EXPECT_THAT(LuaErrorOf(env, "t.Size = 1"), HasSubstr("'GF.Resource.Texture.Size' is read-only"));
  EXPECT_THAT(LuaErrorOf(env, "t.Id = 1"), HasSubstr("'GF.Resource.Texture.Id' is read-only"));
  EXPECT_THAT(LuaErrorOf(env, "t.Unknown = 1"), HasSubstr("'GF.Resource.Texture' has no field 'Unknown'"));
  EXPECT_THAT(LuaErrorOf(env, "t.width = 'wide'"),
              HasSubstr("cannot set 'GF.Resource.Texture.width' (number expected, got string)"));
  // Reading an unknown name gives nil, as with a Lua table, while writing one raises an error.
  EXPECT_TRUE(Eval(env, "return t.Unknown == nil").As<bool>());
}

TEST_F(ClassBindings, StaticFieldsAndProperties) {
  env.DoString("GF.Utils.Library.Loads = 21");
  EXPECT_EQ(Library::loads, 21);
  EXPECT_EQ(Eval(env, "return GF.Utils.Library.Doubled").As<int>(), 42);
  env.DoString("GF.Utils.Library.Doubled = 10");
  // The setter stores 10 / 2 = 5 in the same variable that Loads exposes.
  EXPECT_EQ(Library::loads, 5);
  EXPECT_EQ(Eval(env, "return GF.Utils.Library.Version").As<std::string>(), "1.2.3");
  EXPECT_THAT(LuaErrorOf(env, "GF.Utils.Library.Version = 'x'"), HasSubstr("'GF.Utils.Library.Version' is read-only"));
  // Unlike an instance, the class table accepts new names, so scripts can add their own statics to
  // it.
  env.DoString("GF.Utils.Library.ScriptAdded = 3");
  EXPECT_EQ(Eval(env, "return GF.Utils.Library.ScriptAdded").As<int>(), 3);
}

TEST_F(ClassBindings, OverloadsPickByCountThenTypeAndListSignaturesOnMismatch) {
  EXPECT_EQ(Eval(env, "return GF.Utils.Library.Load('a')").As<std::string>(), "load a");
  EXPECT_EQ(Eval(env, "return GF.Utils.Library.Load('a', 2)").As<std::string>(), "load a at 2");
  EXPECT_EQ(Eval(env, "return GF.Utils.Library.Describe(3)").As<std::string>(), "int 3");
  EXPECT_EQ(Eval(env, "return GF.Utils.Library.Describe('x')").As<std::string>(), "string x");
  EXPECT_EQ(Eval(env, "return GF.Utils.Library.Describe(GF.Resource.Texture(2, 5))").As<std::string>(), "texture 10");
  // One argument selects the square overload, so the area is 3 * 3 = 9.
  EXPECT_EQ(Eval(env, "local t = GF.Resource.Texture() t:Resize(3) return t:Area()").As<int>(), 9);

  // A table fits none of the three signatures. The message gives the types passed and then lists
  // the candidates, with a class shown under its bound Lua name.
  std::string message = LuaErrorOf(env, "GF.Utils.Library.Describe({})");
  EXPECT_THAT(message, HasSubstr("no overload of 'GF.Utils.Library.Describe' takes (table); its signatures are:"));
  EXPECT_THAT(message, HasSubstr("GF.Utils.Library.Describe(integer)"));
  EXPECT_THAT(message, HasSubstr("GF.Utils.Library.Describe(string)"));
  EXPECT_THAT(message, HasSubstr("GF.Utils.Library.Describe(GF.Resource.Texture)"));
  // No overload takes three arguments, so a wrong count is reported through the same message as a
  // wrong type.
  EXPECT_THAT(LuaErrorOf(env, "GF.Utils.Library.Load('a', 1, 2)"), HasSubstr("takes (string, number, number)"));
  EXPECT_THAT(LuaErrorOf(env, "GF.Resource.Texture():Resize('x')"),
              HasSubstr("no overload of 'GF.Resource.Texture.Resize' takes (string)"));
}

TEST_F(ClassBindings, OutParametersComeBackAsExtraResults) {
  // The script passes just the key. The return value comes first, followed by the out parameters
  // in the order they are declared.
  EXPECT_EQ(
      Eval(env, "local ok, v, n = GF.Utils.Library.TryGet('known') return tostring(ok) .. v .. n").As<std::string>(),
      "truefound5");
  // TryGet left both outputs untouched, so they arrive as an empty string and 0 instead of being
  // dropped.
  EXPECT_EQ(Eval(env, "local ok, v, n = GF.Utils.Library.TryGet('other') return tostring(ok) .. '[' .. v .. ']' .. n")
                .As<std::string>(),
            "false[]0");
}

TEST_F(ClassBindings, TrailingArgumentsAreCollected) {
  EXPECT_EQ(Eval(env, "return GF.Utils.Library.CountArgs('fmt')").As<int>(), 0);
  // The first argument binds to the string parameter. The nil in the middle still counts, so 1,
  // nil, 'x' and {} make 4.
  EXPECT_EQ(Eval(env, "return GF.Utils.Library.CountArgs('fmt', 1, nil, 'x', {})").As<int>(), 4);
  EXPECT_EQ(Eval(env, "return GF.Utils.Library.Kinds(true, 2, 's', {}, print)").As<std::string>(),
            std::to_string(LUA_TBOOLEAN) + std::to_string(LUA_TNUMBER) + std::to_string(LUA_TSTRING) +
                std::to_string(LUA_TTABLE) + std::to_string(LUA_TFUNCTION));
}

TEST_F(ClassBindings, EnumerationsAreTablesOfIntegersAndTravelAsIntegers) {
  EXPECT_EQ(Eval(env, "return HotUpdate.UpdateType.Force").As<int>(), 2);
  EXPECT_EQ(Eval(env, "return GF.Utils.Library.Next(HotUpdate.UpdateType.Optional)").As<int>(), 2);
  EXPECT_EQ(
      Eval(env, "return GF.Utils.Library.Next(HotUpdate.UpdateType.None) == HotUpdate.UpdateType.Optional").As<bool>(),
      true);
  // A float is accepted for an enumeration only when it has an exact integer value, so 1.5 is
  // refused.
  EXPECT_THAT(LuaErrorOf(env, "GF.Utils.Library.Next(1.5)"), HasSubstr("number has no integer representation"));
}

TEST_F(ClassBindings, InheritanceReachesParentMembersAndChecksAcceptSubclasses) {
  EXPECT_EQ(Eval(env, "local t = GF.Resource.Texture() t.Name = 'wall' return t:Describe()").As<std::string>(),
            "asset wall");
  // NameOf takes an Asset, so a Sound is accepted there. Width needs a Texture, and a sibling
  // class is refused below.
  EXPECT_EQ(
      Eval(env, "local s = GF.Resource.Sound() s.Name = 'boom' return GF.Utils.Library.NameOf(s)").As<std::string>(),
      "boom");
  EXPECT_THAT(
      LuaErrorOf(env, "GF.Utils.Library.Width(GF.Resource.Sound())"),
      HasSubstr("bad argument #1 to 'GF.Utils.Library.Width' (GF.Resource.Texture expected, got GF.Resource.Sound)"));
  // With a dot call the script chooses the object itself, so the binding has to check its class
  // before the member function runs on it.
  EXPECT_THAT(LuaErrorOf(env, "GF.Resource.Texture.Area(GF.Resource.Sound())"),
              HasSubstr("(GF.Resource.Texture expected, got GF.Resource.Sound)"));
  // An object handed out through a base pointer shows its own class.
  EXPECT_EQ(Eval(env, "local a = GF.Utils.Library.MakeAsset(true) return a:Area()").As<int>(), 4);
  // The static return type is Asset, which has no Length; finding 1.5 shows that the object was
  // pushed as a Sound.
  EXPECT_EQ(Eval(env, "local a = GF.Utils.Library.MakeAsset(false) return a.Length").As<double>(), 1.5);
}

TEST(ClassBindingOrder, MembersAddedToABaseLaterReachItsSubclasses) {
  gflua::Env env;
  env.Class<Asset>("Asset");
  // Sound is linked to Asset while Asset has no members yet, so a copy of the parent's members
  // taken here would stay empty.
  env.Class<Sound>("Sound").Base<Asset>().Constructor<>().Method("Twice", [](const Sound& s) { return 2 * s.length; });
  EXPECT_DOUBLE_EQ(Eval(env, "return Sound():Twice()").As<double>(), 3.0);
  // Using the same type and name again opens the existing class and adds to it.
  env.Class<Asset>("Asset").Field("Name", &Asset::name).Method("Describe", &Asset::Describe);
  // Twice returns a double, and Lua prints a whole float with its fraction: 2 * 1.5 shows as 3.0.
  EXPECT_EQ(Eval(env, "local s = Sound() s.Name = 'late' return s:Describe() .. s:Twice()").As<std::string>(),
            "asset late3.0");
  gflua::Env other;
  // Bindings belong to one environment, so Asset is unknown in this new one even though the first
  // has it.
  EXPECT_THROW(other.Class<Sound>("Sound").Base<Asset>(), gflua::Error) << "the base must be bound first";
}

TEST_F(ClassBindings, DestroyedObjectsTestAsNullAndRefuseUse) {
  env.DoString("t = GF.Resource.Texture(1, 1) t.Name = 'gone'");
  EXPECT_FALSE(Eval(env, "return GF.Utils.Library.IsNull(t)").As<bool>());
  EXPECT_TRUE(Eval(env, "return GF.Utils.Library.IsNull(nil)").As<bool>());
  // Lua keeps its userdata and its share of the object; the destroyed flag is what changes the
  // answers that follow.
  env.DoString("t:Destroy()");
  EXPECT_TRUE(Eval(env, "return GF.Utils.Library.IsNull(t)").As<bool>());
  // A value read by the host gives the same null answer as one tested inside a bound function.
  EXPECT_TRUE(env.GetGlobal<gflua::Value>("t").IsNull());
  const char* destroyed =
      "the object of type 'GF.Resource.Texture' has been destroyed but you are still trying to access it";
  // A method call, a field read and a field write take different paths in Lua, so the refusal is
  // checked on all three.
  EXPECT_THAT(LuaErrorOf(env, "t:Area()"), HasSubstr(destroyed));
  EXPECT_THAT(LuaErrorOf(env, "return t.width"), HasSubstr(destroyed));
  EXPECT_THAT(LuaErrorOf(env, "t.width = 2"), HasSubstr(destroyed));
  EXPECT_EQ(Eval(env, "return GF.Utils.Library.NameOf(t)").As<std::string>(), "gone")
      << "a destroyed object may still be passed to the host";
}

TEST_F(ClassBindings, OneObjectIsOneUserdataAndLuaKeepsItsOwnerAlive) {
  auto texture = std::make_shared<Texture>(1, 2);
  env.SetGlobal("a", texture);
  // Pushes the same object through a base pointer. Identity must follow the object, not the
  // pointer type, or a and b would be two userdata.
  env.SetGlobal("b", std::shared_ptr<Asset>(texture));
  EXPECT_TRUE(Eval(env, "return rawequal(a, b)").As<bool>());
  // Table keys use raw equality, so b finds the entry stored under a only if both are the same
  // userdata.
  EXPECT_TRUE(Eval(env, "local keys = { [a] = 'x' } return keys[b] == 'x'").As<bool>());
  // Comparison groups from the left, so this reads (a == new texture) == false: equal sizes do not
  // make two objects equal.
  EXPECT_TRUE(Eval(env, "return a == GF.Resource.Texture(1, 2) == false").As<bool>());

  std::weak_ptr<Texture> watch = texture;
  // Gives up the host's last strong pointer; watch is weak and keeps nothing alive.
  texture.reset();
  env.FullGc();
  EXPECT_FALSE(watch.expired()) << "Lua still holds it";
  env.DoString("a = nil b = nil");
  env.FullGc();
  EXPECT_TRUE(watch.expired());
}

TEST_F(ClassBindings, UnboundClassesCannotBePushed) {
  // This type is never passed to Class, so the environment has no name or members for it.
  struct Unbound {};
  try {
    env.SetGlobal("u", std::make_shared<Unbound>());
    FAIL();
  } catch (const gflua::Error& e) {
    EXPECT_THAT(e.what(), HasSubstr("is not bound"));
  }
  // The failed push must leave nothing behind on the Lua stack.
  EXPECT_EQ(lua_gettop(env.State()), gflua::Env::kBaseStackHeight);
}

}  // namespace
