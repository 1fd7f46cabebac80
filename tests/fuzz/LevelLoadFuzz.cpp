#include "CollisionShape.h"
#include "Engine/HitResult.h"
#include "Engine/LevelLoader.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/PlayerStart.h"
#include "Misc/Paths.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

// Any level file must load or fail with a reason, never crash, hang or leak; a loaded level must then stand the
// collision queries that a walking player makes through it. Its meshes are the generated campus meshes of the
// build (TAVRINE_FUZZ_PROJECT_DIR), so that the actors collide.
extern "C" int LLVMFuzzerTestOneInput(const uint8* Data, size_t Size)
{
	static const FString File = []
	{
		FPaths::SetProjectDir(TEXT(TAVRINE_FUZZ_PROJECT_DIR));
		return FString::Printf(TEXT("/tmp/TavrineLevelFuzz_%d.json"), static_cast<int32>(getpid()));
	}();
	std::ofstream(File.ToUtf8(), std::ios::binary)
		.write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
	UWorld* World = UWorld::CreateWorld(TEXT("LevelFuzzWorld"));
	FString Error;
	if (FLevelLoader::LoadLevel(*World, File, Error))
	{
		FVector Start = FVector::ZeroVector;
		for (TActorIterator<APlayerStart> It(World); It; ++It)
		{
			Start = It->GetActorLocation();
		}
		FHitResult Hit;
		const FCollisionShape Capsule = FCollisionShape::MakeCapsule(34.0f, 90.0f);
		World->SweepSingleByChannel(Hit, Start + FVector(0.0, 0.0, 500.0), Start - FVector(0.0, 0.0, 500.0),
									FQuat::Identity, ECC_Pawn, Capsule);
		World->SweepSingleByChannel(Hit, Start, Start + FVector(3000.0, 2000.0, 0.0), FQuat::Identity, ECC_Pawn,
									Capsule);
		World->LineTraceSingleByChannel(Hit, Start + FVector(0.0, 0.0, 10000.0), Start - FVector(0.0, 0.0, 10000.0),
										ECC_Visibility);
	}
	else if (Error.IsEmpty())
	{
		std::abort();
	}
	World->DestroyWorld();
	CollectGarbage();
	return 0;
}
