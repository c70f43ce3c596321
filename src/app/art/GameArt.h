#pragma once

#include "app/art/ArtCatalogue.h"
#include "app/art/UiArt.h"
#include "engine/art/PixelCanvas.h"

#include <string>
#include <vector>

namespace app {

// One picture of the art set under the name the game finds it by.
struct NamedArt {
    std::string name;
    engine::PixelCanvas canvas;
    SliceInsets slice; // borders kept when stretched; zero for pictures drawn at their use size
};

// Every picture the game shows, in the order they are drawn at start-up; the later chapters' scenery only
// when first needed. A new picture goes into one of the sections of GameArt.cpp, or into a section of its own
// called from GameArtCatalogue() before the scenery. Names:
// - the nominals by member name: "Coin1" ... "Bill100", "CoinTop", "BonusCoin", "DoubleCoin";
// - per chapter (0 to 4): "Box0" ... "Box4", "Background0" ... "Background4", the picture "Chapter0" ...,
//   the list cards "ChapterCard0" ... and "ChapterCardClosed0" ..., the upgrade icons "Chapter0Item0" ...
//   "Chapter4Item3";
// - icons: "IconEnergy", "IconMoney", "IconInfinity", "IconStar", "IconLock", "IconGear", "IconCrowbar",
//   "IconMagnet", "IconDoubling", "IconGift", "IconSafe", "IconPlay", "IconClose", "IconAd", "IconStarOff",
//   "IconSound", "IconMusic", "IconVibration", "IconHome", "IconCheck", "IconHand";
// - interface: "Panel", "ButtonGreen", "ButtonBlue", "ButtonOrange", "ButtonGrey", "CounterPill",
//   "ProgressFrame", "ProgressFill", "Ribbon", "Row", "SwitchOff", "SwitchOn", "Badge", "Shine", "Glow";
// - the reward tracks: the pictures of TrackArt.h;
// - the spin wheel: "SpinWheel", "SpinPointer";
// - boosts: "BoostPlate", "BoostCount", "IconPlus", "BonusPlate";
// - effects: "Combo0" ... "Combo6" (reading "x2" ... "x8"), "Merge0" ... "Merge3", "AimDot",
//   "DangerLine", "ParticleMoney", "ParticleEnergy";
// - the safe-pick game: "SafeBody", "SafeDoor", "SafeDoorOpen", "SafeBurst", "SafeShade",
//   "SafeDoorOpenShade".
ArtCatalogue GameArtCatalogue();

// The whole catalogue drawn at once, on this thread.
std::vector<NamedArt> DrawGameArt();

} // namespace app
