#pragma once

#include <functional>

#include "binding/runtime/value.h"
#include "client/resources/pools/pool.h"

namespace tarnwick {

class CharacterController;
class MoveEntity;
class Node;

using MoveCallBack = std::function<void(MoveEntity& mover, const Value& data)>;

/// One straight move over a fixed span of real time. `MoveManager` steps it.
class MoveEntity final : public IClear, public IDispose {
public:
    /// Moves a node's local position. A node that is destroyed ends the move with no callback.
    void SetData(Node& target, Vector3 startPos, Vector3 endPos, float time, MoveCallBack callBack,
                 Value data);

    /// Drives a character at the velocity that would take it there, and so ends wherever obstacles
    /// have left it. A simple move is one under gravity.
    void SetData(CharacterController& character, Vector3 startPos, Vector3 endPos, float time,
                 bool isSimpleMove, MoveCallBack callBack, Value data);

    void OnMove() { (this->*step)(); }

    void Clear() override { *this = {}; }
    void Dispose() override {}

    bool state = false; ///< It is running.

private:
    void Begin(Vector3 from, Vector3 to, float time, MoveCallBack onEnd, Value onEndData);
    double Elapsed() const;
    void MoveNode();
    void MoveCharacter();
    void Finish();

    void (MoveEntity::*step)() = nullptr;
    Ref<Node> target;
    Ref<CharacterController> character;
    bool isSimpleMove = false;
    MoveCallBack callBack;
    Value data;
    Vector3 startPos;
    Vector3 endPos;
    double startTime = 0;
    float duration = 0;
};

} // namespace tarnwick
