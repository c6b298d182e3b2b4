/*
 * Supplies the defaults an object has when its class defines none, a hash from its address and its
 * short class name as text, and the throwing halves of Ref and Cast. ToString and the cast message
 * both get their names from ShortTypeName, which demangles a type once and caches the result.
 */
#include "framework/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "framework/core/Exception.h"
#include "framework/core/String.h"

namespace core {

int32_t Object::GetHashCode() const {
    auto p = reinterpret_cast<uintptr_t>(this);
    // The low four bits are dropped because heap alignment leaves them mostly zero; the bits from
    // 36 up are folded in so that high address bits count too.
    return int32_t(uint32_t(p >> 4) ^ uint32_t(p >> 36));
}

String Object::ToString() const { return String::FromUtf8(ShortTypeName(typeid(*this))); }

void ThrowNullReference() { throw NullReferenceException(); }

void ThrowInvalidCast(const std::type_info& from, const std::type_info& to) {
    std::string msg = std::string("Unable to cast object of type '") + ShortTypeName(from) +
                      "' to type '" + ShortTypeName(to) + "'.";
    throw InvalidCastException(String::FromUtf8(msg));
}

const char* ShortTypeName(const std::type_info& type) {
    static std::mutex lock;
    static std::unordered_map<std::type_index, std::string> names;
    std::lock_guard guard(lock);
    auto it = names.find(type);
    if (it != names.end()) return it->second.c_str();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && full ? full.get() : type.name();
    // Drop template arguments, then every namespace and enclosing class.
    if (auto lt = name.find('<'); lt != std::string::npos) name.erase(lt);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    // The pointer stays good after the lock is released: entries are never erased, and an
    // unordered_map does not move its elements when it rehashes.
    return names.emplace(type, std::move(name)).first->second.c_str();
}

}  // namespace core
