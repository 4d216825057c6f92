# The shapes that the project's targets share.

# Sets `out` to the .cpp files below the given folders of the current directory.
function(orvex_sources out)
  set(all)
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp)
    set_source_files_properties(${files} PROPERTIES UNITY_GROUP ${folder})
    list(APPEND all ${files})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# Compiles each folder of these targets as one unit. Their many small files share large headers, so this is
# about ten times faster; in return the file-local names within a folder must differ.
function(orvex_unity_build)
  set_target_properties(${ARGN} PROPERTIES UNITY_BUILD ${ORVEX_UNITY} UNITY_BUILD_MODE GROUP)
endfunction()

# A shared library that is installed, finds its neighbours by itself and is never unmapped: its threads may
# outlive a dlclose() by an application that left an instance open.
function(orvex_shared_library name)
  add_library(${name} SHARED ${ARGN})
  set_target_properties(${name} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  target_link_options(${name} PRIVATE LINKER:-z,nodelete)
  if(NOT ORVEX_SANITIZE)
    target_link_options(${name} PRIVATE LINKER:--no-undefined)
  endif()
endfunction()

# A layer below the library: sources in src/, its interface in include/, and in exports.map the names that it
# exports, which are those of its interface alone.
function(orvex_platform_layer name)
  orvex_sources(sources src)
  orvex_shared_library(${name} ${sources})
  target_include_directories(${name} PUBLIC include PRIVATE src)
  set(map ${CMAKE_CURRENT_SOURCE_DIR}/exports.map)
  target_link_options(${name} PRIVATE LINKER:--version-script=${map})
  set_target_properties(${name} PROPERTIES LINK_DEPENDS ${map})
  set_target_properties(${name} PROPERTIES INSTALL_RPATH $ORIGIN)
  install(TARGETS ${name} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/orvex NAMELINK_SKIP)
endfunction()
