#pragma once

#include "Render/SceneView.h"

class APlayerController;
class UWorld;

// The world as the player sees it: every registered static mesh component with a mesh, from the view target's
// camera, under the level's sun. Without a controller the world's first player controller is used; without a
// camera the view target's own location and rotation. OutScene's storage is reused from frame to frame.
void CollectScene(const UWorld& World, const APlayerController* ViewController, FSceneDescription& OutScene);
