# The program and the library it links carry none of the test support:
#   cmake -DNM=<nm> -DFILES="<program>;<library>" -P no_test_support.cmake
# Each file must list its symbols (rf::QtHost among them, or a stripped file
# would pass whatever it held) and none of what only tests link.
set(forbidden "rf::TestHost" "rf::PseudoLanguage" "rf::SimTimerEngine" "rf::ScriptedRandom" "rf::widget_of" "rf::painted_rect"
    "rf::qt_view_of" "rockfling::testing::")
foreach(file ${FILES})
  execute_process(COMMAND ${NM} -C ${file} OUTPUT_VARIABLE symbols RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} -C ${file} failed: ${errors}")
  endif()
  string(FIND "${symbols}" "rf::QtHost" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${file}: no rf::QtHost among its symbols; cannot judge what it carries")
  endif()
  foreach(name ${forbidden})
    string(FIND "${symbols}" "${name}" found)
    if(NOT found EQUAL -1)
      message(FATAL_ERROR "${file} carries test support: ${name}")
    endif()
  endforeach()
  message(STATUS "${file}: no test support")
endforeach()
