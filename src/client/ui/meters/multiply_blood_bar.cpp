/*
 * Animates hit points as a fill that runs through a stack of bars. `InitBlood` finds the parts and
 * sets the size of a bar; `ChangeBlood` sets the targets, and `OnUpdate` moves the fills toward
 * them frame by frame. Targets are counted in bars from the start of the current one, so one below
 * 0 or above 1 lies in another bar: `MoveBar` then steps the stack by one and goes on from there.
 */
#include "client/ui/meters/multiply_blood_bar.h"

#include "base/error.h"
#include "engine/scene/scene_object.h"
#include "widgets/sprites/sprite_widget.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

const Registration<MultiplyBloodBar> registration;

constexpr std::array barColors{Color::FromBytes(255, 171, 10), Color::FromBytes(142, 73, 255),
                               Color::FromBytes(45, 170, 246), Color::FromBytes(2, 195, 3)};
constexpr Color lastBarColor{1, 0, 0};

// The share of the gap that a fill covers in a frame.
constexpr float slowSpeed = 0.1f;
constexpr float quickSpeed = 1;
constexpr float middleBarSpeed = 0.1f;

constexpr float smallestFill = 0.01f;

template <class T>
Ref<T> FindPart(SceneObject& display, const char* name) {
    const Ref<T> part = display.FindComponent<T>(name);
    if (!part) throw Error("the hit-point bar \"{}\" lacks its \"{}\"", display.Name(), name);
    return part;
}

} // namespace

void MultiplyBloodBar::InitBlood(int cellCount, float number) {
    // Negated, the comparison also refuses NaN and a share so small that it rounds to zero.
    if (cellCount <= 0 || !(number / cellCount > 0) || std::isinf(number)) {
        throw Error("cannot show {} hit points in {} bars", number, cellCount);
    }
    // All four parts are found before a field is assigned, so a missing one leaves the bar as it
    // was.
    std::tie(nowBar, middleBar, nextBar, countText) =
        std::tuple{FindPart<SpriteWidget>(Owner(), "top"), FindPart<SpriteWidget>(Owner(), "mid"),
                   FindPart<SpriteWidget>(Owner(), "back"), FindPart<Label>(Owner(), "Label")};
    colors.assign(barColors.begin(), barColors.end());
    nowBlood = oneBarBlood = number / cellCount;
    count = cellCount - 1;
    colorIndex = 0;
    isBloodMove = isQuick = false;

    nowBar->SetFillAmount(1);
    nowBar->SetColor(count > 0 ? ColorAt(0) : lastBarColor);
    if (count > 0) nextBar->SetColor(ColorAt(1));
    nextBar->Owner().SetActive(count > 0);
    countText->Owner().SetActive(count > 0);
    middleBar->Owner().SetActive(false);
    ShowCount();
}

void MultiplyBloodBar::ChangeBlood(float number) {
    if (!nowBar || !middleBar)
        throw Error("the hit-point bar \"{}\" needs InitBlood first", Name());
    if (!std::isfinite(number)) throw Error("cannot add {} hit points", number);
    isBloodMove = true;
    nowBlood += number;
    nowTargetValue = nowBlood / oneBarBlood;
    // With bars of 100, a loss of 100 still counts as quick; a loss of 101 or a gain moves slowly
    // and without a trail.
    isQuick = number < 0 && -number <= oneBarBlood;
    middleBar->Owner().SetActive(isQuick);
    if (!isQuick) return;
    middleBar->SetFillAmount(nowBar->FillAmount());
    middleTargetValue = nowTargetValue;
}

void MultiplyBloodBar::OnUpdate() {
    if (isBloodMove) MoveBar();
    if (isQuick) MoveTrail();
}

void MultiplyBloodBar::MoveBar() {
    // This form of the interpolation lands exactly on the target.
    const float speed = isQuick ? quickSpeed : slowSpeed;
    nowBar->SetFillAmount(std::lerp(nowBar->FillAmount(), nowTargetValue, speed));
    const float fill = nowBar->FillAmount();
    if (std::abs(fill - nowTargetValue) <= smallestFill) isBloodMove = false;
    nextBar->Owner().SetActive(count != 0);

    if (nowTargetValue <= fill) {
        if (fill == 0) BarDown();
    } else if (fill == 1) {
        BarUp();
    }
}

// After a loss of 250 from 3 full bars of 100 the target is -1.5; two steps down make it -0.5 and
// then 0.5, which is half of the last bar.
void MultiplyBloodBar::BarDown() {
    if (count <= 0) {
        middleBar->Owner().SetActive(false);
        return Destroy();
    }
    ChangeBar(-1);
    nextBar->SetColor(ColorAt(colorIndex + 1));
    if (count > 0) return;
    countText->Owner().SetActive(false);
    nowBar->SetColor(lastBarColor);
}

void MultiplyBloodBar::BarUp() {
    // `ChangeBar` advances the colour, so the colour of the bar now left behind has to be taken
    // first.
    nextBar->SetColor(ColorAt(colorIndex));
    ChangeBar(1);
}

void MultiplyBloodBar::MoveTrail() {
    middleBar->SetFillAmount(Lerp(middleBar->FillAmount(), middleTargetValue, middleBarSpeed));
    if (middleBar->FillAmount() >= smallestFill) return;
    // The trail crosses into the next bar by itself: from 0.2 toward -0.3 it runs empty, then
    // starts full again toward 0.7.
    middleBar->SetFillAmount(1);
    middleTargetValue += 1;
}

void MultiplyBloodBar::ChangeBar(int step) {
    count += step;
    nowTargetValue -= step;
    nowBlood -= step * oneBarBlood;
    colorIndex = (colorIndex + 1) % barColors.size();
    nowBar->SetFillAmount(step > 0 ? 0 : 1);
    nowBar->SetColor(ColorAt(colorIndex));
    ShowCount();
}

void MultiplyBloodBar::ShowCount() {
    countText->SetText(fmt::format("X{}", count + std::int64_t{1}));
}

Color MultiplyBloodBar::ColorAt(int index) const {
    const std::size_t place = index % barColors.size();
    // A script may have shortened the list; the built-in colour then stands in.
    return place < colors.size() ? colors[place] : barColors[place];
}

} // namespace tarnwick
