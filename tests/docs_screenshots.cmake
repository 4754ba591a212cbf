# Runs docs/screenshots.sh into a fresh folder and checks that every window of
# resources/windows has its picture, so the user guide shows every screen. The pixels
# are not compared: fonts and styles differ from machine to machine.
string(RANDOM LENGTH 8 salt)
set(out ${BUILD_DIR}/screenshot-runs/${salt})
file(REMOVE_RECURSE ${out})
execute_process(COMMAND sh ${SOURCE_DIR}/docs/screenshots.sh ${BUILD_DIR} ${out} 1
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "docs/screenshots.sh failed (${status}):\n${output}${errors}")
endif()
file(GLOB windows RELATIVE ${SOURCE_DIR}/resources/windows ${SOURCE_DIR}/resources/windows/*.ui)
set(missing "")
foreach(window ${windows})
    string(REGEX REPLACE "\\.ui$" "" name ${window})
    if(NOT EXISTS ${out}/${name}.png)
        string(APPEND missing " ${name}")
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "no picture for:${missing} (add docs/scenarios/<WINDOW>.scn)")
endif()
file(REMOVE_RECURSE ${out})
