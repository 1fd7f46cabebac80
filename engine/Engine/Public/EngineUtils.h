#pragma once

#include "Engine/World.h"

namespace EActorIteratorFlags
{
	enum Type
	{
		AllActors = 0,
		OnlyActiveLevels = 1 << 0,
		SkipPendingKill = 1 << 1,
	};
}

// Walks the actors of a world that are T (or derived), in level order, including actors spawned while it walks.
// By default actors being destroyed are skipped.
template <typename T>
class TActorIterator
{
public:
	explicit TActorIterator(const UWorld* InWorld, UClass* InClass = T::StaticClass(),
							int32 InFlags = EActorIteratorFlags::OnlyActiveLevels |
											EActorIteratorFlags::SkipPendingKill)
		: World(InWorld), Class(InClass), Flags(InFlags)
	{
		Advance();
	}

	explicit operator bool() const { return Current != nullptr; }
	TActorIterator& operator++()
	{
		++Index;
		Advance();
		return *this;
	}
	T* operator*() const { return Current; }
	T* operator->() const { return Current; }

private:
	void Advance()
	{
		Current = nullptr;
		if (World == nullptr)
		{
			return;
		}
		const TArray<TObjectPtr<AActor>>& Actors = World->GetActors();
		for (; Index < Actors.Num(); ++Index)
		{
			AActor* Actor = Actors[Index];
			if (Actor == nullptr || !Actor->IsA(Class))
			{
				continue;
			}
			if ((Flags & EActorIteratorFlags::SkipPendingKill) != 0 && !IsValid(Actor))
			{
				continue;
			}
			Current = static_cast<T*>(Actor);
			return;
		}
	}

	const UWorld* World;
	UClass* Class;
	int32 Flags;
	int32 Index = 0;
	T* Current = nullptr;
};
