/*
 * Wraps FWeakObjectPtr with a compile-time type: constructors convert to T before storing, and Get
 * casts back, so callers need no cast of their own.
 */
#pragma once

#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtr.h"
#include <cstddef>
#include <type_traits>

template <typename T>
class TWeakObjectPtr
{
public:
	TWeakObjectPtr() = default;
	TWeakObjectPtr(std::nullptr_t) {}
	/* Takes part in overload resolution only if U* converts to T*, so an unrelated pointer type
	   fails to compile. */
	template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TWeakObjectPtr(U* Object) : Weak(static_cast<const T*>(Object))
	{
	}
	template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TWeakObjectPtr(const TObjectPtr<U>& Object) : Weak(static_cast<const T*>(Object.Get()))
	{
	}

	T* Get() const { return static_cast<T*>(Weak.Get()); }
	bool IsValid() const { return Weak.IsValid(); }
	bool IsStale() const { return Weak.IsStale(); }
	void Reset() { Weak.Reset(); }
	explicit operator bool() const { return IsValid(); }
	T* operator->() const { return Get(); }
	/* Needs a live object: Get returns null once the object is gone, so test the pointer first. */
	T& operator*() const { return *Get(); }

	bool operator==(const TWeakObjectPtr& Other) const { return Weak == Other.Weak; }
	/* Compares what the pointer reads now, so a stale one equals null here although it differs
	   from a default-constructed one above. */
	bool operator==(const T* Other) const { return Get() == Other; }

private:
	FWeakObjectPtr Weak;
};
