/*
 * Keeps each component's running state in step with its own enabled flag and with the active flags
 * of its object and all ancestors. Changes to an active flag or a parent compare the effective
 * state before and after, and only a real difference travels down the subtree. Both that walk and
 * single-component changes end in ActivateComponent or DeactivateComponent, which call the hooks
 * and tell the world.
 */
#include "engine/core/GameObject.h"

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"

namespace engine {

// The int behind `alive` carries no data; Lifetime hands out weak pointers to it, and only their
// expiry matters.
GameObject::GameObject(World& world, std::string objectName, bool rectTransform)
    : owner(&world), name(std::move(objectName)), alive(std::make_shared<int>(0)) {
    if (rectTransform)
        ownedTransform = std::make_unique<RectTransform>(*this);
    else
        ownedTransform = std::make_unique<Transform>(*this);
}

GameObject::~GameObject() = default;

Engine& GameObject::engine() const {
    return owner->engine();
}

void GameObject::SetName(std::string value) {
    name = std::move(value);
    owner->OnHierarchyChanged();
}

bool GameObject::ActiveInHierarchy() const {
    if (!activeSelf || destroyed)
        return false;
    Transform* parent = ownedTransform->Parent();
    return parent == nullptr || parent->gameObject().ActiveInHierarchy();
}

void GameObject::SetActive(bool value) {
    if (value == activeSelf)
        return;
    // Has to be read before the flag changes. Under an inactive parent both readings are false, so
    // the flag is stored and no hook runs.
    bool wasActive = ActiveInHierarchy();
    activeSelf = value;
    owner->OnHierarchyChanged();
    if (ActiveInHierarchy() != wasActive)
        PropagateActivation(!wasActive);
}

// The caller passes the state from before the move, because the new parent already counts in
// ActiveInHierarchy here.
void GameObject::OnParentChanged(bool wasActiveInHierarchy) {
    owner->OnParentChanged(*this);
    if (ActiveInHierarchy() != wasActiveInHierarchy)
        PropagateActivation(!wasActiveInHierarchy);
}

void GameObject::PropagateActivation(bool active) {
    auto keepAlive = alive;
    // Hooks may add components or children, or deactivate this object again: re-check as we go.
    for (size_t i = 0; i < components.size(); ++i) {
        // If a hook flipped the state back, the nested call has already done its own propagation;
        // going on would undo it.
        if (destroyed || ActiveInHierarchy() != active)
            return;
        if (active)
            ActivateComponent(*components[i]);
        else
            DeactivateComponent(*components[i]);
    }
    auto children = ownedTransform->Children();
    for (Transform* child : children) {
        GameObject& object = child->gameObject();
        // A child whose own flag is off was inactive before and stays so; one that a hook moved
        // elsewhere no longer follows this object.
        if (object.activeSelf && !object.destroyed && object.ownedTransform->Parent() == ownedTransform.get())
            object.PropagateActivation(active);
    }
}

void GameObject::ActivateComponent(Component& component) {
    if (component.destroyed)
        return;
    // Awake runs even for a disabled component. The flag is set first so that a nested activation
    // from inside Awake does not call it again.
    if (!component.awoken) {
        component.awoken = true;
        component.Awake();
    }
    // Checked after Awake, which may have disabled the component or deactivated the object.
    if (component.enabled && !component.running && ActiveInHierarchy()) {
        component.running = true;
        owner->OnHierarchyChanged();
        component.OnEnable();
        if (!component.started)
            owner->QueueStart(component);
    }
}

void GameObject::DeactivateComponent(Component& component) {
    // OnDisable is paired with OnEnable: a component that never ran gets neither.
    if (!component.running)
        return;
    component.running = false;
    owner->OnHierarchyChanged();
    component.OnDisable();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.owner = this;
    components.push_back(std::move(component));
    owner->Register(added);
    owner->OnHierarchyChanged();
    if (ActiveInHierarchy())
        ActivateComponent(added);
}

// False means `visit` asked to stop, and it unwinds the whole recursion. A skipped inactive
// subtree returns true so that its siblings are still visited.
bool GameObject::VisitSubtree(bool includeInactive,
                              const std::function<bool(const GameObject&)>& visit) const {
    if (!includeInactive && !ActiveInHierarchy())
        return true;
    if (!visit(*this))
        return false;
    for (Transform* child : ownedTransform->Children())
        if (!child->gameObject().VisitSubtree(includeInactive, visit))
            return false;
    return true;
}

GameObject* GameObject::FindChild(std::string_view path) const {
    Transform* found = ownedTransform->Find(path);
    return found ? &found->gameObject() : nullptr;
}

void GameObject::OnSiblingsReordered() {
    owner->OnHierarchyChanged();
}

int GameObject::RootIndex() const {
    return owner->RootIndex(*this);
}
void GameObject::SetRootIndex(int index) {
    owner->SetRootIndex(*this, index);
}

Transform& Component::transform() const {
    return owner->transform();
}
Engine& Component::engine() const {
    return owner->engine();
}
std::weak_ptr<const void> Component::Lifetime() const {
    return owner->Lifetime();
}
bool Component::IsActiveAndEnabled() const {
    // Already true inside OnEnable and already false inside OnDisable, since the flag changes
    // before either hook.
    return running;
}

void Component::SetEnabled(bool value) {
    if (value == enabled)
        return;
    enabled = value;
    // Under an inactive object only the flag is kept; ActivateComponent reads it when the object
    // becomes active.
    if (!owner->ActiveInHierarchy())
        return;
    if (value)
        owner->ActivateComponent(*this);
    else
        owner->DeactivateComponent(*this);
}

void Component::SetUpdating(bool value) {
    if (value == updating)
        return;
    updating = value;
    owner->world().OnUpdatingChanged(*this);
}

bool Component::OnMessage(const std::string&, const std::string&) {
    return false;
}

} // namespace engine
