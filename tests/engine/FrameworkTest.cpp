/*
 * Runs the gameplay classes in small worlds and checks the links between them: controllers and the
 * pawns they possess, a character and its movement component, a game mode that turns a login into
 * a pawn and a HUD, and a camera carried by a spring arm. Each test has its own FTestWorld, apart
 * from the first, which needs no world. The login test passes false to FTestWorld and calls
 * BeginPlay itself, after the player has been logged in.
 */
#include "Camera/CameraComponent.h"
#include "GameFramework/Character.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/HUD.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"
#include "GameFramework/SpringArmComponent.h"
#include "WorldTestSupport.h"

#include <gtest/gtest.h>

// The frame guard the game uses: a local player controller must possess the pawn.
static bool PassesFrameGuard(const APawn* Pawn)
{
	// The cast gives null both for a pawn without a controller and for a controller of another
	// class, so one null check covers the two.
	const APlayerController* Controller = Cast<APlayerController>(Pawn->GetController());
	return Controller != nullptr && Controller->IsLocalController();
}

TEST(Framework, GameModeDefaultsAreTheEnginesWithoutAWorld)
{
	AGameModeBase* Mode = NewObject<AGameModeBase>();
	EXPECT_EQ(Mode->GetWorld(), nullptr);
	EXPECT_EQ(Mode->PlayerControllerClass.Get(), APlayerController::StaticClass());
	EXPECT_EQ(Mode->HUDClass.Get(), AHUD::StaticClass());
	for (UClass* Class : {Mode->DefaultPawnClass.Get(), Mode->GameStateClass.Get(), Mode->PlayerStateClass.Get(),
						  Mode->SpectatorClass.Get(), Mode->GameSessionClass.Get()})
	{
		// Stops here on null because the next line goes through the pointer.
		ASSERT_NE(Class, nullptr);
		EXPECT_TRUE(Class->IsChildOf<AActor>());
	}
	// No world owns this object, so it is marked and collected here and does not linger into later
	// tests.
	Mode->MarkAsGarbage();
	CollectGarbage();
}

TEST(Framework, CharacterDefaultsAndMovementInput)
{
	FTestWorld World;
	ACharacter* Character = World->SpawnActor<ACharacter>(FVector(0.0, 0.0, 100.0), FRotator::ZeroRotator);
	UCapsuleComponent* Capsule = Character->GetCapsuleComponent();
	ASSERT_NE(Capsule, nullptr);
	EXPECT_EQ(Character->GetRootComponent(), Capsule);
	EXPECT_EQ(Capsule->GetFName(), FName(TEXT("CollisionCylinder")));
	EXPECT_FLOAT_EQ(Capsule->GetUnscaledCapsuleRadius(), 34.0f);
	EXPECT_FLOAT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 88.0f);
	EXPECT_EQ(Capsule->GetCollisionObjectType(), ECC_Pawn);
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	ASSERT_NE(Movement, nullptr);
	EXPECT_EQ(Movement->GetFName(), FName(TEXT("CharMoveComp")));
	EXPECT_EQ(Character->GetMovementComponent(), Movement);
	// The component that movement moves is also the actor's root, so moving it carries the whole
	// character along.
	EXPECT_EQ(Movement->UpdatedComponent, Capsule);
	// Movement runs before the character's own tick, so that tick sees the position of the current
	// frame.
	EXPECT_TRUE(Movement->PrimaryComponentTick.bTickBeforeOwner);
	EXPECT_TRUE(Character->bUseControllerRotationYaw);

	// Calls add up until the input is consumed: (1, 0, 0) * 0.5 plus (0, 1, 0) * -1 gives (0.5,
	// -1, 0). The sum is about 1.12 long and is not cut to unit length at this stage.
	Character->AddMovementInput(FVector(1.0, 0.0, 0.0), 0.5f);
	Character->AddMovementInput(FVector(0.0, 1.0, 0.0), -1.0f, true);
	EXPECT_EQ(Movement->GetPendingInputVector(), FVector(0.5, -1.0, 0.0));
	// Consuming returns the sum and clears it, so the same input cannot act again in the next
	// frame.
	EXPECT_EQ(Movement->ConsumeInputVector(), FVector(0.5, -1.0, 0.0));
	EXPECT_EQ(Movement->GetPendingInputVector(), FVector::ZeroVector);

	// The pawn's velocity is its movement's, whatever the capsule did; teleports leave it alone.
	Movement->Velocity = FVector(300.0, 0.0, 0.0);
	Character->SetActorLocationAndRotation(FVector(5000.0, 0.0, 90.0), FRotator(0.0, 45.0, 0.0), false, nullptr,
										   ETeleportType::TeleportPhysics);
	EXPECT_EQ(Character->GetVelocity(), FVector(300.0, 0.0, 0.0));
	// The world is not ticked here, so these checks cover the request flag and not an actual jump.
	Character->Jump();
	EXPECT_TRUE(Character->bPressedJump);
	Character->StopJumping();
	EXPECT_FALSE(Character->bPressedJump);
}

TEST(Framework, OnlyALocalPlayerControllerPassesTheFrameGuard)
{
	FTestWorld World;
	APawn* Pawn = World->SpawnActor<APawn>();
	EXPECT_FALSE(PassesFrameGuard(Pawn)) << "no controller";

	AController* Plain = World->SpawnActor<AController>();
	Plain->Possess(Pawn);
	EXPECT_EQ(Pawn->GetController(), Plain);
	// A plain controller does count as local, so it is the cast in the guard that turns it away.
	EXPECT_TRUE(Plain->IsLocalController());
	EXPECT_FALSE(PassesFrameGuard(Pawn)) << "not a player controller";

	APlayerController* Remote = World->SpawnActor<APlayerController>();
	// The pawn is still held by Plain; taking it over must clear the link on that side too, or two
	// controllers would claim one pawn.
	Remote->Possess(Pawn);
	EXPECT_EQ(Plain->GetPawn(), nullptr) << "possession moves to the new controller";
	EXPECT_FALSE(PassesFrameGuard(Pawn)) << "a player controller without a local player";

	// Possession has not changed since the last check, so the local flag alone decides the
	// outcome.
	Remote->SetAsLocalPlayerController(true);
	EXPECT_TRUE(PassesFrameGuard(Pawn));
	EXPECT_EQ(World->GetFirstPlayerController(), Remote);

	Pawn->Destroy();
	EXPECT_EQ(Remote->GetPawn(), nullptr) << "a destroyed pawn is let go";
	// The view falls back to the controller itself and does not stay on the destroyed pawn.
	EXPECT_EQ(Remote->GetViewTarget(), Remote);
}

TEST(Framework, LoginSpawnsPossessesAtThePlayerStartThenGivesTheHUD)
{
	FTestWorld World(false);
	// Yaw and pitch are both set so that the checks can tell them apart: the pawn takes the yaw of
	// 90 and drops the pitch of 10.
	World->SpawnActor<APlayerStart>(FVector(100.0, 200.0, 300.0), FRotator(10.0, 90.0, 0.0));
	AGameModeBase* Mode = World->SpawnActor<AGameModeBase>();
	// Has to be set before the login, because the pawn is created from this class.
	Mode->DefaultPawnClass = ACharacter::StaticClass();
	World->SetGameMode(Mode);
	APlayerController* Player = Mode->Login();
	ASSERT_NE(Player, nullptr);
	Mode->PostLogin(Player);
	World->BeginPlay();

	EXPECT_TRUE(Player->IsLocalController());
	// The cast also proves that the pawn came from the class set on the mode and not from the
	// default one.
	ACharacter* Character = Cast<ACharacter>(Player->GetPawn());
	ASSERT_NE(Character, nullptr);
	EXPECT_TRUE(PassesFrameGuard(Character));
	EXPECT_EQ(Character->GetActorLocation(), FVector(100.0, 200.0, 300.0));
	EXPECT_NEAR(Character->GetActorRotation().Yaw, 90.0, 1e-9);
	EXPECT_NEAR(Character->GetActorRotation().Pitch, 0.0, 1e-9) << "pawns stand upright";
	AHUD* HUD = Player->GetHUD();
	ASSERT_NE(HUD, nullptr);
	EXPECT_EQ(HUD->GetOwningPlayerController(), Player);
	EXPECT_EQ(HUD->GetOwningPawn(), Character);
	EXPECT_TRUE(HUD->HasActorBegunPlay());
	// Level order: start, mode, controller, pawn, HUD.
	const TArray<TObjectPtr<AActor>>& Actors = World->GetActors();
	// The count is checked first because the lines below index up to 4.
	ASSERT_EQ(Actors.Num(), 5);
	EXPECT_EQ(Actors[3], Character);
	EXPECT_EQ(Actors[4], HUD);
}

TEST(Framework, SpringArmHoldsTheCameraAtItsEndSocket)
{
	FTestWorld World;
	AActor* Character = World->SpawnActor<AActor>();
	USceneComponent* Root = NewObject<USceneComponent>(Character, TEXT("Root"));
	Character->SetRootComponent(Root);
	Root->RegisterComponent();
	Character->SetActorLocation(FVector(0.0, 0.0, 100.0));
	USpringArmComponent* Arm = NewObject<USpringArmComponent>(Character, TEXT("Arm"));
	Arm->SetupAttachment(Character->GetRootComponent());
	// The arm keeps its own world rotation and does not turn with the character it is attached to.
	Arm->bAbsoluteRotation = true;
	// Leaves the arm at its full length, so the expected position depends on TargetArmLength
	// alone.
	Arm->bDoCollisionTest = false;
	Arm->TargetArmLength = 400.0f;
	Arm->TargetOffset = FVector(0.0, 0.0, 43.0);
	UCameraComponent* Camera = NewObject<UCameraComponent>(Character, TEXT("Camera"));
	// Attached to the socket at the arm's end; attached to the arm itself, the camera would stay
	// at the character.
	Camera->SetupAttachment(Arm, USpringArmComponent::SocketName);
	Arm->RegisterComponent();
	Camera->RegisterComponent();

	// The character faces 120 and the arm 90 on purpose: with equal yaws an arm that wrongly
	// followed its parent would go unnoticed.
	Character->SetActorRotation(FRotator(0.0, 120.0, 0.0));
	Arm->SetWorldRotation(FRotator(0.0, 90.0, 0.0));
	World->Tick(LEVELTICK_All, 1.0f / 30.0f);
	EXPECT_TRUE(Arm->GetComponentRotation().Equals(FRotator(0.0, 90.0, 0.0), 1e-9)) << "absolute rotation";
	EXPECT_EQ(Camera->GetAttachSocketName(), USpringArmComponent::SocketName);
	// The arm starts at the character's height of 100, raised by the offset: 100 + 43 = 143. Yaw
	// 90 faces +Y, so 400 units back is y = -400. Had the arm followed the character's 120, the
	// camera would be near (200, -346, 143).
	EXPECT_TRUE(Camera->GetComponentLocation().Equals(FVector(0.0, -400.0, 143.0), 1e-6))
		<< Camera->GetComponentLocation().ToString().ToUtf8();
	EXPECT_TRUE(Camera->GetComponentRotation().Equals(FRotator(0.0, 90.0, 0.0), 1e-9));
}
