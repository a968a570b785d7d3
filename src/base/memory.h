#pragma once

#include <cstddef>

namespace tarnwick {

/// Hands the allocator's free pages back to the system. By itself the allocator gives back only
/// the end of its heap, so what a burst of short-lived work freed below memory that stays in use
/// would be held for good. It walks the whole heap, a fraction of a millisecond for a scene of the
/// game: for the moment a burst has ended, not for every frame.
void GiveBackFreeMemory();

/// Lets the allocator keep what one frame frees for the next. The graphics driver takes several
/// MiB a frame for a busy scene and frees them as the frame ends; left to itself, the allocator
/// gives that back at once and faults it in again in the next frame, about a third of the frame's
/// time, until some large block happens to be freed and raises its thresholds. These are the
/// highest it would raise them to, set from the start. Memory given back at `GiveBackFreeMemory`
/// is not affected.
///
/// Setting either threshold ends the allocator's own adjustment of both. The one that it may
/// refuse, the size from which blocks are mapped on their own, is set first: where it is refused,
/// neither is set and the allocator goes on as it would by itself. A refusal is logged, and the
/// result is false; so is it, with no line, where the allocator is not the C library's.
bool KeepFrameMemory(std::size_t largestFromTheHeap = std::size_t{32} << 20);

} // namespace tarnwick
