/*
 * Covers the screen with a template whose collider lies over a target and whose dark layer gets a
 * hole through its material. Each request goes through Clear first and then sets a target or none.
 * TargetRect turns the target's present position into interface units, for both the collider and
 * the hole. A click on the background starts a timer that shrinks the hole; the dark layer then
 * stays until Clear or the next request.
 */
#include "client/ui/views/modal.h"

#include "base/error.h"
#include "client/core/global.h"
#include "client/core/timer_manager.h"
#include "client/core/utils/log.h"
#include "client/ui/helper/ui_geometry.h"
#include "client/ui/manager/ui_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/assets/material.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "widgets/input/event_listener.h"
#include "widgets/sprites/texture_widget.h"
#include "widgets/tweens/tween.h"

namespace tarnwick {

namespace {

const Vector2 sceneTargetSize{150, 100};
constexpr float inset = 3;
constexpr int overscan = 2;

constexpr float pulsePeriod = 0.02f;
constexpr int pulsePeriods = 19;
constexpr float pulseStart = 3;
constexpr float pulseStep = 0.1f;
constexpr float pulseAlpha = 0.5f;
constexpr float fullAlpha = 0.7f;

Rect Around(Vector2 center, Vector2 size) {
    return Rect::FromCorners(center - size * 0.5f, center + size * 0.5f);
}

} // namespace

Modal::Modal(std::function<void()> onTargetClick)
    : gameObject(UIManager::Instance().InstantiatePrefab("", "Modal", UILayer::Guide)) {
    if (!gameObject) throw Error("there is no built-in template \"Modal\"");
    UIManager::Instance().AddChild(gameObject->GetNode(), UILayer::Guide);
    const auto background = gameObject->FindComponent<TextureWidget>("BottomLeft/ModalBg");
    // The copy keeps DrawHole's values out of the template's own material; Dispose destroys it.
    material = background->GetMaterial()->Copy();
    background->SetMaterial(material);
    darkLayer = background;
    collider = gameObject->FindComponent<Widget>("BottomLeft/Collider");
    warning = gameObject->FindComponent<Widget>("BottomLeft/WarningSprite");

    const Global& global = Global::Instance();
    darkLayer->SetSize(Vector2(global.deviceWidth + overscan, global.deviceHeight + overscan));
    warning->SetSize(darkLayer->Size());
    EventListener::Get(collider->Owner()).onClick = [onTargetClick](SceneObject&) {
        if (onTargetClick) onTargetClick();
    };
    // The handler holds a bare `this`, so Dispose must destroy the object that carries it.
    EventListener::Get(*gameObject->FindChild("Background")).onClick = [this](SceneObject&) {
        StartPulse();
    };
    Clear();
}

void Modal::SetRect(SceneObject& object) {
    Rect area;
    if (const auto widget = object.GetComponent<Widget>()) {
        area = widget->LocalRect();
    } else if (const auto box = object.GetComponent<BoxCollider>()) {
        area = Around(box->Center(), box->Size());
    } else {
        // The area stays empty, so the collider is switched off, yet a click on the background
        // still starts the pulse.
        GameUtils::LogError("No Obj!");
    }
    Highlight(object, area, false);
}

void Modal::SetWorldRect(SceneObject& object) {
    Highlight(object, Around({}, sceneTargetSize), true);
}

void Modal::SetRect(bool isClick, bool isMask) {
    Clear();
    gameObject->SetActive(true);
    darkLayer->Owner().SetActive(isMask);
    // Clear has dropped the target, so a click on the background starts no pulse here. The empty
    // hole replaces one left by an earlier target.
    DrawHole({}, fullAlpha);
    PlaceCollider(isClick ? Rect::FromCorners({}, darkLayer->Size()) : Rect());
}

void Modal::Highlight(SceneObject& object, Rect area, bool isInScene) {
    Clear();
    gameObject->SetActive(true);
    target = object.GetNode();
    // The inset comes off each side: 106 by 46 becomes 100 by 40. A side of 6 or less ends at 0,
    // and PlaceCollider then switches the collider off.
    targetArea = Around(area.Center(), glm::max(area.Size() - 2 * inset, 0.0f));
    isTargetInScene = isInScene;
    UpdatePos();
}

// The pulse asks for this anew at every step and so follows a moving target, while the collider
// moves only with UpdatePos.
Rect Modal::TargetRect() const {
    const UIManager& views = UIManager::Instance();
    const Vector3 position =
        isTargetInScene ? GameUtils::World2UIPosition(target->Position()) : target->Position();
    const Vector2 origin = views.ToInterfaceUnits(views.UICamera()->WorldToScreenPoint(position));
    return Around(origin + targetArea.Center(), targetArea.Size());
}

void Modal::UpdatePos() {
    if (!target) return;
    PlaceCollider(TargetRect());
    if (darkLayer->Owner().IsActive()) DrawPulse();
}

void Modal::PlaceCollider(Rect rect) {
    collider->Owner().SetActive(rect.width > 0 && rect.height > 0);
    collider->GetNode().SetLocalPosition({rect.Center(), 0});
    collider->SetSize(rect.Size());
}

void Modal::DrawHole(Rect hole, float maxAlpha) {
    // The shader gets the corners as fractions of the layer: on one of 1000 by 500, a hole from
    // (100, 50) to (300, 150) becomes 0.1, 0.1, 0.3, 0.3.
    material->SetVector("_Rect", {hole.Min() / darkLayer->Size(), hole.Max() / darkLayer->Size()});
    material->SetFloat("_MaxAlpha", maxAlpha);
}

void Modal::StartPulse() {
    if (!target) return;
    TimerManager& timers = TimerManager::Instance();
    timers.Remove(pulseTimer);
    pulseFactor = pulseStart;
    darkLayer->Owner().SetActive(true);
    const auto shrink = [this](int periods) {
        // A long frame reports more periods than the pulse has left.
        pulseFactor = std::max(pulseFactor - pulseStep * periods, 1.0f);
        if (target) DrawPulse();
    };
    timers.Add(pulseTimer, shrink, pulsePeriod, pulsePeriods, true);
}

void Modal::DrawPulse() {
    // A target of 100 by 50 gets a hole of 600 by 300 at factor 3, and of 220 by 110 at 1.1, where
    // 19 steps of 0.1 lead.
    const Rect rect = TargetRect();
    DrawHole(Around(rect.Center(), rect.Size() * 2.0f * pulseFactor), pulseAlpha);
}

void Modal::Warning() {
    warning->Owner().SetActive(true);
    if (const auto fade = warning->Owner().GetComponent<Tween>()) fade->Replay();
}

void Modal::Clear() {
    TimerManager::Instance().Remove(pulseTimer);
    target = nullptr;
    gameObject->SetActive(false);
    darkLayer->Owner().SetActive(false);
    warning->Owner().SetActive(false);
}

// The null tests let the destructor repeat a call made by hand. The timer has to go too, since its
// callback holds `this`.
void Modal::Dispose() {
    if (TimerManager* timers = TimerManager::Existing()) timers->Remove(pulseTimer);
    target = nullptr;
    if (material) material->DestroyNow();
    if (!gameObject) return;
    UIManager::Instance().RemoveChild(gameObject->GetNode());
    gameObject->DestroyNow();
}

} // namespace tarnwick
