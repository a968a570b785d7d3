#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace tarnwick {

class ScrollController;
struct ScrollData;

/// Makes its object a row of a scroll list, and tells the script module `luaName` what becomes of
/// it: "Init" once, "SetData" for each row that it is given and "Clear" when it is parked. The
/// first argument is always the object's instance id. A function that is missing is skipped.
class ScrollItem : public Component {
public:
    virtual void Init(ScrollController& list);
    virtual void SetData(ScrollData& row);
    virtual void SetPosition(float x, float y);
    virtual void Clear();

    /// Destroys the object at once.
    virtual void Dispose();

    /// Forgets the script functions that rows have found, which belong to one runtime.
    static void ClearAll();

    void Declare(Fields& fields) override;

    Ref<SceneObject> mGameObject;
    Ref<ScrollController> scrollCtrl; ///< The list that made it, which may not be the one it is in.
    std::string luaName;
    std::shared_ptr<ScrollData> data;

private:
    SceneObject& RowObject() const;

    template <class... Arguments>
    void CallFunc(const char* function, Arguments&&... arguments);
};

} // namespace tarnwick
