/*
 * Wraps std::shared_ptr in a nullable pointer and a checked reference that share one count. A
 * reference converts to a pointer implicitly, but the way back is the explicit ToSharedRef, which
 * checks for null. Conversions go through GetStd, so the result joins the existing owners instead
 * of starting a new count.
 */
#pragma once

#include "CoreTypes.h"
#include <memory>
#include <utility>

template <typename T>
class TSharedRef;

// Reference-counted pointers in the engine's spelling, on top of std::shared_ptr.
template <typename T>
class TSharedPtr
{
public:
	TSharedPtr() = default;
	// Implicit, so that nullptr can be returned or passed where a TSharedPtr is expected.
	TSharedPtr(std::nullptr_t) {}
	explicit TSharedPtr(T* Object) : Pointer(Object) {}
	explicit TSharedPtr(std::shared_ptr<T> Shared) : Pointer(std::move(Shared)) {}
	// Takes part only when U* converts to T*, so derived to base works and unrelated types are
	// rejected at overload resolution.
	template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TSharedPtr(const TSharedPtr<U>& Other) : Pointer(Other.GetStd())
	{
	}
	template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TSharedPtr(const TSharedRef<U>& Other) : Pointer(Other.GetStd())
	{
	}

	bool IsValid() const { return static_cast<bool>(Pointer); }
	explicit operator bool() const { return IsValid(); }
	T* Get() const { return Pointer.get(); }
	T* operator->() const
	{
		check(Pointer);
		return Pointer.get();
	}
	T& operator*() const
	{
		check(Pointer);
		return *Pointer;
	}
	void Reset() { Pointer.reset(); }
	TSharedRef<T> ToSharedRef() const;
	int32 GetSharedReferenceCount() const { return static_cast<int32>(Pointer.use_count()); }
	const std::shared_ptr<T>& GetStd() const { return Pointer; }

	friend bool operator==(const TSharedPtr& A, const TSharedPtr& B) { return A.Pointer == B.Pointer; }
	friend bool operator!=(const TSharedPtr& A, const TSharedPtr& B) { return A.Pointer != B.Pointer; }

private:
	std::shared_ptr<T> Pointer;
};

// A shared pointer that is never null.
template <typename T>
class TSharedRef
{
public:
	// Null is refused here, which is why the accessors below dereference without a check of their
	// own.
	explicit TSharedRef(std::shared_ptr<T> Shared) : Pointer(std::move(Shared)) { check(Pointer); }
	template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TSharedRef(const TSharedRef<U>& Other) : Pointer(Other.GetStd())
	{
	}

	T* operator->() const { return Pointer.get(); }
	T& operator*() const { return *Pointer; }
	T& Get() const { return *Pointer; }
	const std::shared_ptr<T>& GetStd() const { return Pointer; }

private:
	std::shared_ptr<T> Pointer;
};

// Defined after TSharedRef because its body needs the complete type.
template <typename T>
TSharedRef<T> TSharedPtr<T>::ToSharedRef() const
{
	return TSharedRef<T>(Pointer);
}

template <typename T, typename... ArgsType>
TSharedRef<T> MakeShared(ArgsType&&... Args)
{
	return TSharedRef<T>(std::make_shared<T>(std::forward<ArgsType>(Args)...));
}

// Takes ownership of a raw pointer. Pass each object once: a second call would start a separate
// count and delete it twice.
template <typename T, typename... ArgsType>
TSharedRef<T> MakeShareable(T* Object)
{
	return TSharedRef<T>(std::shared_ptr<T>(Object));
}

// No run-time check: the caller must know the object really is a To. Null stays null.
template <typename To, typename From>
TSharedPtr<To> StaticCastSharedPtr(const TSharedPtr<From>& Pointer)
{
	return TSharedPtr<To>(std::static_pointer_cast<To>(Pointer.GetStd()));
}
