# The release: the sample configuration in the Chinese ANSI code page (both builds; the native
# tests load it) and, in the Windows build, Zuvikan-<version>.zip with the exe, the typing check
# (TypingCheck.exe), the sample, the player's guide, the example roster and every licence notice.
# The version is the project's, set once in CMakeLists.txt.
set(ZUVIKAN_SAMPLE_CONFIG ${CMAKE_BINARY_DIR}/release/ZuvikanConf.txt)
# The example roster ships as it is committed: UTF-8 with a BOM, as a spreadsheet reads it.
set(ZUVIKAN_SAMPLE_ROSTER ${PROJECT_SOURCE_DIR}/resources/名单示例.csv)
add_custom_command(OUTPUT ${ZUVIKAN_SAMPLE_CONFIG}
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/resources/ZuvikanConf.utf8.txt
          -DTARGET=${ZUVIKAN_SAMPLE_CONFIG} -P ${PROJECT_SOURCE_DIR}/cmake/sample_config.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/resources/ZuvikanConf.utf8.txt
          ${PROJECT_SOURCE_DIR}/cmake/sample_config.cmake
  COMMENT "Sample configuration in code page 936" VERBATIM)
add_custom_target(sample_config ALL DEPENDS ${ZUVIKAN_SAMPLE_CONFIG})
if(TARGET core_tests)
  add_dependencies(core_tests sample_config)
  target_compile_definitions(core_tests PRIVATE ZUVIKAN_SAMPLE_CONFIG="${ZUVIKAN_SAMPLE_CONFIG}"
    ZUVIKAN_SAMPLE_ROSTER="${ZUVIKAN_SAMPLE_ROSTER}")
endif()

if(WIN32)
  set(ZUVIKAN_RELEASE_NAME Zuvikan-${PROJECT_VERSION})
  set(ZUVIKAN_RELEASE_ZIP ${CMAKE_BINARY_DIR}/${ZUVIKAN_RELEASE_NAME}.zip)
  set(guide ${CMAKE_BINARY_DIR}/release/README.html)
  configure_file(${PROJECT_SOURCE_DIR}/docs/guide.html.in ${guide} @ONLY)
  file(GLOB licences CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/licences/*.txt)
  add_custom_command(OUTPUT ${ZUVIKAN_RELEASE_ZIP}
    COMMAND ${CMAKE_COMMAND} -DNAME=${ZUVIKAN_RELEASE_NAME} -DZIP=${ZUVIKAN_RELEASE_ZIP}
            -DSTAGE=${CMAKE_BINARY_DIR}/release/stage -DEXE=$<TARGET_FILE:Zuvikan>
            -DCHECK_EXE=$<TARGET_FILE:TypingCheck> -DSTRIP=${CMAKE_STRIP}
            -DCONFIG=${ZUVIKAN_SAMPLE_CONFIG} -DROSTER=${ZUVIKAN_SAMPLE_ROSTER} -DGUIDE=${guide}
            -DSCREENSHOT=${PROJECT_SOURCE_DIR}/docs/screenshot.png
            -DSETTINGS_SCREENSHOT=${PROJECT_SOURCE_DIR}/docs/settings.png
            -DPROGRAM_LICENCE=${PROJECT_SOURCE_DIR}/LICENSE -DLICENCE_DIR=${PROJECT_SOURCE_DIR}/licences
            -P ${PROJECT_SOURCE_DIR}/cmake/make_release.cmake
    DEPENDS Zuvikan TypingCheck ${ZUVIKAN_SAMPLE_CONFIG} ${ZUVIKAN_SAMPLE_ROSTER} ${guide} ${licences} ${PROJECT_SOURCE_DIR}/LICENSE
            ${PROJECT_SOURCE_DIR}/docs/screenshot.png ${PROJECT_SOURCE_DIR}/docs/settings.png
            ${PROJECT_SOURCE_DIR}/cmake/make_release.cmake
    COMMENT "Release ${ZUVIKAN_RELEASE_NAME}.zip" VERBATIM)
  add_custom_target(release ALL DEPENDS ${ZUVIKAN_RELEASE_ZIP})
endif()
