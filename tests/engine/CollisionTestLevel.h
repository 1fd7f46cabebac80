#pragma once

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "WorldTestSupport.h"

#include <cmath>

// Small levels built in code for the collision tests: boxes, meshes and a ride-like parking box.
class FCollisionTestLevel
{
public:
	// A box actor, centred at Center, with the given collision profile.
	UBoxComponent* AddBox(const FVector& Center, const FVector& HalfExtent,
						  const FRotator& Rotation = FRotator::ZeroRotator, FName Profile = TEXT("BlockAll"))
	{
		AActor* Actor = World->SpawnActor<AActor>(Center, Rotation);
		UBoxComponent* Box = NewObject<UBoxComponent>(Actor, TEXT("Box"));
		Box->InitBoxExtent(HalfExtent);
		Box->SetCollisionProfileName(Profile);
		Actor->SetRootComponent(Box);
		Box->SetWorldLocationAndRotation(Center, Rotation);
		Box->RegisterComponent();
		return Box;
	}

	// A wide slab whose top is at TopZ.
	UBoxComponent* AddFloor(double TopZ = 0.0)
	{
		return AddBox(FVector(0.0, 0.0, TopZ - 50.0), FVector(5000.0, 5000.0, 50.0));
	}

	// As a parked ride stands: a root at the ride's place turned by yaw and pitch, and under it at (9, 0, 53) a
	// box of half extent (80, 23, 46) that blocks pawns only and is on for queries.
	UBoxComponent* AddParkingBox(const FVector& Location, const FRotator& Rotation)
	{
		AActor* Ride = World->SpawnActor<AActor>(Location, Rotation);
		USceneComponent* Root = NewObject<USceneComponent>(Ride, TEXT("AxlePlane"));
		Ride->SetRootComponent(Root);
		UBoxComponent* Box = NewObject<UBoxComponent>(Ride, TEXT("RestingBounds"));
		Box->SetupAttachment(Root);
		Box->SetBoxExtent(FVector(80.0, 23.0, 46.0));
		Box->SetRelativeLocation(FVector(9.0, 0.0, 53.0));
		Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
		Box->SetCollisionObjectType(ECC_WorldDynamic);
		Box->SetCollisionResponseToAllChannels(ECR_Ignore);
		Box->SetCollisionResponseToChannel(ECC_Pawn, ECR_Block);
		Root->RegisterComponent();
		Box->RegisterComponent();
		Ride->SetActorLocationAndRotation(Location, Rotation);
		return Box;
	}

	AStaticMeshActor* AddMesh(UStaticMesh* Mesh, const FVector& Location,
							  const FRotator& Rotation = FRotator::ZeroRotator,
							  const FVector& Scale = FVector::OneVector)
	{
		AStaticMeshActor* Actor =
			World->SpawnActor<AStaticMeshActor>(AStaticMeshActor::StaticClass(), FTransform(Rotation, Location, Scale));
		Actor->GetStaticMeshComponent()->SetStaticMesh(Mesh);
		return Actor;
	}

	// A wedge rising towards +X whose slope has the given normal z, 400 cm long and wide; its top edge stands
	// at x = 400. The slope's corners are kept in double precision so the normal comes out exact.
	static UStaticMesh* MakeRamp(FName Name, double NormalZ, bool bSimpleBox)
	{
		const double Height = 400.0 * std::sqrt(1.0 - NormalZ * NormalZ) / NormalZ;
		const TArray<FVector> Corners = {{0, -200, 0}, {400, -200, 0},		{400, 200, 0},
										 {0, 200, 0},  {400, -200, Height}, {400, 200, Height}};
		// Counter-clockwise seen from outside: bottom, slope, back wall, two sides.
		const TArray<uint32> Indices = {0, 1, 2, 0, 2, 3, 0, 5, 4, 0, 3, 5, 1, 4, 5, 1, 5, 2, 0, 4, 1, 3, 2, 5};
		FStaticMeshRenderData RenderData;
		FStaticMeshCollision Collision;
		for (const FVector& Corner : Corners)
		{
			RenderData.Positions.Add(FVector3f(Corner));
			RenderData.Normals.Add(FVector3f(0.0f, 0.0f, 1.0f));
			Collision.Vertices.Add(Corner);
		}
		RenderData.Indices = Indices;
		Collision.Indices = Indices;
		Collision.bSimpleBox = bSimpleBox;
		UStaticMesh* Mesh = NewObject<UStaticMesh>(nullptr, Name);
		Mesh->SetGeometry(std::move(RenderData), std::move(Collision));
		return Mesh;
	}

	// The queries of the game: complex, tagged, ignoring the given actors.
	static FCollisionQueryParams Params(std::initializer_list<const AActor*> Ignored = {})
	{
		FCollisionQueryParams Out(TEXT("CollisionTest"), true);
		for (const AActor* Actor : Ignored)
		{
			Out.AddIgnoredActor(Actor);
		}
		return Out;
	}

	// A line straight down from Above to Below over (X, Y).
	bool TraceDown(FHitResult& OutHit, double X, double Y, double Above, double Below,
				   ECollisionChannel Channel = ECC_Visibility,
				   const FCollisionQueryParams& QueryParams = FCollisionQueryParams(TEXT("CollisionTest"), true)) const
	{
		return World->LineTraceSingleByChannel(OutHit, FVector(X, Y, Above), FVector(X, Y, Below), Channel,
											   QueryParams);
	}

	// The standing-room test of the game: an upright capsule of radius 31 and half height 87.5.
	bool CapsuleOverlaps(const FVector& Centre, const FCollisionQueryParams& QueryParams = Params()) const
	{
		return World->OverlapBlockingTestByChannel(Centre, FQuat::Identity, ECC_Pawn,
												   FCollisionShape::MakeCapsule(31.0f, 87.5f), QueryParams);
	}

	FTestWorld World;
};
