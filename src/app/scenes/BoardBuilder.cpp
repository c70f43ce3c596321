#include "app/scenes/BoardBuilder.h"

#include "app/art/SpriteLibrary.h"
#include "app/scenes/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ui/Blink.h"
#include "game/ui/GameBoard.h"

#include <string>

namespace app {

namespace {

// Sorting of the board's canvases around the sprites of the field (see the templates): the background
// colour lowest, then the back animation's sprites, then the box, then the items.
constexpr int backCanvasOrder = -30;
constexpr int boxCanvasOrder = -10;
constexpr int dangerLineOrder = 3;

engine::RectTransform& Rect(engine::GameObject& object) {
    return static_cast<engine::RectTransform&>(object.transform());
}

engine::GameObject& AddStretched(engine::World& world, const std::string& name, engine::Transform& parent) {
    engine::GameObject& object = world.CreateObject(name, &parent, true);
    Rect(object).Stretch();
    return object;
}

// A static wall: a solid box, canvas pixels under the board.
void AddWall(engine::World& world, engine::Transform& parent, const std::string& name, engine::Vector2 centre,
             engine::Vector2 size) {
    engine::GameObject& wall = world.CreateObject(name, &parent);
    wall.transform().SetLocalPosition(centre);
    wall.AddComponent<engine::BoxCollider2D>().SetSize(size);
}

void AddEdge(engine::World& world, engine::Transform& parent, const std::string& name, engine::Vector2 from,
             engine::Vector2 to) {
    engine::GameObject& edge = world.CreateObject(name, &parent);
    edge.AddComponent<engine::EdgeCollider2D>().SetPoints({from, to});
}

// The box's walls and floor, the slopes over its rims, the screen's sides and the trigger zone inside.
void AddBoxPhysics(engine::World& world, engine::Transform& board) {
    using namespace BoardLayout;
    const float wall = static_cast<float>(BoxGeometry::Wall);
    const float floor = static_cast<float>(BoxGeometry::Floor);
    const float screenX = engine::Screen::referenceSize.x * 0.5f;
    const float screenBottom = -engine::Screen::referenceSize.y * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
        const std::string name = side < 0 ? "Left" : "Right";
        AddWall(world, board, name + "Wall", {side * (boxOuterX - wall * 0.5f), boxCentre.y},
                {wall, boxSize.y});
        AddEdge(world, board, name + "Slope", {side * screenX, rampTopY},
                {side * (boxInnerX - rampInset), boxTop});
        AddEdge(world, board, name + "Side", {side * screenX, screenBottom}, {side * screenX, sideWallTop});
    }
    AddWall(world, board, "Floor", {boxCentre.x, boxBottom + floor * 0.5f}, {boxSize.x, floor});

    engine::GameObject& zone = world.CreateObject("BoxZone", &board);
    zone.transform().SetLocalPosition(inside.Center());
    auto& trigger = zone.AddComponent<engine::BoxCollider2D>();
    trigger.SetSize(inside.Size());
    trigger.SetIsTrigger(true);
}

} // namespace

game::GameBoard& BuildGameBoard(engine::World& world) {
    const SpriteLibrary& art = world.engine().Service<SpriteLibrary>();
    engine::Canvas& canvas = AddCanvas(world, "BoardCanvas");
    canvas.sortingOrder = backCanvasOrder;

    engine::GameObject& boardObject = AddStretched(world, "GameBoard", canvas.transform());
    engine::Transform& board = boardObject.transform();
    engine::GameObject& body = AddStretched(world, "Body", board);

    // The background colour is also what the pointer hits: a click anywhere on the field throws.
    engine::GameObject& backObject = AddStretched(world, "BackImage", body.transform());
    auto& backImage = backObject.AddComponent<engine::Image>();

    engine::GameObject& content = world.CreateObject("AnimationContent", &body.transform(), true);
    Rect(content).SetSizeDelta(engine::Screen::referenceSize);

    engine::GameObject& boxLayer = AddStretched(world, "BoxCanvas", body.transform());
    boxLayer.AddComponent<engine::Canvas>().sortingOrder = boxCanvasOrder;
    engine::Image& boxImage = AddPicture(boxLayer.transform(), "BoxImage", art.Get("Box0"),
                                         BoardLayout::boxCentre, BoardLayout::boxSize);

    engine::GameObject& dangerLine = world.CreateObject("DangerLine", &body.transform());
    dangerLine.transform().SetLocalPosition({0.0f, BoardLayout::dangerLineY, 0.0f});
    auto& line = dangerLine.AddComponent<engine::SpriteRenderer>();
    line.sprite = art.Get("DangerLine");
    line.sortingOrder = dangerLineOrder;
    // It pulses while shown, so that the end of a round never comes without warning.
    auto& pulse = dangerLine.AddComponent<game::Blink>();
    pulse.periodSeconds = 0.5f;
    pulse.dimAlpha = 0.35f;
    pulse.swell = 0.12f;
    pulse.whileActive = true;

    engine::GameObject& spawn = world.CreateObject("SpawnPoint", &board);
    spawn.transform().SetLocalPosition(BoardLayout::spawnPoint);
    AddBoxPhysics(world, board);

    auto& gameBoard = boardObject.AddComponent<game::GameBoard>();
    gameBoard.closeOnStart = false;
    gameBoard.disableAnimation = true; // the field is a screen: it appears and goes at once
    gameBoard.body = &body.transform();
    gameBoard.spawnPoint = &spawn.transform();
    gameBoard.animationContent = &content.transform();
    gameBoard.dangerLine = &dangerLine;
    gameBoard.boxImage = &boxImage;
    gameBoard.backImage = &backImage;
    return gameBoard;
}

} // namespace app
