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

# kavrin_write_platform_programs(<file>)
# Once every folder has been read, writes the path of each program that links the platform
# library (and so must carry its delay-load hook) to <file>, one a line, for the imports test.
function(kavrin_write_platform_programs file)
  # A deferred call reads its arguments when it runs: the path goes in as text.
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL _kavrin_write_platform_programs [[${file}]])")
endfunction()

# Whether <target> links kavrin_platform, directly or through the libraries it links.
function(_kavrin_links_platform target result)
  set(pending ${target})
  set(seen)
  list(LENGTH pending count)
  while(count GREATER 0)
    list(POP_FRONT pending current)
    if(current STREQUAL "kavrin_platform")
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET ${current} OR current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(imported ${current} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(type ${current} TYPE)
    set(property LINK_LIBRARIES)
    if(type STREQUAL "INTERFACE_LIBRARY")
      set(property INTERFACE_LINK_LIBRARIES)
    endif()
    get_target_property(links ${current} ${property})
    if(links)
      foreach(link IN LISTS links)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        list(APPEND pending "${link}")
      endforeach()
    endif()
    list(LENGTH pending count)
  endwhile()
  set(${result} FALSE PARENT_SCOPE)
endfunction()

function(_kavrin_write_platform_programs file)
  set(folders ${CMAKE_SOURCE_DIR})
  set(content)
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        _kavrin_links_platform(${target} links)
        if(links)
          string(APPEND content "$<TARGET_FILE:${target}>\n")
        endif()
      endif()
    endforeach()
  endwhile()
  file(GENERATE OUTPUT ${file} CONTENT "${content}")
endfunction()
