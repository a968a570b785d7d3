#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

class Label;
class SpriteWidget;

/// One line of a dialog.
struct StepData {
    void Declare(Fields& fields);

    bool isLeft = false; ///< Which of the two speaks.
    std::string name;
    std::string content;
};

/// The lines that follow one choice.
struct CaseData {
    void Declare(Fields& fields);

    std::vector<StepData> stepDatas;
};

/// Two speakers with their portraits, of whom one shows at a time.
class CGDialogView final : public Component {
public:
    void Show(const StepData& step);
    void Declare(Fields& fields) override;

    Ref<SceneObject> leftRoot;
    Ref<SceneObject> rightRoot;
    Ref<Node> leftOssaRoot;
    Ref<Node> rightOssaRoot;
    Ref<Label> leftTittle;
    Ref<Label> leftContent;
    Ref<Label> rightTittle;
    Ref<Label> rightContent;
    Ref<SceneObject> nextButton;
};

/// A marker over something to shoot at, and a button that fires.
class OpreateDialog final : public Component {
public:
    void Declare(Fields& fields) override;

    Ref<SpriteWidget> zhunxin; ///< The marker. It has a `UIFollowPosition`.
    Ref<SceneObject> fireButton;
};

/// A speech bubble to either side of a character. It has a `UIFollowPosition` on or below it.
class TalkDialogView final : public Component {
public:
    void Show(bool isLeft, const std::string& content);
    void Declare(Fields& fields) override;

    Ref<SceneObject> Left;
    Ref<SceneObject> Right;
    Ref<Label> left_content;
    Ref<Label> right_content;
};

/// A first line with a choice of answers, and then the lines of the answer that is chosen. It is
/// set up once, when it first starts.
class StepDialogView final : public Component {
public:
    void Declare(Fields& fields) override;

    Ref<CGDialogView> cgDialogView;
    Ref<SceneObject> selectGroup;
    std::vector<Ref<SceneObject>> select_Buttons;

    // From the clip that shows it.
    StepData firstStepData;
    std::vector<CaseData> caseDatas;
    std::function<void()> onBranchOver;

private:
    void OnStart() override;
    void NextStep();

    std::size_t currentStep = 0;
    std::size_t selectIndex = 0;
};

/// Ends the cut scene at any moment.
class SkipView final : public Component {
public:
    void Declare(Fields& fields) override;

    Ref<SceneObject> skip_button;

private:
    void OnStart() override;
};

} // namespace tarnwick
