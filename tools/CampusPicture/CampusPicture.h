// The pictures the README and docs/ show, rendered by the engine from the generated campus.
#pragma once

#include "CoreMinimal.h"

struct FSceneDescription;

namespace CampusPicture
{
	// Says why on stderr; the tool's exit status.
	int32 Fail(const FString& Message);

	// Draws the scene offscreen at Size, in a window of its own, and writes it as PNG; the tool's exit status.
	int32 WritePicture(const FSceneDescription& Scene, FIntPoint Size, const FString& OutPath);

	// The whole campus from straight above, north at the top, over the guide map's square.
	int32 RenderTopView(const FString& OutPath, int32 Size);

	// The game's own frame shortly after arriving at Place, interface included, with the help panel open if asked.
	// ProjectDir, when not empty, is the build folder whose Config/ and Content/ are played instead of the tool's.
	int32 RenderArrivalView(const FString& OutPath, int32 Place, const FString& ProjectDir, bool bHelpOpen);

	enum class EView
	{
		Side, // from the left
		Back,
		Front,
		Top,
	};

	enum class ESubject
	{
		Student, // the student standing at place 0, head and shoulders
		Ride,	 // place 0's e-scooter, the student walking across close behind its tail
	};

	// A close, nearly flat view of the posed models in the running game, from far off through a narrow lens.
	int32 RenderModelView(const FString& OutPath, ESubject Subject, EView View);
} // namespace CampusPicture
