# Checks that every #include of the program's own code points down the layers, so the
# folder tree says which way the dependencies run. Run as a test, or by hand:
#   cmake -DSOURCE_DIR=<repository> -P tests/include_layers.cmake
#
# The layers of src/, lowest first, one a line. A folder includes headers of its own
# folder and of the layers below it; the folders of one line include neither each other
# nor anything above them. A new folder under src/ is given its line here.
set(layers
    "toolkit"
    "base"
    "roster tables"
    "warrior optimizer"
    "app")

set(level 0)
foreach(layer IN LISTS layers)
    separate_arguments(folders UNIX_COMMAND "${layer}")
    foreach(folder IN LISTS folders)
        set(level_of_${folder} ${level})
    endforeach()
    math(EXPR level "${level} + 1")
endforeach()

set(faults "")
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
foreach(source IN LISTS sources)
    string(REGEX MATCH "^[^/]+" folder "${source}")
    if(NOT DEFINED level_of_${folder})
        string(APPEND faults "\n  src/${folder}/ has no layer (give it a line in the list)")
        continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/src/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
        string(REGEX MATCH "^[^/]+/" target "${header}")
        if(NOT target)
            string(APPEND faults "\n  src/${source}: \"${header}\" names no folder")
            continue()
        endif()
        string(REGEX REPLACE "/$" "" target "${target}")
        if(target STREQUAL folder)
            continue()
        endif()
        if(NOT DEFINED level_of_${target})
            string(APPEND faults "\n  src/${source}: \"${header}\" is in no layer")
        elseif(NOT level_of_${target} LESS level_of_${folder})
            string(APPEND faults
                   "\n  src/${source} includes \"${header}\": ${target} is not below ${folder}")
        endif()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "includes that do not point down the layers:${faults}")
endif()
