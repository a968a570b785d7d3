/*
 * Shows the cut scene's views while their timeline clips run, and holds the timeline where the
 * player has to act. `OnPlay` fills and shows a view, and `OnStop` hides it. The three clips that
 * wait own a `Hold`: entered in `OnPlay` and then stepped frame by frame, it sets the director's
 * time back until its counter reaches `lastTime`. A tap, or the end of a chosen branch, releases
 * it early by filling that counter.
 */
#include "client/fx/cutscene/cutscene_views.h"
#include "client/ui/widgets/follow_position.h"
#include "engine/object/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/timeline/timeline_director.h"
#include "widgets/input/event_listener.h"
#include "widgets/sprites/sprite_widget.h"

namespace tarnwick {

// The clips that show the cut scene's views. Only content names them.
namespace {

/// Keeps the timeline on a clip's first frame for some seconds, or until the player releases it.
class Hold {
public:
    Hold(TimelineDirector& director, double lastTime) : director(director), lastTime(lastTime) {}

    // Must come before the first `Step`, which would otherwise set the time back to 0.
    void Enter() { enterTime = director->Time(); }
    // Writes through the shared counter and does not replace it, so handlers made earlier still
    // release this hold.
    void Rewind() { *timer = 0; }

    // With `lastTime` 2 and steps of 0.5 seconds, four steps set the time back and the fifth
    // returns at once. A `lastTime` of 0 holds nothing.
    void Step(float deltaTime) {
        if (*timer >= lastTime) return;
        director->SetTime(enterTime);
        *timer += deltaTime;
    }

    /// It may outlive the clip, as a button's handler does.
    std::function<void()> Release() const {
        // Copies the pointer and the limit, not `this`. Once the counter is full, the next `Step`
        // leaves the time alone.
        return [timer = timer, lastTime = lastTime] { *timer = lastTime; };
    }

    void ReleaseOnClick(SceneObject& button) const {
        // Assignment replaces the button's former handler, so when clips share a view, a tap
        // releases the one that played last.
        EventListener::Get(button).onClick = [release = Release()](SceneObject&) { release(); };
    }

private:
    Ref<TimelineDirector> director;
    double lastTime;
    double enterTime = 0;
    std::shared_ptr<double> timer = std::make_shared<double>();
};

// The target and the offset go in first, so that enabling and placing the follower do not work
// with those of an earlier clip.
void Follow(UIFollowPosition& follower, const Ref<Node>& target, Vector3 offset) {
    follower.target = target;
    follower.offset = offset;
    follower.SetEnabled(true);
    follower.SetPosition();
}

/// The view may have gone before the timeline, when the scene ends.
void Hide(const Ref<Component>& view) {
    if (!view) return;
    // Followers are disabled apart from the view, so showing it again does not bring them back;
    // `Follow` does that.
    for (const auto& follower : view->Owner().GetComponentsInTree<UIFollowPosition>())
        follower->SetEnabled(false);
    view->Owner().SetActive(false);
}

/// One line, until the next button is tapped.
class UIDialogLogicAsset final : public TimelineClip {
    struct UIDialogLogicClipBehaviour final : TimelineBehaviour {
        // Copies the line when the behaviour is made. The behaviours of the other clips keep the
        // clip and read its content on each play.
        UIDialogLogicClipBehaviour(UIDialogLogicAsset& clip, TimelineDirector& director)
            : dialog(clip.dialog), stepData(clip.stepData), hold(director, clip.lastTime) {}

        void OnPlay() override {
            hold.Enter();
            // A tap or a full wait leaves the counter at its limit; back at 0, the line holds
            // again when the clip is played anew.
            hold.Rewind();
            dialog->Owner().SetActive(true);
            dialog->Show(stepData);
            hold.ReleaseOnClick(*dialog->nextButton);
        }

        void ProcessFrame(float deltaTime) override { hold.Step(deltaTime); }
        void OnStop() override { Hide(dialog); }

        Ref<CGDialogView> dialog;
        StepData stepData;
        Hold hold;
    };

    std::unique_ptr<TimelineBehaviour> CreateBehaviour(TimelineDirector& director) override {
        return std::make_unique<UIDialogLogicClipBehaviour>(*this, director);
    }

    void Declare(Fields& fields) override {
        TimelineClip::Declare(fields);
        fields("dialog", dialog);
        fields("stepData", stepData);
        fields("lastTime", lastTime);
    }

    Ref<CGDialogView> dialog;
    StepData stepData;
    double lastTime = 0;
};

/// A marker on a target, until it or the fire button is tapped.
class UIOpreateLogicAsset final : public TimelineClip {
    struct UIOpreateLogicClipBehaviour final : TimelineBehaviour {
        UIOpreateLogicClipBehaviour(UIOpreateLogicAsset& clip, TimelineDirector& director)
            : clip(clip), dialog(clip.dialog), hold(director, clip.lastTime) {}

        void OnPlay() override {
            hold.Enter();
            dialog->Owner().SetActive(true);
            SceneObject& marker = dialog->zhunxin->Owner();
            Follow(*marker.GetComponent<UIFollowPosition>(), clip->followTrans, clip->followOffset);
            // Both handlers fill the same counter, so whichever is tapped first lets the timeline
            // go.
            hold.ReleaseOnClick(marker);
            hold.ReleaseOnClick(*dialog->fireButton);
        }

        void ProcessFrame(float deltaTime) override { hold.Step(deltaTime); }
        void OnStop() override { Hide(dialog); }

        Ref<UIOpreateLogicAsset> clip;
        Ref<OpreateDialog> dialog;
        Hold hold;
    };

    std::unique_ptr<TimelineBehaviour> CreateBehaviour(TimelineDirector& director) override {
        return std::make_unique<UIOpreateLogicClipBehaviour>(*this, director);
    }

    void Declare(Fields& fields) override {
        TimelineClip::Declare(fields);
        fields("dialog", dialog);
        fields("followTrans", followTrans);
        fields("followOffset", followOffset);
        fields("lastTime", lastTime);
    }

    Ref<OpreateDialog> dialog;
    Ref<Node> followTrans;
    Vector3 followOffset;
    double lastTime = 0;
};

/// A dialog with a choice, until the chosen branch is over.
class UIStepDialogAsset final : public TimelineClip {
    struct UIStepDialogBehaviour final : TimelineBehaviour {
        UIStepDialogBehaviour(UIStepDialogAsset& clip, TimelineDirector& director)
            : clip(clip), view(clip.stepDialogView), hold(director, clip.lastTime) {}

        void OnPlay() override {
            hold.Enter();
            view->Owner().SetActive(true);
            // The view gets its own copies: it shows the first line when it starts, and looks up
            // the branches on taps.
            view->firstStepData = clip->firstStepData;
            view->caseDatas = clip->caseDatas;
            // `NextStep` calls this when the chosen branch has no line left. The hold also ends by
            // itself after `lastTime` seconds, even if the player is still in the middle of a
            // branch.
            view->onBranchOver = hold.Release();
        }

        // Steps in `PrepareFrame`, where the other two waiting clips use `ProcessFrame`.
        void PrepareFrame(float deltaTime) override { hold.Step(deltaTime); }
        void OnStop() override { Hide(view); }

        Ref<UIStepDialogAsset> clip;
        Ref<StepDialogView> view;
        Hold hold;
    };

    std::unique_ptr<TimelineBehaviour> CreateBehaviour(TimelineDirector& director) override {
        return std::make_unique<UIStepDialogBehaviour>(*this, director);
    }

    void Declare(Fields& fields) override {
        TimelineClip::Declare(fields);
        fields("stepDialogView", stepDialogView);
        fields("firstStepData", firstStepData);
        fields("caseDatas", caseDatas);
        fields("lastTime", lastTime);
    }

    Ref<StepDialogView> stepDialogView;
    StepData firstStepData;
    std::vector<CaseData> caseDatas;
    double lastTime = 0;
};

/// A speech bubble that follows a character. It holds nothing up.
class UITalkLogicAsset final : public TimelineClip {
    struct UITalkLogicClipBehaviour final : TimelineBehaviour {
        explicit UITalkLogicClipBehaviour(UITalkLogicAsset& clip)
            : clip(clip), dialog(clip.dialog) {}

        void OnPlay() override {
            dialog->Owner().SetActive(true);
            dialog->Show(clip->isLeft, clip->content);
            // The follower may sit on the view or below it, so the whole tree is searched; the
            // marker's is looked up on its own object.
            Follow(*dialog->Owner().GetComponentInTree<UIFollowPosition>(), clip->followTrans,
                   clip->followOffset);
        }

        void OnStop() override { Hide(dialog); }

        Ref<UITalkLogicAsset> clip;
        Ref<TalkDialogView> dialog;
    };

    std::unique_ptr<TimelineBehaviour> CreateBehaviour(TimelineDirector&) override {
        return std::make_unique<UITalkLogicClipBehaviour>(*this);
    }

    void Declare(Fields& fields) override {
        TimelineClip::Declare(fields);
        fields("dialog", dialog);
        fields("isLeft", isLeft);
        fields("content", content);
        fields("followTrans", followTrans);
        fields("followOffset", followOffset);
    }

    Ref<TalkDialogView> dialog;
    bool isLeft = false;
    std::string content;
    Ref<Node> followTrans;
    Vector3 followOffset;
};

const Registration<UIDialogLogicAsset> dialogRegistration;
const Registration<UIOpreateLogicAsset> aimRegistration;
const Registration<UIStepDialogAsset> stepRegistration;
const Registration<UITalkLogicAsset> talkRegistration;

} // namespace

} // namespace tarnwick
