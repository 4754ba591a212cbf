# The command line of the program and of tq-launch as a desktop's user meets it: --help
# and --version print and exit 0 without a screen; an unknown option, or an argument
# beside an option, is named on standard error with exit status 2.
set(failed "")

# Runs COMMAND... with no display; checks the status and that the output matches.
function(expect status output_regex)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                            --unset=QT_QPA_PLATFORM TQ_PROGRAM=${PROGRAM} ${ARGN}
                    RESULT_VARIABLE found OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT "${found}" STREQUAL "${status}" OR NOT "${out}${err}" MATCHES "${output_regex}")
        string(APPEND failed "${ARGN}: status ${found}, expected ${status}; output:\n${out}${err}\n")
        set(failed "${failed}" PARENT_SCOPE)
    endif()
endfunction()

foreach(tool ${PROGRAM} ${LAUNCHER})
    get_filename_component(name ${tool} NAME)
    expect(0 "^Usage: ${name} \\[--help" ${tool} --help)
    expect(0 "^tq ${VERSION}\n$" ${tool} --version)
    expect(2 "^${name}: unknown option '--frobnicate'\nTry '${name} --help'" ${tool} --frobnicate)
    expect(2 "^${name}: unknown option '-x'" ${tool} -x)
    expect(2 "^${name}: give one option at a time" ${tool} --help --version)
endforeach()
expect(2 "^tq: unexpected argument 'tqd.dat'" ${PROGRAM} tqd.dat)
# "--" ends the options: alone it runs the program (which then finds no screen), and
# what follows it is an argument, never an option.
expect(1 "^tq: there is no screen" ${PROGRAM} --)
expect(2 "^tq: unexpected argument '--help'" ${PROGRAM} -- --help)
expect(2 "^tq-launch: one game folder at most" ${LAUNCHER} one two)

if(failed)
    message(FATAL_ERROR "${failed}")
endif()
