# What needs no window: a source that reaches none of the headers matching a pattern
# through its includes, followed from header to header ("x.h" beside the file, in src/
# or in tests/). The core that builds without the window library (TQ_CORE_ONLY) is made
# of the sources that reach no header of src/toolkit, and tested by the tests that do not.

# Sets `result` to TRUE when `file` includes, directly or through other headers of the
# project, a header whose include text matches `pattern`.
function(tq_includes_matching file pattern result)
    string(MAKE_C_IDENTIFIER "tq_reach_${pattern}_${file}" key)
    get_property(known GLOBAL PROPERTY ${key} SET)
    if(known)
        get_property(value GLOBAL PROPERTY ${key})
        set(${result} ${value} PARENT_SCOPE)
        return()
    endif()
    # Marked before the headers are followed, so that a cycle of includes ends.
    set_property(GLOBAL PROPERTY ${key} FALSE)
    get_filename_component(here ${file} DIRECTORY)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    set(value FALSE)
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
        if(header MATCHES "${pattern}")
            set(value TRUE)
            break()
        endif()
        foreach(folder ${here} ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
            if(EXISTS ${folder}/${header})
                tq_includes_matching(${folder}/${header} "${pattern}" inner)
                if(inner)
                    set(value TRUE)
                endif()
                break()
            endif()
        endforeach()
        if(value)
            break()
        endif()
    endforeach()
    set_property(GLOBAL PROPERTY ${key} ${value})
    set(${result} ${value} PARENT_SCOPE)
endfunction()

# Removes from the list variable named `list_name` every file that reaches a header
# matching `pattern`.
function(tq_keep_free_of list_name pattern)
    set(kept "")
    foreach(source IN LISTS ${list_name})
        tq_includes_matching(${source} "${pattern}" reaches)
        if(NOT reaches)
            list(APPEND kept ${source})
        endif()
    endforeach()
    set(${list_name} ${kept} PARENT_SCOPE)
endfunction()
