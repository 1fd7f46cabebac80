#include "student/CampusStudent.h"

#include "Camera/CameraComponent.h"
#include "Components/StaticMeshComponent.h"
#include "GameFramework/SpringArmComponent.h"
#include "campus/CampusPlaces.h"

void ACampusStudent::UpdateCamera(float DeltaTime)
{
	// The ride factor grows with the ride's speed and is full at 1600 cm/s.
	const float RideFactor = Riding ? FMath::Min(FMath::Abs(RideSpeed) * 0.000625f, 1.0f) : 0.0f;
	const TArray<FCampusPlace>& Places = GetCampusPlaces();
	const FCampusPlace& ViewPlace = Places[Places.IsValidIndex(CurrentPlace) ? CurrentPlace : 0];

	float TargetLength = 0.0f;
	float TargetFov = 0.0f;
	if (bPlaceView)
	{
		TargetLength = ViewPlace.ArmLength;
		TargetFov = 81.0f;
	}
	else if (bFirstPerson)
	{
		TargetFov = 80.0f;
	}
	else
	{
		TargetLength = ArmLength + (Riding ? 64.0f : 0.0f) + 59.0f * RideFactor;
		if (Riding)
		{
			TargetFov = 75.0f + 8.0f * RideFactor;
		}
		else
		{
			// Widens a little from a walk up to a sprint.
			const float Speed = static_cast<float>(GetVelocity().Size2D());
			TargetFov = 70.0f + FMath::Max(FMath::Min((Speed - 420.0f) * 0.009302326f, 4.0f), 0.0f);
		}
	}

	if (bFirstPerson)
	{
		Arm->TargetArmLength = 0.0f;
		const FVector Forward = GetRootComponent()->GetForwardVector();
		Arm->TargetOffset = Forward * (Riding ? 30.0 : 18.0) + FVector(0.0, 0.0, Riding ? 59.0 : 61.0);
	}
	else
	{
		// A long arm, as in the wide place views, comes back in more slowly.
		const float Rate = Arm->TargetArmLength > 860.0f ? 5.0f : 12.0f;
		Arm->TargetArmLength = FMath::FInterpTo(Arm->TargetArmLength, TargetLength, DeltaTime, Rate);
		const double Height = Riding ? 48.0 : (bPlaceView ? ViewPlace.Height : 39.0);
		Arm->TargetOffset = FMath::VInterpTo(Arm->TargetOffset, FVector(0.0, 0.0, Height), DeltaTime, 8.0f);
	}
	Eye->SetFieldOfView(FMath::FInterpTo(Eye->FieldOfView, TargetFov, DeltaTime, 8.0f));
	// The arm's rotation is absolute: only the view angles turn the camera, never the capsule.
	Arm->SetWorldRotation(FRotator(ViewPitch, ViewYaw, 0.0), false, nullptr, ETeleportType::None);

	// A camera pushed into the student by a wall would look out through the head and body.
	const FVector HeadPoint = GetActorLocation() + FVector(0.0, 0.0, 47.0);
	const bool bClose = !bFirstPerson && FVector::DistSquared(Eye->GetComponentLocation(), HeadPoint) < 3481.0;
	if (!Parts.IsEmpty())
	{
		Parts[1]->SetVisibility(!bFirstPerson && !bClose, true);
		Parts[0]->SetVisibility(!bClose, false);
	}
}
