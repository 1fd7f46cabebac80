#include "student/CampusStudent.h"

#include "Components/StaticMeshComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "campus/CampusMapPages.h"

void ACampusStudent::UpdateMovement(const FCampusInput& Input, float DeltaTime)
{
	// A jump to a place is the whole of this frame's movement.
	if (Input.bReturnPressed || Input.PlaceKey >= 0)
	{
		const int32 Target = Input.PlaceKey >= 0 ? MapKeyToPlace(bMapOpen && bMapPage2, Input.PlaceKey) : CurrentPlace;
		TeleportToPlace(Target, Input.bReturnPressed);
		return;
	}

	const float MouseMotion = FMath::Abs(Input.MouseX) + FMath::Abs(Input.MouseY);
	// Any deliberate input ends the arrival view, even with a panel open.
	if (Input.bViewPressed || Input.bUsePressed || Input.bJumpPressed || FMath::Abs(Input.Zoom) > 1e-8f ||
		FMath::Abs(Input.MoveForward) + FMath::Abs(Input.MoveRight) > 0.02f || MouseMotion > 0.1f)
	{
		bPlaceView = false;
	}

	// Each toggle sees what the ones before it left, so the map and the help panel are never open together.
	UCharacterMovementComponent* Movement = GetCharacterMovement();
	if (Input.bHidePressed)
	{
		bUiHidden = !bUiHidden;
		bMapOpen = false;
		bHelpOpen = false;
	}
	if (Input.bMapPressed)
	{
		bMapOpen = !bMapOpen;
		bUiHidden = false;
		bHelpOpen = false;
		bMapPage2 = false;
	}
	if (Input.bTabPressed)
	{
		if (bMapOpen)
		{
			bMapPage2 = !bMapPage2;
		}
		else
		{
			bHelpOpen = !bHelpOpen;
			bUiHidden = false;
		}
	}
	if (Input.bViewPressed)
	{
		const bool bWasFirstPerson = bFirstPerson;
		bFirstPerson = !bFirstPerson;
		if (bFirstPerson)
		{
			ViewPitch = -4.0f;
		}
		// The eyes hang under the head and go with it.
		if (Parts.IsValidIndex(1))
		{
			Parts[1]->SetVisibility(bWasFirstPerson, true);
		}
		Movement->bOrientRotationToMovement = !bFirstPerson && !Riding;
	}
	if (Input.bUsePressed && !bMapOpen && !bHelpOpen)
	{
		ToggleRide();
	}

	const bool bPanelOpen = bMapOpen || bHelpOpen;
	if (!bPanelOpen)
	{
		ViewYaw = FRotator::NormalizeAxis(ViewYaw + 0.135f * Input.MouseX);
		ViewPitch = FMath::Clamp(ViewPitch + 0.12f * Input.MouseY, -68.0f, 51.0f);
		ArmLength = FMath::Clamp(ArmLength + 39.0f * Input.Zoom, 157.0f, 750.0f);
	}
	// The riding camera swings back behind the ride once the mouse has rested.
	IdleTime = MouseMotion > 0.01f ? 0.0f : IdleTime + DeltaTime;

	const float Forward = bPanelOpen ? 0.0f : Input.MoveForward;
	const float Right = bPanelOpen ? 0.0f : Input.MoveRight;
	bSlow = Input.bSlowHeld;
	bBoosting = Input.bSprintHeld && !Input.bSlowHeld && Forward > 0.0f && !Input.bSpaceHeld;

	if (Riding)
	{
		UpdateRiding(Input, DeltaTime);
		return;
	}

	Movement->MaxWalkSpeed = Input.bSlowHeld ? 165.0f : (Input.bSprintHeld ? 850.0f : 420.0f);
	Movement->MaxAcceleration = 3500.0f;
	if (bFirstPerson)
	{
		SetActorRotation(FRotator(0.0, ViewYaw, 0.0), ETeleportType::None);
	}

	// Relative to the camera's yaw, and of unit length, so a diagonal is no faster than a straight line.
	const FVector Direction = FRotator(0.0, ViewYaw, 0.0).RotateVector(FVector(Forward, Right, 0.0)).GetSafeNormal();
	if (!Direction.IsNearlyZero())
	{
		AddMovementInput(Direction, 1.0f, false);
	}

	if (Input.bJumpPressed && !bPanelOpen)
	{
		Jump();
	}
	else if (!Input.bSpaceHeld)
	{
		StopJumping();
	}
}
