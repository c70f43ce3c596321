#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

// Owning handles for SDL objects; each frees its object with the matching SDL call.
struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;

// Keeps SDL subsystems initialised while it lives (SDL counts the holders of each subsystem).
class SdlLibrary {
public:
    SdlLibrary() = default;
    // Initialises `flags` (SDL_INIT_*); `Ready()` tells whether that worked, `SDL_GetError` why not.
    explicit SdlLibrary(Uint32 flags) : subsystems(SDL_InitSubSystem(flags) == 0 ? flags : 0) {}
    ~SdlLibrary() {
        if (subsystems)
            SDL_QuitSubSystem(subsystems);
        if (subsystems && SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
            SDL_Quit();
    }
    SdlLibrary(SdlLibrary&& other) noexcept : subsystems(other.subsystems) { other.subsystems = 0; }
    SdlLibrary& operator=(SdlLibrary&& other) noexcept {
        std::swap(subsystems, other.subsystems);
        return *this;
    }

    bool Ready() const { return subsystems != 0; }

private:
    Uint32 subsystems = 0;
};

} // namespace engine
