#pragma once

#include "CoreMinimal.h"
#include "Dom/JsonValue.h"

class ACampusStudent;

// Appends one step to the student's script: the keys held for the whole step, one character each, and the
// step's length in frames.
void AddCheckStep(ACampusStudent& Student, const FString& Keys, int32 Frames);

// A step's fields; a step without them holds no keys and lasts no frames.
FString GetCheckStepKeys(const TSharedPtr<FJsonValue>& Step);
int32 GetCheckStepFrames(const TSharedPtr<FJsonValue>& Step);

// Where the report goes: "CampusCheck06.txt" in the project's saved directory.
FString GetCheckReportPath();
// Whether the run so far meets every term of the pass condition.
bool IsCheckPassed(const ACampusStudent& Student);
// The one report line, without a line end.
FString FormatCheckReport(const ACampusStudent& Student);
// Saves the report in place of any earlier one. Whether the save worked is not the game's to act on: the engine
// removes an earlier report before the run and gives the program's exit status from the one it finds after it.
void WriteCheckReport(const ACampusStudent& Student);
