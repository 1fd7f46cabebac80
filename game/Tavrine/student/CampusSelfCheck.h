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
// Saves the report in place of any earlier one; false, with a message, when it cannot be saved.
bool WriteCheckReport(const ACampusStudent& Student);
// Removes the report of an earlier run, so that a run which ends without its own report leaves none behind.
void RemoveCheckReport();
