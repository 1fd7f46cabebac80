#pragma once

#include "Containers/UnrealString.h"

// The process's command line as one string of switches, set once at start by the launcher (and by tests).
struct FCommandLine
{
	static const TCHAR* Get();
	static bool Set(const TCHAR* NewCommandLine);
	// Adds text at the end; the caller supplies any separating space.
	static void Append(const TCHAR* AppendString);
	// Joins the program arguments (UTF-8, without the program name) into a command line. An argument with a
	// blank or a quote in it is quoted, after its '=' for a "-Key=Value" switch, with its quotes escaped, so that
	// FParse reads it back as the one word it was.
	static FString BuildFromArgV(const TCHAR* Prefix, int32 ArgC, ANSICHAR** ArgV, const TCHAR* Suffix);
};
