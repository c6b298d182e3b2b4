/*
 * Exercises lookup and calls by name over types that are registered by hand. SetUp describes an
 * engine module and a game module as ModuleInfo tables of lambdas and hands them to
 * ReflectionUtil; the tests then resolve types, methods, fields and properties from text, and the
 * effects show up in fixture_ or in a Mesh. The registry is static and its lambdas point into the
 * fixture, so TearDown resets it while the fixture still exists. Many failures are checked by
 * their full message, which tells which lookup step gave up.
 */
#include <gtest/gtest.h>

#include "framework/core/JNumber.h"
#include "framework/core/ReflectionUtil.h"

namespace {

using core::New;
using core::Ref;
using core::String;
using java::lang::JInteger;
using tovel::vanta::util::MethodInfo;
using tovel::vanta::util::ModuleInfo;
using tovel::vanta::util::ObjectArgs;
using tovel::vanta::util::ReflectionUtil;

// A stand-in engine class with an instance clean-up call and a counter.
struct Mesh : core::Object {
    int optimized = 0;
    int32_t vertices = 4;
};

// Backing store for the static members of game.Settings. The registered lambdas read and write it,
// so tests can check an effect without going through reflection again.
struct Fixture {
    int32_t staticField = 1;
    int32_t staticProperty = 10;
    Ref<core::Object> lastArg;
};

class ReflectionUtilTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto engine = New<ModuleInfo>(ReflectionUtil::ENGINE_CORE_MODULE);
        // The type_info ties the registered name to the C++ class, which the tests need when they
        // pass just a Mesh instance and no class name. The casts in the lambdas are unchecked and
        // rely on the target being a Mesh.
        engine->AddType(u"VantaEngine.Mesh", &typeid(Mesh))
            .AddMethod(u"Optimize", false, {},
                       [](core::Object* target, const ObjectArgs&) -> Ref<core::Object> {
                           ++static_cast<Mesh*>(target)->optimized;
                           // Returning the running count lets a test see both that the call
                           // happened and how many came before it.
                           return New<JInteger>(static_cast<Mesh*>(target)->optimized);
                       })
            .AddField(
                u"vertices", false,
                [](core::Object* t) -> Ref<core::Object> {
                    return New<JInteger>(static_cast<Mesh*>(t)->vertices);
                },
                [](core::Object* t, const Ref<core::Object>& v) {
                    static_cast<Mesh*>(t)->vertices = core::Cast<JInteger>(v)->IntValue();
                });
        // The plus sign marks Format as nested in Texture. The enum converter boxes the plain
        // number, so a test can compare the result with a JInteger.
        engine->AddType(u"VantaEngine.Texture+Format").SetEnum([](int32_t v) -> Ref<core::Object> {
            return New<JInteger>(v);
        });
        ReflectionUtil::RegisterModule(engine);

        auto game = New<ModuleInfo>(u"game");
        // The lambdas below capture this raw pointer, so they must not be called once the fixture
        // is gone.
        Fixture* f = &fixture_;
        game->AddType(u"game.Settings")
            .AddField(
                u"level", true,
                [f](core::Object*) -> Ref<core::Object> { return New<JInteger>(f->staticField); },
                [f](core::Object*, const Ref<core::Object>& v) {
                    f->staticField = core::Cast<JInteger>(v)->IntValue();
                })
            .AddProperty(
                u"Volume", true,
                [f](core::Object*) -> Ref<core::Object> {
                    return New<JInteger>(f->staticProperty);
                },
                [f](core::Object*, const Ref<core::Object>& v) {
                    f->staticProperty = core::Cast<JInteger>(v)->IntValue();
                })
            .AddMethod(u"Store", true, {MethodInfo::Of<JInteger>()},
                       [f](core::Object*, const ObjectArgs& args) -> Ref<core::Object> {
                           // The two Store overloads differ in parameter type and leave different
                           // traces: this one records its argument and returns null, the Mesh one
                           // returns the argument itself. The result therefore shows which
                           // overload was chosen.
                           f->lastArg = args[0];
                           return nullptr;
                       })
            .AddMethod(
                u"Store", true, {MethodInfo::Of<Mesh>()},
                [](core::Object*, const ObjectArgs& args) -> Ref<core::Object> { return args[0]; });
        ReflectionUtil::RegisterModule(game);
    }
    void TearDown() override { ReflectionUtil::Reset(); }

    // Turns an expected exception into its text. If f does not throw, the placeholder comes back,
    // so a missing error appears as a plain mismatch in EXPECT_EQ. Exceptions not derived from
    // core::Exception pass through.
    static String Message(const std::function<void()>& f) {
        try {
            f();
        } catch (const core::Exception& e) {
            return e.Message();
        }
        return String(u"(no error)");
    }

    Fixture fixture_;
};

TEST_F(ReflectionUtilTest, ModulesAndTypes) {
    // The engine's root namespace resolves to its core module.
    EXPECT_EQ(ReflectionUtil::GetAssembly(u"VantaEngine.Mesh")->Name(),
              ReflectionUtil::ENGINE_CORE_MODULE);
    // The bracketed prefix names the module to search and is not part of the type's full name.
    EXPECT_EQ(ReflectionUtil::GetType(u"[game] game.Settings")->FullName(), u"game.Settings");
    // A nested type written with dots is found through the "+" retries.
    EXPECT_EQ(ReflectionUtil::GetType(u"VantaEngine.Texture.Format")->FullName(),
              u"VantaEngine.Texture+Format");
    EXPECT_TRUE(
        ReflectionUtil::GetEnum(u"VantaEngine.Texture.Format", 7)->Equals(New<JInteger>(7).get()));

    // Without a dot there is no namespace from which to work out a module name, so this is a bad
    // argument and not a failed lookup.
    EXPECT_THROW(ReflectionUtil::GetAssembly(u"NoDots"), core::ArgumentOutOfRangeException);
    // The message shows how far the lookup got. An unknown module is reported by its own name,
    // here Missing; when the module exists but the class does not, the text carries the full class
    // name.
    EXPECT_EQ(Message([] { ReflectionUtil::GetType(u"Missing.Thing"); }),
              core::Utf8("DLLが見つかりません:Missing"));
    EXPECT_EQ(Message([] { ReflectionUtil::GetType(u"game.Nothing.Here"); }),
              core::Utf8("クラスが見つかりません:game.Nothing.Here"));
    // The image-conversion class lives in a module of its own, not registered here.
    EXPECT_EQ(Message([] { ReflectionUtil::GetType(ReflectionUtil::IMAGE_CONVERSION_CLASS); }),
              core::Utf8("DLLが見つかりません:VantaEngine.ImageConversionModule"));
}

TEST_F(ReflectionUtilTest, MethodsByNameAndArguments) {
    auto mesh = New<Mesh>();
    // No static Optimize: the instance one is found.
    EXPECT_EQ(ReflectionUtil::Invoke<int32_t>(Ref<core::Object>(mesh), u"Optimize", nullptr), 1);
    // Empty parentheses spell out a signature without parameters and find the same method. The
    // method returns a JInteger, yet an int64_t can be asked for, so numeric results may change
    // width.
    EXPECT_EQ(ReflectionUtil::Invoke<int64_t>(Ref<core::Object>(mesh), u"Optimize()", nullptr), 2);
    EXPECT_EQ(mesh->optimized, 2);

    // With no signature in the name, the overload is chosen by the argument's run-time type; the
    // JInteger selects the recording version.
    ReflectionUtil::Invoke(u"game.Settings", u"Store", ObjectArgs{New<JInteger>(5)});
    EXPECT_TRUE(fixture_.lastArg->Equals(New<JInteger>(5).get()));
    // Here the parameter type is spelled in the name, and the same object must come back, not a
    // copy.
    auto back =
        ReflectionUtil::Invoke<Ref<Mesh>>(u"game.Settings", u"Store(Mesh)", ObjectArgs{mesh});
    EXPECT_EQ(back.get(), mesh.get());
    // A null result stays null; an object of another type is a cast error.
    EXPECT_TRUE(
        ReflectionUtil::Invoke<Ref<Mesh>>(u"game.Settings", u"Store", ObjectArgs{New<JInteger>(1)})
            .IsNull());
    EXPECT_THROW(ReflectionUtil::Invoke<Ref<Mesh>>(Ref<core::Object>(mesh), u"Optimize", nullptr),
                 core::InvalidCastException);
    // This overload returns null, which a Ref result can represent but a bool cannot, so unboxing
    // raises an exception instead of giving false.
    EXPECT_THROW(
        ReflectionUtil::Invoke<bool>(u"game.Settings", u"Store", ObjectArgs{New<JInteger>(1)}),
        core::NullReferenceException);

    // A null argument carries no run-time type to match against the parameters, so with no
    // signature in the name it is rejected as a bad argument.
    EXPECT_THROW(
        ReflectionUtil::GetMethod(u"game.Settings", u"Store", ObjectArgs{Ref<core::Object>()}),
        core::ArgumentException);
    // A plain Object matches neither the JInteger nor the Mesh overload. That is reported as a
    // missing method under class and method name, a different error from the null argument above.
    EXPECT_EQ(Message([] {
                  ReflectionUtil::GetMethod(u"game.Settings", u"Store",
                                            ObjectArgs{New<core::Object>()});
              }),
              core::Utf8("メソッド名が見つかりません:game.Settings.Store"));
}

TEST_F(ReflectionUtilTest, ValuesFallBackFromFieldToProperty) {
    // The value travels as a boxed JInteger from the registered getter and is unboxed to the
    // requested type.
    EXPECT_EQ(ReflectionUtil::GetValue<int32_t>(u"game.Settings", u"level"), 1);
    ReflectionUtil::SetValue(u"game.Settings", u"level", New<JInteger>(3));
    EXPECT_EQ(fixture_.staticField, 3);
    // Volume is a property, not a field.
    ReflectionUtil::SetValue(u"game.Settings", u"Volume", New<JInteger>(11));
    EXPECT_EQ(fixture_.staticProperty, 11);
    EXPECT_EQ(ReflectionUtil::GetValue<int32_t>(u"game.Settings", u"Volume"), 11);
    // Only the property step's error is reported.
    EXPECT_EQ(
        Message([] { ReflectionUtil::SetValue(u"game.Settings", u"speed", New<JInteger>(1)); }),
        core::Utf8("プロパティ名が見つかりません:game.Settings.speed"));
    // GetField on its own has no property fallback, so the same unknown name produces the field
    // message here and the property message through SetValue.
    EXPECT_EQ(Message([] { ReflectionUtil::GetField(u"game.Settings", u"speed"); }),
              core::Utf8("フィールド名が見つかりません:game.Settings.speed"));

    auto mesh = New<Mesh>();
    // No class name is passed: the type is found from the object itself, and the object is also
    // the target that the accessors receive.
    ReflectionUtil::SetValue(Ref<core::Object>(mesh), u"vertices", New<JInteger>(9));
    EXPECT_EQ(mesh->vertices, 9);
    EXPECT_EQ(ReflectionUtil::GetValue<int32_t>(Ref<core::Object>(mesh), u"vertices"), 9);
    // Object was not registered, so the lookup stops at the class, before the method name matters.
    // The message carries the bare class name because there is no registered one.
    EXPECT_EQ(Message([] { ReflectionUtil::Invoke(New<core::Object>(), u"Optimize", nullptr); }),
              core::Utf8("クラスが見つかりません:Object"));
}

}  // namespace
