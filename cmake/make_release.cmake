# Stages the release folder and zips it, then prints the zip's size.
# Run with -DNAME -DZIP -DSTAGE -DEXE -DCHECK_EXE [-DSTRIP] -DCONFIG -DROSTER -DGUIDE -DSCREENSHOT
# -DSETTINGS_SCREENSHOT -DPROGRAM_LICENCE -DLICENCE_DIR.
set(folder ${STAGE}/${NAME})
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${folder}/licences)
file(COPY ${EXE} ${CHECK_EXE} ${CONFIG} ${ROSTER} ${SCREENSHOT} ${SETTINGS_SCREENSHOT}
     DESTINATION ${folder})
file(COPY_FILE ${GUIDE} ${folder}/README.html)
# Players download the programs: their symbols are of no use to them.
if(STRIP)
  foreach(exe ${EXE} ${CHECK_EXE})
    get_filename_component(exe_name ${exe} NAME)
    execute_process(COMMAND ${STRIP} ${folder}/${exe_name} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "strip failed (${status})")
    endif()
  endforeach()
endif()

# Licence texts with CR LF, so that every Notepad shows their lines.
file(GLOB data_licences ${LICENCE_DIR}/*.txt)
foreach(source ${PROGRAM_LICENCE} ${data_licences})
  get_filename_component(name ${source} NAME)
  if(name STREQUAL "LICENSE")
    set(name Zuvikan.txt)
  endif()
  file(READ ${source} text)
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${folder}/licences/${name} "${text}")
endforeach()

file(REMOVE ${ZIP})
execute_process(COMMAND zip -q -X -r -9 ${ZIP} ${NAME} WORKING_DIRECTORY ${STAGE}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zip failed (${status})")
endif()
# zip's own deflate leaves about 7 % on the table; 7-Zip's deflate, through advzip, takes it.
execute_process(COMMAND advzip -q -z -2 ${ZIP} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "advzip failed (${status})")
endif()
file(SIZE ${ZIP} size)
math(EXPR kib "(${size} + 512) / 1024")
get_filename_component(zip_name ${ZIP} NAME)
message(STATUS "release: ${zip_name} is ${size} bytes (${kib} KiB)")
