/*
 * Registers the terrain type and declares its size after the inherited fields.
 */
#include "engine/scene/terrain.h"

#include "engine/object/fields.h"

namespace tarnwick {

namespace {
const Registration<Terrain> registration;
}

void Terrain::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("size", size);
}

} // namespace tarnwick
