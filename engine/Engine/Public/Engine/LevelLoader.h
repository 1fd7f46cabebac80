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
	static bool LoadLevel(UWorld& World, const FString& FilePath, FString& OutError);
};
