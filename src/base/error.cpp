/*
 * Keeps the call stack as bare addresses when an error is built, and looks up their names only
 * when `Trace` is called.
 */
#include "base/error.h"

#include <dlfcn.h>
#include <execinfo.h>

#include "base/type_name.h"

namespace tarnwick {

namespace {
constexpr int maxTraceDepth = 24;
}

Error::Error(const std::string& message) : runtime_error(message), returnAddresses(maxTraceDepth) {
    // Shrinks the list to the frames that were really found.
    returnAddresses.resize(backtrace(returnAddresses.data(), maxTraceDepth));
}

std::string Error::Trace() const {
    std::string trace;
    for (void* address : returnAddresses) {
        Dl_info info;
        if (!dladdr(address, &info) || !info.dli_sname) continue;
        const std::string signature = Demangle(info.dli_sname);
        // Skips the constructors' own frames, so that the trace starts at their caller.
        if (signature.starts_with("tarnwick::Error::")) continue;
        if (!trace.empty()) trace += '\n';
        trace += signature.substr(0, signature.find('('));
    }
    return trace;
}

} // namespace tarnwick
