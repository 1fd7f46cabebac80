#pragma once

#include "student/CampusStudent.h"

// Lets tests set up the student's reflected state directly. One definition for every test file.
struct FCampusStudentTestAccess
{
	static TArray<TObjectPtr<ACampusRide>>& Fleet(ACampusStudent& Student) { return Student.Fleet; }
	static TArray<TObjectPtr<UStaticMeshComponent>>& Parts(ACampusStudent& Student) { return Student.Parts; }
	static TObjectPtr<ACampusRide>& Riding(ACampusStudent& Student) { return Student.Riding; }
	static TObjectPtr<ACampusRide>& Near(ACampusStudent& Student) { return Student.Near; }
};
