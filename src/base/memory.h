#pragma once

namespace tarnwick {

/// Hands the allocator's free pages back to the system. By itself the allocator gives back only
/// the end of its heap, so what a burst of short-lived work freed below memory that stays in use
/// would be held for good. It walks the whole heap, a fraction of a millisecond for a scene of the
/// game: for the moment a burst has ended, not for every frame.
void GiveBackFreeMemory();

} // namespace tarnwick
