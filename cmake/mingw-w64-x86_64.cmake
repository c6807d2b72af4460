# Cross-building the Windows program (64-bit) with MinGW-w64 on Debian.
# The toolkit comes from scripts/build-wx-windows.sh: pass its wx-config as
# -DwxWidgets_CONFIG_EXECUTABLE=<folder>/bin/wx-config.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUORLAN_MINGW_HOST x86_64-w64-mingw32)
# The posix thread model: the C++ library's threads and mutexes work.
set(CMAKE_C_COMPILER ${QUORLAN_MINGW_HOST}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUORLAN_MINGW_HOST}-g++-posix)
set(CMAKE_RC_COMPILER ${QUORLAN_MINGW_HOST}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${QUORLAN_MINGW_HOST})
# The toolkit's folder holds libraries of its own (PNG, zlib).
if(wxWidgets_CONFIG_EXECUTABLE)
  get_filename_component(QUORLAN_WX_PREFIX ${wxWidgets_CONFIG_EXECUTABLE} DIRECTORY)
  get_filename_component(QUORLAN_WX_PREFIX ${QUORLAN_WX_PREFIX} DIRECTORY)
  list(APPEND CMAKE_FIND_ROOT_PATH ${QUORLAN_WX_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
