/*
 * Wires the context, the three static classes and the engine together, and takes them apart in an
 * order that leaves no delayed action running against a destroyed object.
 */
#include "native/NativeSide.h"

#include "native/AdOverlay.h"

#include "engine/core/Engine.h"

namespace native {

NativeSide& NativeSide::Install(engine::Engine& engine) {
    if (NativeSide* installed = engine.TryService<NativeSide>())
        return *installed;
    return engine.EmplaceService<NativeSide>(engine);
}

NativeSide::NativeSide(engine::Engine& host)
    : engine(host),
      context([&host](const std::string& method,
                      const std::string& payload) { host.SendMessage(receiverObjectName, method, payload); },
              [&host](const AdOverlayCommand& command) {
                  // The command is copied into the task because the native thread does not wait
                  // for it. A hide command applies only to an overlay that Find returns.
                  host.MainThread().Enqueue([&host, command] {
                      if (command.visible)
                          AdOverlay::For(host).Apply(command);
                      else if (AdOverlay* overlay = AdOverlay::Find(host))
                          overlay->Apply(command);
                  });
              }),
      sdk(std::make_shared<NativeSdk>(bridgeClassName, context)),
      consent(std::make_shared<GoogleUMPHelper>(consentClassName, context)),
      player(std::make_shared<GamePlayer>(playerClassName, context.mutex)) {
    // Registered last, when all the members that calls can reach exist.
    engine.Interop().Register(bridgeClassName, sdk);
    engine.Interop().Register(consentClassName, consent);
    engine.Interop().Register(playerClassName, player);
}

NativeSide::~NativeSide() {
    engine.Interop().Unregister(bridgeClassName);
    engine.Interop().Unregister(consentClassName);
    engine.Interop().Unregister(playerClassName);
    // Must run before the members are destroyed: the classes go before the context that owns the
    // thread, and pending actions still point to them.
    context.Stop();
}

} // namespace native
