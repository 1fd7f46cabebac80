#include "Logging/LogMacros.h"

#include <cstdio>

void LogLine(const FLogCategory& Category, ELogVerbosity::Type Verbosity, const FString& Text)
{
	// Only what a player or a maintainer must see reaches the terminal.
	if (Verbosity > ELogVerbosity::Display)
	{
		return;
	}
	const char* Level =
		Verbosity <= ELogVerbosity::Error ? "error: " : (Verbosity == ELogVerbosity::Warning ? "warning: " : "");
	std::fprintf(stderr, "%s: %s%s\n", FString(Category.Name).ToUtf8().c_str(), Level, Text.ToUtf8().c_str());
}
