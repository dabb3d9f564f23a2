# The Qt-free core and its tests alone, with GoogleTest built from its Debian sources: what
# the Windows cross build (cmake/mingw-w64.cmake) compiles and runs under wine.
set(BUILD_GMOCK ON)
set(INSTALL_GTEST OFF)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

enable_testing()
include(cmake/NorvelTesting.cmake)
add_subdirectory(core)
add_subdirectory(tests/core)
