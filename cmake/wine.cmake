# Runs the cross-built Windows executables (tests, test discovery) under Wine.
find_program(ZOLVANE_WINE NAMES wine64 wine PATHS /usr/lib/wine REQUIRED)
find_program(ZOLVANE_WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine REQUIRED)
set(ZOLVANE_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine-prefix")
set(ZOLVANE_WINE_BOOT_SECONDS 300)

configure_file(${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh.in
  ${CMAKE_BINARY_DIR}/run-under-wine.sh
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                   WORLD_READ WORLD_EXECUTE
  @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/run-under-wine.sh)

# The prefix is made once, before any test executable is built: their test discovery already runs
# them, with a time limit that the first start of Wine should not eat into.
add_custom_command(OUTPUT ${ZOLVANE_WINE_PREFIX}/.zolvane-ready
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} cmd.exe /c exit 0
  COMMENT "Creating the Wine prefix"
  VERBATIM)
add_custom_target(zolvane_wine_prefix DEPENDS ${ZOLVANE_WINE_PREFIX}/.zolvane-ready)
