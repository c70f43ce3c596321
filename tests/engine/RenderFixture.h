#pragma once

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/EventHub.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace enginetest {

// A headless engine with the services drawing needs; every frame is drawn and can be read back.
struct HeadlessRender {
    engine::Engine engine;
    engine::Screen& screen = engine.EmplaceService<engine::Screen>();
    engine::Camera& camera = engine.EmplaceService<engine::Camera>(screen);
    engine::EventHub& events = engine.EmplaceService<engine::EventHub>();
    engine::FontCache& fonts = engine.EmplaceService<engine::FontCache>();
    engine::Renderer& renderer = MakeRenderer();

    // window pixels; the defaults show the reference area at 0.2 window pixels per reference pixel
    explicit HeadlessRender(int width = 216, int height = 384) { screen.SetWindowSize(width, height); }

    // Runs one frame and returns what it drew.
    engine::SurfacePtr Frame() {
        engine.Step(1.0f / 60.0f);
        engine::SurfacePtr pixels = renderer.ReadPixels();
        EXPECT_TRUE(pixels) << "the frame could not be read back";
        return pixels;
    }

    // A root canvas over the reference area.
    engine::GameObject& MakeCanvas(int sortingOrder = 0) {
        engine::GameObject& root = engine.world().CreateObject("Canvas", nullptr, true);
        auto& canvas = root.AddComponent<engine::Canvas>();
        canvas.FitReferenceArea();
        canvas.sortingOrder = sortingOrder;
        return root;
    }

    // A UI element under `parent` at `center` (canvas pixels from the canvas centre) of `size` canvas pixels.
    engine::GameObject& MakeElement(engine::GameObject& parent, engine::Vector2 center,
                                    engine::Vector2 size) {
        engine::GameObject& element = engine.world().CreateObject("Element", &parent.transform(), true);
        auto& rect = static_cast<engine::RectTransform&>(element.transform());
        rect.SetAnchoredPosition(center);
        rect.SetSizeDelta(size);
        return element;
    }

private:
    engine::Renderer& MakeRenderer() {
        auto& made = engine.EmplaceService<engine::Renderer>(engine);
        made.drawEveryFrame = true;
        return made;
    }
};

inline SDL_Color PixelAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * 4, 4);
    SDL_Color color{};
    SDL_GetRGBA(value, surface.format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

inline SDL_Color PixelAt(const SDL_Surface& surface, engine::Vector2 point) {
    return PixelAt(surface, static_cast<int>(point.x), static_cast<int>(point.y));
}

// Pixels inside [x0, x1) x [y0, y1) for which `match` holds.
inline int CountPixels(const SDL_Surface& surface, int x0, int y0, int x1, int y1,
                       const std::function<bool(SDL_Color)>& match) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            count += match(PixelAt(surface, x, y)) ? 1 : 0;
    return count;
}

inline bool Near(SDL_Color actual, SDL_Color expected, int tolerance = 2) {
    auto close = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    return close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b);
}

inline std::string Describe(SDL_Color color) {
    return "(" + std::to_string(color.r) + ", " + std::to_string(color.g) + ", " + std::to_string(color.b) +
           ", " + std::to_string(color.a) + ")";
}

// A sprite of one colour, `width` x `height` pixels.
inline engine::Sprite SolidSprite(int width, int height, SDL_Color color, float pixelsPerUnit = 1.0f) {
    engine::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
    return engine::Sprite::FromSurface(std::move(surface), pixelsPerUnit);
}

// Names a parameterised case after its `name` member.
template <typename Case> std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

constexpr SDL_Color red{255, 0, 0, 255};
constexpr SDL_Color green{0, 255, 0, 255};
constexpr SDL_Color blue{0, 0, 255, 255};
constexpr SDL_Color white{255, 255, 255, 255};
constexpr SDL_Color black{0, 0, 0, 255};

// Publishes a left-button mouse event (motion, press or release) at a point in window pixels, as the
// window's event pump does.
inline void PublishMouse(const engine::EventHub& events, Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = static_cast<Sint32>(x);
        event.motion.y = static_cast<Sint32>(y);
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<Sint32>(x);
        event.button.y = static_cast<Sint32>(y);
    }
    events.Publish(event);
}

} // namespace enginetest
