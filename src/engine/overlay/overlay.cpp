/*
 * Describes the developer windows anew each frame and keeps the presses that fall on them from the
 * game. `RunFrame` forgets the last frame's rectangles, feeds the pointer to the library, lets the
 * handlers draw between `NewFrame` and `Render`, and gives the result to the painter. Input takes
 * the other path: `Intercept` tests it against the rectangles that `Window` recorded and stores it
 * until `FeedPointer` passes it on.
 */
#include "engine/overlay/overlay.h"

#include <imgui.h>

#include "base/clock.h"
#include "base/log.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/loop/frame_loop.h"
#include "engine/overlay/overlay_painter.h"

namespace tarnwick {

namespace {

// The library counts y from the top.
ImVec2 ToLibrary(Vector2 point) {
    return {point.x, Screen::Height() - point.y};
}

Vector2 FromLibrary(ImVec2 point) {
    return {point.x, Screen::Height() - point.y};
}

} // namespace

Overlay::Overlay() : frame(FrameLoop::Instance().On(FramePhase::Geometry, [this] { RunFrame(); })) {
    Input::Instance().interceptor = [this](const InputEvent& event) { return Intercept(event); };
}

Overlay::~Overlay() {
    Input::Instance().interceptor = nullptr;
}

void Overlay::Window(const std::string& title, Rect place, const Body& body) {
    const Vector2 size = place.Size() * Screen::Size();
    // The library wants the top left corner, hence `Max().y`. On a 1000 by 800 screen, a place of
    // {0.1, 0.2, 0.3, 0.5} has its top at 0.7, which is 560 from below and 240 for the library.
    ImGui::SetNextWindowPos(ToLibrary(Vector2(place.x, place.Max().y) * Screen::Size()),
                            ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({size.x, size.y}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin(title.c_str(), nullptr,
                     size == Vector2() ? ImGuiWindowFlags_AlwaysAutoResize : 0))
        Guarded(body);

    // Recorded even when `Begin` returns false for a collapsed window, whose title bar must still
    // take presses. `End` is likewise due in both cases.
    const Vector2 topLeft = FromLibrary(ImGui::GetWindowPos());
    const ImVec2 shown = ImGui::GetWindowSize();
    windows.push_back({topLeft.x, topLeft.y - shown.y, shown.x, shown.y});
    ImGui::End();
}

// Adds no rectangle to `windows`, so `Intercept` lets presses through here.
void Overlay::Caption(const std::string& text) {
    ImGui::SetNextWindowPos({Screen::Width() / 2.0f, 0}, ImGuiCond_Always, {0.5f, 0});
    ImGui::Begin("##caption", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs |
                     ImGuiWindowFlags_AlwaysAutoResize);
    ImGui::TextUnformatted(text.c_str());
    ImGui::End();
}

void Overlay::ScrollArea(const Body& body) {
    if (ImGui::BeginChild("##area", {}, true)) Guarded(body);
    // The maximum still stems from the last layout, so a view that was at the end counts as such
    // although the body has just added lines.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
    ImGui::EndChild();
}

void Overlay::Text(std::string_view text, Color color) {
    ImGui::PushStyleColor(ImGuiCol_Text, {color.r, color.g, color.b, color.a});
    ImGui::PushTextWrapPos(0);
    // The end is passed because a `string_view` need not stop at a null character.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
}

bool Overlay::Button(const std::string& label) {
    const bool isClicked = ImGui::Button(label.c_str());
    // The library reports the rectangle of the latest item, so this must directly follow the
    // button. Of two buttons with one label, the later is kept.
    buttons[label] =
        (FromLibrary(ImGui::GetItemRectMin()) + FromLibrary(ImGui::GetItemRectMax())) / 2.0f;
    return isClicked;
}

void Overlay::Checkbox(const std::string& label, bool& isOn) {
    ImGui::Checkbox(label.c_str(), &isOn);
}

void Overlay::SameLine() {
    ImGui::SameLine();
}

std::optional<Vector2> Overlay::FindButton(std::string_view label) const {
    const auto found = buttons.find(label);
    return found == buttons.end() ? std::nullopt : std::optional(found->second);
}

bool Overlay::Intercept(const InputEvent& event) {
    using enum InputEvent::Type;
    if (event.type > TouchCancel) return false;
    // A wheel event leaves `pointer` alone and is judged by where the pointer was last.
    if (event.type != Wheel) pointer = event.position;
    const bool isOver = std::ranges::any_of(
        windows, [this](const Rect& window) { return window.Contains(pointer); });

    if (event.type == Wheel && isOver) {
        wheel += event.wheel;
        return true;
    }
    const bool isPress = (event.type == MouseDown && event.button == 0) || event.type == TouchBegin;
    const bool isRelease = (event.type == MouseUp && event.button == 0) || event.type >= TouchEnd;
    // Only a press over a window or the release that ends it gets past here. While held, other
    // pointer events are swallowed, so a drag may leave the window; while not held, they go on to
    // the game.
    if (isHeld ? !isRelease : !(isPress && isOver)) return isHeld;
    isHeld = !isHeld;
    buttonChanges.push_back(isHeld);
    return true;
}

void Overlay::RunFrame() {
    windows.clear();
    buttons.clear();
    if (!drawing.HasHandlers()) {
        if (painter) painter->Hide();
        return;
    }
    if (!painter) painter = std::make_unique<OverlayPainter>();

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    // The library demands a time step above zero.
    io.DeltaTime = std::max(Clock::Instance().UnscaledDeltaTime(), 1e-4f);
    // `NewFrame` reads these inputs, so they must be set before it.
    FeedPointer();
    ImGui::NewFrame();
    drawing.EmitThrough(Guarded, *this);
    ImGui::Render();
    painter->Show(*ImGui::GetDrawData());
}

void Overlay::FeedPointer() {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ToLibrary(pointer);
    io.MouseWheel = std::exchange(wheel, 0);
    if (buttonChanges.empty()) return;
    // A press and release within one frame would cancel out if both were applied now. Queued as
    // {true, false}, they reach the library in two successive frames and make a click.
    io.MouseDown[0] = buttonChanges.front();
    buttonChanges.erase(buttonChanges.begin());
}

} // namespace tarnwick
