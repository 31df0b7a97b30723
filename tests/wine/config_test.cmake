# A folder named outside the ANSI code page: Wine names such files only under an installed
# locale, so that case runs alone under C.UTF-8 (ANSI code page 1252).
set_property(TEST wine_config_test APPEND PROPERTY ENVIRONMENT "GTEST_FILTER=-ConfigFolderTest.*")
add_test(NAME wine_config_folder_test COMMAND config_test)
set_tests_properties(wine_config_folder_test PROPERTIES RUN_SERIAL TRUE TIMEOUT 600
  ENVIRONMENT "WINEPREFIX=${ZUVIKAN_WINEPREFIX};LC_ALL=C.UTF-8;LANG=C.UTF-8;WINEDEBUG=-all;GTEST_FILTER=ConfigFolderTest.*")
# The sample's source, which the UTF-8 test saves as a player's editor would.
set_property(TEST wine_config_test APPEND PROPERTY ENVIRONMENT
             "ZUVIKAN_SAMPLE_SOURCE=${PROJECT_SOURCE_DIR}/resources/ZuvikanConf.utf8.txt")
