#include <memory>

#include <lua.hpp>

#include "base/error.h"
#include "base/files.h"
#include "pack/convert/converters.h"

namespace tarnwick {

FileSet CopyCheckedScript(const std::filesystem::path& source, PackCache&) {
    std::string bytes = ReadWholeFile(source);
    const std::unique_ptr<lua_State, decltype(&lua_close)> lua(luaL_newstate(), lua_close);
    if (!lua) throw Error("{}: no memory for the Lua compiler", source.string());
    // An empty chunk name leaves the message as ":LINE: what", to which the whole path is put in
    // front: Lua would cut a long name short.
    if (luaL_loadbuffer(lua.get(), bytes.data(), bytes.size(), "=") != 0) {
        throw Error("{}{}", source.string(), lua_tostring(lua.get(), -1));
    }
    return {{source.filename(), std::move(bytes)}};
}

} // namespace tarnwick
