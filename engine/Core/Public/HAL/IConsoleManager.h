#pragma once

#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Templates/SharedPointer.h"
#include "UObject/NameTypes.h"

// Console variable flags. The top byte says who set the value last; a set from a lower priority than that
// is ignored, so that, for example, a setting file cannot undo what the code or the console chose.
enum EConsoleVariableFlags : uint32
{
	ECVF_Default = 0x0,

	ECVF_SetByConstructor = 0x00000000,
	ECVF_SetByScalability = 0x01000000,
	ECVF_SetByGameSetting = 0x02000000,
	ECVF_SetByProjectSetting = 0x03000000,
	ECVF_SetBySystemSettingsIni = 0x04000000,
	ECVF_SetByDeviceProfile = 0x05000000,
	ECVF_SetByConsoleVariablesIni = 0x06000000,
	ECVF_SetByCommandline = 0x07000000,
	ECVF_SetByCode = 0x08000000,
	ECVF_SetByConsole = 0x09000000,
	ECVF_SetByMask = 0xff000000,
};

class IConsoleVariable
{
public:
	enum class EType
	{
		Int,
		Float,
		Bool,
		String,
	};

	// Parses the text by the variable's type ('.' decimals whatever the locale). False, with a message, when the
	// text is not a value of that type or SetBy is below the priority of the last set; the value is then kept.
	bool Set(const TCHAR* InValue, EConsoleVariableFlags SetBy = ECVF_SetByCode);

	int32 GetInt() const;
	float GetFloat() const;
	bool GetBool() const;
	FString GetString() const;
	// Includes the SetBy priority of the last accepted set (ECVF_SetByConstructor until the first).
	EConsoleVariableFlags GetFlags() const { return static_cast<EConsoleVariableFlags>(Flags); }
	const FString& GetHelp() const { return Help; }
	const FString& GetName() const { return Name; }
	EType GetType() const { return Type; }

	// Back to the registered value, as if never set.
	void ResetToDefault();

private:
	friend class IConsoleManager;

	IConsoleVariable(const FString& InName, EType InType, const FString& DefaultText, const TCHAR* InHelp,
					 uint32 InFlags);
	bool Parse(const TCHAR* Text, double& OutNumber, FString& OutString) const;

	FString Name;
	EType Type;
	FString Help;
	uint32 Flags;
	uint32 DefaultFlags;
	double Number = 0.0;
	FString String;
	double DefaultNumber = 0.0;
	FString DefaultString;
};

// One attempt to set a variable, kept in order so that tests can see what was written and by whom.
struct FConsoleVariableWrite
{
	FString Name;
	FString Value;
	EConsoleVariableFlags SetBy;
	bool bAccepted;
};

// The registry of console variables. Names are matched without regard to letter case.
class IConsoleManager
{
public:
	// Made on first use, with the engine's own variables registered at their default values.
	static IConsoleManager& Get();

	// Null for a name nobody registered.
	IConsoleVariable* FindConsoleVariable(const TCHAR* Name) const;

	// Registering a name again returns the existing variable unchanged.
	IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, int32 DefaultValue, const TCHAR* Help,
											  uint32 Flags = ECVF_Default);
	IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, float DefaultValue, const TCHAR* Help,
											  uint32 Flags = ECVF_Default);
	IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, bool DefaultValue, const TCHAR* Help,
											  uint32 Flags = ECVF_Default);
	IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, const FString& DefaultValue, const TCHAR* Help,
											  uint32 Flags = ECVF_Default);
	IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, const TCHAR* DefaultValue, const TCHAR* Help,
											  uint32 Flags = ECVF_Default)
	{
		return RegisterConsoleVariable(Name, FString(DefaultValue), Help, Flags);
	}

	const TArray<FConsoleVariableWrite>& GetWriteLog() const { return WriteLog; }
	void ClearWriteLog() { WriteLog.Reset(); }
	// Every variable back to its registered value and the write log emptied, so tests start alike.
	void ResetToDefaults();

private:
	friend class IConsoleVariable;

	IConsoleManager();
	IConsoleVariable* Register(const TCHAR* Name, IConsoleVariable::EType Type, const FString& DefaultText,
							   const TCHAR* Help, uint32 Flags);

	TMap<FName, TSharedPtr<IConsoleVariable>> Variables;
	TArray<FConsoleVariableWrite> WriteLog;
};
