#pragma once

#include "engine/core/MainThreadQueue.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/interop/StaticCalls.h"
#include "engine/routine/Scheduler.h"
#include "engine/time/DeviceClock.h"
#include "engine/tween/TweenSystem.h"

#include <any>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// The points of a frame where systems hook in, in the order a frame runs them.
enum class FramePhase {
    Input,      // before anything else: input events of this frame
    FixedStep,  // once per fixed step, after the components' FixedUpdate: physics and its callbacks
    Update,     // after the components' Update: routines, task continuations, tweens, delayed calls
    LateUpdate, // after the components' LateUpdate and the main-thread action queue
    Render,     // drawing
    EndOfFrame, // end-of-frame waits, just before destruction
    FrameEnd,   // after destruction, the last step of a frame: what the frame changed is committed
};
inline constexpr std::size_t framePhaseCount = static_cast<std::size_t>(FramePhase::FrameEnd) + 1;

// The frame loop and the owner of the world, the clock, the scenes and every engine service.
class Engine {
public:
    explicit Engine(std::uint32_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    World& world() { return objects; }
    SceneManager& Scenes() { return scenes; }
    TweenSystem& Tweens() { return tweens; }
    Scheduler& Routines() { return scheduler; }
    // The device's wall clock (local date-time); tests set and move it.
    DeviceClock& Clock() { return deviceClock; }
    Random& random() { return randomSource; }
    PrefabRegistry& Prefabs() { return prefabs; }
    // Actions from any thread, run on the main thread once a frame after LateUpdate, in order.
    MainThreadQueue& MainThread() { return mainThread; }
    // The static-call layer through which native-side classes are reached by name.
    StaticCalls& Interop() { return interop; }
    // From any thread: delivers `method` with `argument` on the main thread to the first component of the
    // active object named `objectName` that handles it. A missing object or method is logged.
    void SendMessage(std::string objectName, std::string method, std::string argument);
    const Time& time() const { return clock; }
    // Scaled seconds the frame has run past its last fixed step.
    double SinceFixedStep() const { return fixedAccumulator; }
    void SetTimeScale(float scale) { clock.timeScale = scale < 0.0f ? 0.0f : scale; }
    void SetTargetFrameRate(int framesPerSecond) { clock.targetFrameRate = framesPerSecond; }

    // Runs one frame of `deltaSeconds` real time (unscaled).
    void Step(float deltaSeconds);
    // Runs `frames` frames of `deltaSeconds` each; the headless driver.
    void RunFrames(int frames, float deltaSeconds = 1.0f / 60.0f);
    void RequestQuit() { quitRequested = true; }
    // The platform's focus or background change, passed to every running component.
    void NotifyApplicationPause(bool paused) { objects.BroadcastApplicationPause(paused); }
    bool QuitRequested() const { return quitRequested; }

    // Adds a handler to a phase; handlers of a phase run in the order they were added.
    void AddPhaseHandler(FramePhase phase, std::function<void()> handler);

    // Engine services, one per type, owned by the engine and destroyed after the world.
    template <typename T, typename... Args> T& EmplaceService(Args&&... args) {
        auto service = std::make_shared<T>(std::forward<Args>(args)...);
        T& result = *service;
        services[std::type_index(typeid(T))] = service;
        serviceOrder.push_back(service);
        return result;
    }
    template <typename T> T* TryService() const {
        auto it = services.find(std::type_index(typeid(T)));
        return it == services.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <typename T> T& Service() const {
        T* service = TryService<T>();
        if (!service)
            MissingService(typeid(T).name());
        return *service;
    }

    // Longest scaled frame the simulation takes; a longer real frame is cut to this.
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

private:
    [[noreturn]] static void MissingService(const char* typeName);
    void RunPhase(FramePhase phase);

    Time clock;
    double fixedAccumulator = 0.0;
    bool quitRequested = false;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services;
    std::vector<std::shared_ptr<void>> serviceOrder;
    std::array<std::vector<std::function<void()>>, framePhaseCount> phases;
    void DeliverMessage(const std::string& objectName, const std::string& method,
                        const std::string& argument);

    DeviceClock deviceClock;
    PrefabRegistry prefabs;
    MainThreadQueue mainThread;
    StaticCalls interop;
    Random randomSource;
    // Declared before the world: objects destroyed at teardown may still kill their tweens and routines.
    TweenSystem tweens;
    Scheduler scheduler;
    World objects{*this};
    SceneManager scenes{*this};
};

} // namespace engine
