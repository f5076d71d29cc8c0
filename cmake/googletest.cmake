# GoogleTest: the installed package on the build machine; for a cross build, Debian's sources
# (package libgtest-dev) built with the cross compiler.
if(CMAKE_CROSSCOMPILING)
  set(ZOLVANE_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest's sources")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${ZOLVANE_GOOGLETEST_SOURCES} ${CMAKE_BINARY_DIR}/googletest
    EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(GTest REQUIRED)
endif()
