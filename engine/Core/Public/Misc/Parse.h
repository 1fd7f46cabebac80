#pragma once

#include "Containers/UnrealString.h"

// Reading switches out of a command line. A stream is split into words at blanks outside double quotes, and the
// quotes are taken out: -SavedDir="a b" is the word -SavedDir=a b. Inside or outside quotes, \" is a quote that stays
// in the word and the backslashes before a quote are halved; other backslashes are plain text.
struct FParse
{
	// True when a word of the stream is the name after '-' or '/', in any letter case: "-campusultra" and
	// "/CampusUltra" count for "CampusUltra"; "-CampusUltraX", "CampusUltra" and "-CampusUltra=1" do not.
	static bool Param(const TCHAR* Stream, const TCHAR* Param);

	// The value of the first word that starts with Match (after an optional '-' or '/'), e.g. "ResX=" in
	// "-ResX=1280". The number forms are false when the value is not a number of that kind, leaving Value
	// untouched.
	static bool Value(const TCHAR* Stream, const TCHAR* Match, FString& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int32& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, float& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, double& Value);
};
