#pragma once

#include "CoreMinimal.h"

class UWorld;

// Level files are JSON (see FLevelLoader::LoadLevel). The map "/Game/Maps/Campus" is the file
// <Content>/Maps/Campus.json.
struct FLevelLoader
{
	// The file of a "/Game/..." map path, or empty for a path outside /Game.
	static FString MapPathToFile(const FString& MapPath, const FString& ContentDir);

	// Spawns the level into the world: one AStaticMeshActor per entry of "Actors", in file order, with its
	// mesh (LoadObject; a missing mesh leaves the actor without one), transform, collision profile and shadow
	// flag; an APlayerStart at "PlayerStart"; the sun. A missing file or broken content spawns nothing and
	// returns false with the reason in OutError.
	//
	// { "Name": "...", "PlayerStart": {"Location": [x, y, z], "Rotation": [p, y, r]},
	//   "Sun": {"Rotation": [p, y, r], "Intensity": 1},
	//   "Actors": [ {"Class": "StaticMeshActor", "Name": "...", "Mesh": "/Game/...", "Location": [..],
	//                "Rotation": [..], "Scale": [..], "Collision": "BlockAll" | "NoCollision", "CastShadow": true} ] }
	//
	// Locations (of the actors and the player start) lie within 1e7 cm (100 km) of the origin on each axis and scale
	// factors are at most 1e5 in size, so that no actor grows beyond what the collision world can take; rotations
	// may be any number.
	static bool LoadLevel(UWorld& World, const FString& FilePath, FString& OutError);
};
