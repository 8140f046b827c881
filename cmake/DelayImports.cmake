# System libraries that the program loads on first use ("delay loading") instead of at
# process start. A library imported the ordinary way is looked for before the first line of
# the program runs, and so before the start-up has restricted the library search to the
# system folder: a copy of the same name in the program folder would be loaded in its place.
#
# For each library this makes, at configure time, a delay-import library of every function
# of the toolchain's import library, and an imported target of the library's own name, so
# that "target_link_libraries(... bcrypt)" anywhere links the delay-import library. The
# import helper the delay-import library calls is the C runtime's (__delayLoadHelper2);
# platform/SystemLibrary.cpp points its load step at the system folder.
set(KAVRIN_DELAY_LOADED version winhttp wininet bcrypt)

function(kavrin_delay_import name)
  set(out ${CMAKE_BINARY_DIR}/delayimp)
  file(MAKE_DIRECTORY ${out})
  execute_process(COMMAND ${CMAKE_C_COMPILER} -print-file-name=lib${name}.a
                  OUTPUT_VARIABLE implib OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(implib "${implib}" ABSOLUTE)
  if(NOT EXISTS "${implib}")
    message(FATAL_ERROR "delay import: the toolchain has no import library for ${name}")
  endif()
  execute_process(COMMAND ${CMAKE_NM} "${implib}" OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
  # Every import has its "__imp_" pointer; a function also has its jump stub of the bare name.
  string(REGEX MATCHALL "[0-9a-f]+ T [^\n]+" stubs "${symbols}")
  string(REGEX MATCHALL "[0-9a-f]+ I __imp_[^\n]+" pointers "${symbols}")
  list(LENGTH stubs nStubs)
  list(LENGTH pointers nPointers)
  if(NOT rc EQUAL 0 OR nStubs EQUAL 0 OR NOT nStubs EQUAL nPointers)
    # Data cannot be delay-loaded: a library that exports any is not one for this.
    message(FATAL_ERROR "delay import: ${implib} lists ${nStubs} functions and ${nPointers} imports")
  endif()
  set(def "LIBRARY ${name}.dll\nEXPORTS\n")
  foreach(stub IN LISTS stubs)
    string(REGEX REPLACE "^[0-9a-f]+ T " "" function "${stub}")
    string(APPEND def "${function}\n")
  endforeach()
  file(WRITE ${out}/${name}.def "${def}")
  execute_process(COMMAND ${CMAKE_DLLTOOL} --input-def ${out}/${name}.def --dllname ${name}.dll
                          --output-delaylib ${out}/lib${name}_delay.a
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "delay import: dlltool failed for ${name}: ${err}")
  endif()
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${implib}")
  add_library(${name} STATIC IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${out}/lib${name}_delay.a)
endfunction()

foreach(name IN LISTS KAVRIN_DELAY_LOADED)
  kavrin_delay_import(${name})
endforeach()
