/*
 * Demangles names through the C++ ABI library, and keeps the symbol as it is where that fails.
 */
#include "base/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace tarnwick {

std::string Demangle(const char* symbol) {
    const std::unique_ptr<char, void (*)(void*)> text(
        abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), std::free);
    return text ? text.get() : symbol;
}

std::string TypeName(const std::type_info& type) {
    const std::string name = Demangle(type.name());
    // Looking back from the first '<' passes over scopes inside template arguments: a::B<c::D>
    // gives B<c::D>.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace tarnwick
