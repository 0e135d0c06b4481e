# Fails when code outside engine/backends/ reaches SDL, SQLite or curl
# directly: the engine core and the game talk to the platform only through
# the engine's own interfaces.
file(GLOB_RECURSE sources
  ${SOURCE_DIR}/engine/*.h ${SOURCE_DIR}/engine/*.cpp
  ${SOURCE_DIR}/game/*.h ${SOURCE_DIR}/game/*.cpp
  ${SOURCE_DIR}/content/*.h ${SOURCE_DIR}/content/*.cpp)
set(bad "")
foreach(f ${sources})
  if(f MATCHES "/engine/backends/")
    continue()
  endif()
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL|sqlite3|curl/)")
  if(lines)
    list(APPEND bad "${f}: ${lines}")
  endif()
endforeach()
if(bad)
  string(REPLACE ";" "\n" bad "${bad}")
  message(FATAL_ERROR "Platform libraries included outside engine/backends/:\n${bad}")
endif()
message(STATUS "layering: the engine core and the game include no SDL, SQLite or curl headers")
