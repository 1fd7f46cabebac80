#pragma once

#include "InputCoreTypes.h"

class FViewport;

// Which physical input device an event came from. The keyboard and mouse of the local player are device 0.
struct FInputDeviceId
{
	FInputDeviceId() = default;
	static FInputDeviceId CreateFromInternalId(int32 InternalId)
	{
		FInputDeviceId Id;
		Id.InternalId = InternalId;
		return Id;
	}
	int32 GetId() const { return InternalId; }
	bool IsValid() const { return InternalId >= 0; }

	friend bool operator==(const FInputDeviceId& A, const FInputDeviceId& B) { return A.InternalId == B.InternalId; }
	friend bool operator!=(const FInputDeviceId& A, const FInputDeviceId& B) { return A.InternalId != B.InternalId; }

private:
	int32 InternalId = INDEX_NONE;
};

// One key event as a viewport hands it to the player controller.
struct FInputKeyEventArgs
{
	FInputKeyEventArgs() = default;
	FInputKeyEventArgs(FViewport* InViewport, FInputDeviceId InInputDevice, FKey InKey, EInputEvent InEvent,
					   float InAmountDepressed = 1.0f, bool bInIsTouchEvent = false)
		: Viewport(InViewport), ControllerId(InInputDevice.GetId()), InputDevice(InInputDevice), Key(InKey),
		  Event(InEvent), AmountDepressed(InAmountDepressed), bIsTouchEvent(bInIsTouchEvent)
	{
	}
	FInputKeyEventArgs(FViewport* InViewport, int32 InControllerId, FKey InKey, EInputEvent InEvent,
					   float InAmountDepressed = 1.0f, bool bInIsTouchEvent = false)
		: FInputKeyEventArgs(InViewport, FInputDeviceId::CreateFromInternalId(InControllerId), InKey, InEvent,
							 InAmountDepressed, bInIsTouchEvent)
	{
	}

	bool IsGamepad() const { return false; }

	FViewport* Viewport = nullptr;
	int32 ControllerId = 0;
	FInputDeviceId InputDevice = FInputDeviceId::CreateFromInternalId(0);
	FKey Key;
	EInputEvent Event = IE_Pressed;
	float AmountDepressed = 1.0f;
	bool bIsTouchEvent = false;
	// When the event happened, in platform cycles (FPlatformTime::Cycles64); 0 when unknown.
	uint64 EventTimestamp = 0;
};
