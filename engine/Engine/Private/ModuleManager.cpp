/*
 * Keeps the modules linked into the program, starts them in registration order and stops them in
 * reverse. Names, initializers and running modules are matched by index, so a lookup by name works
 * only while these lists keep the same order.
 */
#include "Modules/ModuleManager.h"

FModuleManager& FModuleManager::Get()
{
	static FModuleManager Manager;
	return Manager;
}

void FModuleManager::RegisterStaticallyLinkedModule(FName ModuleName, FInitializer Initializer)
{
	RegisteredNames.Add(ModuleName);
	Initializers.Add(std::move(Initializer));
}

void FModuleManager::StartupModules()
{
	// A second call while modules are running does nothing.
	if (!Modules.IsEmpty())
	{
		return;
	}
	for (FInitializer& Initializer : Initializers)
	{
		Modules.Add(Initializer());
		Modules.Last()->StartupModule();
	}
}

void FModuleManager::ShutdownModules()
{
	while (!Modules.IsEmpty())
	{
		// The module stays findable during its own shutdown and is removed afterwards.
		Modules.Last()->ShutdownModule();
		Modules.Pop();
	}
}

bool FModuleManager::IsModuleLoaded(FName ModuleName) const
{
	return GetModule(ModuleName) != nullptr;
}

IModuleInterface* FModuleManager::GetModule(FName ModuleName) const
{
	const int32 Index = RegisteredNames.Find(ModuleName);
	return Index != INDEX_NONE && Modules.IsValidIndex(Index) ? Modules[Index].get() : nullptr;
}
