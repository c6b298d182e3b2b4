#pragma once
// Name-based access to types and their public members.
//
// C++ has no run-time type lookup, so the findable modules, types, fields,
// properties and methods are explicit registration tables: a layer registers
// what it wants reachable by name (ModuleInfo, TypeInfo), and the lookup rules
// and error texts are those callers rely on. Modules are only ever found in
// the registry; nothing is loaded by a computed name.

#include <cstdint>
#include <functional>
#include <map>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/core/JArray.h"
#include "framework/core/JNumber.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::util {

using ObjectArgs = core::JArray<core::Ref<core::Object>>;

class TypeInfo;

// A readable and writable member: a field or a property.
class MemberInfo : public core::Object {
  public:
    using Getter = std::function<core::Ref<core::Object>(core::Object* target)>;
    using Setter = std::function<void(core::Object* target, const core::Ref<core::Object>& value)>;

    MemberInfo(const TypeInfo* owner, core::String name, bool isStatic, bool isPublic, Getter get,
               Setter set);

    const core::String& Name() const { return name_; }
    bool IsStatic() const { return isStatic_; }
    bool IsPublic() const { return isPublic_; }
    // The declaring type; owned by its module.
    const TypeInfo* DeclaringType() const { return owner_; }
    // `target` is ignored for static members and must be set otherwise
    // (NullReferenceException). A missing accessor is NotSupportedException.
    core::Ref<core::Object> GetValue(core::Object* target) const;
    void SetValue(core::Object* target, const core::Ref<core::Object>& value) const;

  private:
    const TypeInfo* owner_;
    core::String name_;
    bool isStatic_;
    bool isPublic_;
    Getter get_;
    Setter set_;
};

class MethodInfo : public core::Object {
  public:
    // Whether an argument (never null) fits a parameter.
    using ParamCheck = std::function<bool(const core::Object& arg)>;
    using Body =
        std::function<core::Ref<core::Object>(core::Object* target, const ObjectArgs& args)>;

    MethodInfo(const TypeInfo* owner, core::String name, bool isStatic,
               std::vector<ParamCheck> params, Body body);

    const core::String& Name() const { return name_; }
    bool IsStatic() const { return isStatic_; }
    const TypeInfo* DeclaringType() const { return owner_; }
    // True when the arguments, in order, fit the parameters.
    bool Accepts(const ObjectArgs& args) const;
    core::Ref<core::Object> Invoke(core::Object* target, const ObjectArgs& args) const;

    // A parameter check for arguments of class T.
    template <class T>
    static ParamCheck Of() {
        return [](const core::Object& arg) { return dynamic_cast<const T*>(&arg) != nullptr; };
    }

  private:
    const TypeInfo* owner_;
    core::String name_;
    bool isStatic_;
    std::vector<ParamCheck> params_;
    Body body_;
};

// A registered type: its full name, members and, for enumerations, how a
// number becomes a value.
class TypeInfo : public core::Object {
  public:
    explicit TypeInfo(core::String fullName) : fullName_(std::move(fullName)) {}

    const core::String& FullName() const { return fullName_; }

    TypeInfo& AddField(core::String name, bool isStatic, MemberInfo::Getter get,
                       MemberInfo::Setter set, bool isPublic = true);
    TypeInfo& AddProperty(core::String name, bool isStatic, MemberInfo::Getter get,
                          MemberInfo::Setter set);
    TypeInfo& AddMethod(core::String name, bool isStatic,
                        std::vector<MethodInfo::ParamCheck> params, MethodInfo::Body body);
    TypeInfo& SetEnum(std::function<core::Ref<core::Object>(int32_t)> fromNumber);

    // Lookups by exact name; null when absent.
    core::Ref<MemberInfo> FindField(const core::String& name, bool isStatic, bool publicOnly) const;
    core::Ref<MemberInfo> FindProperty(const core::String& name, bool isStatic) const;
    const std::vector<core::Ref<MethodInfo>>& Methods() const { return methods_; }
    const std::function<core::Ref<core::Object>(int32_t)>& EnumFromNumber() const { return enum_; }

  private:
    core::String fullName_;
    std::vector<core::Ref<MemberInfo>> fields_;
    std::vector<core::Ref<MemberInfo>> properties_;
    std::vector<core::Ref<MethodInfo>> methods_;
    std::function<core::Ref<core::Object>(int32_t)> enum_;
};

// A code module: the types findable under one module name.
class ModuleInfo : public core::Object {
  public:
    explicit ModuleInfo(core::String name) : name_(std::move(name)) {}

    const core::String& Name() const { return name_; }
    // Registers a type; `cppType` lets Invoke (obj, ...) find it from an object.
    TypeInfo& AddType(core::String fullName, const std::type_info* cppType = nullptr);
    core::Ref<TypeInfo> FindType(const core::String& fullName) const;
    const std::map<std::type_index, core::Ref<TypeInfo>>& ByCppType() const { return byCpp_; }

    // Resources embedded in the module, in the order added. Our hosts load
    // no modules with resources; tests and a hosting layer may add them.
    void AddResource(core::String name, core::ByteArray bytes);
    core::JArray<core::String> GetManifestResourceNames() const;
    core::ByteArray GetManifestResource(const core::String& name) const;  // null when absent

  private:
    core::String name_;
    std::vector<std::pair<core::String, core::ByteArray>> resources_;
    std::map<core::String, core::Ref<TypeInfo>> types_;
    std::map<std::type_index, core::Ref<TypeInfo>> byCpp_;
};

class ReflectionUtil {
  public:
    ReflectionUtil() = delete;

    // The engine's root namespace (its core module answers for it) and its
    // image-conversion class, which lives in a module of its own.
    static constexpr char16_t ENGINE_NAMESPACE[] = u"VantaEngine";
    static constexpr char16_t ENGINE_CORE_MODULE[] = u"VantaEngine.CoreModule";
    static constexpr char16_t IMAGE_CONVERSION_CLASS[] = u"VantaEngine.ImageConversion";
    static constexpr char16_t IMAGE_CONVERSION_MODULE[] = u"VantaEngine.ImageConversionModule";

    // Makes a module findable by its name (replacing one of the same name).
    static void RegisterModule(core::Ref<ModuleInfo> module);
    // Forgets every registered module.
    static void Reset();
    // The registered module of that exact name, or null.
    static core::Ref<ModuleInfo> FindModule(const core::String& name);

    // Lookups; each failure is a core::Exception with the Japanese message
    // naming what was looked for.
    static core::Ref<ModuleInfo> GetAssembly(const core::String& typeFullName);
    static core::Ref<TypeInfo> GetType(const core::String& typeFullName);
    // A null `args` looks for a static method first, then an instance one.
    static core::Ref<MethodInfo> GetMethod(const TypeInfo& type, const core::String& methodName,
                                           const ObjectArgs& args);
    static core::Ref<MethodInfo> GetMethod(const core::String& typeFullName,
                                           const core::String& methodName, const ObjectArgs& args);
    static core::Ref<MemberInfo> GetField(const TypeInfo& type, const core::String& fieldName);
    static core::Ref<MemberInfo> GetField(const core::String& typeFullName,
                                          const core::String& fieldName);
    static core::Ref<MemberInfo> GetProperty(const TypeInfo& type,
                                             const core::String& propertyName);
    static core::Ref<MemberInfo> GetProperty(const core::String& typeFullName,
                                             const core::String& propertyName);
    static core::Ref<core::Object> GetEnum(const core::String& typeFullName, int32_t value);

    // The registered type of an object's run-time class; the type error when none.
    static core::Ref<TypeInfo> TypeOf(const core::Ref<core::Object>& obj);

    static core::Ref<core::Object> Invoke(const core::String& typeFullName,
                                          const core::String& methodName, const ObjectArgs& args);
    static core::Ref<core::Object> Invoke(const core::Ref<core::Object>& obj,
                                          const core::String& methodName, const ObjectArgs& args);
    template <class T>
    static T Invoke(const core::String& typeFullName, const core::String& methodName,
                    const ObjectArgs& args) {
        return Convert<T>(Invoke(typeFullName, methodName, args));
    }
    template <class T>
    static T Invoke(const core::Ref<core::Object>& obj, const core::String& methodName,
                    const ObjectArgs& args) {
        return Convert<T>(Invoke(obj, methodName, args));
    }

    // The static field of that name, or when that fails for any reason the
    // static property; only the property step's errors are reported.
    static void SetValue(const core::String& typeFullName, const core::String& fieldName,
                         const core::Ref<core::Object>& value);
    static void SetValue(const core::Ref<core::Object>& obj, const core::String& fieldName,
                         const core::Ref<core::Object>& value);
    template <class T>
    static T GetValue(const core::String& typeFullName, const core::String& fieldName) {
        try {
            return Convert<T>(GetField(typeFullName, fieldName)->GetValue(nullptr));
        } catch (const std::exception&) {
            return Convert<T>(GetProperty(typeFullName, fieldName)->GetValue(nullptr));
        }
    }
    template <class T>
    static T GetValue(const core::Ref<core::Object>& obj, const core::String& fieldName) {
        try {
            return Convert<T>(GetField(*TypeOf(obj), fieldName)->GetValue(obj.get()));
        } catch (const std::exception&) {
            return Convert<T>(GetProperty(*TypeOf(obj), fieldName)->GetValue(obj.get()));
        }
    }

    // A result as T: booleans and numbers by value from their boxes, objects
    // by a checked cast (null stays null).
    template <class T>
    static T Convert(const core::Ref<core::Object>& value);

  private:
    template <class T>
    static T Number(const core::Ref<core::Object>& value);
};

template <class T>
T ReflectionUtil::Number(const core::Ref<core::Object>& value) {
    using namespace java::lang;
    const core::Object* v = value.get();
    if (!v)
        core::ThrowNullReference();
    if (auto* b = dynamic_cast<const JBoolean*>(v))
        return T(b->BooleanValue());
    if (auto* b = dynamic_cast<const JByte*>(v))
        return T(b->ByteValue());
    if (auto* b = dynamic_cast<const JShort*>(v))
        return T(b->ShortValue());
    if (auto* b = dynamic_cast<const JInteger*>(v))
        return T(b->IntValue());
    if (auto* b = dynamic_cast<const JLong*>(v))
        return T(b->LongValue());
    if (auto* b = dynamic_cast<const JFloat*>(v))
        return T(b->FloatValue());
    if (auto* b = dynamic_cast<const JDouble*>(v))
        return T(b->DoubleValue());
    core::ThrowInvalidCast(typeid(*v), typeid(T));
}

template <class T>
T ReflectionUtil::Convert(const core::Ref<core::Object>& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        return Number<T>(value);
    } else {
        return core::Cast<typename T::element_type>(value);
    }
}

}  // namespace tovel::vanta::util
