#pragma once

#include "CoreMinimal.h"
#include "Dom/JsonValue.h"
#include "GameFramework/Character.h"
#include "InputCoreTypes.h"
#include "student/CampusDoorLeaf.h"
#include "student/CampusInput.h"

#include "CampusStudent.generated.h"

class ACampusRide;
struct FCampusGait;
class APlayerController;
class UCameraComponent;
class USceneComponent;
class USpringArmComponent;
class UStaticMeshComponent;

// The player character. It holds nearly all of the game's state and runs the whole game from its one tick; the
// rides have no tick and the overlay only draws.
UCLASS()
class ACampusStudent : public ACharacter
{
	GENERATED_BODY()

	friend struct FCampusStudentTestAccess;

public:
	ACampusStudent();
	virtual ~ACampusStudent() override;

	virtual void BeginPlay() override;
	virtual void Tick(float DeltaSeconds) override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	USpringArmComponent* GetArm() const { return Arm; }
	UCameraComponent* GetEye() const { return Eye; }
	USceneComponent* GetModel() const { return Model; }
	const TArray<TObjectPtr<UStaticMeshComponent>>& GetParts() const { return Parts; }
	const TArray<TObjectPtr<ACampusRide>>& GetFleet() const { return Fleet; }
	ACampusRide* GetRiding() const { return Riding; }
	ACampusRide* GetNear() const { return Near; }

	// Below the world, or past the edges the campus can ever reach.
	static bool IsOutOfWorld(const FVector& Location);

	// The one hint banner: a new hint replaces the one showing.
	void ShowHint(const FString& Text, float Seconds);

	// First frame: doors, start preset, input mode, the 31 parked rides, place 0.
	void StartCampus();

	// Looks straight down at Point for walkable ground between Above and Below; with the capsule test a standing
	// student must also fit there. On success Point becomes the ground point; on failure it is left untouched.
	bool ProbeGround(FVector& Point, double Above, double Below, bool bCapsuleTest) const;
	// Keeps in Near the parked ride the student could get on now.
	void FindNearRide();
	// Sets a ride on the ground under its wheels: parked where it stands, or ridden under the student.
	void PlaceRideOnGround(ACampusRide* Ride, float DeltaTime, double Moved, bool bParked);

	void FindDoorLeaves();
	void UpdateDoors(float DeltaTime);

	void ReadInput(FCampusInput& Input, APlayerController* Controller);
	void UpdateMovement(const FCampusInput& Input, float DeltaTime);
	bool ProbeRideAhead(float DeltaTime, float Heading);
	void ToggleRide();
	void UpdateCamera(float DeltaTime);
	void TeleportToPlace(int32 Index, bool bReturnToStation);
	void ApplyQuality(int32 Preset, bool bAnnounce);

	void BuildBody();
	void AnimateBody(float DeltaTime);

	void SetupSelfCheck();
	void UpdateSelfCheck(float DeltaTime);
	void PlayCheckKeys();

	TArray<FCampusDoorLeaf> DoorLeaves;
	float PlayTime = 0.0f;
	float ViewYaw = -90.0f;
	float ViewPitch = -12.0f;
	float IdleTime = 0.0f;
	float ArmLength = 403.0f;
	float RideSpeed = 0.0f;
	float SteerAngle = 0.0f;
	float Lean = 0.0f;
	float GaitPhase = 0.0f;
	float GaitWeight = 0.0f;
	bool bPlaceView = false;
	bool bBoosting = false;
	bool bSlow = false;
	bool bUiHidden = false;
	bool bMapOpen = false;
	bool bHelpOpen = false;
	bool bFirstPerson = false;
	bool bBlocked = false;
	bool bStarted = false;
	bool bTeleported = false;
	FString HintText;
	float HintTime = 0.0f;
	int32 CurrentPlace = 0;
	bool bMapPage2 = false;
	FVector LastLocation = FVector(0, 0, 0);
	TArray<TSharedPtr<FJsonValue>> CheckSteps;
	int32 CheckStep = 0;
	int32 CheckStepFrame = 0;
	int32 CheckFrames = 0;
	bool bCheckMode = false;
	bool bCheckRunning = false;
	bool bMapTextureLoaded = false;
	bool bCheckBlocked = false;
	int32 DoorsOpened = 0;
	int32 QualityBits = 0;
	TSet<FKey> HeldCheckKeys;
	double WalkDistance = 0.0;
	double RideDistance = 0.0;
	int32 MountCount = 0;
	int32 DismountCount = 0;

private:
	// Frame steps of the student's own.
	void ReturnIfOutOfWorld();
	void UpdateDistance(float DeltaTime);
	void UpdateRiding(const FCampusInput& Input, float DeltaTime);
	void CarryRide(float DeltaTime, const FVector& Displacement);
	// The body step's last part: both arms, then both legs and shoes, left side first.
	void PoseLimbs(const FCampusGait& Gait);
	void PoseSide(const FCampusGait& Gait, int32 Side, const FVector& Direction, const FTransform& ModelToWorld);

	UPROPERTY(Transient)
	TObjectPtr<USpringArmComponent> Arm;
	UPROPERTY(Transient)
	TObjectPtr<UCameraComponent> Eye;
	UPROPERTY(Transient)
	TObjectPtr<USceneComponent> Model;
	UPROPERTY(Transient)
	TArray<TObjectPtr<UStaticMeshComponent>> Parts;
	UPROPERTY(Transient)
	TArray<TObjectPtr<ACampusRide>> Fleet;
	UPROPERTY(Transient)
	TObjectPtr<ACampusRide> Riding;
	UPROPERTY(Transient)
	TObjectPtr<ACampusRide> Near;
};
