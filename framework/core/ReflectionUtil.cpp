#include "framework/core/ReflectionUtil.h"

#include <mutex>

namespace tovel::vanta::util {

using core::Object;
using core::Ref;
using core::String;

namespace {

struct Registry {
    std::mutex lock;
    std::map<String, Ref<ModuleInfo>> modules;
};

Registry& GetRegistry() {
    static Registry r;
    return r;
}

[[noreturn]] void Fail(std::u16string_view what, std::u16string_view name) {
    throw core::Exception(String::Concat({what, name}));
}

[[noreturn]] void FailMember(std::u16string_view what, const TypeInfo& type, const String& name) {
    throw core::Exception(String::Concat({what, type.FullName().view(), u".", name.view()}));
}

bool IsNameChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_' || c == u'.';
}

bool IsSpace(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// The first "[module] type" in the text, if any.
bool FindModuleForm(const String& text, String& module, String& type) {
    const int32_t n = text.size();
    for (int32_t open = 0; open < n; ++open) {
        if (text[open] != u'[')
            continue;
        int32_t i = open + 1;
        while (i < n && IsNameChar(text[i]))
            ++i;
        if (i == open + 1 || i >= n || text[i] != u']')
            continue;
        const int32_t moduleEnd = i++;
        while (i < n && IsSpace(text[i]))
            ++i;
        const int32_t typeStart = i;
        while (i < n && IsNameChar(text[i]))
            ++i;
        if (i == typeStart)
            continue;
        module = text.Substring(open + 1, moduleEnd - open - 1);
        type = text.Substring(typeStart, i - typeStart);
        return true;
    }
    return false;
}

}  // namespace

// --- MemberInfo ---

MemberInfo::MemberInfo(const TypeInfo* owner, String name, bool isStatic, bool isPublic, Getter get,
                       Setter set)
    : owner_(owner),
      name_(std::move(name)),
      isStatic_(isStatic),
      isPublic_(isPublic),
      get_(std::move(get)),
      set_(std::move(set)) {}

Ref<Object> MemberInfo::GetValue(Object* target) const {
    if (!get_)
        throw core::NotSupportedException(String(u"The member cannot be read."));
    if (!isStatic_ && !target)
        core::ThrowNullReference();
    return get_(isStatic_ ? nullptr : target);
}

void MemberInfo::SetValue(Object* target, const Ref<Object>& value) const {
    if (!set_)
        throw core::NotSupportedException(String(u"The member cannot be written."));
    if (!isStatic_ && !target)
        core::ThrowNullReference();
    set_(isStatic_ ? nullptr : target, value);
}

// --- MethodInfo ---

MethodInfo::MethodInfo(const TypeInfo* owner, String name, bool isStatic,
                       std::vector<ParamCheck> params, Body body)
    : owner_(owner),
      name_(std::move(name)),
      isStatic_(isStatic),
      params_(std::move(params)),
      body_(std::move(body)) {}

bool MethodInfo::Accepts(const ObjectArgs& args) const {
    if (size_t(args.size()) != params_.size())
        return false;
    for (int32_t i = 0; i < args.size(); ++i) {
        if (!args[i] || !params_[size_t(i)](*args[i]))
            return false;
    }
    return true;
}

Ref<Object> MethodInfo::Invoke(Object* target, const ObjectArgs& args) const {
    if (!isStatic_ && !target) {
        throw core::Exception(String(u"Non-static method requires a target."));
    }
    if (size_t(args.size()) != params_.size()) {
        throw core::ArgumentException(String(u"Parameter count mismatch."));
    }
    return body_(isStatic_ ? nullptr : target, args);
}

// --- TypeInfo and ModuleInfo ---

TypeInfo& TypeInfo::AddField(String name, bool isStatic, MemberInfo::Getter get,
                             MemberInfo::Setter set, bool isPublic) {
    fields_.push_back(core::New<MemberInfo>(this, std::move(name), isStatic, isPublic,
                                            std::move(get), std::move(set)));
    return *this;
}

TypeInfo& TypeInfo::AddProperty(String name, bool isStatic, MemberInfo::Getter get,
                                MemberInfo::Setter set) {
    properties_.push_back(core::New<MemberInfo>(this, std::move(name), isStatic, true,
                                                std::move(get), std::move(set)));
    return *this;
}

TypeInfo& TypeInfo::AddMethod(String name, bool isStatic,
                              std::vector<MethodInfo::ParamCheck> params, MethodInfo::Body body) {
    methods_.push_back(
        core::New<MethodInfo>(this, std::move(name), isStatic, std::move(params), std::move(body)));
    return *this;
}

TypeInfo& TypeInfo::SetEnum(std::function<Ref<Object>(int32_t)> fromNumber) {
    enum_ = std::move(fromNumber);
    return *this;
}

Ref<MemberInfo> TypeInfo::FindField(const String& name, bool isStatic, bool publicOnly) const {
    for (const auto& f : fields_) {
        if (f->Name() == name && f->IsStatic() == isStatic && (f->IsPublic() || !publicOnly)) {
            return f;
        }
    }
    return nullptr;
}

Ref<MemberInfo> TypeInfo::FindProperty(const String& name, bool isStatic) const {
    for (const auto& p : properties_) {
        if (p->Name() == name && p->IsStatic() == isStatic)
            return p;
    }
    return nullptr;
}

TypeInfo& ModuleInfo::AddType(String fullName, const std::type_info* cppType) {
    auto type = core::New<TypeInfo>(fullName);
    types_[fullName] = type;
    if (cppType)
        byCpp_[std::type_index(*cppType)] = type;
    return *type;
}

void ModuleInfo::AddResource(String name, core::ByteArray bytes) {
    resources_.emplace_back(std::move(name), std::move(bytes));
}

core::JArray<String> ModuleInfo::GetManifestResourceNames() const {
    core::JArray<String> out(int32_t(resources_.size()));
    for (size_t i = 0; i < resources_.size(); ++i)
        out[int32_t(i)] = resources_[i].first;
    return out;
}

core::ByteArray ModuleInfo::GetManifestResource(const String& name) const {
    for (const auto& [n, bytes] : resources_)
        if (n == name)
            return bytes;
    return core::ByteArray();
}

Ref<TypeInfo> ModuleInfo::FindType(const String& fullName) const {
    auto it = types_.find(fullName);
    return it == types_.end() ? nullptr : it->second;
}

// --- ReflectionUtil ---

void ReflectionUtil::RegisterModule(Ref<ModuleInfo> module) {
    Registry& r = GetRegistry();
    std::lock_guard g(r.lock);
    r.modules[module->Name()] = module;
}

Ref<ModuleInfo> ReflectionUtil::FindModule(const String& name) {
    Registry& r = GetRegistry();
    std::lock_guard g(r.lock);
    auto it = r.modules.find(name);
    return it == r.modules.end() ? nullptr : it->second;
}

void ReflectionUtil::Reset() {
    Registry& r = GetRegistry();
    std::lock_guard g(r.lock);
    r.modules.clear();
}

Ref<ModuleInfo> ReflectionUtil::GetAssembly(const String& typeFullName) {
    const int32_t dot = typeFullName.IndexOf(u'.');
    if (dot < 0) {
        throw core::ArgumentOutOfRangeException(
            String::Concat({u"The type name has no \".\": ", typeFullName.view()}));
    }
    String name = typeFullName.Substring(0, dot);
    if (typeFullName == String(IMAGE_CONVERSION_CLASS)) {
        name = String(IMAGE_CONVERSION_MODULE);
    } else {
        String module, type;
        if (FindModuleForm(typeFullName, module, type))
            name = module;
        if (name == String(ENGINE_NAMESPACE))
            name = String(ENGINE_CORE_MODULE);
    }
    Ref<ModuleInfo> found = FindModule(name);
    if (!found)
        Fail(u"DLLが見つかりません:", name.view());
    return found;
}

Ref<TypeInfo> ReflectionUtil::GetType(const String& typeFullName) {
    Ref<ModuleInfo> module = GetAssembly(typeFullName);
    String moduleName, name;
    if (!FindModuleForm(typeFullName, moduleName, name))
        name = typeFullName;
    // A nested type is registered as Outer+Inner; callers may write it with dots.
    std::u16string candidate(name.view());
    for (;;) {
        if (Ref<TypeInfo> t = module->FindType(String(std::u16string_view(candidate))))
            return t;
        const size_t dot = candidate.rfind(u'.');
        if (dot == candidate.npos)
            break;
        candidate[dot] = u'+';
    }
    Fail(u"クラスが見つかりません:", name.view());
}

Ref<MethodInfo> ReflectionUtil::GetMethod(const TypeInfo& type, const String& methodName,
                                          const ObjectArgs& args) {
    String name = methodName;
    const int32_t paren = name.LastIndexOf(u'(');
    if (paren >= 0)
        name = name.Substring(0, paren);
    if (!args.IsNull()) {
        for (int32_t i = 0; i < args.size(); ++i) {
            if (!args[i])
                throw core::ArgumentNullException(String(u"types"));
        }
        for (const auto& m : type.Methods()) {
            if (m->Name() == name && m->Accepts(args))
                return m;
        }
    } else {
        for (bool wantStatic : {true, false}) {
            for (const auto& m : type.Methods()) {
                if (m->Name() == name && m->IsStatic() == wantStatic)
                    return m;
            }
        }
    }
    FailMember(u"メソッド名が見つかりません:", type, name);
}

Ref<MethodInfo> ReflectionUtil::GetMethod(const String& typeFullName, const String& methodName,
                                          const ObjectArgs& args) {
    return GetMethod(*GetType(typeFullName), methodName, args);
}

Ref<MemberInfo> ReflectionUtil::GetField(const TypeInfo& type, const String& fieldName) {
    if (auto f = type.FindField(fieldName, true, true))
        return f;
    if (auto f = type.FindField(fieldName, false, true))
        return f;
    FailMember(u"フィールド名が見つかりません:", type, fieldName);
}

Ref<MemberInfo> ReflectionUtil::GetField(const String& typeFullName, const String& fieldName) {
    return GetField(*GetType(typeFullName), fieldName);
}

Ref<MemberInfo> ReflectionUtil::GetProperty(const TypeInfo& type, const String& propertyName) {
    if (auto p = type.FindProperty(propertyName, true))
        return p;
    if (auto p = type.FindProperty(propertyName, false))
        return p;
    FailMember(u"プロパティ名が見つかりません:", type, propertyName);
}

Ref<MemberInfo> ReflectionUtil::GetProperty(const String& typeFullName,
                                            const String& propertyName) {
    return GetProperty(*GetType(typeFullName), propertyName);
}

Ref<Object> ReflectionUtil::GetEnum(const String& typeFullName, int32_t value) {
    Ref<TypeInfo> type = GetType(typeFullName);
    if (!type->EnumFromNumber()) {
        throw core::ArgumentException(
            String::Concat({u"Type provided must be an Enum: ", typeFullName.view()}));
    }
    return type->EnumFromNumber()(value);
}

Ref<TypeInfo> ReflectionUtil::TypeOf(const Ref<Object>& obj) {
    if (!obj)
        core::ThrowNullReference();
    const std::type_index key(typeid(*obj.get()));
    Registry& r = GetRegistry();
    std::lock_guard g(r.lock);
    for (const auto& [name, module] : r.modules) {
        auto it = module->ByCppType().find(key);
        if (it != module->ByCppType().end())
            return it->second;
    }
    Fail(u"クラスが見つかりません:",
         String::FromUtf8(core::ShortTypeName(typeid(*obj.get()))).view());
}

Ref<Object> ReflectionUtil::Invoke(const String& typeFullName, const String& methodName,
                                   const ObjectArgs& args) {
    return GetMethod(typeFullName, methodName, args)->Invoke(nullptr, args);
}

Ref<Object> ReflectionUtil::Invoke(const Ref<Object>& obj, const String& methodName,
                                   const ObjectArgs& args) {
    return GetMethod(*TypeOf(obj), methodName, args)->Invoke(obj.get(), args);
}

void ReflectionUtil::SetValue(const String& typeFullName, const String& fieldName,
                              const Ref<Object>& value) {
    try {
        GetField(typeFullName, fieldName)->SetValue(nullptr, value);
        return;
    } catch (const std::exception&) {
    }
    GetProperty(typeFullName, fieldName)->SetValue(nullptr, value);
}

void ReflectionUtil::SetValue(const Ref<Object>& obj, const String& fieldName,
                              const Ref<Object>& value) {
    try {
        GetField(*TypeOf(obj), fieldName)->SetValue(obj.get(), value);
        return;
    } catch (const std::exception&) {
    }
    GetProperty(*TypeOf(obj), fieldName)->SetValue(obj.get(), value);
}

}  // namespace tovel::vanta::util
