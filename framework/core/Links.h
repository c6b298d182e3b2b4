#pragma once
// Every link table of the program by name, so that start-up can tell which
// links still hold nothing or their table's own default. A link is the
// default when it is empty, or holds a function of the default's type (for
// a plain function, the same function); an installed object is the default
// while it is its table's neutral one.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace core {

template <class Sig>
class Hook;
struct Hooks;

// The defaults Hooks::Reset puts back (Hooks.cpp).
const Hooks& DefaultHooks();

namespace detail {

template <class F>
struct LinkKind {
    static_assert(std::is_pointer_v<F>, "a link is a function, a hook or a pointer");
    static bool Default(F now, F def) { return !now || now == def; }
};

// A lambda's type is its own: the same type is the default itself.
template <class Sig>
struct LinkKind<std::function<Sig>> {
    static bool Default(const std::function<Sig>& now, const std::function<Sig>& def) {
        if (!now)
            return true;
        if (!def || now.target_type() != def.target_type())
            return false;
        const auto* a = now.template target<Sig*>();
        const auto* b = def.template target<Sig*>();
        return !a || !b || *a == *b;
    }
};

// A hook publishes each function once: the default is the same one.
template <class Sig>
struct LinkKind<Hook<Sig>> {
    static bool Default(const Hook<Sig>& now, const Hook<Sig>& def) { return !now || now == def; }
};

}  // namespace detail

// Whether a link still holds nothing or its table's default.
template <class F>
bool IsDefaultLink(const F& now, const F& def) {
    return detail::LinkKind<F>::Default(now, def);
}

class LinkList {
    class TableBase {
      public:
        virtual ~TableBase() = default;
        virtual void Names(std::vector<std::string>& out) const = 0;
        virtual void Unset(std::vector<std::string>& out) const = 0;
    };

  public:
    // A table read as a copy: the installed one, and its defaults made afresh.
    template <class T>
    class Table final : public TableBase {
      public:
        using Type = T;
        Table(std::string_view name, std::function<T()> installed, std::function<T()> defaults)
            : name_(name), installed_(std::move(installed)), defaults_(std::move(defaults)) {}

        template <class F>
        Table& Add(std::string_view field, F T::*member) {
            fields_.push_back({std::string(field), [member](const T& now, const T& def) {
                                   return IsDefaultLink(now.*member, def.*member);
                               }});
            return *this;
        }
        // A link inside a group of the table, read by `read`.
        template <class Read>
        requires std::is_invocable_v<Read, const T&> Table& Add(std::string_view field, Read read) {
            fields_.push_back({std::string(field), [read](const T& now, const T& def) {
                                   return IsDefaultLink(read(now), read(def));
                               }});
            return *this;
        }

        void Names(std::vector<std::string>& out) const override {
            for (const Field& f : fields_)
                out.push_back(name_ + "." + f.name);
        }
        void Unset(std::vector<std::string>& out) const override {
            const T now = installed_();
            const T def = defaults_();
            for (const Field& f : fields_)
                if (f.isDefault(now, def))
                    out.push_back(name_ + "." + f.name);
        }

      private:
        struct Field {
            std::string name;
            std::function<bool(const T&, const T&)> isDefault;
        };
        std::string name_;
        std::function<T()> installed_, defaults_;
        std::vector<Field> fields_;
    };

    template <class T>
    Table<T>& AddTable(std::string_view name, std::function<T()> installed,
                       std::function<T()> defaults) {
        auto table = std::make_unique<Table<T>>(name, std::move(installed), std::move(defaults));
        Table<T>& ref = *table;
        tables_.push_back(std::move(table));
        return ref;
    }
    // A table with Get() and Reset(): Reset shows its defaults, and the
    // installed links are put back at once.
    template <class T>
    Table<T>& AddResettable(std::string_view name) {
        return AddTable<T>(
            name, [] { return T::Get(); },
            [] {
                const T installed = T::Get();
                T::Reset();
                T def = T::Get();
                T::Get() = installed;
                return def;
            });
    }
    // A table whose default is its value-initialised self.
    template <class T>
    Table<T>& AddPlain(std::string_view name) {
        return AddTable<T>(
            name, [] { return T::Get(); }, [] { return T{}; });
    }
    // A one-slot table holding an installed object: unset while the slot
    // holds its neutral object (Install(nullptr) shows which that is).
    template <class T>
    void AddObject(std::string_view name) {
        AddObject(name, [] {
            T* now = &T::Get();
            T::Install(nullptr);
            const bool neutral = now == &T::Get();
            T::Install(now);
            return neutral;
        });
    }
    void AddObject(std::string_view name, std::function<bool()> isDefault);

    // Every registered link's "Table.field", in the order added.
    std::vector<std::string> Names() const;
    // The links that hold nothing or their table's default, in that order.
    std::vector<std::string> Unset() const;

  private:
    class Object;
    std::vector<std::unique_ptr<TableBase>> tables_;
};

}  // namespace core
