/*
 * Turns a UE_LOG call into one printf-style formatted string and hands it, with its category and
 * verbosity, to LogLine.
 */
#pragma once

#include "Containers/UnrealString.h"

// Engine messages go to standard error, one line each: "Category: text".
namespace ELogVerbosity
{
	enum Type
	{
		Fatal,
		Error,
		Warning,
		Display,
		Log,
		Verbose,
	};
}

struct FLogCategory
{
	const TCHAR* Name;
};

void LogLine(const FLogCategory& Category, ELogVerbosity::Type Verbosity, const FString& Text);

#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileVerbosity)                                   \
	static const FLogCategory CategoryName{TEXT(#CategoryName)};

// Verbosity is pasted after ELogVerbosity::, so it must be a literal enumerator name; the text is
// formatted before LogLine sees the verbosity.
#define UE_LOG(CategoryName, Verbosity, Format, ...)                                                                   \
	LogLine(CategoryName, ELogVerbosity::Verbosity, FString::Printf(Format, ##__VA_ARGS__))
