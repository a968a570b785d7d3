/*
 * Fills the cut scene's dialog views and reacts to their buttons. The lines come from outside,
 * through `Show` or, for `StepDialogView`, through its public data. That view keeps the choice and
 * a line counter, which its answer buttons and its next button move on until the chosen branch
 * runs out and `onBranchOver` is called. The skip button bypasses this and leaves the cut scene.
 */
#include "client/fx/cutscene/cutscene_views.h"

#include "client/core/boot/game.h"
#include "engine/object/fields.h"
#include "engine/scene/scene_object.h"
#include "widgets/input/event_listener.h"
#include "widgets/sprites/sprite_widget.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

const Registration<CGDialogView> dialogRegistration;
const Registration<OpreateDialog> aimRegistration;
const Registration<TalkDialogView> talkRegistration;
const Registration<StepDialogView> stepRegistration;
const Registration<SkipView> skipRegistration;

} // namespace

void StepData::Declare(Fields& fields) {
    fields("isLeft", isLeft);
    fields("name", name);
    fields("content", content);
}

void CaseData::Declare(Fields& fields) {
    fields("stepDatas", stepDatas);
}

// Sets both sides on each call, so the view can go from either speaker to the other. The labels of
// the hidden side keep their old text.
void CGDialogView::Show(const StepData& step) {
    leftRoot->SetActive(step.isLeft);
    leftOssaRoot->Owner().SetActive(step.isLeft);
    rightRoot->SetActive(!step.isLeft);
    rightOssaRoot->Owner().SetActive(!step.isLeft);
    (step.isLeft ? leftTittle : rightTittle)->SetText(step.name);
    (step.isLeft ? leftContent : rightContent)->SetText(step.content);
}

void CGDialogView::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("leftRoot", leftRoot);
    fields("rightRoot", rightRoot);
    fields("leftOssaRoot", leftOssaRoot);
    fields("rightOssaRoot", rightOssaRoot);
    fields("leftTittle", leftTittle);
    fields("leftContent", leftContent);
    fields("rightTittle", rightTittle);
    fields("rightContent", rightContent);
    fields("nextButton", nextButton);
}

void OpreateDialog::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("zhunxin", zhunxin);
    fields("fireButton", fireButton);
}

void TalkDialogView::Show(bool isLeft, const std::string& content) {
    Left->SetActive(isLeft);
    Right->SetActive(!isLeft);
    (isLeft ? left_content : right_content)->SetText(content);
}

void TalkDialogView::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("Left", Left);
    fields("Right", Right);
    fields("left_content", left_content);
    fields("right_content", right_content);
}

void StepDialogView::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("cgDialogView", cgDialogView);
    fields("selectGroup", selectGroup);
    fields("select_Buttons", select_Buttons);
}

// Shows `firstStepData` here and not again, so it must be filled in before the view starts.
// `caseDatas` and `onBranchOver` are read later, on taps.
void StepDialogView::OnStart() {
    cgDialogView->Owner().SetActive(true);
    cgDialogView->Show(firstStepData);
    selectGroup->SetActive(true);

    const Ref<StepDialogView> self = *this;
    for (std::size_t i = 0; i < select_Buttons.size(); ++i) {
        EventListener::Get(*select_Buttons[i]).onClick = [self, i](SceneObject&) {
            // Stored before `NextStep`, which looks up the branch by it, so the first line of the
            // answer shows on the same tap.
            self->selectIndex = i;
            self->NextStep();
            self->selectGroup->SetActive(false);
        };
    }
    EventListener::Get(*cgDialogView->nextButton).onClick = [self](SceneObject&) {
        self->NextStep();
    };
}

void StepDialogView::NextStep() {
    const std::size_t line = currentStep++;
    if (selectIndex < caseDatas.size() && line < caseDatas[selectIndex].stepDatas.size()) {
        cgDialogView->Show(caseDatas[selectIndex].stepDatas[line]);
    } else if (onBranchOver) {
        onBranchOver();
    }
}

void SkipView::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("skip_button", skip_button);
}

void SkipView::OnStart() {
    EventListener::Get(*skip_button).onClick = [](SceneObject&) {
        Game::Instance().startUp.BackFromCGScene();
    };
}

} // namespace tarnwick
