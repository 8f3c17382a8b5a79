# Cross-builds for 64-bit Windows with Debian's mingw-w64, in its posix-threads flavour
# (std::thread, std::mutex and std::jthread need it). The libraries come from the folder
# scripts/windows-libs builds (HEXALOO_WINDOWS_LIBS, from the environment when not given),
# and from the compiler's own folder (zlib, packaged by Debian as libz-mingw-w64-dev).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT HEXALOO_WINDOWS_LIBS)
  set(HEXALOO_WINDOWS_LIBS "$ENV{HEXALOO_WINDOWS_LIBS}")
endif()
if(NOT HEXALOO_WINDOWS_LIBS)
  message(FATAL_ERROR "HEXALOO_WINDOWS_LIBS names no folder: scripts/windows-zip sets it, "
                      "or set it to what scripts/windows-libs prints")
endif()
# Kept for the try_compile projects, which see only the variables listed here.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES HEXALOO_WINDOWS_LIBS)

set(CMAKE_FIND_ROOT_PATH ${HEXALOO_WINDOWS_LIBS} /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests run under Wine (scripts/wine-run), with the libraries' DLLs at hand.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run
    ${HEXALOO_WINDOWS_LIBS})

# localtime_r and gmtime_r, as mingw-w64's time.h offers them over localtime_s and gmtime_s.
add_compile_definitions(_POSIX_THREAD_SAFE_FUNCTIONS)
# The semaphores of libstdc++ 12 wait through its atomic waits, which on a system without
# futexes can miss their wake-up for ever (GCC bug 106183): a std::stop_callback, as a
# std::jthread's condition-variable wait registers, then hangs the thread that ends it. The
# semaphores of winpthreads instead (every object of the program is compiled so).
add_compile_definitions(_GLIBCXX_USE_POSIX_SEMAPHORE=1)

# pkg-config reads only the Windows libraries' files, never the build machine's.
set(ENV{PKG_CONFIG_LIBDIR}
    "${HEXALOO_WINDOWS_LIBS}/lib/pkgconfig:/usr/x86_64-w64-mingw32/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
