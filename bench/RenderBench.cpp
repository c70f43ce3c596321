/*
 * Measures application frames over a scene built once before timing starts, so object creation and
 * picture drawing stay out of the result. Disc paints the sprites in memory, Element places UI
 * rectangles under a parent, and the benchmark combines them into sprite, image and text work for
 * the renderer. Positions, angles and texts derive from loop indices, which gives each run the
 * same scene.
 */
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// A round picture of `size` pixels, as the coins are.
Sprite Disc(int size, Uint8 red, Uint8 green, Uint8 blue) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    float radius = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = x + 0.5f - radius;
            float dy = y + 0.5f - radius;
            // Tests the pixel's centre, hence the 0.5. With size 96 the radius is 48, and the
            // corner pixel gives 47.5² + 47.5² = 4512.5, above 2304, so it is transparent.
            Uint8 alpha = dx * dx + dy * dy <= radius * radius ? 255 : 0;
            // SDL's pitch is the row length in bytes and may include padding, so it is divided by
            // the 4 bytes of a pixel instead of using the width.
            pixels[y * surface->pitch / 4 + x] = SDL_MapRGBA(surface->format, red, green, blue, alpha);
        }
    return Sprite::FromSurface(std::move(surface));
}

// The cast is unchecked and relies on the true argument making CreateObject give the object a
// RectTransform.
RectTransform& Element(World& world, GameObject& parent, Vector2 center, Vector2 size) {
    auto& rect =
        static_cast<RectTransform&>(world.CreateObject("element", &parent.transform(), true).transform());
    rect.SetAnchoredPosition(center);
    rect.SetSizeDelta(size);
    return rect;
}

// The headless frame of a busy board: 200 coins, 50 UI images and 20 labels, drawn every frame.
void HeadlessFrameWithABusyBoard(benchmark::State& state) {
    Application application(CommandLine::Parse({"--headless", "--draw-every-frame"}), "bench");
    World& world = application.engine().world();
    GameObject& canvasObject = world.CreateObject("Canvas", nullptr, true);
    canvasObject.AddComponent<Canvas>().FitReferenceArea();

    const std::vector<Sprite> coins = {Disc(96, 184, 115, 51), Disc(112, 192, 192, 200),
                                       Disc(128, 255, 200, 40)};
    GameObject& board = Element(world, canvasObject, {0, 0}, {1080, 1920}).gameObject();
    for (int i = 0; i < 200; ++i) {
        GameObject& coin = world.CreateObject("coin", &board.transform());
        // The remainders scatter the coins without a random source: x stays in -500..499 and y in
        // -800..799. Coin 11 lands at (67 - 500, 583 - 800) = (-433, -217).
        coin.transform().SetLocalPosition(
            {static_cast<float>((i * 97) % 1000 - 500), static_cast<float>((i * 53) % 1600 - 800), 0.0f});
        coin.transform().SetLocalRotation(Quaternion::AboutZ(static_cast<float>(i * 17 % 360)));
        auto& renderer = coin.AddComponent<SpriteRenderer>();
        renderer.sprite = coins[static_cast<size_t>(i) % coins.size()];
        renderer.sortingOrder = 1;
    }
    // Borders of 24 on each side of a 64-pixel picture leave 16 pixels in the middle.
    Sprite panel = Disc(64, 40, 60, 90).WithBorder({24, 24, 24, 24});
    for (int i = 0; i < 50; ++i) {
        // Five columns by ten rows: image 7 is column 2, row 1, so its centre is (0, -670).
        auto& image =
            Element(world, canvasObject,
                    {static_cast<float>((i % 5) * 200 - 400), static_cast<float>((i / 5) * 180 - 850)},
                    {180, 150})
                .gameObject()
                .AddComponent<Image>();
        image.sprite = panel;
        image.type = i % 2 ? Image::Type::Sliced : Image::Type::Simple;
    }
    for (int i = 0; i < 20; ++i) {
        auto& label = Element(world, canvasObject, {0, static_cast<float>(i * 90 - 900)}, {900, 80})
                          .gameObject()
                          .AddComponent<TextLabel>();
        label.text = "Income " + std::to_string(i * 1250);
        label.fontSize = 48;
        label.outline = TextOutline{};
    }

    for (auto _ : state)
        application.StepFrame();
}

} // namespace

BENCHMARK(HeadlessFrameWithABusyBoard)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
