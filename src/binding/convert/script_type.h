#pragma once

#include <span>
#include <typeinfo>

namespace tarnwick {

/// A native parameter or result as scripts see it. Overloads are chosen, and error texts and the
/// script reference are written, from these.
struct ScriptType {
    using List = std::span<const ScriptType* const>;

    enum Kind {
        Any,
        Boolean,
        Integer,
        Number,
        String,
        Table,
        Function,
        Enum,     ///< `native`
        Class,    ///< `native`
        Optional, ///< `parts[0]` or nil
        Sequence, ///< of `parts[0]`
        Map,      ///< from `parts[0]` to `parts[1]`
        Callback, ///< takes `parts` and gives `results`
    };

    Kind kind = Any;
    const std::type_info* native = nullptr;
    List parts;
    List results;
};

} // namespace tarnwick
