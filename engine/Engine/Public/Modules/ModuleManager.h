#pragma once

#include "CoreMinimal.h"
#include "Misc/App.h"
#include <functional>
#include <memory>

// A module of the program. The engine makes each registered module at start-up and destroys it at shut-down.
class IModuleInterface
{
public:
	virtual ~IModuleInterface() = default;
	virtual void StartupModule() {}
	virtual void ShutdownModule() {}
	virtual void PreUnloadCallback() {}
	virtual void PostLoadCallback() {}
	virtual bool IsGameModule() const { return false; }
	virtual bool SupportsDynamicReloading() { return true; }
	virtual bool SupportsAutomaticShutdown() { return true; }
};

// The engine's default behaviour for a game module: no state, nothing to do.
class FDefaultGameModuleImpl : public IModuleInterface
{
public:
	bool IsGameModule() const override { return true; }
};

// The modules linked into the program. Statically linked modules register an initialiser during static
// initialisation; StartupModules makes and starts them in registration order, ShutdownModules stops and
// destroys them in reverse.
class FModuleManager
{
public:
	using FInitializer = std::function<std::unique_ptr<IModuleInterface>()>;

	static FModuleManager& Get();

	void RegisterStaticallyLinkedModule(FName ModuleName, FInitializer Initializer);
	void StartupModules();
	void ShutdownModules();

	bool IsModuleLoaded(FName ModuleName) const;
	IModuleInterface* GetModule(FName ModuleName) const;
	const TArray<FName>& GetRegisteredModules() const { return RegisteredNames; }

private:
	TArray<FName> RegisteredNames;
	TArray<FInitializer> Initializers;
	TArray<std::unique_ptr<IModuleInterface>> Modules;
};

// Registers a statically linked module with its initialiser.
struct FStaticallyLinkedModuleRegistrant
{
	FStaticallyLinkedModuleRegistrant(const TCHAR* ModuleName, FModuleManager::FInitializer Initializer)
	{
		FModuleManager::Get().RegisterStaticallyLinkedModule(FName(ModuleName), std::move(Initializer));
	}
};

// Sets the program's internal project name (FApp::GetProjectName) during static initialisation.
struct FInternalProjectNameSetter
{
	explicit FInternalProjectNameSetter(const TCHAR* ProjectName) { FApp::SetProjectName(ProjectName); }
};

#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName)                                                                  \
	static FStaticallyLinkedModuleRegistrant GModuleRegistrant##ModuleName(                                            \
		TEXT(#ModuleName), [] { return std::unique_ptr<IModuleInterface>(new ModuleImplClass()); });

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

// The game's own module: sets the project name, then registers the module.
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName)                                           \
	static FInternalProjectNameSetter GProjectNameSetter##ModuleName(TEXT(GameName));                                  \
	IMPLEMENT_MODULE(ModuleImplClass, ModuleName)
