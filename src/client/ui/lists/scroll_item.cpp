/*
 * Carries a pooled row object through its life by calling functions of its script module. All rows
 * share one cache, keyed by module and then by function name, which ClearAll must empty before
 * rows call into another runtime.
 */
#include "client/ui/lists/scroll_item.h"

#include "base/text.h"
#include "client/scripting/lua_manager.h"
#include "client/ui/lists/scroll_controller.h"
#include "client/ui/lists/scroll_data.h"
#include "engine/object/fields.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

const Registration<ScrollItem> registration;

struct RowFunctions : Single<RowFunctions> {
    /// One that is missing is looked for again the next time.
    LuaFunction Find(const std::string& module, const char* name) {
        // A function that was not found leaves an empty entry, which is tried again. The result is
        // a copy, so a ClearAll from within the running script does not destroy it.
        LuaFunction& function = funcDic[module][name];
        if (!function) function = LuaManager::Instance().Lua().Function(module + "." + name);
        return function;
    }

    StringMap<StringMap<LuaFunction>> funcDic;
};

} // namespace

SceneObject& ScrollItem::RowObject() const {
    return mGameObject ? *mGameObject : Owner();
}

template <class... Arguments>
void ScrollItem::CallFunc(const char* function, Arguments&&... arguments) {
    if (luaName.empty() || IsDestroyed()) return;
    RowFunctions::Instance().Find(luaName, function).Call(RowObject().InstanceId(), arguments...);
}

void ScrollItem::Init(ScrollController& list) {
    mGameObject = Owner();
    scrollCtrl = list;
    CallFunc("Init", GetNode(), list);
}

void ScrollItem::SetData(ScrollData& row) {
    RowObject().SetActive(true);
    CallFunc("SetData", row);
    // Set after the script call, so during "SetData" the field still holds the previous row.
    data = row.shared_from_this();
}

void ScrollItem::SetPosition(float x, float y) {
    GetNode().SetLocalPosition({x, y, 0});
}

void ScrollItem::Clear() {
    RowObject().SetActive(false);
    CallFunc("Clear");
}

void ScrollItem::Dispose() {
    Clear();
    scrollCtrl = nullptr;
    // Clear has just run a script, which may itself have destroyed the object.
    if (!IsDestroyed()) RowObject().DestroyNow();
    mGameObject = nullptr;
}

void ScrollItem::ClearAll() {
    RowFunctions::Instance().funcDic.clear();
}

void ScrollItem::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("luaName", luaName);
}

} // namespace tarnwick
