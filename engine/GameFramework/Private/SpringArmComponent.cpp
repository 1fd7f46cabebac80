/*
 * Keeps a socket at the end of an arm behind the component, where a camera can be attached.
 * UpdateDesiredArmLocation lags the origin, steps back by the arm length, adds the socket offset,
 * pulls the end in when a sphere sweep hits something and stores the result relative to the
 * component. GetSocketTransform converts that stored transform to the space asked for. The lagged
 * origin carries over from one update to the next until registration resets it.
 */
#include "GameFramework/SpringArmComponent.h"

#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"

IMPLEMENT_CLASS(USpringArmComponent, TEXT("/Script/Engine"), TEXT("SpringArmComponent")) {}

const FName USpringArmComponent::SocketName(TEXT("SpringEndpoint"));

USpringArmComponent::USpringArmComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.TickGroup = TG_PostPhysics;
}

void USpringArmComponent::OnRegister()
{
	Super::OnRegister();
	// Without this, an arm registered again elsewhere would glide over from its old place.
	bHasPreviousLocation = false;
	// The camera is at the end from the first frame on, before the arm has ticked.
	UpdateDesiredArmLocation(false, false, 0.0f);
}

void USpringArmComponent::TickComponent(float DeltaTime, ELevelTick TickType,
										FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	UpdateDesiredArmLocation(bDoCollisionTest, bEnableCameraLag, DeltaTime);
}

FTransform USpringArmComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
	if (InSocketName != SocketName)
	{
		return Super::GetSocketTransform(InSocketName, TransformSpace);
	}
	switch (TransformSpace)
	{
		case RTS_World:
			// The left transform is applied first, so the stored offset is taken in the
			// component's space.
			return RelativeSocketTransform * GetComponentTransform();
		case RTS_Actor:
		{
			const AActor* Owner = GetOwner();
			const FTransform World = RelativeSocketTransform * GetComponentTransform();
			return Owner != nullptr && Owner->GetRootComponent() != nullptr
					   ? World.GetRelativeTransform(Owner->GetRootComponent()->GetComponentTransform())
					   : World;
		}
		default:
			return RelativeSocketTransform;
	}
}

void USpringArmComponent::UpdateDesiredArmLocation(bool bDoTrace, bool bDoLocationLag, float DeltaTime)
{
	const FQuat ArmRotation = GetComponentQuat();
	const FVector ArmOrigin = GetComponentLocation() + TargetOffset;

	FVector DesiredLocation = ArmOrigin;
	if (bDoLocationLag && bHasPreviousLocation && DeltaTime > 0.0f)
	{
		// With the origin 100 units ahead, a speed of 10 and a step of 0.02 s, this covers 20
		// units; a maximum distance of 50 then cuts the remaining lag from 80 to 50.
		DesiredLocation = FMath::VInterpTo(PreviousDesiredLocation, ArmOrigin, DeltaTime, CameraLagSpeed);
		if (CameraLagMaxDistance > 0.0f)
		{
			DesiredLocation = ArmOrigin + (DesiredLocation - ArmOrigin).GetClampedToMaxSize(CameraLagMaxDistance);
		}
	}
	// Stored before arm length and offset are added, so only the origin lags and turning the arm
	// takes effect at once.
	PreviousDesiredLocation = DesiredLocation;
	bHasPreviousLocation = true;

	DesiredLocation -= ArmRotation.GetForwardVector() * TargetArmLength;
	DesiredLocation += ArmRotation.RotateVector(SocketOffset);
	UnfixedCameraPosition = DesiredLocation;

	FVector ResultLocation = DesiredLocation;
	bIsCameraFixed = false;
	const UWorld* World = GetWorld();
	if (bDoTrace && TargetArmLength != 0.0f && World != nullptr)
	{
		// Anything between the origin and the end pulls the camera in front of it.
		const FCollisionQueryParams Params(NAME_None, false, GetOwner());
		FHitResult Hit;
		if (World->SweepSingleByChannel(Hit, ArmOrigin, DesiredLocation, FQuat::Identity, ProbeChannel,
										FCollisionShape::MakeSphere(ProbeSize), Params))
		{
			// A hit's Location is the sphere's centre at contact, which keeps the camera ProbeSize
			// off the surface. A sphere that overlaps something from the start has no such point,
			// so the arm collapses to its origin.
			ResultLocation = Hit.bStartPenetrating ? ArmOrigin : Hit.Location;
			bIsCameraFixed = true;
		}
	}

	const FTransform SocketWorld(ArmRotation, ResultLocation);
	RelativeSocketTransform = SocketWorld.GetRelativeTransform(GetComponentTransform());
	for (USceneComponent* Child : GetAttachChildren())
	{
		if (Child != nullptr && Child->GetAttachSocketName() == SocketName)
		{
			// Their world transforms were built from the old socket position and would otherwise
			// stay there.
			Child->UpdateComponentToWorld();
		}
	}
}
