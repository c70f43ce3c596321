/*
 * Runs the frame loop and, at the end, takes the engine apart in dependency order. Step sets the
 * clock first, then alternates world passes with the handlers registered for each phase. Messages
 * sent by object name wait in the main-thread queue and are delivered when Step drains it.
 */
#include "engine/core/Engine.h"

#include "engine/core/Error.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

Engine::Engine(std::uint32_t seed) : randomSource(seed) {}

Engine::~Engine() {
    objects.BroadcastApplicationQuit();
    // Objects go first: their OnDestroy may still use services.
    for (GameObject* root : std::vector<GameObject*>(objects.Roots()))
        objects.DestroyImmediate(*root);
    // Handlers may own shared pointers to services; dropping them first leaves the loop below to
    // decide when each service dies.
    for (auto& handlers : phases)
        handlers.clear();
    // Services die newest first, so one can still use those added before it. The map holds a
    // second reference, which has to go before the reset can run the destructor.
    while (!serviceOrder.empty()) {
        std::shared_ptr<void> last = std::move(serviceOrder.back());
        serviceOrder.pop_back();
        for (auto it = services.begin(); it != services.end(); ++it)
            if (it->second == last) {
                services.erase(it);
                break;
            }
        last.reset();
    }
}

void Engine::MissingService(const char* typeName) {
    throw Error(std::string("Engine: no service of type ") + typeName +
                " was added; add it with EmplaceService before the first use");
}

void Engine::AddPhaseHandler(FramePhase phase, std::function<void()> handler) {
    phases[static_cast<std::size_t>(phase)].push_back(std::move(handler));
}

void Engine::RunPhase(FramePhase phase) {
    // By index: a handler may add handlers, which run in this pass.
    const auto& handlers = phases[static_cast<std::size_t>(phase)];
    for (size_t i = 0; i < handlers.size(); ++i)
        handlers[i]();
}

void Engine::Step(float deltaSeconds) {
    deltaSeconds = std::max(deltaSeconds, 0.0f);
    clock.unscaledDeltaTime = deltaSeconds;
    clock.unscaledTime += deltaSeconds;
    // Cut first, then scaled: a 1 s frame at timeScale 0.5 advances `time` by about 0.167 s, while
    // unscaledTime gains the full second.
    clock.deltaTime = std::min(deltaSeconds, maximumDeltaTime) * clock.timeScale;
    clock.time += clock.deltaTime;

    objects.RunPendingStarts();
    RunPhase(FramePhase::Input);

    // The remainder carries over: with fixedDeltaTime at 0.02, 0.01 left over plus a 0.035 frame
    // runs two steps and keeps 0.005.
    fixedAccumulator += clock.deltaTime;
    while (fixedAccumulator >= clock.fixedDeltaTime) {
        fixedAccumulator -= clock.fixedDeltaTime;
        objects.RunPendingStarts();
        objects.RunFixedUpdate();
        RunPhase(FramePhase::FixedStep);
    }

    objects.RunPendingStarts();
    objects.RunUpdate();
    scheduler.Update(clock);
    tweens.Update(clock);
    RunPhase(FramePhase::Update);
    scenes.Advance();
    objects.RunLateUpdate();
    mainThread.Drain();
    RunPhase(FramePhase::LateUpdate);
    // What was made or loaded during the frame starts before it is first drawn.
    objects.RunPendingStarts();
    RunPhase(FramePhase::Render);
    scheduler.EndOfFrame();
    RunPhase(FramePhase::EndOfFrame);
    // Objects queued for destruction last through Render and EndOfFrame; FrameEnd handlers run
    // once they are gone.
    objects.FlushDestroyQueue();
    RunPhase(FramePhase::FrameEnd);
    ++clock.frameCount;
}

void Engine::RunFrames(int frames, float deltaSeconds) {
    // A quit requested during a frame lets that frame finish; one requested earlier means no frame
    // runs.
    for (int i = 0; i < frames && !quitRequested; ++i)
        Step(deltaSeconds);
}

} // namespace engine

namespace engine {

void Engine::SendMessage(std::string objectName, std::string method, std::string argument) {
    mainThread.Enqueue([this, objectName = std::move(objectName), method = std::move(method),
                        argument = std::move(argument)] { DeliverMessage(objectName, method, argument); });
}

void Engine::DeliverMessage(const std::string& objectName, const std::string& method,
                            const std::string& argument) {
    // The name is looked up at delivery, so an object created after the send can still receive the
    // message.
    GameObject* target = objects.Find(objectName);
    if (!target) {
        Log::Warning("[Engine]: message \"{}\" for \"{}\" dropped: no active object has that name", method,
                     objectName);
        return;
    }
    for (const auto& component : target->Components())
        if (component->IsActiveAndEnabled() && component->OnMessage(method, argument))
            return;
    Log::Warning("[Engine]: message \"{}\" for \"{}\" dropped: no component handles it", method, objectName);
}

} // namespace engine
