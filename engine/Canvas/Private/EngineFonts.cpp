#include "Engine/Engine.h"
#include "Engine/Font.h"
#include "UObject/WeakObjectPtrTemplates.h"

// Made on first use; made again should an object teardown have freed it.
UFont* UEngine::GetMediumFont()
{
	static TWeakObjectPtr<UFont> MediumFont;
	if (!MediumFont.IsValid())
	{
		MediumFont = NewObject<UFont>(nullptr, FName(TEXT("MediumFont")));
	}
	return MediumFont.Get();
}
