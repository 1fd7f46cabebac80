/*
 * Answers line, sweep and overlap queries by handing them to the collision scene found for this
 * world. Each call looks the scene up again and returns false when there is none, so that case
 * looks the same as a miss. The single and test forms share one scene call and differ only in
 * whether they ask for hit details.
 */
#include "Collision/PrimitiveCollisionScene.h"
#include "Engine/World.h"

bool UWorld::LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End,
									  ECollisionChannel TraceChannel, const FCollisionQueryParams& Params,
									  const FCollisionResponseParams& ResponseParam) const
{
	FPrimitiveCollisionScene* Scene = FPrimitiveCollisionScene::Get(*this);
	// Without a scene the && stops before LineTrace, so OutHit keeps what the caller had in it.
	return Scene != nullptr && Scene->LineTrace(&OutHit, Start, End, TraceChannel, Params, ResponseParam);
}

bool UWorld::LineTestByChannel(const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
							   const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	FPrimitiveCollisionScene* Scene = FPrimitiveCollisionScene::Get(*this);
	// The null hit pointer asks only for a yes or no; the other arguments match the single form.
	return Scene != nullptr && Scene->LineTrace(nullptr, Start, End, TraceChannel, Params, ResponseParam);
}

bool UWorld::SweepSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot,
								  ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
								  const FCollisionQueryParams& Params,
								  const FCollisionResponseParams& ResponseParam) const
{
	FPrimitiveCollisionScene* Scene = FPrimitiveCollisionScene::Get(*this);
	// Rot is one orientation for the whole path from Start to End.
	return Scene != nullptr &&
		   Scene->Sweep(&OutHit, Start, End, Rot, TraceChannel, CollisionShape, Params, ResponseParam);
}

bool UWorld::SweepTestByChannel(const FVector& Start, const FVector& End, const FQuat& Rot,
								ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
								const FCollisionQueryParams& Params,
								const FCollisionResponseParams& ResponseParam) const
{
	FPrimitiveCollisionScene* Scene = FPrimitiveCollisionScene::Get(*this);
	return Scene != nullptr &&
		   Scene->Sweep(nullptr, Start, End, Rot, TraceChannel, CollisionShape, Params, ResponseParam);
}

bool UWorld::OverlapBlockingTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel,
										  const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params,
										  const FCollisionResponseParams& ResponseParam) const
{
	FPrimitiveCollisionScene* Scene = FPrimitiveCollisionScene::Get(*this);
	// Takes one position instead of a path, and has no hit to fill in.
	return Scene != nullptr && Scene->OverlapBlocking(Pos, Rot, TraceChannel, CollisionShape, Params, ResponseParam);
}
