#pragma once
// Framework singletons that live as named host objects under one parent
// object, "TovelFramework".
//
// A singleton is made or found by name, takes field values from a packaged
// text file ("SerializedObjects/" + its class name) when it is created, and
// pushes its marked fields into its properties at creation or at start.
// Fields, marks and properties are registered by the class itself
// (RegistFields) in place of a look at its members.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <variant>
#include <vector>

#include "framework/core/EngineColor.h"
#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/Rect.h"
#include "framework/core/String.h"

namespace tovel::vanta::ui {

// A field's value as the singleton mechanism moves it.
using FieldValue = std::variant<int32_t, int64_t, float, double, bool, core::String,
                                tovel::vanta::type::RectF, core::EngineColor>;

struct TovelFrameworkFieldAccessor {
    core::String Name;
    std::function<FieldValue()> GetMethod;
    std::function<void(const FieldValue&)> SetMethod;
};

// The mark of a field pushed into its property. Only OnCreate is read by the
// program; the rest serve editing tools.
struct TovelFrameworkFieldAttribute {
    static constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

    TovelFrameworkFieldAttribute(core::String foldout, core::String summary, bool playingReadOnly,
                                 bool onAwake)
        : Folder(std::move(foldout)),
          Summary(std::move(summary)),
          OnCreate(onAwake),
          PlayingReadOnly(playingReadOnly) {}
    TovelFrameworkFieldAttribute(core::String foldout, core::String summary, double minimum,
                                 double maximum, bool playingReadOnly, bool onAwake)
        : Folder(std::move(foldout)),
          Summary(std::move(summary)),
          OnCreate(onAwake),
          PlayingReadOnly(playingReadOnly),
          Minimum(minimum),
          Maximum(maximum) {}

    core::String Folder;
    core::String Summary;
    bool OnCreate = false;
    bool PlayingReadOnly = false;
    double Minimum = kNone;
    double Maximum = kNone;
};

// The named host objects that hold the singletons.
class FrameworkObjects {
  public:
    struct Node {
        core::String name;
        core::String parent;  // null for none
        std::vector<core::Ref<core::Object>> components;
    };

    FrameworkObjects() = delete;
    static Node* Find(const core::String& name);
    static Node& Make(const core::String& name, const core::String& parent);
    // OnCreate, or the start callback, of the first singleton of every child
    // of "TovelFramework", in order.
    static void CreateChildren();
    static void StartChildren();
    // Forgets every object (tests).
    static void Reset();
};

// The part of InterfaceBase<T> that does not depend on T.
class InterfaceBaseCommon : public core::Object {
  public:
    // Reads the value file, then Init; a second call does nothing.
    void OnCreate();
    // The start callback: pushes the fields marked for start.
    void Start() { InitField(false); }
    virtual void Init() { InitField(true); }
    void InitField(bool onCreate);
    void Add(const core::String& fieldName, std::function<FieldValue()> getter,
             std::function<void(const FieldValue&)> setter);
    virtual core::JArray<TovelFrameworkFieldAccessor> GetFieldAccessor();
    bool IsInitialized() const noexcept { return initialized_; }

    // The class's simple name (the value file is named after it).
    virtual core::String SimpleClassName() const = 0;

  protected:
    // Where a subclass calls Add for each field it serves.
    virtual void OnInitFieldAccessor() {}
    // Where a subclass declares its fields and properties.
    virtual void RegistFields() {}

    template <class V>
    void Field(const core::String& name, V& member) {
        fields_.push_back({name, &member, kUnmarked});
    }
    // A field marked for the push into its property.
    template <class V>
    void Field(const core::String& name, V& member, const TovelFrameworkFieldAttribute& mark) {
        fields_.push_back({name, &member, mark.OnCreate ? kOnCreate : kOnStart});
    }
    // A field of a type the value file cannot set (bounds, vectors, objects).
    void UnsupportedField(const core::String& name) {
        fields_.push_back({name, std::monostate{}, kUnmarked});
    }
    // A public property; set reads the field itself.
    void Property(const core::String& name, std::function<void()> set) {
        properties_.push_back({name, std::move(set)});
    }

  private:
    using Slot = std::variant<std::monostate, int32_t*, int64_t*, float*, double*, bool*,
                              core::String*, tovel::vanta::type::RectF*, core::EngineColor*>;
    // Of a field's mark only OnCreate matters here.
    static constexpr int8_t kUnmarked = 0;
    static constexpr int8_t kOnCreate = 1;
    static constexpr int8_t kOnStart = 2;
    struct FieldEntry {
        core::String name;
        Slot slot;
        int8_t mark;
    };
    struct PropertyEntry {
        core::String name;
        std::function<void()> set;
    };

    void EnsureRegistered();
    void ApplyValueFile();
    void SetFromText(FieldEntry& field, const core::String& text);
    static std::optional<FieldValue> ValueOf(const FieldEntry& field);

    bool initialized_ = false;
    bool registered_ = false;
    std::vector<TovelFrameworkFieldAccessor> fieldAccessors_;
    std::vector<FieldEntry> fields_;
    std::vector<PropertyEntry> properties_;
};

// T declares static core::String FullClassName() (e.g.
// u"tovel.vanta.framework.TovelSoundInterface").
template <class T>
class InterfaceBase : public InterfaceBaseCommon {
  public:
    static core::String Name() { return NameOf(SimpleNameOf(T::FullClassName())); }
    static FrameworkObjects::Node& Instantiate();
    static bool Exist() { return FrameworkObjects::Find(Name()) != nullptr; }
    static core::Ref<T> GetInstance();

    core::String SimpleClassName() const override { return SimpleNameOf(T::FullClassName()); }

    // "Tovel" + X + "Interface" is known by X.
    static core::String NameOf(const core::String& simpleName);
    static core::String SimpleNameOf(const core::String& fullName) {
        const int32_t dot = fullName.LastIndexOf(u'.');
        return dot < 0 ? fullName : fullName.Substring(dot + 1);
    }
};

// The middle of the first "Tovel" + letters and digits + "Interface" in name,
// or name itself when there is none.
core::String InterfaceShortName(const core::String& name);

template <class T>
core::String InterfaceBase<T>::NameOf(const core::String& simpleName) {
    return InterfaceShortName(simpleName);
}

template <class T>
FrameworkObjects::Node& InterfaceBase<T>::Instantiate() {
    core::String parent;
    if (T::FullClassName().Contains(core::String(u"framework"))) {
        if (!FrameworkObjects::Find(core::String(u"TovelFramework")))
            FrameworkObjects::Make(core::String(u"TovelFramework"), core::String());
        parent = core::String(u"TovelFramework");
    }
    FrameworkObjects::Node* node = FrameworkObjects::Find(Name());
    if (!node)
        node = &FrameworkObjects::Make(Name(), parent);
    else if (!node->components.empty())
        return *node;
    node->components.push_back(core::New<T>());
    return *node;
}

template <class T>
core::Ref<T> InterfaceBase<T>::GetInstance() {
    FrameworkObjects::Node* node = FrameworkObjects::Find(Name());
    if (!node)
        return nullptr;
    for (const core::Ref<core::Object>& c : node->components)
        if (core::Ref<T> t = core::As<T>(c))
            return t;
    return nullptr;
}

}  // namespace tovel::vanta::ui
