#pragma once

#include <deque>

#include "client/core/message.h"
#include "engine/object/ref.h"

namespace tarnwick {

class Animator;
class ClipPlayer;
class Node;
class SceneObject;

/// Tells the opening story in six camera shots. After some of them it waits for a group of dialog
/// lines, each of which the scripts finish with `MsgCMD::DialogComplete`.
class AnimControl final : public IMessage {
public:
    static constexpr int firstAnimId = 1;
    static constexpr int maxAnimId = 6;

    /// Starts the first shot, with the children "MiniMap" and "Home" of `root`.
    explicit AnimControl(Node& root);
    ~AnimControl() override { Dispose(); }

    /// Jumps to a shot.
    void SetCurrentId(int id);

    void RecvMsg(int cmd, const Args& data) override;
    void ChangeScene() {}
    void Dispose();

private:
    void PlayCameraAnimation();
    void AnimComplete();
    void SetDialog();

    int currentId = 0;
    int timeId = -1;
    Ref<ClipPlayer> anim1;
    Ref<ClipPlayer> anim2;
    std::vector<Ref<SceneObject>> cameraGoList;
    Ref<Animator> dragonAnim;
    std::deque<std::string_view> dialogs{"story1_1", "story1_2", "story1_3", "story1_4", "story1_5",
                                         "story2_1", "story2_2", "story3_1", "story3_2"};
    std::string_view currentDialog; ///< What the lines of the current group begin with.
};

/// The preface, which scrolls in over the story and then removes itself.
class StartAnimUI {
public:
    StartAnimUI();
    ~StartAnimUI() { Dispose(); }

    void Dispose();

private:
    Ref<SceneObject> go;
};

} // namespace tarnwick
