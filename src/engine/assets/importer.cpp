/*
 * Keeps one table from file extension to import function, filled by the constructors of Importer
 * objects and read by Find.
 */
#include "engine/assets/importer.h"

#include <map>

namespace tarnwick {

namespace {

/// Filled before `main` and constant from then on.
std::map<std::string_view, Importer::Function>& Functions() {
    // Built on first use, so importers in other source files can register in whatever order their
    // globals are constructed.
    static std::map<std::string_view, Importer::Function> functions;
    return functions;
}

} // namespace

Importer::Importer(std::initializer_list<std::string_view> extensions, Function function) {
    // The table keeps only views, so the extensions must outlive it, as literals do. A repeated
    // extension replaces the earlier function.
    for (std::string_view extension : extensions) Functions()[extension] = function;
}

Importer::Function Importer::Find(std::string_view extension) {
    const auto found = Functions().find(extension);
    return found == Functions().end() ? nullptr : found->second;
}

} // namespace tarnwick
