#pragma once

class UPrimitiveComponent;

// What the world's collision queries run against. The world makes none itself: the query code builds its scene
// on the first query (UWorld::SetCollisionScene) from the registered primitive components, and from then on
// the components report every change here, so a query always sees the state of the moment.
class ICollisionScene
{
public:
	virtual ~ICollisionScene() = default;

	// Registered with collision enabled or not; the scene decides what to keep.
	virtual void AddPrimitive(UPrimitiveComponent* Component) = 0;
	virtual void RemovePrimitive(UPrimitiveComponent* Component) = 0;
	// The component's world transform changed.
	virtual void UpdatePrimitiveTransform(UPrimitiveComponent* Component) = 0;
	// Collision settings, shape or mesh changed.
	virtual void UpdatePrimitiveCollision(UPrimitiveComponent* Component) = 0;
};
