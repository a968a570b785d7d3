#include "engine/timeline/timeline_track.h"

#include "engine/object/fields.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {
const Registration<TimelineTrack> registration;
}

void TimelineClip::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("start", start);
    fields("duration", duration);
    fields("displayName", displayName);
}

void TimelineTrack::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("binding", binding);
}

} // namespace tarnwick
