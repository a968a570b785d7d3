#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "widgets/core/pivot.h"

namespace tarnwick {

/// Lines up the active children of its object, in rows from the top left: when it starts, and
/// whenever it is asked to.
class Arranger : public Component {
public:
    /// Below 0 when the first comes before the second.
    using Comparison = std::function<int(Node&, Node&)>;

    void Reposition();

    void Declare(Fields& fields) override;

    int columns = 0; ///< 0 puts all children in one row.
    bool sortsByName = false;
    Comparison customSort; ///< Holds over `sortsByName`.

protected:
    void OnStart() override { Reposition(); }

    virtual void Arrange(const std::vector<Ref<Node>>& children, int columnCount) = 0;
    static void Place(Node& child, Vector2 position);

private:
    std::vector<Ref<Node>> SortedChildren() const;
};

/// Puts the children's origins at even distances.
class Grid final : public Arranger {
public:
    void Declare(Fields& fields) override;

    Vector2 cellSize{200};
    Pivot pivot = Pivot::TopLeft; ///< Which of the cells lies at the grid's origin.

private:
    void Arrange(const std::vector<Ref<Node>>& children, int columnCount) override;
};

/// Gives each row and column the room that its widgets need. Its origin is its top left corner.
class Table final : public Arranger {
public:
    Table() { columns = 1; }

    void Declare(Fields& fields) override;

    Vector2 spacing;

private:
    void Arrange(const std::vector<Ref<Node>>& children, int columnCount) override;
};

} // namespace tarnwick
