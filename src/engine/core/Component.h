#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class DiContainer;
class Engine;
class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

// A behaviour attached to a scene object. The engine calls its hooks in the documented frame order:
// Awake once when its object is first active, OnEnable/OnDisable as it becomes (in)active, Start once before
// its first Update, then Update/LateUpdate/FixedUpdate every frame, OnDestroy once.
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    Engine& engine() const;

    bool Enabled() const { return enabled; }
    // Enables or disables the behaviour; hooks run only while its object is also active.
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    // Expires when the component's object is destroyed.
    std::weak_ptr<const void> Lifetime() const;

    // Receives what it needs from the container; called once, before the object first becomes active.
    virtual void Inject(DiContainer&) {}
    // Handles a message sent by name to its object; returns whether it knew the method.
    virtual bool OnMessage(const std::string& method, const std::string& argument);

    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    // The app lost (true) or regained (false) the window's focus or the foreground; running components only.
    virtual void OnApplicationPause(bool) {}
    // The app is about to end cleanly, with every object still alive; running components only.
    virtual void OnApplicationQuit() {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions only note that the hook is not overridden, so the frame loop skips it from then on.
    virtual void Update() { unusedHooks |= updateBit; }
    virtual void LateUpdate() { unusedHooks |= lateUpdateBit; }
    virtual void FixedUpdate() { unusedHooks |= fixedUpdateBit; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Update runs while this is on (the default). A component that is often idle turns it off meanwhile:
    // the frame's update pass then passes it over without touching it.
    void SetUpdating(bool value);

private:
    friend class GameObject;
    friend class World;

    static constexpr unsigned char updateBit = 1;
    static constexpr unsigned char lateUpdateBit = 2;
    static constexpr unsigned char fixedUpdateBit = 4;

    GameObject* owner = nullptr;
    std::uint64_t sequence = 0; // place in the order components were added to the world
    unsigned char unusedHooks = 0;
    bool updating = true;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool running = false; // OnEnable ran and OnDisable has not
    bool destroyed = false;
};

} // namespace engine
