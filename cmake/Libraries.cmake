find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_mixer glesv2 egl bullet freetype2 raqm stb theoradec ogg sqlite3 libcurl)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# Only the engine's own sources see these.
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(engine_libraries INTERFACE
                      PkgConfig::SYSTEM_LIBRARIES Recast Detour Threads::Threads)

# The libraries above are the engine's alone, but the compiler finds their headers in the system's folders from any
# source. `library_fence` holds a header that is an error for each of theirs, under the same name; the layers above
# the engine search it first.
set(LIBRARY_FENCE ${CMAKE_BINARY_DIR}/library_fence)
add_library(library_fence INTERFACE)
target_include_directories(library_fence BEFORE INTERFACE ${LIBRARY_FENCE})
foreach(folder ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
  file(GLOB_RECURSE headers RELATIVE ${folder}
       ${folder}/SDL2/* ${folder}/bullet/* ${folder}/recastnavigation/* ${folder}/GLES/* ${folder}/GLES2/*
       ${folder}/GLES3/* ${folder}/EGL/* ${folder}/KHR/* ${folder}/curl/* ${folder}/freetype2/* ${folder}/harfbuzz/*
       ${folder}/stb/* ${folder}/theora/* ${folder}/ogg/* ${folder}/raqm*.h ${folder}/sqlite3*.h)
  foreach(header ${headers})
    file(CONFIGURE OUTPUT ${LIBRARY_FENCE}/${header} @ONLY
         CONTENT "#error \"<${header}> is the engine's own: reach it through an engine header\"\n")
  endforeach()
endforeach()
