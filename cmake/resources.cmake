# Compiles the windows of resources/windows into a binary resource file with Qt's
# resource compiler. tq_resource_file(NAME OMIT) builds ${CMAKE_BINARY_DIR}/NAME from
# every .ui file except the windows listed in OMIT (the tests' variant resource files).
# A third argument names another folder of .ui files to compile instead.

get_target_property(TQ_RCC Qt6::rcc IMPORTED_LOCATION)

function(tq_resource_file name omit)
    set(folder ${CMAKE_SOURCE_DIR}/resources/windows)
    if(ARGC GREATER 2)
        set(folder ${ARGV2})
    endif()
    file(GLOB TQ_WINDOW_FILES CONFIGURE_DEPENDS ${folder}/*.ui)
    set(qrc "${CMAKE_BINARY_DIR}/resources/${name}.qrc")
    set(content "<RCC>\n  <qresource prefix=\"/windows\">\n")
    set(inputs "")
    foreach(ui ${TQ_WINDOW_FILES})
        get_filename_component(window ${ui} NAME_WE)
        if(NOT window IN_LIST omit)
            string(APPEND content "    <file alias=\"${window}.ui\">${ui}</file>\n")
            list(APPEND inputs ${ui})
        endif()
    endforeach()
    string(APPEND content "  </qresource>\n</RCC>\n")
    file(GENERATE OUTPUT ${qrc} CONTENT "${content}")
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${name}
                       COMMAND ${TQ_RCC} --binary -o ${CMAKE_BINARY_DIR}/${name} ${qrc}
                       DEPENDS ${inputs} ${qrc}
                       COMMENT "Compiling the windows into ${name}")
    add_custom_target(tq_resources_${name} ALL DEPENDS ${CMAKE_BINARY_DIR}/${name})
endfunction()
