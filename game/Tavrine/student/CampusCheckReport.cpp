/*
 * Condenses a student's check counters and flags into one line of text, led by a pass verdict, and
 * saves it under the project's Saved folder.
 */
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "student/CampusSelfCheck.h"
#include "student/CampusStudent.h"

FString GetCheckReportPath()
{
	return FPaths::ProjectSavedDir() / TEXT("CampusCheck06.txt");
}

bool IsCheckPassed(const ACampusStudent& Student)
{
	// Every count must match exactly, so a fifth door opening fails as surely as a third.
	// UpdateDoors counts arrivals at fully open, so one leaf opening twice adds two.
	return Student.MountCount == 1 && Student.DismountCount == Student.MountCount && !Student.bCheckBlocked &&
		   Student.CurrentPlace == 22 && Student.RideDistance > 121.0 && Student.WalkDistance > 35.0 &&
		   Student.DoorsOpened == 4 && Student.DoorLeaves.Num() == 82 && Student.QualityBits == 7 &&
		   Student.bMapTextureLoaded;
}

FString FormatCheckReport(const ACampusStudent& Student)
{
	// Distances are rounded for print only: a ride of 121.004 passes yet shows as 121.00. The
	// frame count has no part in the verdict.
	return FString::Printf(TEXT("ok=%d mounted=%d exited=%d travel=%.2f walk=%.2f block=%d station=%d leaves=%d "
								"opened=%d quality=%d map=%d frames=%d"),
						   IsCheckPassed(Student) ? 1 : 0, Student.MountCount, Student.DismountCount,
						   Student.RideDistance, Student.WalkDistance, Student.bCheckBlocked ? 1 : 0,
						   Student.CurrentPlace, Student.DoorLeaves.Num(), Student.DoorsOpened, Student.QualityBits,
						   Student.bMapTextureLoaded ? 1 : 0, Student.CheckFrames);
}

void WriteCheckReport(const ACampusStudent& Student)
{
	// Without the append flag, a new report replaces the previous one.
	FFileHelper::SaveStringToFile(FormatCheckReport(Student), *GetCheckReportPath(),
								  FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM, &IFileManager::Get(),
								  FILEWRITE_None);
}
