# velmora_library(NAME DIR LIBS...): a static library made of every source in DIR.
# New sources are picked up without editing build files (CONFIGURE_DEPENDS).
function(velmora_library name dir)
  file(GLOB _srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  add_library(${name} STATIC ${_srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
