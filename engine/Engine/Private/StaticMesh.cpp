/*
 * Supplies mesh assets, either loaded from binary glTF files in the content directory or built in
 * code. The class registers a loader that maps an object path to a file, reads its bytes, parses
 * them and hands the geometry to a new mesh object. Both routes end in the same geometry setter,
 * which completes missing bounds and box collision. Load failures give null and are logged once
 * per object path.
 */
#include "Engine/StaticMesh.h"

#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "StaticMeshGltf.h"

DEFINE_LOG_CATEGORY_STATIC(LogStaticMesh, Log, All);

namespace
{
	UObject* LoadStaticMeshAsset(UObject* Outer, FName Name, const FString& ObjectPath);
}

IMPLEMENT_CLASS(UStaticMesh, TEXT("/Script/Engine"), TEXT("StaticMesh"))
{
	// The loader is declared ahead of this block because its definition follows further down.
	Class.SetObjectLoader(&LoadStaticMeshAsset);
}

namespace
{
	// One message per path: every ride of a kind asks for the same missing mesh.
	void ReportLoadFailure(const FString& ObjectPath, const FString& Reason)
	{
		// Lives as long as the program, so a later failure of the same path stays silent even if
		// its reason differs.
		static TSet<FString> Reported;
		if (!Reported.Contains(ObjectPath))
		{
			Reported.Add(ObjectPath);
			UE_LOG(LogStaticMesh, Warning, TEXT("Cannot load static mesh %s: %s"), *ObjectPath, *Reason);
		}
	}

	UObject* LoadStaticMeshAsset(UObject* Outer, FName Name, const FString& ObjectPath)
	{
		const FString Filename = UStaticMesh::GetContentFilename(ObjectPath);
		if (Filename.IsEmpty())
		{
			ReportLoadFailure(ObjectPath, TEXT("not a path in the content directory"));
			return nullptr;
		}
		TArray<uint8> Bytes;
		if (!FPaths::FileExists(Filename) || !FFileHelper::LoadFileToArray(Bytes, *Filename))
		{
			ReportLoadFailure(ObjectPath, FString::Printf(TEXT("no file %s"), *Filename));
			return nullptr;
		}
		// Parsing comes before the object is created, so a broken file leaves no empty mesh
		// behind.
		FStaticMeshRenderData RenderData;
		FStaticMeshCollision Collision;
		FString Error;
		if (!ReadGltfStaticMesh(Bytes, RenderData, Collision, Error))
		{
			ReportLoadFailure(ObjectPath, FString::Printf(TEXT("%s: %s"), *Filename, *Error));
			return nullptr;
		}
		UStaticMesh* Mesh = NewObject<UStaticMesh>(Outer, Name);
		Mesh->SetGeometry(std::move(RenderData), std::move(Collision));
		return Mesh;
	}
} // namespace

UStaticMesh::UStaticMesh(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

// Uses the render triangles as collision geometry. The copy must be finished before InRenderData
// is moved away in the last line.
void UStaticMesh::SetGeometry(FStaticMeshRenderData InRenderData, bool bSimpleBox)
{
	FStaticMeshCollision NewCollision;
	NewCollision.Vertices.Reserve(InRenderData.Positions.Num());
	for (const FVector3f& Position : InRenderData.Positions)
	{
		NewCollision.Vertices.Add(FVector(Position.X, Position.Y, Position.Z));
	}
	NewCollision.Indices = InRenderData.Indices;
	NewCollision.bSimpleBox = bSimpleBox;
	SetGeometry(std::move(InRenderData), std::move(NewCollision));
}

// Takes both parts over. Bounds that are already valid are trusted as given, not recomputed.
void UStaticMesh::SetGeometry(FStaticMeshRenderData InRenderData, FStaticMeshCollision InCollision)
{
	RenderData = std::move(InRenderData);
	Collision = std::move(InCollision);
	if (!RenderData.Bounds.IsValid)
	{
		for (const FVector3f& Position : RenderData.Positions)
		{
			RenderData.Bounds += FVector(Position.X, Position.Y, Position.Z);
		}
	}
	// Comes after the bounds step, since the box defaults to those bounds.
	if (Collision.bSimpleBox && !Collision.SimpleBox.IsValid)
	{
		Collision.SimpleBox = RenderData.Bounds;
	}
}

UStaticMesh* UStaticMesh::CreateFromRenderData(FName Name, FStaticMeshRenderData InRenderData, bool bSimpleBox,
											   UObject* Outer)
{
	UStaticMesh* Mesh = NewObject<UStaticMesh>(Outer, Name);
	if (Mesh)
	{
		Mesh->SetGeometry(std::move(InRenderData), bSimpleBox);
	}
	return Mesh;
}

// Builds six faces with four corners of their own, 24 vertices and 36 indices, so each face can
// have a flat normal.
UStaticMesh* UStaticMesh::MakeBox(FName Name, const FVector& HalfExtent, const FVector& Center, bool bSimpleBox,
								  const FLinearColor& Color)
{
	FStaticMeshRenderData Data;
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		for (const double Sign : {1.0, -1.0})
		{
			// Face axes U and V with U ^ V along the outward normal; the corners then run U, V and the triangles
			// are laid the other way round, counter-clockwise seen from outside in the engine's axes.
			FVector Normal = FVector::ZeroVector;
			FVector U = FVector::ZeroVector;
			FVector V = FVector::ZeroVector;
			Normal[Axis] = Sign;
			// For axis 0 these are Y and Z, and Y ^ Z = X. On the negative side the swap gives Z ^
			// Y = -X, so the product points outward again.
			U[(Axis + 1) % 3] = 1.0;
			V[(Axis + 2) % 3] = 1.0;
			if (Sign < 0.0)
			{
				std::swap(U, V);
			}
			// The product works per component: for axis 2 with a half extent of (50, 50, 100), the
			// faces lie 100 above and below the centre.
			const FVector Face = Center + Normal * HalfExtent;
			const FVector Du = U * HalfExtent;
			const FVector Dv = V * HalfExtent;
			const uint32 First = static_cast<uint32>(Data.Positions.Num());
			for (const FVector& Corner : {Face - Du - Dv, Face + Du - Dv, Face + Du + Dv, Face - Du + Dv})
			{
				Data.Positions.Add(FVector3f(Corner));
				Data.Normals.Add(FVector3f(Normal));
				Data.Bounds += Corner;
			}
			// Two triangles per face, sharing the diagonal from corner 0 to corner 2; First shifts
			// them to this face's vertices.
			for (const uint32 Index : {0u, 2u, 1u, 0u, 3u, 2u})
			{
				Data.Indices.Add(First + Index);
			}
		}
	}
	// One section covers the whole box, as it has a single colour.
	FStaticMeshRenderData::FSection Section;
	Section.NumIndices = static_cast<uint32>(Data.Indices.Num());
	Section.Color = Color;
	Data.Sections.Add(Section);
	return CreateFromRenderData(Name, std::move(Data), bSimpleBox);
}

// "/Game/Rides/Car.Car" becomes "Rides/Car.glb" in the content directory. An empty result means
// the path is not acceptable.
FString UStaticMesh::GetContentFilename(const FString& ObjectPath)
{
	const FString Root = TEXT("/Game/");
	if (!ObjectPath.StartsWith(Root, ESearchCase::CaseSensitive))
	{
		return FString();
	}
	FString Package = ObjectPath.Mid(Root.Len());
	int32 Dot = INDEX_NONE;
	int32 Slash = INDEX_NONE;
	for (int32 Index = 0; Index < Package.Len(); ++Index)
	{
		Dot = Package[Index] == TEXT('.') ? Index : Dot;
		Slash = Package[Index] == TEXT('/') ? Index : Slash;
	}
	// Cuts the object name only if the last dot is in the last segment. In "Rides/Car.Car" the dot
	// is at 9 and the slash at 5; in "v1.2/Car" the dot comes first and stays. With neither, both
	// are INDEX_NONE and nothing is cut.
	if (Dot > Slash)
	{
		Package = Package.Left(Dot);
	}
	TArray<FString> Segments;
	Package.ParseIntoArray(Segments, TEXT("/"), false);
	for (const FString& Segment : Segments)
	{
		// Empty or dot segments and backslashes are refused, so the name cannot climb out of the
		// content directory through "..".
		if (Segment.IsEmpty() || Segment == TEXT(".") || Segment == TEXT("..") || Segment.Contains(TEXT("\\")))
		{
			return FString();
		}
	}
	return FPaths::ProjectContentDir() / (Package + TEXT(".glb"));
}
