# cmake -DLIBRARY=lib.so -DLIST=NAME.exports -DNM=nm -DFILT=c++filt -P KivExports.cmake
# Fails when the library's exported symbols differ from its list, naming
# each symbol that is exported without being listed or listed without being
# exported. With KIV_UPDATE_EXPORTS set in the environment it writes the
# list instead.
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} cannot read ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(mangled)
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-fA-F]+ ([A-Za-z]) (.+)$")
    set(type "${CMAKE_MATCH_1}")
    set(symbol "${CMAKE_MATCH_2}")
    # What the standard library's headers instantiate in the library (how
    # much depends on the optimisation) is theirs, not the deliverable's; so
    # are the unique copies ("u") of inline variables such as a class's
    # constexpr members, emitted only where an unoptimised build takes their
    # address; and the sanitizers' markers belong to the sanitizer build.
    if(NOT type STREQUAL "u" AND NOT symbol MATCHES "^_Z(GV|T[ISV])?Z?N?K?(St|9__gnu_cxx)" AND
       NOT symbol MATCHES "^__(odr_asan|asan|ubsan)")
      list(APPEND mangled "${symbol}")
    endif()
  endif()
endforeach()
string(REPLACE ";" "\n" mangled_text "${mangled}")
string(RANDOM LENGTH 8 suffix)
set(scratch "${CMAKE_CURRENT_BINARY_DIR}/exports-${suffix}.txt")
file(WRITE ${scratch} "${mangled_text}\n")
execute_process(COMMAND ${FILT} INPUT_FILE ${scratch} OUTPUT_VARIABLE demangled RESULT_VARIABLE status)
file(REMOVE ${scratch})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${FILT} failed")
endif()
string(STRIP "${demangled}" demangled)
string(REPLACE "\n" ";" exported "${demangled}")
list(SORT exported)
list(REMOVE_DUPLICATES exported)

if(DEFINED ENV{KIV_UPDATE_EXPORTS})
  list(JOIN exported "\n" text)
  file(WRITE ${LIST} "${text}\n")
  message(STATUS "wrote ${LIST}")
  return()
endif()
if(NOT EXISTS ${LIST})
  message(FATAL_ERROR "${LIBRARY} has no exports list ${LIST}; KIV_UPDATE_EXPORTS=1 ctest -R Exports writes it")
endif()
file(STRINGS ${LIST} listed)
list(SORT listed)
set(unlisted ${exported})
if(listed)
  list(REMOVE_ITEM unlisted ${listed})
endif()
set(missing ${listed})
if(exported)
  list(REMOVE_ITEM missing ${exported})
endif()
if(unlisted OR missing)
  list(JOIN unlisted "\n  " unlisted_text)
  list(JOIN missing "\n  " missing_text)
  message(FATAL_ERROR "${LIBRARY} does not export what ${LIST} lists.\n"
                      "Exported but not listed:\n  ${unlisted_text}\n"
                      "Listed but not exported:\n  ${missing_text}\n"
                      "If the change is meant, KIV_UPDATE_EXPORTS=1 ctest -R Exports writes the list anew.")
endif()
