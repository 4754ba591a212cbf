# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix,
# the POSIX thread model that std::thread and std::mutex need), the programs linked
# statically so they run with no DLL of the compiler beside them. The tests run under
# Wine when it is installed.
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DTQ_CORE_ONLY=ON
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TQ_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TQ_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TQ_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TQ_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${TQ_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
find_program(TQ_WINE NAMES wine wine64)
if(TQ_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TQ_WINE})
endif()
