#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"


namespace engine {

class Graphic;
class RectTransform;
class Renderer;

// Marks the root of a UI tree. Its graphics are drawn in hierarchy order at the canvas's sorting position;
// canvases are ordered by (sortingLayer, sortingOrder), then by hierarchy order.
class Canvas : public Component {
public:
    static constexpr float referenceScale = 1.0f / 33.33f; // world units per canvas pixel of a root canvas

    int sortingLayer = 0;
    int sortingOrder = 0;

    RectTransform& rectTransform() const;
    // Makes this object's rectangle the reference area (1080 x 1920 canvas pixels) centred on the world
    // origin at `referenceScale`.
    void FitReferenceArea();
};

// A drawable UI element: a rectangle with a colour. Subclasses (images, text labels) draw into the rectangle.
class Graphic : public Component {
public:
    Color color = Color::White();
    // Whether pointer events can hit this element.
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    // The nearest canvas up the hierarchy, or nullptr.
    Canvas* FindCanvas() const;
    // Draws the element into its rectangle; the renderer calls it in the canvas's draw order.
    virtual void Draw(Renderer&) {}
    // Whether what it draws covers the whole viewport with opaque pixels (nothing below it shows).
    virtual bool HidesTheViewport(const Renderer&) const { return false; }
};

} // namespace engine
