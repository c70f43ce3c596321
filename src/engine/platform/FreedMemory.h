#pragma once

namespace engine {

// Gives the memory the allocator keeps for freed blocks back to the system, from every thread's arena. Worth
// its cost (a walk of the free lists) after a burst of large short-lived blocks, such as drawing art.
void ReturnFreedMemory();

} // namespace engine
