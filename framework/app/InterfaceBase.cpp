#include "framework/app/InterfaceBase.h"

#include <map>
#include <mutex>
#include <string>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/HostContext.h"
#include "framework/core/JNumber.h"
#include "framework/core/Log.h"
#include "host/api/Host.h"

namespace tovel::vanta::ui {

using core::Ref;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::type::RectF;
using tovel::vanta::util::Log;

namespace {

std::vector<FrameworkObjects::Node>& Nodes() {
    static std::vector<FrameworkObjects::Node> nodes;
    return nodes;
}

bool IsAlnum(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool IsSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

// One "key \s* : \s* ([0-9.]+)" of the rectangle pattern at p; the end of the
// number, or npos.
size_t KeyNumber(std::u16string_view s, size_t p, std::u16string_view key, std::u16string& num) {
    if (s.substr(p, key.size()) != key)
        return std::u16string_view::npos;
    size_t q = p + key.size();
    while (q < s.size() && IsSpace(s[q]))
        ++q;
    if (q >= s.size() || s[q] != u':')
        return std::u16string_view::npos;
    ++q;
    while (q < s.size() && IsSpace(s[q]))
        ++q;
    const size_t start = q;
    while (q < s.size() && ((s[q] >= u'0' && s[q] <= u'9') || s[q] == u'.'))
        ++q;
    if (q == start)
        return std::u16string_view::npos;
    num.assign(s.substr(start, q - start));
    return q;
}

// "x\s*:\s*([0-9.]+).*y\s*:\s*([0-9.]+).*width\s*:\s*([0-9.]+).*height\s*:\s*([0-9.]+)"
// as the regular expression finds it: the leftmost x, then greedy gaps.
bool MatchRect(std::u16string_view s, size_t from, int key, std::u16string (&nums)[4]) {
    static constexpr std::u16string_view kKeys[4] = {u"x", u"y", u"width", u"height"};
    if (key == 0) {
        for (size_t p = from; p < s.size(); ++p) {
            const size_t end = KeyNumber(s, p, kKeys[0], nums[0]);
            if (end != std::u16string_view::npos && MatchRect(s, end, 1, nums))
                return true;
        }
        return false;
    }
    for (size_t p = s.size(); p-- > from;) {
        const size_t end = KeyNumber(s, p, kKeys[key], nums[key]);
        if (end == std::u16string_view::npos)
            continue;
        if (key == 3 || MatchRect(s, end, key + 1, nums))
            return true;
    }
    return false;
}

bool ParseBool(const String& text) {
    std::u16string t(text.view());
    for (char16_t& c : t)
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c - u'A' + u'a');
    if (t == u"true")
        return true;
    if (t == u"false")
        return false;
    throw core::FormatException(String(u"String was not recognized as a valid Boolean."));
}

}  // namespace

String InterfaceShortName(const String& name) {
    const std::u16string_view s = name.view();
    constexpr std::u16string_view kHead = u"Tovel";
    constexpr std::u16string_view kTail = u"Interface";
    for (size_t i = s.find(kHead); i != std::u16string_view::npos; i = s.find(kHead, i + 1)) {
        const size_t from = i + kHead.size();
        size_t run = from;
        while (run < s.size() && IsAlnum(s[run]))
            ++run;
        // [a-zA-Z0-9]+ is greedy: the last "Interface" inside the run that
        // leaves at least one character before it.
        for (size_t t = run; t-- > from + 1;)
            if (t + kTail.size() <= run && s.substr(t, kTail.size()) == kTail)
                return String(s.substr(from, t - from));
    }
    return name;
}

// ---- FrameworkObjects ----

FrameworkObjects::Node* FrameworkObjects::Find(const String& name) {
    for (Node& n : Nodes())
        if (n.name == name)
            return &n;
    return nullptr;
}

FrameworkObjects::Node& FrameworkObjects::Make(const String& name, const String& parent) {
    Nodes().push_back({name, parent, {}});
    return Nodes().back();
}

void FrameworkObjects::CreateChildren() {
    std::vector<Ref<InterfaceBaseCommon>> children;
    for (const Node& n : Nodes())
        if (n.parent == u"TovelFramework")
            for (const Ref<core::Object>& c : n.components)
                if (Ref<InterfaceBaseCommon> s = core::As<InterfaceBaseCommon>(c)) {
                    children.push_back(s);
                    break;
                }
    for (const Ref<InterfaceBaseCommon>& s : children)
        s->OnCreate();
}

void FrameworkObjects::StartChildren() {
    std::vector<Ref<InterfaceBaseCommon>> children;
    for (const Node& n : Nodes())
        for (const Ref<core::Object>& c : n.components)
            if (Ref<InterfaceBaseCommon> s = core::As<InterfaceBaseCommon>(c))
                children.push_back(s);
    for (const Ref<InterfaceBaseCommon>& s : children)
        s->Start();
}

void FrameworkObjects::Reset() {
    Nodes().clear();
}

// ---- InterfaceBaseCommon ----

void InterfaceBaseCommon::EnsureRegistered() {
    if (registered_)
        return;
    registered_ = true;
    RegistFields();
}

void InterfaceBaseCommon::OnCreate() {
    if (initialized_)
        return;
    initialized_ = true;
    EnsureRegistered();
    if (!Config::VANTA_EDITOR)
        ApplyValueFile();
    Init();
}

void InterfaceBaseCommon::ApplyValueFile() {
    const String path = String(u"SerializedObjects/") + SimpleClassName();
    std::optional<std::vector<uint8_t>> bytes;
    try {
        bytes = core::HostContext::Require().GetAssets().Load(path.ToUtf8());
    } catch (const std::exception& e) {
        Log::Info(path, &e);
        return;
    }
    if (!bytes)
        return;
    const String text = String::FromUtf8(std::string(bytes->begin(), bytes->end()));
    int32_t from = 0;
    while (from <= text.size()) {
        int32_t nl = text.IndexOf(u'\n', from);
        if (nl < 0)
            nl = text.size();
        const String line = text.Substring(from, nl - from);
        from = nl + 1;
        try {
            const int32_t eq = line.IndexOf(u'=');
            if (eq < 0)
                throw core::FormatException(String(u"no '=' in the line"));
            const String name = line.Substring(0, eq).Trim();
            const String value = line.Substring(eq + 1).Trim();
            FieldEntry* field = nullptr;
            for (FieldEntry& f : fields_)
                if (f.name == name)
                    field = &f;
            if (!field)
                throw core::ArgumentException(String(u"no field named ") + name);
            SetFromText(*field, value);
        } catch (const std::exception& e) {
            Log::Info(line, &e);
        }
    }
}

void InterfaceBaseCommon::SetFromText(FieldEntry& field, const String& text) {
    using java::lang::JDouble;
    using java::lang::JFloat;
    using java::lang::JInteger;
    using java::lang::JLong;
    std::visit(
        [&](auto* p) {
            using P = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<P, int32_t>) {
                *p = JInteger::ParseInt(text);
            } else if constexpr (std::is_same_v<P, int64_t>) {
                *p = JLong::ParseLong(text);
            } else if constexpr (std::is_same_v<P, float>) {
                *p = JFloat::ParseFloat(text);
            } else if constexpr (std::is_same_v<P, double>) {
                *p = JDouble::ParseDouble(text);
            } else if constexpr (std::is_same_v<P, bool>) {
                *p = ParseBool(text);
            } else if constexpr (std::is_same_v<P, String>) {
                *p = text;
            } else if constexpr (std::is_same_v<P, RectF>) {
                std::u16string nums[4];
                if (!MatchRect(text.view(), 0, 0, nums))
                    throw core::FormatException(String(u"not a rectangle"));
                *p =
                    RectF(JFloat::ParseFloat(String(nums[0])), JFloat::ParseFloat(String(nums[1])),
                          JFloat::ParseFloat(String(nums[2])), JFloat::ParseFloat(String(nums[3])));
            } else if constexpr (std::is_same_v<P, core::EngineColor>) {
                *p = core::ArgbToColor(JInteger::ParseInt(text));
            }
        },
        std::visit(
            [](auto s) -> std::variant<int32_t*, int64_t*, float*, double*, bool*, String*, RectF*,
                                       core::EngineColor*> {
                if constexpr (std::is_same_v<decltype(s), std::monostate>)
                    throw core::Exception(String(u"un suppoerted type"));
                else
                    return s;
            },
            field.slot));
}

std::optional<FieldValue> InterfaceBaseCommon::ValueOf(const FieldEntry& field) {
    return std::visit(
        [](auto s) -> std::optional<FieldValue> {
            if constexpr (std::is_same_v<decltype(s), std::monostate>)
                return std::nullopt;
            else
                return FieldValue(*s);
        },
        field.slot);
}

void InterfaceBaseCommon::Add(const String& fieldName, std::function<FieldValue()> getter,
                              std::function<void(const FieldValue&)> setter) {
    fieldAccessors_.push_back({fieldName, std::move(getter), std::move(setter)});
}

core::JArray<TovelFrameworkFieldAccessor> InterfaceBaseCommon::GetFieldAccessor() {
    fieldAccessors_.clear();
    OnInitFieldAccessor();
    core::JArray<TovelFrameworkFieldAccessor> out(int32_t(fieldAccessors_.size()));
    for (size_t i = 0; i < fieldAccessors_.size(); ++i)
        out[int32_t(i)] = fieldAccessors_[i];
    return out;
}

void InterfaceBaseCommon::InitField(bool onCreate) {
    EnsureRegistered();
    std::map<String, TovelFrameworkFieldAccessor> table;
    for (const TovelFrameworkFieldAccessor& a : GetFieldAccessor())
        table[a.Name] = a;
    for (const FieldEntry& f : fields_) {
        if (f.mark != (onCreate ? kOnCreate : kOnStart))
            continue;
        String prop = f.name;
        if (prop.EndsWith(String(u"_")))
            prop = prop.Substring(0, prop.size() - 1);
        if (prop.size() > 0) {
            std::u16string p(prop.view());
            if (p[0] >= u'a' && p[0] <= u'z')
                p[0] = char16_t(p[0] - u'a' + u'A');
            prop = String(p);
        }
        const PropertyEntry* property = nullptr;
        for (const PropertyEntry& pe : properties_)
            if (pe.name == prop)
                property = &pe;
        if (property) {
            property->set();
            continue;
        }
        auto it = table.find(f.name);
        if (it != table.end()) {
            if (it->second.SetMethod)
                if (std::optional<FieldValue> v = ValueOf(f))
                    it->second.SetMethod(*v);
            continue;
        }
        Log::Error(String(u"プロパティ「") + prop + u"」が見つかりません", nullptr);
    }
}

}  // namespace tovel::vanta::ui
