# The exit status of -CampusCheck is the check's result, whatever the run fails on: a run cut short by
# -ExitAfterFrames, and one whose game mode spawns no student to play the check, both end non-zero and leave no
# report, not even a passing one from an earlier run.
# Usage: cmake -DGAME=<Tavrine executable> -DWORK_DIR=<scratch directory> -P SelfCheckStatus.cmake
file(REMOVE_RECURSE "${WORK_DIR}")

function(expect_no_result Name Program)
	set(Saved "${WORK_DIR}/${Name}")
	file(WRITE "${Saved}/CampusCheck06.txt" "ok=1 from an earlier run")
	execute_process(COMMAND "${Program}" -nullrhi -CampusCheck "-SavedDir=${Saved}" ${ARGN}
		RESULT_VARIABLE Result TIMEOUT 120)
	if(NOT Result MATCHES "^[0-9]+$")
		message(FATAL_ERROR "${Name}: the run did not end: ${Result}")
	endif()
	if(Result EQUAL 0)
		message(FATAL_ERROR "${Name}: the run ended with 0")
	endif()
	if(EXISTS "${Saved}/CampusCheck06.txt")
		message(FATAL_ERROR "${Name}: a report is left")
	endif()
endfunction()

expect_no_result(CutShort "${GAME}" -ExitAfterFrames=5)

# A copy of the program whose configuration names the engine's own game mode, which spawns no student.
get_filename_component(BuildDir "${GAME}" DIRECTORY)
get_filename_component(Program "${GAME}" NAME)
set(Project "${WORK_DIR}/Project")
file(COPY "${GAME}" DESTINATION "${Project}")
file(CREATE_LINK "${BuildDir}/Content" "${Project}/Content" SYMBOLIC)
file(WRITE "${Project}/Config/DefaultEngine.json" [[{"GameMapsSettings": {"GameDefaultMap": "/Game/Maps/Campus",
	"GlobalDefaultGameMode": "/Script/Engine.GameModeBase"}}]])
expect_no_result(NoStudent "${Project}/${Program}")

# A run that plays the whole script but does not pass, here for want of the guide picture, keeps its failing report
# and ends non-zero: the report, not the end of the script, decides.
set(NoPicture "${WORK_DIR}/NoPicture")
file(COPY "${GAME}" "${BuildDir}/Config" DESTINATION "${NoPicture}")
file(MAKE_DIRECTORY "${NoPicture}/Content")
foreach(Folder Maps Campus)
	file(CREATE_LINK "${BuildDir}/Content/${Folder}" "${NoPicture}/Content/${Folder}" SYMBOLIC)
endforeach()
execute_process(COMMAND "${NoPicture}/${Program}" -nullrhi -CampusCheck "-SavedDir=${NoPicture}/Saved"
	RESULT_VARIABLE Result TIMEOUT 120)
file(READ "${NoPicture}/Saved/CampusCheck06.txt" Line)
if(NOT Result MATCHES "^[1-9][0-9]*$" OR NOT Line MATCHES "^ok=0 .* map=0 ")
	message(FATAL_ERROR "NoPicture: the run ended with ${Result}, reporting: ${Line}")
endif()
