/*
 * Collects the active children of an object in order and sets their local x and y, leaving z
 * alone. `Reposition` does the common part, sorting and settling the number of columns, then hands
 * over to the subclass's `Arrange`. A grid goes by the index of each child, while a table first
 * measures what they all show.
 */
#include "widgets/layout/arranger.h"

#include <list>

#include "engine/object/fields.h"
#include "engine/scene/scene_object.h"
#include "widgets/layout/content_area.h"

namespace tarnwick {

namespace {
const Registration<Grid> gridRegistration;
const Registration<Table> tableRegistration;
} // namespace

void Arranger::Reposition() {
    const std::vector<Ref<Node>> children = SortedChildren();
    const int count = static_cast<int>(children.size());
    // There are never more columns than children: 3 children with `columns` at 5 get 3. Without
    // children `Arrange` is not called, as it divides by the column count.
    if (count > 0) Arrange(children, columns > 0 ? std::min(columns, count) : count);
}

void Arranger::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("columns", columns);
    fields("sortsByName", sortsByName);
}

void Arranger::Place(Node& child, Vector2 position) {
    child.SetLocalPosition({position, child.LocalPosition().z});
}

std::vector<Ref<Node>> Arranger::SortedChildren() const {
    // A list's sort stays in bounds whatever a script's comparison answers.
    std::list<Ref<Node>> children;
    for (Node* child : GetNode().Children()) {
        if (child->Owner().IsActive()) children.emplace_back(*child);
    }
    // The copy keeps the function alive should the comparison replace `customSort`. A comparison
    // may also destroy children, so handles are tested each time and the empty ones dropped before
    // `Arrange` dereferences them.
    if (const Comparison compare = customSort) {
        children.sort([&](const auto& a, const auto& b) { return a && b && compare(*a, *b) < 0; });
        children.remove_if([](const auto& child) { return !child; });
    } else if (sortsByName) {
        children.sort([](const auto& a, const auto& b) { return a->Name() < b->Name(); });
    }
    return {children.begin(), children.end()};
}

void Grid::Declare(Fields& fields) {
    Arranger::Declare(fields);
    fields("cellSize", cellSize);
    fields("pivot", pivot);
}

void Grid::Arrange(const std::vector<Ref<Node>>& children, int columnCount) {
    const int count = static_cast<int>(children.size());
    // Counted in steps between cells, so 5 children in 3 columns span (2, 1). A centred pivot then
    // puts the first cell at (-1, 0.5), before `cellSize` is applied.
    const Vector2 span(columnCount - 1, (count - 1) / columnCount);
    const Vector2 topLeft = (Vector2(0, 1) - FractionOf(pivot)) * span;
    for (int i = 0; i < count; ++i) {
        Place(*children[i], (topLeft + Vector2(i % columnCount, -(i / columnCount))) * cellSize);
    }
}

void Table::Declare(Fields& fields) {
    Arranger::Declare(fields);
    fields("spacing", spacing);
}

void Table::Arrange(const std::vector<Ref<Node>>& children, int columnCount) {
    const int count = static_cast<int>(children.size());
    std::vector<Rect> areas;
    std::vector<float> widths(columnCount);
    std::vector<float> heights((count - 1) / columnCount + 1);
    for (int i = 0; i < count; ++i) {
        const Vector2 origin = children[i]->LocalPosition();
        // A child that shows nothing gets an empty area at its own origin: it asks for no room but
        // still takes up a cell.
        const Rect& area = areas.emplace_back(
            ContentArea(*children[i], GetNode()).value_or(Rect{origin.x, origin.y}));
        widths[i % columnCount] = std::max(widths[i % columnCount], area.width);
        heights[i / columnCount] = std::max(heights[i / columnCount], area.height);
    }

    Vector2 corner;
    for (int i = 0; i < count; ++i) {
        const Vector2 topLeft = PointIn(areas[i], FractionOf(Pivot::TopLeft));
        // Shifts the child so that its content, not its origin, meets the cell's corner. In the
        // first cell, a child at (0, 0) whose content has its top left at (-50, 20) moves to (50,
        // -20).
        Place(*children[i], Vector2(children[i]->LocalPosition()) + corner - topLeft);
        corner.x += widths[i % columnCount] + spacing.x;
        if ((i + 1) % columnCount == 0)
            corner = {0, corner.y - heights[i / columnCount] - spacing.y};
    }
}

} // namespace tarnwick
