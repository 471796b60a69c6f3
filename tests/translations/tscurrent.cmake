# Whether translations/pelmorian_pl.ts is what lupdate makes of the sources
# now: lupdate runs into a copy of it, with the options of the build's
# update_translations, and the copy must come out unchanged.
#   cmake -DPROJECT=<lupdate project .cmake> -DGENERATOR=<GenerateLUpdateProject.cmake>
#         -DLUPDATE=<lupdate> -DOPTIONS=<a|b|c> -DTS=<committed .ts> -DWORK=<scratch folder> -P tscurrent.cmake
string(REPLACE "|" ";" options "${OPTIONS}")
get_filename_component(name "${TS}" NAME)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" "-DIN_FILE=${PROJECT}" "-DOUT_FILE=${WORK}/project.json" -P "${GENERATOR}"
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot write the lupdate project")
endif()
file(COPY_FILE "${TS}" "${WORK}/${name}")
execute_process(COMMAND "${LUPDATE}" -project "${WORK}/project.json" ${options} -ts "${WORK}/${name}"
  RESULT_VARIABLE failed ERROR_VARIABLE errors)
if(failed)
  message(FATAL_ERROR "lupdate failed: ${errors}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${TS}" "${WORK}/${name}" RESULT_VARIABLE differs)
if(differs)
  execute_process(COMMAND diff -u "${TS}" "${WORK}/${name}")
  message(FATAL_ERROR "${TS} is not current: run `make lupdate` (cmake --build build --target update_translations) and commit it")
endif()
