# The shapes that the project's targets share.

# Sets `out` to the .cpp files below the given folders of the current directory.
function(orvex_sources out)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  set(${out} ${files} PARENT_SCOPE)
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

# A layer below the library: sources in src/, its interface in include/.
function(orvex_platform_layer name)
  orvex_sources(sources src)
  orvex_shared_library(${name} ${sources})
  target_include_directories(${name} PUBLIC include PRIVATE src)
  set_target_properties(${name} PROPERTIES INSTALL_RPATH $ORIGIN)
  install(TARGETS ${name} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/orvex NAMELINK_SKIP)
endfunction()
