#pragma once

#include "engine/core/Component.h"

namespace engine {

class Physics2D;
class PhysicsBody;

// Base of the components that make up an object's body in the simulation (rigidbody, colliders): joins the
// engine's Physics2D service on first enable, and puts the body in or out of the simulation as the component
// is enabled and disabled.
class PhysicsComponent : public Component {
protected:
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

    Physics2D* physics = nullptr; // set while registered
    PhysicsBody* body = nullptr;  // the record of the component's object; set while registered

private:
    friend class Physics2D;
    // Adds this component to `target`, the record of its object, or takes it out.
    virtual void JoinBody(PhysicsBody& target) = 0;
    virtual void LeaveBody(PhysicsBody& target) = 0;
};

} // namespace engine
