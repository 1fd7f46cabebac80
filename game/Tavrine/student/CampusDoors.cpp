#include "student/CampusStudent.h"

#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "EngineUtils.h"

namespace
{
	// The leaf mesh turns about its pivot and is this wide along its local +X at unit scale.
	constexpr double LeafWidth = 60.0;
	// Closed leaves further away than 16 m are not looked at.
	constexpr double LookDistanceSquared = 2560000.0;
	constexpr double DoorwayMargin = 12.0;
	constexpr double DoorwayDepth = 277.0;
	// The doorway reaches out toward a student walking at the leaf by the ground covered in this time.
	constexpr double ApproachTime = 0.43;
	constexpr double MaxApproach = 870.0;
	constexpr double DoorwayBelow = -25.0;
	constexpr double DoorwayAbove = 264.0;
	// Once a leaf has begun to swing it keeps its direction.
	constexpr float DirectionChoiceLimit = 0.018f;
	constexpr float HoldSeconds = 0.51f;
	constexpr float OpeningRate = 3.9f;
	constexpr float ClosingRate = 2.35f;

	// 88.5 degrees at full opening, on a curve that starts and stops gently.
	float GetOpeningYaw(float Amount)
	{
		return (265.5f - 177.0f * Amount) * Amount * Amount;
	}
} // namespace

void ACampusStudent::FindDoorLeaves()
{
	DoorLeaves.Reset();
	static const FName DoorLeafMesh(TEXT("SM_SwingWing27"));

	for (TActorIterator<AStaticMeshActor> It(GetWorld()); It; ++It)
	{
		UStaticMeshComponent* Component = It->GetStaticMeshComponent();
		if (Component == nullptr)
		{
			continue;
		}
		const UStaticMesh* Mesh = Component->GetStaticMesh();
		if (Mesh == nullptr || Mesh->GetFName() != DoorLeafMesh)
		{
			continue;
		}
		// Turned at run time, and never in anyone's way.
		Component->SetMobility(EComponentMobility::Movable);
		Component->SetCollisionEnabled(ECollisionEnabled::NoCollision);

		const FTransform& Transform = Component->GetComponentTransform();
		const FQuat Rotation = Transform.GetRotation();
		const double Length = LeafWidth * Transform.GetScale3D().X;
		FCampusDoorLeaf& Leaf = DoorLeaves.Emplace_GetRef();
		Leaf.Leaf = Component;
		Leaf.Edge = Transform.GetTranslation() + Rotation.RotateVector(FVector(Length, 0.0, 0.0));
		Leaf.AxisX = Rotation.RotateVector(FVector(1.0, 0.0, 0.0));
		Leaf.AxisY = Rotation.RotateVector(FVector(0.0, 1.0, 0.0));
		Leaf.BaseYaw = Rotation.Rotator().Yaw;
		Leaf.Length = Length;
	}
}

void ACampusStudent::UpdateDoors(float DeltaTime)
{
	const FVector Location = GetActorLocation();
	const FVector Velocity = GetVelocity();

	for (FCampusDoorLeaf& Leaf : DoorLeaves)
	{
		const FVector ToStudent = Location - Leaf.Edge;
		if (ToStudent.SizeSquared() > LookDistanceSquared && Leaf.OpenAmount == 0.0f && Leaf.HoldTime <= 0.0f)
		{
			continue;
		}

		const double Along = ToStudent | Leaf.AxisX;
		const double Across = ToStudent | Leaf.AxisY;
		const double Height = ToStudent.Z;
		// Only moving toward the leaf lengthens the doorway on the student's side.
		const double Toward = Across > 0.0 ? -ApproachTime : ApproachTime;
		const double Approach = FMath::Max(FMath::Min((Velocity | Leaf.AxisY) * Toward, MaxApproach), 0.0);
		const bool bInDoorway = FMath::Abs(Along) < Leaf.Length + DoorwayMargin &&
								FMath::Abs(Across) < DoorwayDepth + Approach && Height > DoorwayBelow &&
								Height < DoorwayAbove;

		float Target = 0.0f;
		if (bInDoorway)
		{
			// Away from the student: a negative turn swings the free edge toward -AxisY.
			if (Leaf.OpenAmount < DirectionChoiceLimit)
			{
				Leaf.OpenDir = Across > 0.0 ? -1.0f : 1.0f;
			}
			Leaf.HoldTime = HoldSeconds;
			Target = 1.0f;
		}
		else
		{
			Leaf.HoldTime = FMath::Max(Leaf.HoldTime - DeltaTime, 0.0f);
			Target = Leaf.HoldTime > 0.0f ? 1.0f : 0.0f;
		}
		if (Leaf.OpenAmount == Target)
		{
			continue;
		}

		// A constant rate; the last step lands exactly on the target.
		const float Rate = Target > Leaf.OpenAmount ? OpeningRate : ClosingRate;
		const float Remaining = Target - Leaf.OpenAmount;
		if (Remaining * Remaining >= 1e-8f)
		{
			Leaf.OpenAmount += FMath::Clamp(Remaining, -Rate * DeltaTime, Rate * DeltaTime);
		}
		else
		{
			Leaf.OpenAmount = Target;
		}

		UStaticMeshComponent* Component = Leaf.Leaf.Get();
		if (Component == nullptr)
		{
			continue;
		}
		const float Turn = Leaf.OpenDir * GetOpeningYaw(Leaf.OpenAmount);
		Component->SetWorldRotation(FRotator(0.0, Leaf.BaseYaw + Turn, 0.0), false, nullptr,
									ETeleportType::TeleportPhysics);
		if (bCheckRunning && Leaf.OpenAmount == 1.0f)
		{
			++DoorsOpened;
		}
	}
}
