#pragma once

#include "CoreMinimal.h"
#include "UObject/EnumAsByte.h"

// The channels a component can be queried on: object types (what a component is) and trace types (what a
// query looks for).
enum ECollisionChannel : int32
{
	ECC_WorldStatic,
	ECC_WorldDynamic,
	ECC_Pawn,
	ECC_Visibility,
	ECC_Camera,
	ECC_PhysicsBody,
	ECC_Vehicle,
	ECC_Destructible,
	ECC_MAX,
};

enum ECollisionResponse : int32
{
	ECR_Ignore,
	ECR_Overlap,
	ECR_Block,
	ECR_MAX,
};

namespace ECollisionEnabled
{
	enum Type : int32
	{
		NoCollision,
		QueryOnly,
		PhysicsOnly,
		QueryAndPhysics,
	};
}

inline bool CollisionEnabledHasQuery(ECollisionEnabled::Type Enabled)
{
	return Enabled == ECollisionEnabled::QueryOnly || Enabled == ECollisionEnabled::QueryAndPhysics;
}

// Whether a character may stand on (step up onto) a component.
enum ECanBeCharacterBase : int32
{
	ECB_No,
	ECB_Yes,
	ECB_Owner,
};

namespace EComponentMobility
{
	enum Type : int32
	{
		Static,
		Stationary,
		Movable,
	};
}

enum class ETeleportType : uint8
{
	None,
	TeleportPhysics,
	ResetPhysics,
};

namespace EEndPlayReason
{
	enum Type : int32
	{
		Destroyed,
		LevelTransition,
		EndPlayInEditor,
		RemovedFromWorld,
		Quit,
	};
}

enum EMovementMode : int32
{
	MOVE_None,
	MOVE_Walking,
	MOVE_NavWalking,
	MOVE_Falling,
	MOVE_Swimming,
	MOVE_Flying,
	MOVE_Custom,
	MOVE_MAX,
};

enum class ESpawnActorCollisionHandlingMethod : uint8
{
	Undefined,
	AlwaysSpawn,
	AdjustIfPossibleButAlwaysSpawn,
	AdjustIfPossibleButDontSpawnIfColliding,
	DontSpawnIfColliding,
};

// When in a frame something ticks. Everything before TG_PostPhysics ticks in the main pass, in actor order; the
// rest after it (the spring arm places the camera there).
enum ETickingGroup : int32
{
	TG_PrePhysics,
	TG_StartPhysics,
	TG_DuringPhysics,
	TG_EndPhysics,
	TG_PostPhysics,
	TG_PostUpdateWork,
	TG_LastDemotable,
	TG_NewlySpawned,
	TG_MAX,
};

enum ELevelTick : int32
{
	LEVELTICK_TimeOnly,
	LEVELTICK_ViewportsOnly,
	LEVELTICK_All,
	LEVELTICK_PauseTick,
};

enum EBlendMode : int32
{
	BLEND_Opaque,
	BLEND_Masked,
	BLEND_Translucent,
	BLEND_Additive,
	BLEND_Modulate,
	BLEND_AlphaComposite,
};

enum ERelativeTransformSpace : int32
{
	RTS_World,
	RTS_Actor,
	RTS_Component,
	RTS_ParentBoneSpace,
};

// One response per channel.
struct FCollisionResponseContainer
{
	FCollisionResponseContainer() { SetAllChannels(ECR_Block); }
	explicit FCollisionResponseContainer(ECollisionResponse DefaultResponse) { SetAllChannels(DefaultResponse); }

	void SetAllChannels(ECollisionResponse Response)
	{
		for (TEnumAsByte<ECollisionResponse>& Entry : EnumArray)
		{
			Entry = Response;
		}
	}
	void SetResponse(ECollisionChannel Channel, ECollisionResponse Response) { EnumArray[Channel] = Response; }
	ECollisionResponse GetResponse(ECollisionChannel Channel) const { return EnumArray[Channel]; }

	bool operator==(const FCollisionResponseContainer& Other) const
	{
		for (int32 Channel = 0; Channel < ECC_MAX; ++Channel)
		{
			if (EnumArray[Channel] != Other.EnumArray[Channel].GetValue())
			{
				return false;
			}
		}
		return true;
	}

	TEnumAsByte<ECollisionResponse> EnumArray[ECC_MAX];
};
