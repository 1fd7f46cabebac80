#include "Engine/LevelLoader.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "GameFramework/PlayerStart.h"
#include "Misc/FileHelper.h"
#include <limits>
#include <nlohmann/json.hpp>

namespace
{
	using FJson = nlohmann::json;

	// The limits of the header. Rotations may be any number.
	constexpr double MaxCoordinate = 1e7;
	constexpr double MaxScale = 1e5;

	// A level entry, checked before anything is spawned so that a broken file leaves the world empty.
	struct FLevelActor
	{
		// An empty name or mesh path is allowed: the actor is then spawned under NAME_None or left
		// without a mesh assignment.
		FString Name;
		FString Mesh;
		FVector Location = FVector::ZeroVector;
		FRotator Rotation = FRotator::ZeroRotator;
		FVector Scale = FVector::OneVector;
		FName Collision = TEXT("BlockAll");
		bool bCastShadow = true;
	};

	struct FLevel
	{
		FVector PlayerStartLocation = FVector::ZeroVector;
		FRotator PlayerStartRotation = FRotator::ZeroRotator;
		FWorldSun Sun;
		TArray<FLevelActor> Actors;
	};

	class FLevelReader
	{
	public:
		FString Error;

		// Three numbers, each at most Limit in size.
		bool ReadTriple(const FJson& Object, const char* Key, const FString& Where, double Limit, double Out[3])
		{
			const auto Found = Object.find(Key);
			if (Found == Object.end())
			{
				return true;
			}
			if (!Found->is_array() || Found->size() != 3 || !(*Found)[0].is_number() || !(*Found)[1].is_number() ||
				!(*Found)[2].is_number())
			{
				return Fail(Where, Key, TEXT("three numbers"));
			}
			for (int32 Index = 0; Index < 3; ++Index)
			{
				Out[Index] = (*Found)[Index].get<double>();
				if (!(FMath::Abs(Out[Index]) <= Limit))
				{
					return Fail(Where, Key, *FString::Printf(TEXT("three numbers from -%.0f to %.0f"), Limit, Limit));
				}
			}
			return true;
		}
		bool ReadVector(const FJson& Object, const char* Key, const FString& Where, double Limit, FVector& Out)
		{
			double Values[3] = {Out.X, Out.Y, Out.Z};
			const bool bOk = ReadTriple(Object, Key, Where, Limit, Values);
			Out = FVector(Values[0], Values[1], Values[2]);
			return bOk;
		}
		bool ReadRotator(const FJson& Object, const char* Key, const FString& Where, FRotator& Out)
		{
			double Values[3] = {Out.Pitch, Out.Yaw, Out.Roll};
			const bool bOk = ReadTriple(Object, Key, Where, std::numeric_limits<double>::max(), Values);
			Out = FRotator(Values[0], Values[1], Values[2]);
			return bOk;
		}
		bool ReadString(const FJson& Object, const char* Key, const FString& Where, FString& Out)
		{
			const auto Found = Object.find(Key);
			if (Found == Object.end())
			{
				return true;
			}
			if (!Found->is_string())
			{
				return Fail(Where, Key, TEXT("a string"));
			}
			Out = FString(Found->get<std::string>().c_str());
			return true;
		}
		bool Fail(const FString& Where, const char* Key, const TCHAR* Expected)
		{
			Error = FString::Printf(TEXT("%s: \"%s\" must be %s"), *Where, *FString(Key), Expected);
			return false;
		}

		bool ReadActor(const FJson& Entry, int32 Index, FLevelActor& Out)
		{
			const FString Where = FString::Printf(TEXT("actor %d"), Index);
			if (!Entry.is_object())
			{
				Error = Where + TEXT(": not an object");
				return false;
			}
			FString Class;
			if (!ReadString(Entry, "Class", Where, Class))
			{
				return false;
			}
			if (Class != TEXT("StaticMeshActor"))
			{
				Error = FString::Printf(TEXT("%s: unknown class \"%s\""), *Where, *Class);
				return false;
			}
			FString Collision = TEXT("BlockAll");
			if (!ReadString(Entry, "Name", Where, Out.Name) || !ReadString(Entry, "Mesh", Where, Out.Mesh) ||
				!ReadVector(Entry, "Location", Where, MaxCoordinate, Out.Location) ||
				!ReadRotator(Entry, "Rotation", Where, Out.Rotation) ||
				!ReadVector(Entry, "Scale", Where, MaxScale, Out.Scale) ||
				!ReadString(Entry, "Collision", Where, Collision))
			{
				return false;
			}
			if (Collision != TEXT("BlockAll") && Collision != TEXT("NoCollision"))
			{
				Error = FString::Printf(TEXT("%s: collision \"%s\" is neither BlockAll nor NoCollision"), *Where,
										*Collision);
				return false;
			}
			Out.Collision = FName(Collision);
			const auto Shadow = Entry.find("CastShadow");
			if (Shadow != Entry.end())
			{
				if (!Shadow->is_boolean())
				{
					return Fail(Where, "CastShadow", TEXT("true or false"));
				}
				Out.bCastShadow = Shadow->get<bool>();
			}
			return true;
		}

		bool Read(const FJson& Json, FLevel& Out)
		{
			if (!Json.is_object())
			{
				Error = TEXT("the level is not a JSON object");
				return false;
			}
			const auto Start = Json.find("PlayerStart");
			if (Start != Json.end() &&
				(!Start->is_object() ||
				 !ReadVector(*Start, "Location", TEXT("PlayerStart"), MaxCoordinate, Out.PlayerStartLocation) ||
				 !ReadRotator(*Start, "Rotation", TEXT("PlayerStart"), Out.PlayerStartRotation)))
			{
				Error = Error.IsEmpty() ? FString(TEXT("PlayerStart: not an object")) : Error;
				return false;
			}
			const auto Sun = Json.find("Sun");
			if (Sun != Json.end())
			{
				if (!Sun->is_object() || !ReadRotator(*Sun, "Rotation", TEXT("Sun"), Out.Sun.Rotation))
				{
					Error = Error.IsEmpty() ? FString(TEXT("Sun: not an object")) : Error;
					return false;
				}
				const auto Intensity = Sun->find("Intensity");
				if (Intensity != Sun->end())
				{
					if (!Intensity->is_number())
					{
						return Fail(TEXT("Sun"), "Intensity", TEXT("a number"));
					}
					Out.Sun.Intensity = Intensity->get<float>();
				}
			}
			const auto Actors = Json.find("Actors");
			if (Actors == Json.end() || !Actors->is_array())
			{
				Error = TEXT("the level has no \"Actors\" array");
				return false;
			}
			for (int32 Index = 0; Index < static_cast<int32>(Actors->size()); ++Index)
			{
				FLevelActor Actor;
				if (!ReadActor((*Actors)[Index], Index, Actor))
				{
					return false;
				}
				Out.Actors.Add(std::move(Actor));
			}
			return true;
		}
	};
} // namespace

// Maps "/Game/Maps/Park" to "Maps/Park.json" below ContentDir; 6 is the length of "/Game/". A path
// without that exact prefix gives an empty string.
FString FLevelLoader::MapPathToFile(const FString& MapPath, const FString& ContentDir)
{
	if (!MapPath.StartsWith(TEXT("/Game/"), ESearchCase::CaseSensitive))
	{
		return FString();
	}
	return ContentDir / (MapPath.Mid(6) + TEXT(".json"));
}

// Returns false with OutError set if the file cannot be read, parsed or validated; the world has
// not been touched in any of these cases.
bool FLevelLoader::LoadLevel(UWorld& World, const FString& FilePath, FString& OutError)
{
	FString Text;
	if (!FFileHelper::LoadFileToString(Text, *FilePath))
	{
		OutError = FString::Printf(TEXT("cannot read the level %s"), *FilePath);
		return false;
	}
	// The last argument turns exceptions off, so bad JSON comes back as a discarded value, tested
	// next.
	const FJson Json = FJson::parse(Text.ToUtf8(), nullptr, false);
	if (Json.is_discarded())
	{
		OutError = FString::Printf(TEXT("the level %s is not valid JSON"), *FilePath);
		return false;
	}
	FLevelReader Reader;
	FLevel Level;
	if (!Reader.Read(Json, Level))
	{
		OutError = FString::Printf(TEXT("the level %s is broken: %s"), *FilePath, *Reader.Error);
		return false;
	}

	// From here on nothing makes the load fail. A level without "Sun" replaces the world's sun
	// with the FWorldSun defaults.
	World.Sun = Level.Sun;
	World.SpawnActor<APlayerStart>(Level.PlayerStartLocation, Level.PlayerStartRotation);
	for (const FLevelActor& Entry : Level.Actors)
	{
		FActorSpawnParameters Parameters;
		Parameters.Name = Entry.Name.IsEmpty() ? NAME_None : FName(Entry.Name);
		AStaticMeshActor* Actor = World.SpawnActor<AStaticMeshActor>(
			AStaticMeshActor::StaticClass(), FTransform(Entry.Rotation, Entry.Location, Entry.Scale), Parameters);
		// An actor the world declines to spawn is skipped, and the load still succeeds.
		if (Actor == nullptr)
		{
			continue;
		}
		UStaticMeshComponent* Mesh = Actor->GetStaticMeshComponent();
		// Replaces the profile set by the actor's constructor.
		Mesh->SetCollisionProfileName(Entry.Collision);
		Mesh->SetCastShadow(Entry.bCastShadow);
		if (!Entry.Mesh.IsEmpty())
		{
			Mesh->SetStaticMesh(LoadObject<UStaticMesh>(nullptr, *Entry.Mesh));
		}
	}
	return true;
}
