#pragma once

#include "GameFramework/Actor.h"

class APawn;

// Something that drives a pawn: it possesses one pawn at a time and holds the control rotation.
class AController : public AActor
{
	DECLARE_CLASS_BODY(AController, AActor)

public:
	explicit AController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Releases the pawn held before and any controller that held the new one.
	void Possess(APawn* InPawn);
	void UnPossess();
	APawn* GetPawn() const { return Pawn; }
	template <typename T>
	T* GetPawn() const
	{
		return Cast<T>(Pawn.Get());
	}

	// A controller of the machine this runs on (in a single-player game every controller but a player controller
	// without a local player).
	virtual bool IsLocalController() const { return true; }
	bool IsLocalPlayerController() const;
	virtual bool IsPlayerController() const { return false; }

	FRotator GetControlRotation() const { return ControlRotation; }
	void SetControlRotation(const FRotator& NewRotation) { ControlRotation = NewRotation; }

protected:
	virtual void OnPossess(APawn* InPawn) {}
	virtual void OnUnPossess() {}
	void Destroyed() override;

	TObjectPtr<APawn> Pawn;
	FRotator ControlRotation = FRotator::ZeroRotator;

	friend class APawn;
};
