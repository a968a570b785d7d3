/*
 * Keeps the way back as a list without duplicates. Adding a screen first makes room, which holds
 * the list to ten names.
 */
#include "client/ui/manager/back_links.h"

#include "client/ui/manager/window_name.h"

namespace tarnwick {

namespace {
constexpr std::size_t maxLinks = 10;
}

void BackLinks::Advance(const std::string& previous, const std::string& next) {
    if (next == WindowName::LoginView || next == WindowName::LoadingView) return;
    Trim();
    // The main view starts the way afresh. Any other screen is taken out while it shows: from
    // main, A with B open, going to A leaves main, B.
    next == WindowName::MainView ? linkList.clear() : Forget(next);
    // The loading view covers a wait and goes once it ends: the back action never returns to it.
    if (!previous.empty() && previous != WindowName::LoadingView) MoveToEnd(previous);
}

void BackLinks::Push(const std::string& name) {
    Trim();
    MoveToEnd(name);
}

void BackLinks::Forget(const std::string& name) {
    if (name != WindowName::MainView) std::erase(linkList, name);
}

void BackLinks::Seed() {
    if (linkList.empty()) linkList.push_back(WindowName::MainView);
}

std::string BackLinks::Pop() {
    Seed();
    std::string last = std::move(linkList.back());
    linkList.pop_back();
    return last;
}

void BackLinks::Trim() {
    if (linkList.size() < maxLinks) return;
    // The oldest goes, but a main view at the front stays and the one behind it goes.
    linkList.erase(linkList.begin() + (linkList.front() == WindowName::MainView ? 1 : 0));
}

void BackLinks::MoveToEnd(const std::string& name) {
    std::erase(linkList, name);
    linkList.push_back(name);
}

} // namespace tarnwick
