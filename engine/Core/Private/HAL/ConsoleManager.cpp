/*
 * Stores named console variables and decides which writes may change them. Registration turns each
 * default into text and parses it by type, and Set later runs new values through the same parser.
 * A write is accepted only if its source ranks no lower than the source of the last accepted
 * write. Each Set call leaves an entry in the manager's WriteLog, accepted or not, until
 * ResetToDefaults clears the log.
 */
#include "HAL/IConsoleManager.h"

#include "Logging/LogMacros.h"
#include "Misc/LexTryParse.h"

#include <cmath>

DEFINE_LOG_CATEGORY_STATIC(LogConsoleManager, Log, All);

namespace
{
	// Masks the flags itself, so both a bare priority and a variable's full flags can be passed.
	const TCHAR* SetByName(uint32 Flags)
	{
		switch (Flags & ECVF_SetByMask)
		{
			case ECVF_SetByConstructor:
				return TEXT("Constructor");
			case ECVF_SetByScalability:
				return TEXT("Scalability");
			case ECVF_SetByGameSetting:
				return TEXT("GameSetting");
			case ECVF_SetByProjectSetting:
				return TEXT("ProjectSetting");
			case ECVF_SetBySystemSettingsIni:
				return TEXT("SystemSettingsIni");
			case ECVF_SetByDeviceProfile:
				return TEXT("DeviceProfile");
			case ECVF_SetByConsoleVariablesIni:
				return TEXT("ConsoleVariablesIni");
			case ECVF_SetByCommandline:
				return TEXT("Commandline");
			case ECVF_SetByCode:
				return TEXT("Code");
			case ECVF_SetByConsole:
				return TEXT("Console");
			default:
				return TEXT("Unknown");
		}
	}

	const TCHAR* TypeName(IConsoleVariable::EType Type)
	{
		switch (Type)
		{
			case IConsoleVariable::EType::Int:
				return TEXT("a whole number");
			case IConsoleVariable::EType::Float:
				return TEXT("a number");
			case IConsoleVariable::EType::Bool:
				return TEXT("true or false");
			default:
				return TEXT("text");
		}
	}
} // namespace

// The set-by bits of InFlags are dropped, so a new variable starts at priority zero and a first
// write from any source can replace the default. DefaultFlags copies Flags, so Flags has to be
// declared before it in the class.
IConsoleVariable::IConsoleVariable(const FString& InName, EType InType, const FString& DefaultText, const TCHAR* InHelp,
								   uint32 InFlags)
	: Name(InName), Type(InType), Help(InHelp), Flags(InFlags & ~ECVF_SetByMask), DefaultFlags(Flags)
{
	// The default is stored directly instead of through Set. Set calls IConsoleManager::Get(),
	// which would be re-entered while the manager's constructor is still registering its own
	// variables.
	Parse(*DefaultText, DefaultNumber, DefaultString);
	Number = DefaultNumber;
	String = DefaultString;
}

// Writes only the output that belongs to the type: OutString for text, OutNumber for the rest,
// with booleans held as 1 or 0. When the text does not parse, it returns false and changes neither
// output.
bool IConsoleVariable::Parse(const TCHAR* Text, double& OutNumber, FString& OutString) const
{
	switch (Type)
	{
		case EType::String:
			OutString = FString(Text);
			return true;
		case EType::Bool:
		{
			bool bValue = false;
			if (!LexTryParseString(bValue, Text))
			{
				return false;
			}
			OutNumber = bValue ? 1.0 : 0.0;
			return true;
		}
		case EType::Float:
		{
			// Parsed as a float and then widened, so Number holds exactly what GetFloat returns:
			// "0.1" is kept as the float nearest to 0.1, not the double.
			float Value = 0.0f;
			if (!LexTryParseString(Value, Text))
			{
				return false;
			}
			OutNumber = Value;
			return true;
		}
		case EType::Int:
		{
			// "16" and "16.0" alike; fractions are cut toward zero.
			double Value = 0.0;
			// The bounds are one beyond int32 because the fraction is cut afterwards:
			// "2147483647.5" is accepted as 2147483647, while "2147483648" is refused.
			if (!LexTryParseString(Value, Text) || Value <= -2147483649.0 || Value >= 2147483648.0)
			{
				return false;
			}
			OutNumber = std::trunc(Value);
			return true;
		}
	}
	return false;
}

// Checks the priority first and the text second, and changes the variable only after both pass.
bool IConsoleVariable::Set(const TCHAR* InValue, EConsoleVariableFlags SetBy)
{
	const FString Text(InValue);
	const uint32 Priority = SetBy & ECVF_SetByMask;
	// Starts as refused, so the early returns can log it as it is; only the last path marks it
	// accepted.
	FConsoleVariableWrite Write{Name, Text, static_cast<EConsoleVariableFlags>(Priority), false};
	TArray<FConsoleVariableWrite>& Log = IConsoleManager::Get().WriteLog;
	// Equal priority passes, so of two writes from the same source the later one wins.
	if (Priority < (Flags & ECVF_SetByMask))
	{
		UE_LOG(LogConsoleManager, Warning,
			   TEXT("Setting '%s' to '%s' was ignored: set by %s, which is below the %s that set it last"), *Name,
			   *Text, SetByName(Priority), SetByName(Flags));
		Log.Add(Write);
		return false;
	}
	// Parse fills just one of these two, so both start from the current values and the other is
	// carried over unchanged.
	double NewNumber = Number;
	FString NewString = String;
	if (!Parse(*Text, NewNumber, NewString))
	{
		UE_LOG(LogConsoleManager, Warning, TEXT("Setting '%s' to '%s' was ignored: the value must be %s"), *Name, *Text,
			   TypeName(Type));
		Log.Add(Write);
		return false;
	}
	Number = NewNumber;
	String = NewString;
	// Only the set-by bits are replaced; the variable's other flags survive. The new priority
	// becomes the bar for the next write.
	Flags = (Flags & ~ECVF_SetByMask) | Priority;
	Write.bAccepted = true;
	Log.Add(Write);
	return true;
}

int32 IConsoleVariable::GetInt() const
{
	// A text variable reads as 0 even if its text is a number, because Number is not filled for
	// that type. A float is cut toward zero, so 2.9 reads as 2.
	return Type == EType::String ? 0 : static_cast<int32>(Number);
}

float IConsoleVariable::GetFloat() const
{
	return Type == EType::String ? 0.0f : static_cast<float>(Number);
}

bool IConsoleVariable::GetBool() const
{
	return Type == EType::String ? false : Number != 0.0;
}

FString IConsoleVariable::GetString() const
{
	switch (Type)
	{
		case EType::String:
			return String;
		case EType::Bool:
			return Number != 0.0 ? TEXT("true") : TEXT("false");
		case EType::Int:
			return FString::FromInt(GetInt());
		default:
			return FString::SanitizeFloat(Number);
	}
}

// Restores the flags as well, so the priority drops back to zero and low-ranking sources can write
// again. Unlike Set, it adds nothing to the write log.
void IConsoleVariable::ResetToDefault()
{
	Number = DefaultNumber;
	String = DefaultString;
	Flags = DefaultFlags;
}

// Never destroyed, so variables can still be read from static destructors at exit.
IConsoleManager& IConsoleManager::Get()
{
	static IConsoleManager* Manager = new IConsoleManager;
	return *Manager;
}

IConsoleManager::IConsoleManager()
{
	// The engine's own variables, at the engine's defaults, so that the game can read and set them headless too.
	RegisterConsoleVariable(TEXT("r.ScreenPercentage"), 100.0f,
							TEXT("3D render resolution as a percentage of the viewport size"));
	RegisterConsoleVariable(TEXT("r.SecondaryScreenPercentage.GameViewport"), 0.0f,
							TEXT("Upscale of the game viewport after the 3D render; 0 picks it automatically"));
	RegisterConsoleVariable(TEXT("r.Tonemapper.Sharpen"), 0.0f, TEXT("Sharpening in the tonemapper; 0 is off"));
	// The type of the default picks the overload and so the variable's type: 4 registers a whole
	// number, 4.0f would register a float.
	RegisterConsoleVariable(TEXT("r.MaxAnisotropy"), 4, TEXT("Anisotropic texture filtering level"));
	RegisterConsoleVariable(TEXT("r.Streaming.PoolSize"), 1000, TEXT("Texture streaming pool size in MB"));
	RegisterConsoleVariable(TEXT("r.MotionBlurQuality"), 4, TEXT("Motion blur quality, 0 (off) to 4"));
	RegisterConsoleVariable(TEXT("r.DepthOfFieldQuality"), 2, TEXT("Depth of field quality, 0 (off) to 4"));
}

IConsoleVariable* IConsoleManager::FindConsoleVariable(const TCHAR* Name) const
{
	if (!Name || !*Name)
	{
		return nullptr;
	}
	const TSharedPtr<IConsoleVariable>* Found = Variables.Find(FName(Name));
	return Found ? Found->Get() : nullptr;
}

IConsoleVariable* IConsoleManager::Register(const TCHAR* Name, IConsoleVariable::EType Type, const FString& DefaultText,
											const TCHAR* Help, uint32 Flags)
{
	if (!Name || !*Name)
	{
		UE_LOG(LogConsoleManager, Warning, TEXT("A console variable needs a name"));
		return nullptr;
	}
	// Registering a name twice returns the first variable with its value, default, help and flags
	// unchanged. A differing type only adds a warning, so the caller may get a variable of another
	// type than it asked for.
	if (IConsoleVariable* Existing = FindConsoleVariable(Name))
	{
		if (Existing->GetType() != Type)
		{
			UE_LOG(LogConsoleManager, Warning, TEXT("'%s' is already registered with another type"), Name);
		}
		return Existing;
	}
	TSharedPtr<IConsoleVariable> Variable(
		new IConsoleVariable(FString(Name), Type, DefaultText, Help ? Help : TEXT(""), Flags));
	Variables.Add(FName(Name), Variable);
	// The map keeps ownership; the raw pointer stays valid while the entry remains in Variables.
	return Variable.Get();
}

IConsoleVariable* IConsoleManager::RegisterConsoleVariable(const TCHAR* Name, int32 DefaultValue, const TCHAR* Help,
														   uint32 Flags)
{
	return Register(Name, IConsoleVariable::EType::Int, FString::FromInt(DefaultValue), Help, Flags);
}

IConsoleVariable* IConsoleManager::RegisterConsoleVariable(const TCHAR* Name, float DefaultValue, const TCHAR* Help,
														   uint32 Flags)
{
	// Nine significant digits are enough to get the same float back from the text: 0.1f becomes
	// "0.100000001".
	return Register(Name, IConsoleVariable::EType::Float, FString::Printf(TEXT("%.9g"), DefaultValue), Help, Flags);
}

IConsoleVariable* IConsoleManager::RegisterConsoleVariable(const TCHAR* Name, bool DefaultValue, const TCHAR* Help,
														   uint32 Flags)
{
	return Register(Name, IConsoleVariable::EType::Bool, DefaultValue ? TEXT("true") : TEXT("false"), Help, Flags);
}

IConsoleVariable* IConsoleManager::RegisterConsoleVariable(const TCHAR* Name, const FString& DefaultValue,
														   const TCHAR* Help, uint32 Flags)
{
	return Register(Name, IConsoleVariable::EType::String, DefaultValue, Help, Flags);
}

// Variables stay registered, so pointers handed out earlier remain usable.
void IConsoleManager::ResetToDefaults()
{
	for (auto& Pair : Variables)
	{
		Pair.Value->ResetToDefault();
	}
	WriteLog.Reset();
}
