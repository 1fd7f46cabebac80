#pragma once

#include "Components/SceneComponent.h"

// Holds a child (the camera) at its end socket. The arm starts at its world location plus TargetOffset (a
// world-space offset) and reaches back along its rotation's -X by TargetArmLength; SocketOffset is added in the
// arm's own frame at the end. With bDoCollisionTest a sphere of ProbeSize is swept on ProbeChannel from the start
// to the end, passing through the owner, and the end is pulled in to where it hits. The end is placed after the
// actors have ticked (TG_PostPhysics), so it sees where they moved in this frame.
class USpringArmComponent : public USceneComponent
{
	DECLARE_CLASS_BODY(USpringArmComponent, USceneComponent)

public:
	explicit USpringArmComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static const FName SocketName;

	float TargetArmLength = 300.0f;
	FVector SocketOffset = FVector::ZeroVector;
	FVector TargetOffset = FVector::ZeroVector;
	float ProbeSize = 12.0f;
	TEnumAsByte<ECollisionChannel> ProbeChannel = ECC_Camera;
	bool bDoCollisionTest = true;
	// The end follows the arm's origin with a delay (CameraLagSpeed), never further behind than
	// CameraLagMaxDistance when that is above 0.
	bool bEnableCameraLag = false;
	float CameraLagSpeed = 10.0f;
	float CameraLagMaxDistance = 0.0f;

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	FTransform GetSocketTransform(FName InSocketName,
								  ERelativeTransformSpace TransformSpace = RTS_World) const override;
	bool DoesSocketExist(FName InSocketName) const override { return InSocketName == SocketName; }

	// Whether the probe pulled the end in last time, and where the end would be without it.
	bool IsCollisionFixApplied() const { return bIsCameraFixed; }
	FVector GetUnfixedCameraPosition() const { return UnfixedCameraPosition; }

	// Places the end socket now and moves what hangs from it.
	void UpdateDesiredArmLocation(bool bDoTrace, bool bDoLocationLag, float DeltaTime);

protected:
	void OnRegister() override;

private:
	// The end socket relative to the arm.
	FTransform RelativeSocketTransform;
	FVector PreviousDesiredLocation = FVector::ZeroVector;
	FVector UnfixedCameraPosition = FVector::ZeroVector;
	bool bIsCameraFixed = false;
	bool bHasPreviousLocation = false;
};
