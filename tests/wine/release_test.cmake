# The release test checks the zip as a player gets it: the build makes the zip first, and a
# fixture unpacks it into a fresh folder before the test starts the exe from there.
add_dependencies(release_test release)
target_compile_definitions(release_test PRIVATE ZUVIKAN_VERSION="${PROJECT_VERSION}")
set(release_unpacked ${CMAKE_BINARY_DIR}/release/unpacked)
add_test(NAME release_unpack
  COMMAND ${CMAKE_COMMAND} -DZIP=${ZUVIKAN_RELEASE_ZIP} -DDEST=${release_unpacked}
          -P ${PROJECT_SOURCE_DIR}/cmake/unpack_release.cmake)
set_tests_properties(release_unpack PROPERTIES FIXTURES_SETUP release_zip)
set_tests_properties(wine_release_test PROPERTIES FIXTURES_REQUIRED release_zip)
set_property(TEST wine_release_test APPEND PROPERTY ENVIRONMENT
             "ZUVIKAN_RELEASE_DIR=${release_unpacked}/Zuvikan-${PROJECT_VERSION}")
target_link_libraries(release_test PRIVATE version)
