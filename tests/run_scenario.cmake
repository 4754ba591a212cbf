# Runs one scenario file with tq-scenario in a fresh working folder and checks what it
# left behind. Beside <name>.scn, a folder <name>/ may hold:
#   given/      files copied into the working folder first (with given/.no-tables the
#               four game tables of data/ are not copied; otherwise they always are)
#   expected/   files that must be in the folder afterwards with exactly these bytes
#   stdout      the exact standard output expected
#   status      the exit status expected (0 when absent)
#   tqdat       the name of a variant resource file of the build to use as TQ.DAT
#   screen      "WIDTH HEIGHT SCALE": the run's screen is of that size, in pixels, with
#               the windows scaled by SCALE (2 shows them as at 200%)

get_filename_component(name ${SCENARIO} NAME_WE)
get_filename_component(dir ${SCENARIO} DIRECTORY)
set(case ${dir}/${name})
string(RANDOM LENGTH 8 salt)
set(work ${BUILD_DIR}/scenario-runs/${name}-${salt})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})

# A table that given/ holds is not taken from data/: file(COPY) leaves out a file whose
# copy has the same time stamp, so given/'s table could lose to data/'s otherwise.
if(NOT EXISTS ${case}/given/.no-tables)
    foreach(table stats.dat formulas.dat quicknes.dat stylesk.dat)
        if(NOT EXISTS ${case}/given/${table})
            file(COPY ${SOURCE_DIR}/data/${table} DESTINATION ${work})
        endif()
    endforeach()
endif()
if(EXISTS ${case}/given)
    file(COPY ${case}/given/ DESTINATION ${work} PATTERN .no-tables EXCLUDE)
endif()
if(EXISTS ${case}/tqdat)
    file(STRINGS ${case}/tqdat variant LIMIT_COUNT 1)
    file(COPY_FILE ${BUILD_DIR}/${variant} ${work}/TQ.DAT)
endif()

set(environment "")
if(EXISTS ${case}/screen)
    file(STRINGS ${case}/screen screen LIMIT_COUNT 1)
    separate_arguments(screen)
    list(GET screen 0 width)
    list(GET screen 1 height)
    list(GET screen 2 scale)
    set(screen_file ${work}.screen.json)
    file(WRITE ${screen_file} "{\"screens\": [{\"name\": \"small\", \"x\": 0, \"y\": 0, "
                              "\"width\": ${width}, \"height\": ${height}, \"logicalDpi\": 96, "
                              "\"logicalBaseDpi\": 96, \"dpr\": 1}]}\n")
    set(environment ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen:configfile=${screen_file}
                    QT_SCALE_FACTOR=${scale})
endif()

execute_process(COMMAND ${environment} ${DRIVER} ${SCENARIO}
                WORKING_DIRECTORY ${work}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)

set(failed "")
set(expected_status 0)
if(EXISTS ${case}/status)
    file(STRINGS ${case}/status expected_status LIMIT_COUNT 1)
endif()
if(NOT "${status}" STREQUAL "${expected_status}")
    string(APPEND failed "exit status ${status}, expected ${expected_status}\n")
endif()
if(EXISTS ${case}/stdout)
    file(READ ${case}/stdout expected_out)
    if(NOT "${out}" STREQUAL "${expected_out}")
        string(APPEND failed "standard output differs:\n--- expected\n${expected_out}--- found\n${out}\n")
    endif()
endif()
if(EXISTS ${case}/expected)
    file(GLOB_RECURSE expected_files RELATIVE ${case}/expected ${case}/expected/*)
    foreach(file ${expected_files})
        if(NOT EXISTS ${work}/${file})
            string(APPEND failed "${file} is missing\n")
        else()
            execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                            ${case}/expected/${file} ${work}/${file} RESULT_VARIABLE differs)
            if(differs)
                string(APPEND failed "${file} differs from the expected bytes (left in ${work})\n")
            endif()
        endif()
    endforeach()
endif()

if(DEFINED screen_file)
    file(REMOVE ${screen_file})
endif()
if(failed)
    message(FATAL_ERROR "scenario ${name} failed:\n${failed}stderr:\n${err}")
endif()
file(REMOVE_RECURSE ${work})
