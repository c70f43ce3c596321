/*
 * Builds a small world in which tests can open and close popups and step time by hand. The
 * constructor wires the container, resolves the popup registry and records each announced popup in
 * `opened` or `closed`, so a test can read back which popups were announced and in what order. A
 * test adds its popups with AddPopup, runs one frame with StartPopups, may drop what starting
 * announced with ClearAnnouncements, and then moves the animations on with RunFor.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injection.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "game/managers/AudioSourceSetting.h"
#include "game/managers/MData.h"
#include "game/managers/MPopup.h"
#include "game/managers/MSound.h"
#include "game/managers/SoundSettings.h"
#include "game/ui/popups/Popup.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

// A headless engine with the popup registry (and the sound service popups receive, silent: it has no audio
// sources) in a container and a canvas of the reference size, 1080 x 1920. Popups are stretched over the
// canvas, each with a 600 x 800 body laid out at (0, 50) and a backdrop.
class PopupScene : public testing::Test {
protected:
    static constexpr float frame = 0.01f; // seconds

    PopupScene() {
        container.BindInstance(audioSources);
        container.BindInstance(soundSettings);
        container.BindInstance(engine.world().CreateObject("Data").AddComponent<game::MData>(*store));
        container.BindSingle<game::MSound>();
        container.BindSingle<game::MPopup>();
        container.Build();
        popups = &container.Resolve<game::MPopup>();
        // Subscribed before a test can add a popup, so that what a popup announces while starting
        // is recorded as well.
        popups->OpenCommand.Subscribe([this](game::Popup* popup) { opened.push_back(popup); }).AddTo(bag);
        popups->CloseCommand.Subscribe([this](game::Popup* popup) { closed.push_back(popup); }).AddTo(bag);
        engine::GameObject& root = engine.world().CreateObject("Canvas", nullptr, true);
        root.AddComponent<engine::Canvas>().FitReferenceArea();
        canvas = &root.transform();
    }

    // Adds a popup, set up by `setUp` before it is injected and activated; it starts at the next frame.
    template <typename T = game::Popup>
    T& AddPopup(const std::string& name, const std::type_identity_t<std::function<void(T&)>>& setUp = {}) {
        // `std::type_identity_t` keeps T from being deduced from `setUp`, so a plain lambda
        // converts to the std::function and T stays game::Popup unless the caller names another
        // type.
        engine::World& world = engine.world();
        engine::GameObject& object = world.CreateObject(name, canvas, true);
        object.SetActive(false);
        static_cast<engine::RectTransform&>(object.transform()).Stretch();
        engine::GameObject& backdrop = world.CreateObject(name + "/background", &object.transform(), true);
        engine::GameObject& panel = world.CreateObject(name + "/body", &object.transform(), true);
        auto& panelRect = static_cast<engine::RectTransform&>(panel.transform());
        panelRect.SetSizeDelta({600.0f, 800.0f});
        panelRect.SetAnchoredPosition({0.0f, 50.0f});
        T& popup = object.AddComponent<T>();
        popup.body = &panel.transform();
        popup.background = &backdrop.transform();
        if (setUp)
            setUp(popup);
        engine::InjectGameObject(container, object);
        object.SetActive(true);
        return popup;
    }

    static engine::RectTransform& Body(const game::Popup& popup) {
        // The cast is unchecked: it holds because AddPopup creates the body with a RectTransform.
        return static_cast<engine::RectTransform&>(*popup.body.Get());
    }
    static bool BodyShown(const game::Popup& popup) { return popup.body.Get()->gameObject().ActiveSelf(); }
    static bool BackdropShown(const game::Popup& popup) {
        return popup.background.Get()->gameObject().ActiveSelf();
    }
    static float BodyScale(const game::Popup& popup) { return Body(popup).LocalScale().x; }

    // Rounds to whole frames, since the float quotient may fall just below the integer: 0.1 s
    // gives 10 frames of 0.01 s, where a plain cast could give 9.
    void RunFor(float seconds) { engine.RunFrames(static_cast<int>(std::lround(seconds / frame)), frame); }
    void StartPopups() { engine.RunFrames(1, frame); }
    void ClearAnnouncements() {
        opened.clear();
        closed.clear();
    }

    std::vector<game::Popup*> opened;
    std::vector<game::Popup*> closed;
    engine::DisposableBag bag;
    TempFolder folder;
    // Members are destroyed in reverse order, so the store closes before its folder goes, and the
    // engine, whose MData was handed the store, goes before the store.
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::Open(folder / "prefs.sqlite");
    game::AudioSourceSetting audioSources;
    game::SoundSettings soundSettings;
    engine::Engine engine;
    engine::DiContainer container;
    game::MPopup* popups = nullptr;
    engine::Transform* canvas = nullptr;
};
