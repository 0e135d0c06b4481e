# The layers, as includes: fails when
# - code outside engine/backends/ reaches SDL, SQLite or curl directly (the
#   engine core, the game and the content talk to the platform only through
#   the engine's own interfaces);
# - the game (game/) includes anything of the content (content/), which
#   builds on it. The content's folder is on no include path of the game's,
#   so such an include names it from the root ("content/ui/Builder.h") or
#   climbs out ("../content/..."); a plain "ui/Builder.h" does not compile;
# - the engine (engine/) includes anything of the game or the content.
file(GLOB_RECURSE sources
  ${SOURCE_DIR}/engine/*.h ${SOURCE_DIR}/engine/*.cpp
  ${SOURCE_DIR}/game/*.h ${SOURCE_DIR}/game/*.cpp
  ${SOURCE_DIR}/content/*.h ${SOURCE_DIR}/content/*.cpp)
set(bad "")
set(upward "")
foreach(f ${sources})
  if(f MATCHES "^${SOURCE_DIR}/game/")
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]([^\">]*/)?content/")
  elseif(f MATCHES "^${SOURCE_DIR}/engine/")
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]([^\">]*/)?(game|content)/")
  else()
    set(lines "")
  endif()
  if(lines)
    list(APPEND upward "${f}: ${lines}")
  endif()
  if(f MATCHES "/engine/backends/")
    continue()
  endif()
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL|sqlite3|curl/)")
  if(lines)
    list(APPEND bad "${f}: ${lines}")
  endif()
endforeach()
set(failed "")
if(bad)
  string(REPLACE ";" "\n" bad "${bad}")
  string(APPEND failed "Platform libraries included outside engine/backends/:\n${bad}\n")
endif()
if(upward)
  string(REPLACE ";" "\n" upward "${upward}")
  string(APPEND failed "A layer includes one that builds on it (engine <- game <- content):\n${upward}\n")
endif()
if(failed)
  message(FATAL_ERROR "${failed}")
endif()
message(STATUS "layering: no SDL, SQLite or curl outside engine/backends/; no game/ or content/ include in engine/, no content/ include in game/")
