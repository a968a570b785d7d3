#pragma once

#include <map>
#include <memory>
#include <vector>

#include "binding/runtime/value.h"

namespace tarnwick {

/// The numbers of the game's scene states. The scripts use the same.
namespace SceneState {
inline constexpr int Login = 1;
inline constexpr int Castle = 2;
inline constexpr int Map = 3;
inline constexpr int MiniMap = 4;
inline constexpr int ServerList = 5;
inline constexpr int Battle = 6;
inline constexpr int AllianceWarMap = 7;
} // namespace SceneState

class IFSMState {
public:
    virtual ~IFSMState() = default;
    virtual void Enter(const Value& data) = 0;
    virtual void Execute(float delta) = 0;
    virtual void Exit() = 0;
};

/// A machine of numbered states, each of which is one object for every visit.
class FSM {
public:
    /// Every `Enter` receives `data`.
    explicit FSM(Value data = {}) : data(std::move(data)) {}

    /// Replaces the state of that number, which gets no `Exit`.
    template <std::derived_from<IFSMState> T>
    void Add(int id) {
        stateDic[id] = std::make_shared<T>();
    }

    /// A state that is current stays so.
    void Remove(int id) { stateDic.erase(id); }

    /// 0 before the first switch.
    int State() const { return stateId; }
    int PrevState() const { return prevStateId; }

    /// Does nothing for the current number. Both numbers have changed by the time that the old
    /// state's `Exit` runs. A number that has no state leaves none current.
    void SetState(int id);

    /// Null when the previous number has no state.
    std::shared_ptr<IFSMState> GetPrevState() const { return Find(prevStateId); }

    bool Has(int id) const { return stateDic.contains(id); }

    bool IsCurrent(const IFSMState& state) const { return nowState.get() == &state; }

    /// Every registered state, by number.
    std::vector<std::shared_ptr<IFSMState>> States() const;

    void OnUpdate(float delta);

    /// Forgets every state, with no `Exit`.
    void Dispose();

private:
    std::shared_ptr<IFSMState> Find(int id) const;

    std::map<int, std::shared_ptr<IFSMState>> stateDic;
    Value data;
    std::shared_ptr<IFSMState> nowState;
    int stateId = 0;
    int prevStateId = 0;
};

} // namespace tarnwick
