/*
 * Keeps the program's own switches in one constant table and hands it out as a read-only view.
 */
#include "app/ProgramOptions.h"

#include <array>

namespace app {

namespace {

// The array's size follows from its entries, so a new switch needs only its own entry.
// Neighbouring string pieces join with nothing between them, so each piece but the last ends in
// its own blank. The exit codes in the text of --check-store repeat StoreCheckResult and have to
// change with it.
constexpr std::array programFlags{
    engine::FlagOption{"--autoplay", "a built-in test player taps into the box and collects at the end of "
                                     "each round, and buys on the chapter screens"},
    engine::FlagOption{"--unlock-boosts", "unlock the three boost buttons of the board (until the tutorial "
                                          "unlocks them), for playing them by hand"},
    engine::FlagOption{"--check-store",
                       "check the store in the data folder without changing it, print its state, "
                       "and exit (0 sound, 1 unreadable, 3 wrong shape, 4 a value out of range or a "
                       "saved board item a restart would leave out or mend)"},
    engine::FlagOption{"--log-commits", "log each commit of the store with its state, as --check-store "
                                        "prints it (for the kill test)"},
    engine::FlagOption{"--engine-demo", "show the platform layer's demo scene instead of the game"},
    engine::FlagOption{"--sdk-demo", "show the SDK test panel: a button per SDK operation over the "
                                     "substitute native side, answers in an on-screen log"},
    engine::FlagOption{"--sdk-web-ads",
                       "with --sdk-demo: the web-ad listener and the two web-ad buttons too"},
};

} // namespace

// The view stays valid for the whole run, because the array has static storage.
std::span<const engine::FlagOption> ProgramFlags() {
    return programFlags;
}

} // namespace app
