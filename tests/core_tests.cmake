# The unit tests of the core alone (TQ_CORE_ONLY): each subsystem's test files that
# reach no header of the toolkit, nor the disk faults, which need Linux's own mounts.
# GoogleTest is built from its sources (TQ_GTEST_SOURCE), as a cross build finds no
# installed copy for its system. A cross build runs the tests through the toolchain's
# emulator (Wine for Windows).

set(TQ_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source folder")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${TQ_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# The source tree as the tests' system sees it: Wine shows the root of the building
# system as the drive Z:.
set(source_dir ${CMAKE_SOURCE_DIR})
set(binary_dir ${CMAKE_BINARY_DIR})
if(WIN32 AND CMAKE_CROSSCOMPILING)
    set(source_dir "Z:${CMAKE_SOURCE_DIR}")
    set(binary_dir "Z:${CMAKE_BINARY_DIR}")
endif()

add_library(tq_core_test_support STATIC support/fixtures.cpp support/results.cpp
                                        support/typed_texts.cpp support/core_test_main.cpp)
target_link_libraries(tq_core_test_support PUBLIC tq_core gtest gmock)
target_include_directories(tq_core_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(tq_core_test_support PUBLIC TQ_SOURCE_DIR="${source_dir}"
                                                      TQ_BINARY_DIR="${binary_dir}" TQ_CORE_ONLY)

foreach(subsystem base app roster warrior tables optimizer)
    file(GLOB sources CONFIGURE_DEPENDS ${subsystem}/*.cpp)
    tq_keep_free_of(sources "^(toolkit/|support/disk_faults\\.h$)")
    if(sources)
        add_executable(tq_core_tests_${subsystem} ${sources})
        target_link_libraries(tq_core_tests_${subsystem} PRIVATE tq_core_test_support)
        target_compile_options(tq_core_tests_${subsystem} PRIVATE ${TQ_WARNINGS})
        add_test(NAME core.${subsystem} COMMAND tq_core_tests_${subsystem})
    endif()
endforeach()
