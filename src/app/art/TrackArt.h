#pragma once

#include "app/art/ArtCatalogue.h"

namespace app {

// The pictures of the reward tracks and their buttons on the play screen: "IconCalendar", "IconJackpot",
// "IconPrey" (the three buttons' symbols, square like the other icons), "ButtonPurple" (the jackpot's button
// face, sliced like the other faces), "StepOff" and "StepOn" (a step's number disc, unreached and reached)
// and "RowDone" (a claimed milestone's row, sliced like "Row").
namespace TrackArt {

// Adds the pictures to the art set.
void AddTo(ArtCatalogue& art);

} // namespace TrackArt

} // namespace app
